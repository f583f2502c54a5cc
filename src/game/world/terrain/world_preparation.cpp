/*
 * Makes an island playable once its terrain stands, and answers where on it things can be put.
 * onWorldPrepare runs the steps in order: the navigation mesh comes before the search for the main
 * island, and that search before the markers, which are kept to ground reachable from it. Random
 * places come from rays cast down from the sky and then moved onto the mesh, or from plain height
 * samples where dry land is enough. Several methods leave their last result in members, which the
 * next call overwrites.
 */
#include <algorithm>

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "game/core/saves/data_system.h"
#include "game/core/windows/system_load_screen.h"
#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/modes/ai/nav_mesh_surface.h"
#include "game/modes/raids/heli.h"
#include "game/modes/round/game_mode_br.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"
#include "game/world/system_water.h"
#include "game/world/terrain/terrain_grid_cell.h"
#include "game/world/terrain/terrain_manager.h"
#include "game/world/trees.h"

namespace skerry::game {
namespace {

/// Searches of the whole island reach this far from the origin, in metres.
constexpr float kIslandSpan = 2000;
constexpr int kFreeSpawns = 200;
constexpr int kTeamSpawns = 100;
constexpr int kRandomTargets = 250;
constexpr int kNewBaseItems = 30;
constexpr int kLoadedBaseItems = 5;
/// The main island is the one on which most of this many random points lie.
constexpr int kIslandSamples = 200;
constexpr int kTriesForASample = 100;
constexpr int kTriesForAMarker = 200;
constexpr int kTriesForDryLand = 10000;

// Repeated entries act as weights: 3 of the 13 are planks, 2 are bottles of water and one is a
// potato.
constexpr std::array kSurvivalItems{
    ItemType::Plank,         ItemType::Plank,         ItemType::Plank,       ItemType::Scrap, ItemType::Scrap,
    ItemType::Scrap,         ItemType::Stone,         ItemType::Stone,       ItemType::Stone, ItemType::Potato,
    ItemType::BottleOfWater, ItemType::BottleOfWater, ItemType::Ammo_Flamer,
};

void liftPlayerOntoTerrain() {
    if (PlayerCharacter::Singleton) PlayerCharacter::Singleton->makeSureThatPlayerIsOverTerrain();
}

}  // namespace

void TerrainManager::onWorldPrepare() {
    placeRuins();
    resetItemsAndGems();
    buildNavigation();
    BillboardsManager::doFullUpdate(Camera::main());
    // Needs the mesh from buildNavigation, and sets the mainPoint that placeMarkers relies on
    // further down.
    detectMainIslandPoints();
    staticTerrainParent->add<TerrainStitcher>();
    refreshDrawTreesAndFoliage();
    EvacuationHeliManager::onWorldTerrainLoaded();
    const bool isCoop =
        GameMode_Base::isMode(AIGameMode::CoopZombies) || GameMode_Base::isMode(AIGameMode::CoopZombiesSurvival);
    if (isCoop && GameMode_BR::Singleton) GameMode_BR::startCoopZombieGame();

    // isLoading() turns false here, so the respawns and falling items below no longer meet a world
    // that holds still.
    TerrainGeneratorStateAccess::terState = TerrainGeneratorState::Ready;
    // Only an offline OceanSurvival game goes without markers and the forced respawn.
    if (NetGame::isOnline() || !GameMode_Base::isMode(AIGameMode::OceanSurvival)) {
        placeMarkers();
        if (GameMode_BR::Singleton) GameMode_BR::forceEverybodyRespawn();
        liftPlayerOntoTerrain();
    }
    if (TerrainEventsHandler::Instance) TerrainEventsHandler::Instance->onWorldPrepared();
    System_LoadScreen::HideLoadScreen();

    // The player stands on the island before a new base's items fall around it.
    if (DataSystem::lastMapSource != LastMapSource::Loaded) liftPlayerOntoTerrain();
    if (DataSystem::lastMapSource == LastMapSource::Created) distributeRandomSurvivalItems(kNewBaseItems);
    if (DataSystem::lastMapSource == LastMapSource::Loaded) distributeRandomSurvivalItems(kLoadedBaseItems);
    liftPlayerOntoTerrain();
}

void TerrainManager::buildNavigation() {
    // On a second run the surface is already there and is updated, so the parent never gets two
    // from here.
    if (const auto surface = staticTerrainParent->get<NavMeshSurface>())
        surface->MY_UpdateNavMesh();
    else
        staticTerrainParent->add<NavMeshSurface>()->BuildNavMesh();
    // The blocker is still active while the mesh is built and is switched off only afterwards.
    if (const Ref<Object> blocker = findObject("NavBlocker")) blocker->setActive(false);
}

void TerrainManager::placeMarkers() {
    // Online, the game type alone decides; the AI mode counts only offline. CoopZombies has teams,
    // CoopZombiesSurvival has none.
    const bool hasTeams =
        NetGame::isOnline()
            ? NetGame::gameType == MultiGameType::ENDLESS_TDM || NetGame::gameType == MultiGameType::ROUNDS_TDM
            : GameMode_Base::isMode(AIGameMode::TeamDeathMatch) || GameMode_Base::isMode(AIGameMode::CoopZombies);
    // Offline games get free spawns even when they have teams, so an offline team game ends up
    // with both kinds.
    if (!hasTeams || !NetGame::isOnline()) spawnRandomPointsOnTerrain(pfb_anySpawn, kFreeSpawns);
    if (hasTeams) setupTeamGameSpawns();
    spawnRandomPointsOnTerrain(pfb_randomTarget, kRandomTargets);
}

// Makes one try, from 2000 m up down to -2000 m. Besides the returned point it leaves the ray in
// r, the hit in rh and the last point found in nma; a failed try leaves nma as it was.
std::optional<Vec3> TerrainManager::tryRandomWalkablePoint(Vec3 center, float span) {
    const float x = center.x + myRandomRange(-span, span);
    const float z = center.z + myRandomRange(-span, span);
    constexpr float kSky = 2000;
    constexpr float kDepth = 4000;
    r = {{x, kSky, z}, kDown};
    const auto hit = Physics::raycast(r, kDepth, mask_defaultAndRock);
    if (!hit) return std::nullopt;
    rh = *hit;
    // The first thing hit must be the terrain itself, so a rock lying on the ground spoils the
    // try.
    if (rh.point.y < System_Water::getWaterLevel() || !rh.object->get<Terrain>()) return std::nullopt;
    const auto point = Navigation::nearestPoint(rh.point, 1);
    if (point) nma = *point;
    return point;
}

bool TerrainManager::getRandomPointOnTerrain(Vec3 center, float span, int maxTries, Vec3& res) {
    std::optional<Vec3> point;
    for (int i = 0; i < maxTries && !point; ++i) point = tryRandomWalkablePoint(center, span);
    // A failed search yields the origin, which could also be a real place, so callers have to go
    // by the returned flag.
    res = point.value_or(kZero);
    return point.has_value();
}

bool TerrainManager::spawnRandomPointOnTerrain(const Ref<Object>& pfb, Vec3 center, float span, int maxTries) {
    for (int i = 0; i < maxTries; ++i) {
        const auto point = tryRandomWalkablePoint(center, span);
        // A point off the mesh and a point cut off from the main island each use up a try. With
        // bDoubleIsland set, the path search is skipped and both islands get markers.
        if (!point || !(bDoubleIsland || isMainPointReachable(*point))) continue;
        // Obvious fault: without a template there is nothing to place, and nothing is; the place is still looked for,
        // so that the draws after it come out as they would.
        if (!pfb) return false;
        instantiate(pfb, *point, pfb->rotation());
        return true;
    }
    return false;
}

void TerrainManager::spawnRandomPointsOnTerrain(const Ref<Object>& pfb, int count) {
    // Failures are not made up for, so on an island with little walkable ground fewer than `count`
    // markers appear.
    for (int i = 0; i < count; ++i) spawnRandomPointOnTerrain(pfb, kZero, kIslandSpan, kTriesForAMarker);
}

// Walks from `start` along `dir` and places markers near the first ground it meets. The 6000 steps
// of 0.5 m cover 3000 m, so a walk that begins 3000 m out ends at the origin and the two teams
// come in from opposite shores.
void TerrainManager::setupSpawnsGroup(const Ref<Object>& pfb, Vec3 start, Vec3 dir, int targetCount) {
    constexpr int kSteps = 6000;
    constexpr float kStride = 0.5f;
    constexpr float kSpread = 15;
    constexpr int kTries = 10;
    constexpr int kMoreAtOnePlace = 15;
    int placed = 0;
    const auto placeOne = [&](Vec3 near) {
        const bool succeeded = spawnRandomPointOnTerrain(pfb, near, kSpread, kTries);
        placed += succeeded ? 1 : 0;
        return succeeded;
    };
    for (int step = 0; step < kSteps && placed <= targetCount; ++step) {
        start += dir * kStride;
        if (!placeOne(start)) continue;
        // The first success holds the walk here for up to 15 more markers, which makes a team's
        // spawns cluster instead of spreading inland.
        for (int i = 0; i < kMoreAtOnePlace && placed <= targetCount; ++i) placeOne(start);
    }
}

void TerrainManager::setupTeamGameSpawns() {
    constexpr float kFarOutAtSea = 3000;
    setupSpawnsGroup(pfb_spawnBlue, kLeft * kFarOutAtSea, kRight, kTeamSpawns);
    setupSpawnsGroup(pfb_spawnRed, kRight * kFarOutAtSea, kLeft, kTeamSpawns);
}

void TerrainManager::detectMainIslandPoints() {
    nmaPath = {};
    mainPoint.reset();
    pts.clear();
    for (int i = 0; i < kIslandSamples; ++i)
        if (Vec3 point; getRandomPointOnTerrain(kZero, kIslandSpan, kTriesForASample, point)) pts.push_back({point});
    // Each point counts the points it can reach. With 150 samples on one island and 50 on another,
    // the first group scores 150 each and the second 50, so the front of the sorted list lies on
    // the larger one. The work grows with the square of the samples: 200 points mean 40,000
    // checks.
    for (IslandPoint& from : pts)
        from.connected = static_cast<int>(
            std::ranges::count_if(pts, [&](const IslandPoint& to) { return isReachable(from.p, to.p); }));
    std::ranges::stable_sort(pts, std::greater(), &IslandPoint::connected);
    // With no samples mainPoint stays empty, and isMainPointReachable then accepts every point.
    if (!pts.empty()) mainPoint = pts.front();
}

bool TerrainManager::isReachable(Vec3 a, Vec3 b) const {
    // Two points on islands that no ground joins have no complete path, and looking for one would search the whole
    // island for its nearest point to the other; the answer is the same without it.
    if (!Navigation::isReachable(a, b)) {
        nmaPath = {};
        return false;
    }
    // A path that ends short of b is not Complete and counts as unreachable. The path stays in
    // nmaPath until the next check.
    nmaPath = Navigation::findPath(a, b);
    return nmaPath.status == PathStatus::Complete;
}

bool TerrainManager::isMainPointReachable(Vec3 p) const {
    return !mainPoint || isReachable(mainPoint->p, p);
}

bool TerrainManager::isOnGround(float x, float z, float waterMargin) {
    // The height is kept for the caller, who must read it before the next check replaces it.
    lastOnGroundYCheck = SampleHeightAt(x, z);
    return lastOnGroundYCheck > getWaterLevel() + waterMargin;
}

bool TerrainManager::findRandomGroundPoint(Vec3& o, float waterMargin) {
    o = kZero;
    for (int i = 0; i < kTriesForDryLand; ++i) {
        const float x = myRandomRange(-kIslandSpan, kIslandSpan);
        const float z = myRandomRange(-kIslandSpan, kIslandSpan);
        if (!isOnGround(x, z, waterMargin)) continue;
        o = {x, lastOnGroundYCheck, z};
        return true;
    }
    return false;
}

bool TerrainManager::findOnGroundPositionAroundPoint(Vec3 c, float radius, Vec3& o) {
    o = kZero;
    // Starting at a random bearing keeps the result from favouring one side. From 350 the 24
    // bearings run to 695, which is the same direction as 335.
    const int first = myRandomRange(0, 360);
    for (int degrees = first; degrees < first + 360; degrees += 15) {
        const Vec3 point = pointOnCircle(c, radius, static_cast<float>(degrees));
        if (!isOnGround(point.x, point.z, 0.5f)) continue;
        o = withY(point, lastOnGroundYCheck);
        return true;
    }
    return false;
}

Vec3 TerrainManager::findNearEdgePosition() {
    constexpr float kStride = 5;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const Vec3 direction = normalized(Vec3{myRandomRange(-1.f, 1.f), 0, myRandomRange(-1.f, 1.f)});
        const float sea = getWaterLevel();
        // Comes in from the sea in 5 m strides, so the first ground more than 1 m above the water
        // is near the shore. After ten directions without any, the origin is returned.
        for (float away = kIslandSpan; away >= kStride; away -= kStride) {
            const Vec3 point = direction * away;
            const float height = SampleHeightAt(point.x, point.z);
            if (height <= sea + 1) continue;
            Log::info("Spawner success at try {}", attempt);
            return withY(point, height + 1);
        }
    }
    Log::info("Spawner failed\n");
    return kZero;
}

void TerrainManager::placeInTurn(const Templates& templates, int count) {
    // Templates take turns: three of them with a count of 5 give 0, 1, 2, 0, 1. The empty check
    // also keeps the remainder from dividing by zero.
    for (int i = 0; !templates.empty() && i < count; ++i)
        RUIN_PlaceSingle(0.1f, templates[i % templates.size()], 0.25f);
}

void TerrainManager::resetItemsAndGems() {
    placeItems();
    placeGems();
}

void TerrainManager::distributeRandomSurvivalItems(int maxCount) {
    constexpr float kReach = 50;
    for (int i = 0; i < maxCount; ++i) {
        const Vec3 above{myRandomRange(-kReach, kReach), 1000, myRandomRange(-kReach, kReach)};
        const ItemType type = kSurvivalItems[myRandomRange(0, static_cast<int>(kSurvivalItems.size()))];
        // Obvious fault: without the item system there is nothing to drop; the draws are made all the same.
        if (!ItemManager::Singleton) continue;
        // The item counter moves only when a pickup is really asked for, since the check above
        // skips this call.
        const Ref<ItemPickup> pickup = ItemManager::Singleton->instantiateItemPickupAndSetupPhysics(
            type, above, 1, ItemPickup::getAndIncreaseNetItemCounter(), -1);
        if (pickup) pickup->dropToTerrain();
    }
}

}  // namespace skerry::game
