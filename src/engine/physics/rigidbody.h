#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace skerry::engine {

class SimulatedBody;

/// Lets physics move an object, with the solid colliders at and below it as its shape. Writing the object's pose moves
/// the body. Between steps the object is shown part of the way; in `onPhysicsStep` it is where the body is.
class Rigidbody : public Component {
public:
    float mass = 1;             ///< In kilograms.
    float drag = 0;             ///< The part of its speed lost each second; it falls at most at 9.81 / drag.
    float angularDrag = 0.05f;  ///< The same for its spin.
    float friction = 0.6f;
    float bounciness = 0;  ///< 0 to 1.
    bool useGravity = true;
    bool freezeRotation = false;
    bool continuous = true;  ///< Looks ahead, so that a fast body cannot pass through thin things.

    Rigidbody();
    ~Rigidbody() override;

    /// A kinematic body stays where its object is put. It keeps its velocity for when it is let go.
    bool isKinematic() const { return kinematic; }
    void setKinematic(bool on);

    /// Zero while kinematic.
    Vec3 velocity() const { return kinematic ? kZero : linear; }
    void setVelocity(Vec3 velocity);
    /// In radians a second about the world's axes.
    Vec3 angularVelocity() const { return kinematic ? kZero : angular; }
    void setAngularVelocity(Vec3 velocity);
    float speed() const { return length(velocity()); }

    /// Forces in newtons and torques in newton metres act for the next step. A kinematic body ignores them.
    void addForce(Vec3 force);
    void addForceAt(Vec3 force, Vec3 worldPoint);
    void addTorque(Vec3 torque);

    /// In metres along the object's axes. Until it is set, the middle of the colliders.
    Vec3 centerOfMass() const;
    void setCenterOfMass(Vec3 center);
    Vec3 worldCenterOfMass() const;
    /// The moments about the object's axes. Until they are set, those of a box around the colliders.
    Vec3 inertia() const;
    void setInertia(Vec3 moments);
    void resetInertia();

    void onEnable() override;
    void onDisable() override;
    static void describe(Fields<Rigidbody>& fields);

private:
    friend class SimulatedBody;

    std::vector<const Collider*> solidColliders() const;
    Bounds localBounds() const;
    void setSimulated(bool on);

    bool kinematic = false;
    Vec3 linear;
    Vec3 angular;
    Vec3 pendingForce;
    Vec3 pendingTorque;
    std::optional<Vec3> chosenCenter;
    std::optional<Vec3> chosenInertia;
    std::unique_ptr<SimulatedBody> simulated;  ///< While it is running and not kinematic.
};

}  // namespace skerry::engine
