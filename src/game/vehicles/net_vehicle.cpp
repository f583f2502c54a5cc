#include "game/vehicles/net_vehicle.h"

#include "engine/physics/rigidbody.h"
#include "game/vehicles/vehicle.h"

namespace skerry::game {
namespace {

constexpr float kEasingPerStep = 0.1f;

}  // namespace

bool NetVehicle::holdsVehicle() const {
    return veh && !veh->isLocalPlayerInside();
}

void NetVehicle::onPhysicsStep() {
    if (!veh) return;
    Object& hull = *veh->object();
    const Ref<Rigidbody> body = veh->body();
    body->setKinematic(holdsVehicle());
    if (!holdsVehicle()) {
        // So that it stays where the player leaves it.
        tgPos = hull.position();
        tgRot = hull.rotation();
        return;
    }
    // A held body keeps its speed for when it is let go, and the next driver should not get back one long gone.
    body->setVelocity(kZero);
    body->setAngularVelocity(kZero);
    hull.setPose(lerp(hull.position(), tgPos, kEasingPerStep), slerp(hull.rotation(), tgRot, kEasingPerStep));
    timeSinceHasNoDriver += Time::delta();
}

}  // namespace skerry::game
