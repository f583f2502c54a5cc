#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/physics/test_yard.h"
#include "game/vehicles/driving_controls.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_manager.h"
#include "game/vehicles/vehicle_physics.h"

namespace skerry::game {

/// A wide yard with a camera and the vehicle manager, but none of the game's systems.
class ProvingGround : public TestYard {
public:
    ProvingGround() {
        floor->get<BoxCollider>()->setSize({2000, 1, 2000});
        spawn("{tag: MainCamera, Camera: {}}");
        spawn("{VehicleManager: {loadVehicles: ['template:Tank', 'template:Jeep1']}}");
        step();
    }

    /// A vehicle that has settled on its springs, with its controls left to the test.
    Ref<VehiclePhysics> park(std::string_view name, Vec3 position = kZero, Vec3 angles = kZero) {
        const auto object = VehicleManager::Singleton->spawnVehicle(name, position, angles);
        object->get<PlayerVehicleController>()->setEnabled(false);
        run(2);
        return object->get<VehiclePhysics>();
    }
};

}  // namespace skerry::game
