#pragma once

#include <string>

#include "game/vehicles/vehicle_ai.h"

namespace skerry::game {

/// Puts a vehicle where it stands, just after the map has started.
class VehicleSpawner : public Component {
public:
    int networkedSpawnID = 0;
    std::string wantedName = "Tank";
    bool hasChanceToSpawn = false;
    float chanceToSpawn = 1;
    bool hasCustomHealth = false;
    int customHealth = 0;
    bool hasAI = false;
    AITeam team = AITeam::None;
    TankBehaviour forcedBeh = TankBehaviour::DefaultTankBeh;
    bool bAlsoForMultiplayer = false;

    /// Makes one more, as soon as the vehicle manager is there.
    void spawnVehicle();

    void onCreate() override;
    void onStart() override;
    static void describe(Fields<VehicleSpawner>& fields);
};

}  // namespace skerry::game
