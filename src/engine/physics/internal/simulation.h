#pragma once

#include <memory>

#include "engine/physics/shapes.h"

namespace skerry::engine {

class ColliderEntry;
class SimulatedBody;

/// Moves the bodies. Bullet's world holds only those, and copies of the few colliders around them, so a step costs
/// nothing for the rest of a map.
class Simulation {
public:
    static Simulation& instance();

    void add(SimulatedBody& body);
    void remove(SimulatedBody& body);
    /// A collider has moved or changed its scale.
    void onPartMoved(const ColliderEntry& entry);
    /// A collider has a new shape, layer or body, or is about to go.
    void onPartChanged(const ColliderEntry& entry);

    /// Puts the objects where their bodies really are.
    void beginStep();
    void step();
    bool isStepping() const { return stepping; }
    /// Puts the objects that part of the way through the last step.
    void show(float fraction);

private:
    struct State;

    Simulation();

    std::unique_ptr<State> state;
    bool stepping = false;
};

}  // namespace skerry::engine
