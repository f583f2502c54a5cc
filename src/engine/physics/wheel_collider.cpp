/*
 * Derives a wheel's grip limit, revolutions a minute and drawn pose from its settings and the
 * state of the last step. The wheel is entered in `WheelSolver` only between `onEnable` and
 * `onDisable`.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/internal/wheel_solver.h"
#include "engine/physics/rigidbody.h"

namespace skerry::engine {

float FrictionCurve::limitAt(float slip) const {
    // The sign of the slip is dropped. With the default curve a slip of 0.5 lies halfway between
    // 0.2 and 0.8, which gives 0.875.
    return stiffness * lerp(extremumValue, asymptoteValue, inverseLerp(extremumSlip, asymptoteSlip, std::abs(slip)));
}

float WheelCollider::rpm() const {
    return spin * 60 / (2 * kPi);
}

Quat WheelCollider::bodyRotation() const {
    return (body ? body->object() : object())->rotation();
}

Vec3 WheelCollider::worldPosition() const {
    // Stands in until a step has set `extension`: 0.3 m of travel at target 0.5 puts the hub 0.15
    // m below `center`.
    const float restingExtension = suspensionDistance * (1 - targetPosition);
    return object()->position() + bodyRotation() * (center + kDown * extension.value_or(restingExtension));
}

Quat WheelCollider::worldRotation() const {
    return bodyRotation() * euler(turned, steerAngle, 0);
}

void WheelCollider::onEnable() {
    WheelSolver::add(*this);
}

void WheelCollider::onDisable() {
    WheelSolver::remove(*this);
    body = nullptr;
    hit.reset();
}

void WheelCollider::describe(Fields<WheelCollider>& fields) {
    fields.add("center", &WheelCollider::center)
        .add("radius", &WheelCollider::radius)
        .add("mass", &WheelCollider::mass)
        .add("suspensionDistance", &WheelCollider::suspensionDistance)
        .add("spring", &WheelCollider::spring)
        .add("damper", &WheelCollider::damper)
        .add("targetPosition", &WheelCollider::targetPosition);
}

}  // namespace skerry::engine
