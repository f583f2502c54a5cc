#pragma once

#include <memory>

#include "engine/navigation/navigation.h"
#include "engine/scene/object.h"

namespace skerry::engine {

class Walker;

/// Walks its object over the navigation mesh, turns it the way it goes, and keeps clear of other agents. It moves
/// between the updates and the animation. Moving the object directly is the same as a `warp`.
class NavAgent : public Component {
public:
    float speed = 3.5f;        ///< Metres a second.
    float acceleration = 14;   ///< Metres a second, each second.
    float angularSpeed = 360;  ///< Degrees a second.
    float radius = 0.4f;       ///< The room that it keeps from other agents.
    float stoppingDistance = 0;
    bool isStopped = false;  ///< It slows to a halt but keeps its path.
    bool updateRotation = true;
    bool autoRepath = true;  ///< Plans again when the mesh changes.
    Vec3 velocity;           ///< Exactly zero at rest.

    NavAgent();
    ~NavAgent() override;

    /// False while disabled.
    bool isOnMesh() const;
    bool isOnLink() const;
    /// Puts the agent on the ground near `position` and drops its path. With none near, it answers false and stays at
    /// `position`, off the mesh, until it is moved again or ground is built under it.
    bool warp(Vec3 position);

    /// Heads for the nearest point to `target` that it can reach. False when the agent is off the mesh. Cheap to
    /// repeat.
    bool setDestination(Vec3 target);
    /// Where it is heading; its own position without a path.
    Vec3 destination() const;
    bool hasPath() const;
    /// A new destination waits for its path; usually until the end of this frame.
    bool isPathPending() const;
    PathStatus pathStatus() const;
    /// Metres along the path, cutting across beyond its next few corners; 0 without one and on arrival. A very long way
    /// is planned a piece at a time, and this is what is left of the piece.
    float remainingDistance() const;
    /// The next corner of the path.
    Vec3 steeringTarget() const;

    void onEnable() override;
    void onDisable() override;
    static void describe(Fields<NavAgent>& fields);

private:
    std::unique_ptr<Walker> walker;
};

}  // namespace skerry::engine
