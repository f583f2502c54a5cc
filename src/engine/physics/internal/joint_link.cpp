/*
 * Turns a joint into a Bullet six-axis constraint and keeps the two in step. The constructor pins
 * the body to another simulated body or to the massless post. Before each step `follow` moves the
 * post and renews the breaking threshold; once it returns false, `updateJoints` drops the link.
 */
#include "engine/physics/internal/joint_link.h"

#include "engine/physics/internal/touches.h"
#include "engine/scene/time.h"

namespace skerry::engine {
namespace {

/// Bullet numbers the three slides first, then the turns.
constexpr int kBend = 3;
/// The stiffness of a dead body, in newton metres. Without it limbs swing for ever.
constexpr float kLimbFriction = 1.2f;

/// From the joint's axes (bend, twist, sway) to the object's.
Quat jointAxes(Vec3 bendAxis, Vec3 twistAxis) {
    const Vec3 bend = normalized(bendAxis);
    // The twist axis may lean: bend (1, 0, 0) and twist (1, 1, 0) give sway (0, 0, 1) and a
    // squared-up twist of (0, 1, 0).
    const Vec3 sway = normalized(cross(bend, twistAxis));
    return quat_cast(glm::mat3(bend, cross(sway, bend), sway));
}

}  // namespace

JointLink::JointLink(Joint& joint, SimulatedBody& body, btDynamicsWorld& world)
    : joint(&joint), body(body), other(SimulatedBody::of(joint.connectedBody)), world(world) {
    // Must precede `frameOn`, which measures the far pivot from this pose.
    post.setCenterOfMassTransform(poseOfPost());
    btRigidBody& farEnd = other ? other->solid : post;

    const Object& object = *joint.object();
    const Object* base = joint.connectedBody ? joint.connectedBody->object() : nullptr;
    const Vec3 pivot = object.toWorldPoint(joint.anchor);
    // Kept in the joint, so a later link holds the same point, not wherever the body has drifted.
    if (!joint.connectedAnchor) joint.connectedAnchor = base ? base->toLocalPoint(pivot) : pivot;
    const Vec3 farPivot = base ? base->toWorldPoint(*joint.connectedAnchor) : *joint.connectedAnchor;

    const Joint::Freedom freedom = joint.freedom();
    const Quat axes = jointAxes(joint.axis, freedom.twistAxis);
    const auto frameOn = [](const btRigidBody& solid, Vec3 point, Quat rotation) {
        return btTransform(toBullet(rotation), solid.getCenterOfMassTransform().invXform(toBullet(point)));
    };
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        body.solid, farEnd, frameOn(body.solid, pivot, axes), frameOn(farEnd, farPivot, joint.restRotation() * axes));
    limit(freedom);
    follow();
    world.addConstraint(constraint.get());
}

JointLink::~JointLink() {
    world.removeConstraint(constraint.get());
    body.wake();
}

void JointLink::limit(const Joint::Freedom& freedom) {
    // Linear limits stay at Bullet's default of zero, which holds the pivots together.
    constraint->setAngularLowerLimit(toBullet(freedom.least * kDegToRad));
    constraint->setAngularUpperLimit(toBullet(freedom.most * kDegToRad));
    if (freedom.spring > 0) {
        constraint->enableSpring(kBend, true);
        constraint->setStiffness(kBend, freedom.spring);
    }
    if (!body.participant.isLimb) return;
    // With its target speed left at zero, a motor acts as friction.
    for (int turn = kBend; turn < kBend + 3; ++turn) {
        constraint->enableMotor(turn, true);
        constraint->setMaxMotorForce(turn, kLimbFriction);
    }
}

btTransform JointLink::poseOfPost() const {
    if (!joint->connectedBody) return btTransform::getIdentity();
    const Object& base = *joint->connectedBody->object();
    return toBullet(base.position(), base.rotation());
}

bool JointLink::follow() {
    // If the far body gains or loses its simulated side, the destructor's wake lets `updateJoints`
    // build a replacement in the same step.
    if (!joint || !joint->isRunning() || SimulatedBody::of(joint->connectedBody) != other) return false;
    if (!other) post.setCenterOfMassTransform(poseOfPost());
    const float breakingImpulse = std::min(joint->breakForce * Time::kPhysicsStep, SIMD_INFINITY);
    // A sleeping body is not solved, so a weakened joint could not break.
    if (breakingImpulse < constraint->getBreakingImpulseThreshold()) body.wake();
    constraint->setBreakingImpulseThreshold(breakingImpulse);
    return true;
}

void JointLink::breakOff(Joint& joint) {
    // Object and force are read first, as the joint is gone after `destroyNow`.
    const Ref<Object> object = joint.object();
    const float force = joint.breakForce;
    joint.destroyNow();
    // Rebuilding renews the participant, which otherwise still refuses contact with the body it
    // was jointed to.
    if (SimulatedBody* body = SimulatedBody::of(object->get<Rigidbody>())) body->reshape();
    tellComponents(*object, [force](Component& component) { component.onJointBreak(force); });
}

}  // namespace skerry::engine
