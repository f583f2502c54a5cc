#pragma once

#include <vector>

#include "game/prelude.h"

namespace skerry::game {

class NetModel;

/// What the server can tell an element to do.
SKERRY_ENUM(ElementParm, EP_Bad, EP_MoveCommand_Open, EP_MoveCommand_Close);

/// An object that the server addresses by number: one that the map holds, or one that it has us make from nothing.
class NetElement : public Component {
public:
    int netElementID = 0;

    static Ref<NetElement> getNetElementByID(int netID);
    /// The element of that id, made in the active scene if there is none.
    static Ref<NetElement> registerNetElementByID(int netID);
    static void removeNullElements();

    void setElementPosition(Vec3 position) { object()->setPosition(position); }
    void setElementAngles(Vec3 degrees) { object()->setAngles(degrees); }
    void setElementScale(Vec3 scale) { object()->setLocalScale(scale); }
    /// Adds a copy of that model as soon as it is registered and ready.
    void setElementModel(int modelId);
    virtual void onNetCommand(ElementParm /*command*/) {}

    /// Joins the registry; a subclass that overrides this calls it.
    void onStart() override;
    static void describe(Fields<NetElement>& fields);

private:
    static inline std::vector<Ref<NetElement>> netElems;
};

/// Waits for a model, puts a copy on its object, and goes.
class NetElementModelSetter : public Component {
public:
    int modelIndex = 0;

    void onUpdate() override;

private:
    Ref<NetModel> model;
};

/// The base of map objects that a server could take over.
class ServerEntityBase : public Component {};

}  // namespace skerry::game
