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
        // Obvious fault: a target from before the local player drove it would pull the parked vehicle back there on
        // this screen alone, through whatever lies between; it stays where he leaves it.
        tgPos = hull.position();
        tgRot = hull.rotation();
        return;
    }
    // Obvious fault: a held body here keeps its speed, and would lurch off with one long gone when it is let go.
    body->setVelocity(kZero);
    body->setAngularVelocity(kZero);
    hull.setPose(lerp(hull.position(), tgPos, kEasingPerStep), slerp(hull.rotation(), tgRot, kEasingPerStep));
    timeSinceHasNoDriver += Time::delta();
}

}  // namespace skerry::game
