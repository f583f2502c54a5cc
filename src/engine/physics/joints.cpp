/*
 * Turns the fields of each joint type into a `Freedom`, and fixes the rotation that its angles are
 * measured from. A hinge leaves that rest rotation open until the first request, while a ragdoll
 * joint asks for it on creation.
 */
#include "engine/physics/joints.h"

namespace skerry::engine {

Quat Joint::restRotation() {
    if (!rest) {
        const Quat base = connectedBody ? connectedBody->object()->rotation() : kNoRotation;
        rest = conjugate(base) * object()->rotation();
    }
    return *rest;
}

void Joint::describe(Fields<Joint>& fields) {
    fields.add("connectedBody", &Joint::connectedBody)
        .add("anchor", &Joint::anchor)
        .add("connectedAnchor", &Joint::connectedAnchor)
        .add("axis", &Joint::axis)
        .add("breakForce", &Joint::breakForce)
        .keep(&Joint::rest);
}

Joint::Freedom HingeJoint::freedom() const {
    // Without limits, least 1 lies above most -1, which frees the bend. Twist and sway run from 0
    // to 0 and stay locked.
    const Vec2 range = limits.value_or(Vec2(1, -1));
    // An axis near X takes up as its twist axis, since right would be almost parallel to it.
    const bool alongX = std::abs(normalized(axis).x) > 0.5f;
    return {.twistAxis = alongX ? kUp : kRight, .least = {range.x, 0, 0}, .most = {range.y, 0, 0}, .spring = spring};
}

void HingeJoint::describe(Fields<HingeJoint>& fields) {
    fields.inherit<Joint>().add("limits", &HingeJoint::limits).add("spring", &HingeJoint::spring);
}

Joint::Freedom RagdollJoint::freedom() const {
    return {.twistAxis = twistAxis, .least = {bend.x, -twist, -sway}, .most = {bend.y, twist, sway}};
}

void RagdollJoint::onCreate() {
    if (const auto parent = object()->parent(); parent && !connectedBody) {
        connectedBody = parent->getInParent<Rigidbody>();
    }
    // Must follow the choice of `connectedBody`, because the rest rotation is measured against
    // that body and then kept.
    restRotation();
}

void RagdollJoint::describe(Fields<RagdollJoint>& fields) {
    fields.inherit<Joint>()
        .add("bend", &RagdollJoint::bend)
        .add("twistAxis", &RagdollJoint::twistAxis)
        .add("twist", &RagdollJoint::twist)
        .add("sway", &RagdollJoint::sway);
}

}  // namespace skerry::engine
