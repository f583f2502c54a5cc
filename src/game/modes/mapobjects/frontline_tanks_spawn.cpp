/*
 * Sends five timed tank waves in offline games. On start it lays out places along a line and
 * schedules the waves; each tank then appears at a random one of the least used places, to which
 * the one shared spawner is moved. Online it destroys both end objects.
 */
#include "game/modes/mapobjects/frontline_tanks_spawn.h"

#include <algorithm>

#include "game/modes/mode_support.h"
#include "game/vehicles/vehicle_spawner.h"

namespace skerry::game {

void FrontlineTanksSpawn::onStart() {
    constexpr float kSpacing = 3;
    if (!isOfflineGame()) {
        other->destroy();
        object()->destroy();
        return;
    }
    const Vec3 from = other->position();
    const Vec3 to = object()->position();
    const int count = floorToInt(distance(from, to) / kSpacing);
    for (int i = 0; i < count; ++i) {
        // Both ends get a place: 20 units give 6 places, 4 apart. The max avoids dividing by zero
        // for a single place. Under 3 units there is none, and the waves send nothing.
        spawnPoints.push_back(
            {.pt = lerp(from, to, static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1)))});
    }
    callAfter(1, &FrontlineTanksSpawn::do3SpawnsHealth10);
    callAfter(30, &FrontlineTanksSpawn::do2SpawnsHealth400);
    callAfter(60, &FrontlineTanksSpawn::do6SpawnsHealth400);
    callAfter(120, &FrontlineTanksSpawn::do3SpawnsHealth1200);
    callAfter(160, &FrontlineTanksSpawn::do3SpawnsHealth2000);
}

void FrontlineTanksSpawn::sendWave(int tanks, int health) {
    for (int i = 0; i < tanks; ++i) doSpawn(health);
}

void FrontlineTanksSpawn::doSpawn(int h) {
    const auto places = getGoodSpawns();
    if (places.empty()) return;
    TankSpawnPt& place = *Random::pick(places);
    // The spawner carries the settings of one tank at a time, so they are written before each
    // spawn.
    spawner->customHealth = h;
    spawner->hasCustomHealth = true;
    spawner->object()->setPosition(place.pt);
    spawner->spawnVehicle();
    ++place.timesUsed;
}

int FrontlineTanksSpawn::lowestSpawnCount() const {
    return spawnPoints.empty() ? 0 : std::ranges::min(spawnPoints, {}, &TankSpawnPt::timesUsed).timesUsed;
}

std::vector<TankSpawnPt*> FrontlineTanksSpawn::getGoodSpawns() {
    const int lowest = lowestSpawnCount();
    std::vector<TankSpawnPt*> places;
    for (TankSpawnPt& place : spawnPoints) {
        // With uses of 1, 0, 0 and 1 the two middle places qualify. The pointers hold only while
        // spawnPoints is not resized.
        if (place.timesUsed == lowest) places.push_back(&place);
    }
    return places;
}

void FrontlineTanksSpawn::describe(Fields<FrontlineTanksSpawn>& fields) {
    fields.add("other", &FrontlineTanksSpawn::other).add("spawner", &FrontlineTanksSpawn::spawner);
}

}  // namespace skerry::game
