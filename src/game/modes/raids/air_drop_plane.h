#pragma once

#include <limits>
#include <memory>

#include "game/modes/raids/air_drop_manager.h"
#include "game/modes/raids/engine_drone.h"
#include "game/vehicles/vehicle.h"

namespace skerry::game {

/// Flies straight over its target and drops its load there. It is a vehicle only so that the player can sit in it.
class AirDropPlane : public Vehicle {
public:
    AirDropMode mode = AirDropMode::Items;
    int modeRepeats = 0;  ///< Paratroopers still aboard.
    Vec3 target;          ///< Its height does not count.
    int boxID = 0;
    int startTime = 0;
    float speed = 100;  ///< Metres a second.
    bool bDroppedCargo = false;
    Ref<Object> fire_right_wing;
    std::shared_ptr<Sound> engineSound;

    Vec3 GetSeatLocalPosition(int seat) const override;
    /// Where a passenger comes down: over the target, just above the ground or the water.
    Vec3 passengerLandingPoint() const;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    static void describe(Fields<AirDropPlane>& fields);

private:
    bool hasReachedDropPoint();
    void dropCargo();
    void dropCrate();
    void releasePlayer();
    void dropParatroopers();
    void goDown();

    EngineDrone drone;
    float prevDistanceToDestinationSQ = std::numeric_limits<float>::max();
    float timeUntilNextEnemy = 99999;
    float elapsedFlyTime = 0;
    float extraAnglePitch = 0;  ///< Degrees of roll that grow while the plane goes down.
};

}  // namespace skerry::game
