/*
 * Keeps a body's settings, velocities and pending forces, and decides when a `SimulatedBody`
 * stands behind them. `setSimulated` creates or destroys that object as the component is enabled,
 * disabled or made kinematic, so the other methods test the pointer before they use it. The
 * velocities live here and outlast it, while forces are gathered only as long as it exists. Centre
 * of mass and inertia are worked out from the solid colliders unless they were chosen.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/internal/collider_index.h"
#include "engine/physics/internal/simulated_body.h"

namespace skerry::engine {
namespace {

/// A shape as seen from a pose that has no scale.
Shape relativeTo(Vec3 origin, Quat rotation, Shape shape) {
    const Quat back = conjugate(rotation);
    const auto local = [&](Vec3 point) { return back * (point - origin); };
    std::visit(Overloaded{
                   [&](BoxShape& box) { box = {local(box.center), back * box.rotation, box.halfSize}; },
                   [&](CapsuleShape& capsule) { capsule = {local(capsule.from), local(capsule.to), capsule.radius}; },
                   [&](MeshShape& mesh) { mesh.matrix = poseMatrix(local(kZero), back, kOne) * mesh.matrix; },
                   [](auto&) {},
               },
               shape);
    return shape;
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::setKinematic(bool on) {
    if (kinematic == on) return;
    kinematic = on;
    // A body that is not running gets no simulation here; `onEnable` reads the flag later.
    setSimulated(isRunning() && !kinematic);
}

void Rigidbody::setVelocity(Vec3 velocity) {
    // Setting the same velocity again returns early and so does not wake the body. Values that are
    // not finite are dropped before they can spread.
    if (!isFinite(velocity) || velocity == linear) return;
    linear = velocity;
    if (simulated) simulated->wake();
}

void Rigidbody::setAngularVelocity(Vec3 velocity) {
    if (!isFinite(velocity) || velocity == angular) return;
    angular = velocity;
    if (simulated) simulated->wake();
}

void Rigidbody::addForce(Vec3 force) {
    if (simulated && isFinite(force)) pendingForce += force;
}

void Rigidbody::addForceAt(Vec3 force, Vec3 worldPoint) {
    addForce(force);
    // The lever runs from the centre of mass. A force of (0, 0, 10) at a point (2, 0, 0) from it
    // adds a torque of (0, -20, 0), and a force through the centre adds none.
    addTorque(cross(worldPoint - worldCenterOfMass(), force));
}

void Rigidbody::addTorque(Vec3 torque) {
    if (simulated && isFinite(torque)) pendingTorque += torque;
}

Vec3 Rigidbody::centerOfMass() const {
    return chosenCenter ? *chosenCenter : localBounds().center();
}

void Rigidbody::setCenterOfMass(Vec3 center) {
    chosenCenter = center;
    if (simulated) simulated->reshape();
}

Vec3 Rigidbody::worldCenterOfMass() const {
    return object()->position() + object()->toWorldDirection(centerOfMass());
}

Vec3 Rigidbody::inertia() const {
    return chosenInertia ? *chosenInertia : inertiaOfBox(localBounds().size(), mass);
}

void Rigidbody::setInertia(Vec3 moments) {
    chosenInertia = moments;
}

void Rigidbody::resetInertia() {
    chosenInertia.reset();
}

void Rigidbody::onEnable() {
    setSimulated(!kinematic);
}

void Rigidbody::onDisable() {
    setSimulated(false);
}

std::vector<const Collider*> Rigidbody::solidColliders() const {
    std::vector<const Collider*> solids;
    for (const Ref<Collider>& collider : object()->getAllInChildren<Collider>()) {
        // A collider further down may belong to another `Rigidbody`; the test of `body()` leaves
        // it to that one.
        if (collider->isEnabled() && !collider->isTrigger() && collider->body() == this) solids.push_back(collider);
    }
    return solids;
}

Bounds Rigidbody::localBounds() const {
    Bounds bounds;
    for (const Collider* collider : solidColliders()) {
        // Measured in the body's own axes, so the result does not change when the object moves or
        // turns.
        bounds.include(boundsOf(relativeTo(object()->position(), object()->rotation(), collider->shape())));
    }
    return bounds;
}

void Rigidbody::setSimulated(bool on) {
    simulated = on ? std::make_unique<SimulatedBody>(*this) : nullptr;
    // Forces left from before the change are dropped, so they cannot act when the simulation
    // starts again.
    pendingForce = pendingTorque = kZero;
    for (const Ref<Collider>& collider : object()->getAllInChildren<Collider>()) {
        // Whether a collider moves with a simulated body may just have changed, so each one that
        // has an entry is told, after the pointer is in its new state.
        if (ColliderEntry* entry = ColliderEntry::of(collider)) entry->onRearranged();
    }
}

void Rigidbody::describe(Fields<Rigidbody>& fields) {
    fields.add("mass", &Rigidbody::mass)
        .add("drag", &Rigidbody::drag)
        .add("angularDrag", &Rigidbody::angularDrag)
        .add("friction", &Rigidbody::friction)
        .add("bounciness", &Rigidbody::bounciness)
        .add("useGravity", &Rigidbody::useGravity)
        .add("freezeRotation", &Rigidbody::freezeRotation)
        .add("continuous", &Rigidbody::continuous)
        .add("isKinematic", &Rigidbody::kinematic)
        .add("centerOfMass", &Rigidbody::chosenCenter)
        .keep(&Rigidbody::chosenInertia);
}

}  // namespace skerry::engine
