#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include "engine/physics/internal/simulated_body.h"
#include "engine/physics/joints.h"

namespace skerry::engine {

/// The Bullet side of a `Joint`, for as long as its own body is simulated.
class JointLink {
public:
    JointLink(Joint& joint, SimulatedBody& body, btDynamicsWorld& world);
    ~JointLink();
    JointLink(const JointLink&) = delete;
    JointLink& operator=(const JointLink&) = delete;

    /// Tells the object's components, and destroys the joint.
    static void breakOff(Joint& joint);

    /// Keeps up with the joint before a step. False once this link no longer stands for it.
    bool follow();
    bool holds(const SimulatedBody& which) const { return &which == &body || &which == other; }
    bool isBroken() const { return !constraint->isEnabled(); }

    const Ref<Joint> joint;

private:
    btTransform poseOfPost() const;
    void limit(const Joint::Freedom& freedom);

    SimulatedBody& body;
    SimulatedBody* other;  ///< Null when the far end is the world or a kinematic body, for which `post` stands.
    btRigidBody post{0, nullptr, nullptr};
    btDynamicsWorld& world;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

}  // namespace skerry::engine
