/*
 * Lends out terrain patches and takes them all back at once, so that laying out an island again
 * can reuse them. The pool is one static list: an entry is built from the TerrainManager's
 * settings, lent, then marked free and parked far below the map, until RemoveAll destroys the lot.
 * Beside it stand helpers for edited heights and downward rays, and a component that keeps a
 * terrain's grass in step with the settings.
 */
#include "game/world/terrain/terrain_pool.h"

#include <algorithm>
#include <bit>

#include "game/world/terrain/terrain_manager.h"

namespace skerry::game {

void applyHeights(Terrain& terrain) {
    TerrainData& data = *terrain.data;
    data.markChanged();
    const Ref<TerrainCollider> collider = terrain.get<TerrainCollider>();
    if (!collider) return;
    // Samples lie on both borders, so the spacing counts gaps: 513 samples across 256 m leave 512
    // gaps of 0.5 m.
    HeightGrid grid{Int2(data.resolution), Vec2(data.size.x, data.size.z) / static_cast<float>(data.resolution - 1),
                    data.heights};
    // Stored heights are fractions of size.y: 0.25 with a size.y of 400 becomes 100.
    for (float& height : grid.heights) height *= data.size.y;
    collider->setHeights(std::move(grid));
}

std::optional<RayHit> castFromTheSky(float x, float z, LayerMask layers, float depth) {
    constexpr float kSky = 2000;
    return Physics::raycast({{x, kSky, z}, kDown}, depth, layers);
}

void TerrainPoolObject::prepareTerrainData() {
    const TerrainManager& manager = *TerrainManager::instance;
    // Rounds down to a power of two, plus one: 1000 gives 513, and 513 stays 513.
    terrainData = std::make_shared<TerrainData>(std::bit_floor(static_cast<unsigned>(manager.heightmapResolution)) + 1);
    terrainData->size = {manager.PatchSize, manager.terrainMaxHeight, manager.PatchSize};
    terrainData->layers = manager.onlyGrassSplats;

    // Can't be built: the engine's terrain has no waving grass, detail resolution or base map to set up.
    childTerrainObject = Object::create("TerrainData");
    childTerrainObject->setActive(false);
    childTerrainObject->add<TerrainCollider>();
    Terrain2 = childTerrainObject->add<Terrain>();
    Terrain2->data = terrainData;
    Terrain2->pixelError = manager.heightmapPixelError;
    if (manager.terrainMaterial) Terrain2->setMaterial(manager.terrainMaterial);
}

std::shared_ptr<TerrainPoolObject> TerrainPool::AllocTerrain() {
    // Two calls with no marking in between return the same patch.
    if (const auto free = std::ranges::find_if(objs, &TerrainPoolObject::isFree); free != objs.end()) {
        Log::info("TerrainPool: reusing existing patch!");
        return *free;
    }
    objs.emplace_back(std::make_shared<TerrainPoolObject>())->prepareTerrainData();
    Log::info("TerrainPool: creating NEW patch!");
    return objs.back();
}

void TerrainPool::MarkAllPoolPatchesAsFree() {
    constexpr Vec3 kOutOfTheWay{0, -10000, 0};
    for (const auto& entry : objs) {
        entry->isFree = true;
        if (!entry->childTerrainObject) continue;
        entry->childTerrainObject->setActive(false);
        entry->childTerrainObject->setPosition(kOutOfTheWay);
    }
}

void TerrainPool::RemoveAll() {
    // The list is emptied before the first object is destroyed, so code that runs during the
    // destruction finds no dying patch in it.
    for (const auto& entry : std::exchange(objs, {}))
        if (entry->childTerrainObject) entry->childTerrainObject->destroy();
}

void TerrainScript::UpdateTerrain() {
    if (System_Settings::singleton && terr) terr->drawsFoliage = System_Settings::GetGrass() == 1;
}

void TerrainScript::OnSettingsChanged(std::string_view name) {
    if (name == setting::kGrass) UpdateTerrain();
}

void TerrainScript::onStart() {
    System_Settings::eventHandlers.AddHandler(this);
    UpdateTerrain();
}

}  // namespace skerry::game
