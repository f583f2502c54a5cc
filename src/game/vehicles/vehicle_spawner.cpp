/*
 * Stands in the map as a marker and has the vehicle manager make a vehicle at its place and
 * angles. onCreate takes it out of online games unless bAlsoForMultiplayer is set; onStart rolls
 * the chance, strips the marker's renderer and collider, and schedules spawnVehicle. That method
 * puts itself off until the manager exists, then writes the id, health and AI settings onto what
 * was spawned.
 */
#include "game/vehicles/vehicle_spawner.h"

#include "engine/physics/colliders.h"
#include "engine/render/renderer.h"
#include "game/net/net_game.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_manager.h"

namespace skerry::game {
namespace {

constexpr float kFirstDelay = 0.1f;
constexpr float kRetryDelay = 0.25f;

}  // namespace

void VehicleSpawner::onCreate() {
    if (!NetGame::isOnline() || bAlsoForMultiplayer) return;
    setEnabled(false);
    object()->destroy();
}

void VehicleSpawner::onStart() {
    // A roll above chanceToSpawn ends it here: with 0.3, a roll of 0.5 destroys the object, while
    // 0.2 goes on to spawn.
    if (hasChanceToSpawn && Random::value() > chanceToSpawn) return object()->destroy();
    callAfter(kFirstDelay, &VehicleSpawner::spawnVehicle);
    if (const auto marker = get<MeshRenderer>()) marker->destroyNow();
    if (const auto collider = get<Collider>()) collider->destroyNow();
}

void VehicleSpawner::spawnVehicle() {
    if (!VehicleManager::Singleton) return callAfter(kRetryDelay, &VehicleSpawner::spawnVehicle);
    const Ref<Object> spawned =
        VehicleManager::Singleton->spawnVehicle(wantedName, object()->position(), object()->angles());
    // Only a missing manager is waited for; a spawn that yields nothing is given up without
    // another try.
    if (!spawned) return;
    const auto vehicle = spawned->get<Vehicle>();
    if (!vehicle) return;

    vehicle->networkedID = networkedSpawnID;
    if (hasCustomHealth) vehicle->startHealth = static_cast<float>(customHealth);
    if (!hasAI) return;
    const auto ai = spawned->add<VehicleAI>();
    ai->team = team;
    ai->forcedBeh = forcedBeh;
}

void VehicleSpawner::describe(Fields<VehicleSpawner>& fields) {
    fields.add("networkedSpawnID", &VehicleSpawner::networkedSpawnID)
        .add("wantedName", &VehicleSpawner::wantedName)
        .add("hasChanceToSpawn", &VehicleSpawner::hasChanceToSpawn)
        .add("chanceToSpawn", &VehicleSpawner::chanceToSpawn)
        .add("hasCustomHealth", &VehicleSpawner::hasCustomHealth)
        .add("customHealth", &VehicleSpawner::customHealth)
        .add("hasAI", &VehicleSpawner::hasAI)
        .add("team", &VehicleSpawner::team)
        .add("forcedBeh", &VehicleSpawner::forcedBeh)
        .add("bAlsoForMultiplayer", &VehicleSpawner::bAlsoForMultiplayer);
}

}  // namespace skerry::game
