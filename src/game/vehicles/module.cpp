/*
 * Hands the component types listed in `installVehicles` to `registerComponents` in one call;
 * `Vehicle`, `NetVehicle` and `VehicleAI` are not on that list.
 */
#include "game/modules.h"
#include "game/vehicles/driving_controls.h"
#include "game/vehicles/handling.h"
#include "game/vehicles/skidtrail.h"
#include "game/vehicles/turret.h"
#include "game/vehicles/vehicle_manager.h"
#include "game/vehicles/vehicle_parts.h"
#include "game/vehicles/vehicle_spawner.h"

namespace skerry::game {

void installVehicles() {
    registerComponents<VehicleManager, VehicleSpawner, Handling, PresetHandling, TankDef, VehicleBreakableJoint,
                       Skidtrail, Turret, VehicleCameraFree, TestVehPhysics>();
}

}  // namespace skerry::game
