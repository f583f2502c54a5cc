/*
 * Picks the places where characters enter the round, either from the spawn points or from zones
 * placed in the map. `RespawnZone` draws many candidates and lets `Roomiest` keep the one with the
 * most space around it, while `ParachutingSpawnZone` draws a single place on top of a box. Both
 * have a fixed area to fall back on when the map holds no zone. The floor block at the end is a
 * one-time trigger for the building system.
 */
#include "game/modes/mapobjects/spawn_zones.h"

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/building/build_system.h"
#include "game/characters/character.h"
#include "game/modes/mapobjects/spawn_point.h"
#include "game/modes/mode_support.h"

namespace skerry::game {

namespace {

constexpr int kCandidates = 100;

/// Keeps the roomiest of the places offered.
struct Roomiest {
    Vec3 place;
    // Below any squared distance, so the first candidate is taken even if somebody stands right on
    // it.
    float room = -1;  ///< The squared distance to the nearest character.

    void offer(Vec3 candidate, float itsRoom) {
        if (itsRoom > room) *this = {candidate, itsRoom};
    }
};

Ref<SpawnPoint> drawSpawnPoint(AITeam team) {
    const auto own = SpawnPoint::GetRandomSpawnPointObjForTeam(team);
    return own ? own : SpawnPoint::GetRandomSpawnPointObjForTeam(AITeam::None);
}

}  // namespace

Vec3 RespawnZone::getRandomSpawnPoint_FarFromOthers(AITeam team) {
    Roomiest best;
    if (drawSpawnPoint(team)) {
        for (int i = 0; i < kCandidates; ++i) {
            const Vec3 place = drawSpawnPoint(team)->position();
            best.offer(place, Character::findMinDistXZSQUAREToAnyChar(place));
        }
        return best.place;
    }
    // The first pass takes only places over terrain or road. If its best is less than 1 m from
    // somebody (a squared distance below 1), or it found none, the second pass admits any place;
    // the earlier best stays in the running.
    for (const bool mustBeOverTerrain : {true, false}) {
        for (int i = 0; i < kCandidates; ++i) {
            const Vec3 place = getRandomSpawnPoint_Any();
            if (!mustBeOverTerrain || isDirectlyOnTerrain(place))
                best.offer(place, Character::findMinDistSQUAREToAnyChar(place));
        }
        if (best.room >= 1) break;
    }
    return best.place;
}

Vec3 RespawnZone::getRandomSpawnPoint_Any() {
    if (!Singleton) return {Random::range(490.f, 510.f), 200, Random::range(490.f, 510.f)};
    const Vec3 center = Singleton->object()->position();
    const Vec3 size = Singleton->object()->localScale();
    // Half a unit sphere times the size keeps the offset within half the size on each axis. The
    // height is then replaced: a centre at 10 and a size of 40 give 2 * (10 + 40) = 100.
    return withY(center + Random::inUnitSphere() / 2.f * size, 2 * (center.y + size.y));
}

bool RespawnZone::isDirectlyOnTerrain(Vec3 p) {
    // The bits below 24, so layers 0 to 23; the navigation cells on layer 29 can't block the ray.
    constexpr LayerMask kWorldLayers = layerBit(24) - 1;
    const auto hit = Physics::raycast({p + kUp * 100.f, kDown}, 2000, kWorldLayers);
    // Only the first thing hit counts, so a roof above the terrain makes this false.
    return hit && (hit->object->tag == "Terrain" || hit->object->tag == "Road");
}

void RespawnZone::onCreate() {
    Singleton = this;
}

void RespawnZone::onStart() {
    if (const auto renderer = get<MeshRenderer>()) renderer->setEnabled(false);
}

Vec3 ParachutingSpawnZone::getRandomSpawn() const {
    return {Random::range(bb.min.x, bb.max.x), bb.max.y, Random::range(bb.min.z, bb.max.z)};
}

Vec3 ParachutingSpawnZone::getRandomSpawnInAnyZone() {
    if (const auto zone = pickOrNone(zones)) return zone->getRandomSpawn();
    return Vec3{Random::range(-100, 100), 500, Random::range(-100, 100)};
}

void ParachutingSpawnZone::onCreate() {
    zones.emplace_back(this);
    const auto renderer = get<MeshRenderer>();
    // Measured once, so a zone that moves later still drops people from its old place.
    bb = renderer ? renderer->bounds() : Bounds::around(object()->position(), object()->worldScale());
    hideMarker(*object());
}

void ParachutingSpawnZone::onDestroy() {
    leave(zones, this);
}

void Spawn4x4FloorBlock::onUpdate() {
    // Tries again on each update until both building singletons exist.
    if (!System_Building::singleton || !BuildSystem::Singleton) return;
    BuildSystem::Singleton->spawnStartBlock2x2();
    setEnabled(false);
    object()->setActive(false);
    object()->destroy();
}

}  // namespace skerry::game
