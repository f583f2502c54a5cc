#pragma once

#include <vector>

#include "engine/platform/bytes.h"
#include "game/prelude.h"

namespace skerry::engine {
class Rigidbody;
}

namespace skerry::game {

/// A loose object that all players see move alike. The server names one client to simulate it; on the others it eases
/// towards the pose that the server relays.
class NetPhysObj : public Component {
public:
    /// Pose and motion, as both directions send them after the object's id.
    struct Motion {
        Vec3 position;
        Vec3 angles;
        Vec3 velocity;
        Vec3 angularVelocity;

        static Motion read(ByteReader& in);
        void write(ByteWriter& out) const;
    };

    int netPhysID = 0;
    Motion relayed;

    Motion currentMotion() const;
    /// Taking over starts from the motion that the others last saw.
    void setSyncedByMe(bool synced);

    void onCreate() override;
    void onUpdate() override;

private:
    bool bSyncedByMe = false;
    Ref<Rigidbody> rb;
};

/// The templates of such objects. A template's place in the list is its number on the wire.
class NetPhysModelsManager : public Component {
public:
    static inline Ref<NetPhysModelsManager> Singleton;

    std::vector<Ref<Object>> prefabs;

    /// Empty for a number outside the list, or without a manager.
    static Ref<Object> getPrefabSave(int modelID);

    void onCreate() override { Singleton = this; }
    static void describe(Fields<NetPhysModelsManager>& fields);
};

}  // namespace skerry::game
