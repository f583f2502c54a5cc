/*
 * Adds vehicles, mounted guns, skid marks and rockets to the driver's state; it registers no
 * command of its own. The describer walks the game's lists of vehicles and turrets, skips empty
 * entries and builds one JSON object for each of the rest. Values that depend on an optional part,
 * such as the physics or a gun, appear only when the vehicle has that part.
 */
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/lines.h"
#include "game/characters/character.h"
#include "game/player/weapons/rocket.h"
#include "game/vehicles/turret.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_physics.h"

namespace skerry {
namespace {

using namespace game;

nlohmann::json toJson(Vec3 v) {
    return {v.x, v.y, v.z};
}

/// Forward and sideways slip of each wheel on the ground.
nlohmann::json slipsOf(const Vehicle& vehicle) {
    nlohmann::json slips = nlohmann::json::array();
    for (const VehicleWheel& wheel : vehicle.wheels) {
        // Wheels in the air or without a collider are left out, so the list may be shorter than
        // the wheels and an index does not tell which wheel it is.
        if (!wheel.collider || !wheel.collider->groundHit()) continue;
        slips.push_back({wheel.collider->groundHit()->forwardSlip, wheel.collider->groundHit()->sidewaysSlip});
    }
    return slips;
}

// The first seven keys are always present, with an empty driver name when nobody owns the vehicle;
// a reader must test for the later ones.
nlohmann::json describeVehicle(Vehicle& vehicle) {
    nlohmann::json out = {{"type", nameOf(vehicle.getVehicleType())},
                          {"position", toJson(vehicle.object()->position())},
                          {"angles", toJson(vehicle.object()->angles())},
                          {"health", vehicle.curHealth},
                          {"driver", vehicle.owner ? vehicle.owner->getNickName() : ""},
                          {"ai", vehicle.vehAI != nullptr},
                          {"slips", slipsOf(vehicle)}};
    if (const Ref<VehiclePhysics> physics = vehicle.object()->get<VehiclePhysics>()) {
        out["kmh"] = physics->GetSpeedKmh();
        out["controls"] = {physics->controlVertical, physics->controlHorizontal, physics->controlHandbrake};
        out["gear"] = physics->currentGear;
        // The part of the velocity along the vehicle's right side: positive when it slides right,
        // negative when left, near 0 when it rolls straight. A velocity of (3, 0, 4) with right at
        // (1, 0, 0) gives 3.
        if (physics->rb) out["sideways"] = dot(physics->rb->velocity(), vehicle.object()->right());
    }
    if (vehicle.source) out["engine_pitch"] = vehicle.source->pitch;
    if (vehicle.turret) out["turret_yaw"] = vehicle.turret->angles().y;
    // The pitch is local, measured against the gun's parent, while the turret's yaw above comes
    // from angles().
    if (vehicle.gun) out["gun_pitch"] = vehicle.gun->localAngles().x;
    if (vehicle.isArmed()) out["reload"] = vehicle.reloadTimeLeft;
    return out;
}

/// Every vehicle and mounted gun of the round: where it is, its health and who is at the wheel or the trigger; and the
/// skid marks on the ground, those still being laid too, and the rockets and shells in flight.
void describeVehicles(nlohmann::json& state) {
    // Starts as an empty array, so a round without vehicles gives [] and not null.
    state["vehicles"] = nlohmann::json::array();
    for (const Ref<Vehicle>& vehicle : Vehicle::allVehs) {
        if (vehicle) state["vehicles"].push_back(describeVehicle(*vehicle));
    }
    state["skid_marks"] = findComponents<TrailRenderer>().size();
    state["rockets"] = findComponents<Rocket>().size();
    state["turrets"] = nlohmann::json::array();
    for (const Ref<Turret>& turret : Turret::allTurs) {
        if (!turret) continue;
        state["turrets"].push_back({{"position", toJson(turret->object()->position())},
                                    {"yaw", turret->gunYaw->angles().y},
                                    {"gunner", turret->owner ? turret->owner->getNickName() : ""}});
    }
}

}  // namespace

void addVehicleCommands(Driver& driver) {
    driver.addState(describeVehicles);
}

}  // namespace skerry
