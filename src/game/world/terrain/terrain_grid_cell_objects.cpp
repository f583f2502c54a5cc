/*
 * Fills one cell with rocks and plants, drawing on the cell's own generator. placeObjects first
 * makes the forced rock tries, then walks a grid of spots where considerSpot lets the shared noise
 * choose between rocks, plants and nothing. Rocks are spawned at once, but plants are only noted
 * and are spawned after the walk, so that one can be dropped where a rock has landed.
 * TerrainManager::instance with its noises, and this cell's terrain, must be ready beforehand.
 */
#include <cmath>

#include "engine/scene/pool.h"
#include "game/world/system_water.h"
#include "game/world/terrain/noise.h"
#include "game/world/terrain/terrain_grid_cell.h"
#include "game/world/terrain/terrain_manager.h"

// Every draw here has a statement of its own: their order decides the island, and that of a call's arguments is not
// fixed.

namespace skerry::game {
namespace {

constexpr float kEdgeMargin = 0.1f;
constexpr double kRockySurfaceBelow = -0.8;
constexpr double kGrassySurfaceAbove = 0.5;
/// The cosine of the steepest slope that plants take.
constexpr float kFlattestForPlants = 0.9f;
constexpr float kPlantingDepth = 0.3f;
constexpr float kDeepestRock = 5;

/// Out of 200.
constexpr int kLoneRockOdds = 10;
// Follows on from the lone rocks in the same draw: 0 to 9 gives one rock, 10 to 14 a group, and 15
// or more nothing.
constexpr int kRockGroupOdds = 5;

}  // namespace

void TerrainGridCell::placeObjects() {
    const TerrainManager& island = *TerrainManager::instance;
    // Each pass is one try at the odds of doRandomRockWrapper, so 40 passes call for about 3 rocks
    // or groups.
    for (int i = 0; i < island.forcedRocksPerPatch; ++i) {
        const float worldX = oX + myRandomRange(0.f, island.PatchSize);
        const float worldZ = oZ + myRandomRange(0.f, island.PatchSize);
        doRandomRockWrapper(worldX, worldZ);
    }

    // Must be above zero, or the walk never ends. With a step of 8 and a patch of 256, spots run
    // from 4.1 to 244.1, 31 along each axis; 252.1 would be past the end at 251.9.
    const float step = island.deltaBetweenSmallObjects;
    const float first = step / 2 + kEdgeMargin;
    const float end = island.PatchSize - step / 2 - kEdgeMargin;
    for (float localX = first; localX < end; localX += step)
        for (float localZ = first; localZ < end; localZ += step) considerSpot(localX, localZ);

    for (const Vec3& position : treePositions) instantiateTreeAt(position, island.treePrefabs);
    for (const Vec3& position : bushPositions) instantiateTreeAt(position, island.bushPrefabs);
}

void TerrainGridCell::considerSpot(float localX, float localZ) {
    const TerrainManager& island = *TerrainManager::instance;
    const float worldX = localX + oX;
    const float worldZ = localZ + oZ;
    const double surface = island.sNoise->Noise(worldX, 0, worldZ);
    if (surface < kRockySurfaceBelow) {
        if (!island.bSkipRocks) doRandomRockWrapper(worldX, worldZ);
        return;
    }
    if (!island.bAllowTreesOnGround && surface <= kGrassySurfaceAbove) return;

    const float treeLine =
        island.bAllowTreesOnSand ? TerrainManager::getSandLerpStart() : TerrainManager::getSandLerpEnd();
    if (getLocalHeightAt(localX, localZ) + oY <= treeLine) return;
    // With a start of 0.8 and a noise of 0.9, half of the draws pass; a noise of 0.8 or less never
    // does. The draw is spent even under bForceTrees.
    const float threshold = myRandomRange(island.treeChanceStart, 1.f);
    if (!island.bForceTrees && threshold >= island.tNoise->Noise(worldX, 0, worldZ)) return;
    if (newRandGen.nextDouble() < island.rockInsteadTreeChance) return doRandomRockWrapper(worldX, worldZ);

    const float reach = island.treeMaxRandomLocalOffset;
    // Tree and bush are decided apart, so a spot can get both or neither. Under bForceTrees the
    // draw that decides is not made.
    for (const bool isBush : {false, true}) {
        if (!island.bForceTrees && myRandomRange(0, 10) < 6) continue;
        const float plantX = worldX + myRandomRange(-reach, reach);
        const float plantZ = worldZ + myRandomRange(-reach, reach);
        addRandomTreeAt_stepTest(plantX, plantZ, 1, 0, isBush);
    }
}

Quat TerrainGridCell::myRandomRotation() {
    Vec3 direction;
    // Each component is at least 0.2 in size before its sign, so the direction is never zero.
    for (int axis = 0; axis < 3; ++axis) {
        direction[axis] = 0.8f * static_cast<float>(newRandGen.nextDouble()) + 0.2f;
        direction[axis] *= myRandomSign();
    }
    return lookRotation(direction);
}

void TerrainGridCell::doRandomRockWrapper(float pX, float pZ) {
    const int draw = myRandomRange(0, 200);
    if (draw < kLoneRockOdds) return addStoneAt(pX, pZ, myRandomRange(2.f, 13.f));
    if (draw >= kLoneRockOdds + kRockGroupOdds) return;

    const float mainSize = myRandomRange(5.f, 12.f);
    addStoneAt(pX, pZ, mainSize);
    const float satelliteSize = myRandomRange(1.f, 5.f);
    for (int left = myRandomRange(1, 5); left > 0; --left) {
        const float away = mainSize + 1 + 13 * static_cast<float>(newRandGen.nextDouble());
        const float angle = myRandomRange(0.f, 2 * kPi);
        addStoneAt(pX + away * std::cos(angle), pZ + away * std::sin(angle), satelliteSize);
    }
}

void TerrainGridCell::addStoneAt(float worldX, float worldZ, float size) {
    const TerrainManager& island = *TerrainManager::instance;
    const Vec3 position = getPosAt(worldX, worldZ);
    // Skipping a stone spends no draws, so the water level shifts all that this cell draws
    // afterwards and has to be final before objects are placed.
    if (island.bSkipRocksInWater && System_Water::getWaterLevel() > position.y + kDeepestRock) return;
    if (island.rocksPrefabs.empty()) return;
    const Ref<Object>& kind = island.rocksPrefabs[myRandomRange(0, static_cast<int>(island.rocksPrefabs.size()))];
    if (!kind) return;
    pooledObjects.emplace_back(Pool::spawn(kind, position, myRandomRotation(), object()))->setLocalScale(Vec3(size));
}

void TerrainGridCell::addRandomTreeAt_stepTest(float worldX, float worldZ, float /*scale*/, float /*ms*/, bool bBush) {
    const Vec3 normal = terrainData->normalAt((worldX - oX) / terrainData->size.x, (worldZ - oZ) / terrainData->size.z);
    if (normal.y >= kFlattestForPlants) addRandomTreeAt(worldX, worldZ, 1, bBush);
}

void TerrainGridCell::addRandomTreeAt(float worldX, float worldZ, float /*scale*/, bool bBush) {
    (bBush ? bushPositions : treePositions).push_back(getPosAt(worldX, worldZ));
}

void TerrainGridCell::instantiateTreeAt(Vec3 p, std::span<const Ref<Object>> templates) {
    if (templates.empty()) return;
    const Ref<Object>& kind = templates[myRandomRange(0, static_cast<int>(templates.size()))];
    // The kind has been drawn by now, so a rejected plant spends one draw and a planted one two.
    if (!kind || TerrainManager::instance->isRockPoint(p)) return;
    pooledObjects.push_back(
        Pool::spawn(kind, p + kDown * kPlantingDepth, euler(0, myRandomRange(0.f, 360.f), 0), object()));
}

}  // namespace skerry::game
