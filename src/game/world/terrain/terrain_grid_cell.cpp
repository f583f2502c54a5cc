/*
 * Turns one square of the island into ground and hands it back on removal. SetupCell starts a task
 * that samples the height noise, then either lays a flat plane or borrows a terrain from the pool,
 * paints it and places objects, pausing a frame between steps. The heights, ground weights and
 * grass flags live in `terrainData`, which the height queries read and the grass-clearing methods
 * edit later. prepareToRemove stops the task and frees the pooled terrain. TerrainStitcher links
 * neighbouring cells and can copy heights across their shared edges.
 */
#include "game/world/terrain/terrain_grid_cell.h"

#include <algorithm>

#include "engine/scene/pool.h"
#include "game/core/edition.h"
#include "game/world/system_water.h"
#include "game/world/terrain/noise.h"
#include "game/world/terrain/terrain_manager.h"

namespace skerry::game {
namespace {

// 128 spans need 129 samples. The last column of a cell falls on the same world position as the
// first column of the next, so the edges match.
constexpr int kSamples = 129;
/// A cell whose heights differ by less than this share of the range is flat.
constexpr float kLeastRelief = 0.01f;
// Compared with grass's share after the weights are scaled to add up to 1, so sand, rock and the
// rest together may take at most a twentieth.
constexpr float kLeastGrassForBlades = 0.95f;
constexpr int kSteppeGrass = 8;
/// A cell looks for its ground no deeper than a thousand metres under the sea.
constexpr float kGroundSearchDepth = 3000;

struct GrassColors {
    Color healthy;
    Color dry;
};

constexpr GrassColors kMeadow{Color::bytes(133, 204, 99), Color::bytes(70, 114, 66)};
// The position is the id: `randomGrassId` and kSteppeGrass index this list, so moving an entry
// changes the look of islands. An id beyond the end makes `at` throw.
constexpr std::array kGrassVariants{
    kMeadow,
    kMeadow,
    GrassColors{Color::bytes(78, 116, 60), Color::bytes(23, 75, 21)},
    kMeadow,
    kMeadow,
    GrassColors{Color::bytes(128, 154, 55), Color::bytes(58, 109, 24)},
    GrassColors{Color::bytes(147, 191, 21), Color::bytes(43, 107, 0)},
    GrassColors{Color::bytes(187, 227, 73), Color::bytes(85, 118, 62)},
    GrassColors{Color::bytes(154, 154, 77), Color::bytes(166, 170, 85)},
    GrassColors{Color::bytes(171, 229, 106), Color::bytes(57, 101, 46)},
    kMeadow,
};

TerrainManager& manager() {
    return *TerrainManager::instance;
}

bool hasSteppe() {
    return isEdition(8);
}

/// The factor is one too many, but the objects of every island stand where it put them.
float nearestSample(const TerrainData& data, float u, float v) {
    return data.sampleHeight(roundToInt(u * kSamples), roundToInt(v * kSamples));
}

// The order is left, up, right, down. A side with no cell, or with a cell that has no terrain,
// gets null.
void linkNeighbours(const TerrainGridCell& cell, std::span<const Ref<TerrainGridCell>> cells) {
    if (!cell.childTerrain) return;
    const auto beside = [&](int x, int z) { return findTerrainAmong(cells, cell.x + x, cell.z + z); };
    cell.childTerrain->setNeighbours(beside(-1, 0), beside(0, 1), beside(1, 0), beside(0, -1));
}

}  // namespace

void TerrainGridCell::SetupCell() {
    // Set before the start: a flat cell never waits for a frame, and a task that finished at once
    // would otherwise leave the flag stuck at true.
    bCoroutineRunning = true;
    setupTask = startTask(SetupCellInternal());
}

Task TerrainGridCell::SetupCellInternal() {
    // The origin must be set first, as sampleHeights and the placing steps work from it.
    oX = manager().PatchSize * static_cast<float>(x);
    oY = manager().terrainYOfs;
    oZ = manager().PatchSize * static_cast<float>(z);
    std::vector<float> heights = sampleHeights();
    // The test sees raw heights, before takeTerrain clamps them. A cell that varies only below 0
    // is thus not laid as a plane, though its terrain ends up level.
    if (const auto [lowest, highest] = std::ranges::minmax(heights); highest - lowest < kLeastRelief) {
        layFlatPlane();
    } else {
        // Gives the cell its `terrainData`, which every later step of this branch needs.
        takeTerrain(std::move(heights));
        chooseGrassStyle();
        placeTerrain();
        paintGround();
        // The cell can be removed during such a wait, which is why prepareToRemove stops the task.
        co_await nextFrame();
        // Until here the terrain carries the grass-only layers from takeTerrain.
        terrainData->layers = manager().finalSplats;
        terrainData->markChanged();
        co_await nextFrame();
        placeObjects();
        TerrainManager::refreshDrawTreesAndFoliage();
    }
    bCoroutineRunning = false;
}

std::vector<float> TerrainGridCell::sampleHeights() const {
    const INoise& relief = *manager().hNoise;
    const float patch = manager().PatchSize;
    constexpr float kSpans = kSamples - 1;
    std::vector<float> heights;
    // Rows run along z and columns along x, so a sample sits at row * 129 + column.
    for (int row = 0; row < kSamples; ++row) {
        for (int column = 0; column < kSamples; ++column) {
            const double value = relief.Noise(oX + patch * static_cast<float>(column) / kSpans, 0,
                                              oZ + patch * static_cast<float>(row) / kSpans);
            // The same mapping as b2p but in float, and not clamped: 0.2 becomes 0.6.
            heights.push_back(0.5f * static_cast<float>(value) + 0.5f);
        }
    }
    return heights;
}

void TerrainGridCell::layFlatPlane() {
    // Without a plane prefab the cell stays empty.
    if (!manager().pfb_plane) return;
    const Ref<Object> plane = instantiate(manager().pfb_plane, object());
    if (!plane->get<BoxCollider>()) {
        const Ref<BoxCollider> box = plane->add<BoxCollider>();
        box->setSize(box->size() + 0.25f);
    }
    const float patch = manager().PatchSize;
    // The plane is placed by its centre, hence half a patch of offset, while a terrain is placed
    // by its corner. The scale below fills the cell if the prefab is one unit across.
    plane->setPose({oX + patch / 2, oY, oZ + patch / 2}, kNoRotation);
    plane->setLocalScale({patch, 1, patch});
}

void TerrainGridCell::takeTerrain(std::vector<float> heights) {
    tpo = TerrainPool::AllocTerrain();
    // Claims the entry until detachPoolTerrain frees it.
    tpo->isFree = false;
    childTerrainObject = tpo->childTerrainObject;
    childTerrain = tpo->Terrain2;
    terrainData = tpo->terrainData;

    for (float& height : heights) height = clamp01(height);
    terrainData->layers = manager().onlyGrassSplats;
    terrainData->resolution = kSamples;
    terrainData->heights = std::move(heights);
    // Comes last because layers, resolution and heights must all be in place.
    applyHeights(*childTerrain);
}

void TerrainGridCell::placeTerrain() {
    childTerrainObject->setParent(object());
    childTerrain = childTerrainObject->get<Terrain>();
    childTerrainObject->setPosition({oX, oY, oZ});
    // Shown only after the move, so a reused terrain does not appear at its former place.
    childTerrainObject->setActive(true);
}

void TerrainGridCell::chooseGrassStyle() {
    const TerrainManager& island = manager();
    const int variant = hasSteppe() ? kSteppeGrass : island.randomGrassId;
    Log::info("grassId={}", variant);
    const auto& [healthy, dry] = kGrassVariants.at(variant);
    if (island.terrainMaterial) island.terrainMaterial->setColor("_Kolor", dry);
    // Can't be built: the engine's grass has no bend factor or noise spread; its sizes default to the ones asked for.
    terrainData->grassStyle = {.healthy = healthy, .dry = dry};
    // An index past the end leaves the style's texture as it was.
    if (island.tex_grassB_index < std::ssize(island.tex_grassB))
        terrainData->grassStyle.texture = island.tex_grassB[island.tex_grassB_index];
}

// Dividing by one less than the resolution puts the last column on the far edge. The height is 0
// whatever the ground, so bounds tested against these points must reach that level.
Vec3 TerrainGridCell::splatPoint(int column, int row) const {
    return Vec3(oX, 0, oZ) +
           Vec3(column, 0, row) * terrainData->size / static_cast<float>(terrainData->splatResolution - 1);
}

void TerrainGridCell::paintGround() {
    const TerrainManager& island = manager();
    TerrainData& data = *terrainData;
    const float sandLine = TerrainManager::getSandLerpEnd();
    // The data may come from an earlier cell, and the loops only append.
    data.splat.clear();
    data.grass.clear();
    for (int row = 0; row < data.splatResolution; ++row) {
        for (int column = 0; column < data.splatResolution; ++column) {
            const Vec3 point = splatPoint(column, row);
            const Vec2 uv = Vec2(column, row) / static_cast<float>(data.splatResolution);
            // Also serves as the sand weight, which grows without limit with depth and soon
            // outweighs the others.
            const float belowSandLine = sandLine - (nearestSample(data, uv.x, uv.y) + oY);
            const auto green = static_cast<float>(INoise::b2p(island.sNoise->Noise(point.x, 0, point.z)));

            const float grass = hasSteppe() ? 0.25f * green : green;
            const float sand = belowSandLine > 0 && !island.isRiverPoint(point.x, 0, point.z) ? belowSandLine : 0;
            // Rock begins at 22.5 degrees and reaches its full weight of 4 at 45. At 33.75 degrees
            // the fraction is 0.5 and the weight 2.
            const float rock = 4 * mappedFracLinear(data.steepnessAt(uv.x, uv.y) / 90, 0.25f, 0.5f);
            const Vec4 weights(grass, sand, 1 - green, rock);
            // For `green` from 0 to 1 the sum is at least 0.25, so the division holds. On level
            // ground above the sand, outside the steppe, `green` 0.96 gives a grass share of 0.96
            // and blades. With a rock weight of 2 the share drops to 0.96 / 3 = 0.32 and the spot
            // stays bare.
            data.splat.push_back(weights / dot(weights, Vec4(1)));
            data.grass.push_back(data.splat.back()[0] >= kLeastGrassForBlades);
        }
    }
}

void TerrainGridCell::prepareToRemove() {
    // The list is emptied before the loop, so a second call releases nothing twice.
    for (const Ref<Object>& pooled : std::exchange(pooledObjects, {})) {
        if (!pooled) continue;
        // Unparented first, so that the object no longer belongs to the cell when it goes back to
        // the pool.
        pooled->setParent(nullptr);
        Pool::release(pooled);
    }
    detachPoolTerrain();
    stopTask(std::exchange(setupTask, TaskId::None));
    // A stopped task never reaches its own line that clears the flag.
    bCoroutineRunning = false;
}

void TerrainGridCell::detachPoolTerrain() {
    if (!tpo) return;
    if (tpo->childTerrainObject) {
        tpo->childTerrainObject->setParent(nullptr);
        tpo->childTerrainObject->setActive(false);
    }
    tpo->isFree = true;
}

void TerrainGridCell::UpdateNeightbours() {
    linkNeighbours(*this, manager().ter);
}

float TerrainGridCell::getLocalHeightAt(float localX, float localZ) const {
    // Local metres become fractions of the terrain's size. A cell without terrain data answers 0.
    return terrainData ? nearestSample(*terrainData, localX / terrainData->size.x, localZ / terrainData->size.z) : 0;
}

Vec3 TerrainGridCell::getPosAt_old(float localX, float localZ) const {
    return {oX + localX, getLocalHeightAt(localX, localZ) + oY, oZ + localZ};
}

Vec3 TerrainGridCell::getPosAt(float worldX, float worldZ) const {
    constexpr float kSky = 2000;
    sr = {{worldX, kSky, worldZ}, kDown};
    const auto hit = Physics::raycast(sr, kGroundSearchDepth, layerBit(0));
    // `rh` keeps the previous hit when the ray finds nothing.
    if (hit) rh = *hit;
    // The ray can strike something other than a terrain, such as an object standing on it; then
    // the height comes from the stored samples instead.
    return hit && hit->object->get<Terrain>() ? hit->point : getPosAt_old(worldX - oX, worldZ - oZ);
}

float TerrainGridCell::mappedFracLinear(float f, float fs, float fe) {
    if (f < fs) return 0;
    if (f > fe) return 1;
    // Obvious fault: ends that meet would divide 0 by 0; a value on them counts as not yet past them.
    return fe == fs ? 0 : (f - fs) / (fe - fs);
}

bool TerrainGridCell::isOverWater(float pX, float pZ) {
    const auto hit = castFromTheSky(pX, pZ, layerBit(0), kGroundSearchDepth);
    return !hit || hit->point.y + 1 >= System_Water::getWaterLevel();
}

void TerrainGridCell::clearGrassWhere(const std::function<bool(Vec3)>& isCovered) {
    if (!terrainData) return;
    const int side = terrainData->splatResolution;
    for (int i = 0; i < std::ssize(terrainData->grass); ++i)
        if (terrainData->grass[i] != 0 && isCovered(splatPoint(i % side, i / side))) terrainData->grass[i] = 0;
    terrainData->markChanged();
}

void TerrainGridCell::clearGrassOnRoad(std::span<const Vec3> pts, float rad) {
    clearGrassWhere([&](Vec3 point) { return TerrainManager::isPathWithinDist(pts, rad, point); });
}

void TerrainGridCell::clearGrassInBounds(const Bounds& bounds) {
    clearGrassWhere([&](Vec3 point) { return bounds.contains(point); });
}

Ref<TerrainGridCell> findCellAmong(std::span<const Ref<TerrainGridCell>> cells, int x, int z) {
    const auto found =
        std::ranges::find_if(cells, [&](const auto& cell) { return cell && cell->x == x && cell->z == z; });
    return found == cells.end() ? nullptr : *found;
}

// Null means either that there is no such cell or that it has no terrain.
Ref<Terrain> findTerrainAmong(std::span<const Ref<TerrainGridCell>> cells, int x, int z) {
    const Ref<TerrainGridCell> cell = findCellAmong(cells, x, z);
    return cell ? cell->childTerrain : nullptr;
}

void TerrainStitcher::getAllCells() {
    // Appends without clearing, so a second call would list the cells twice.
    for (const Ref<Object>& child : object()->children())
        if (const Ref<TerrainGridCell> cell = child->get<TerrainGridCell>()) cells.push_back(cell);
}

void TerrainStitcher::UpdateNeightbours(bool bAllowInEditorStiching) {
    for (const Ref<TerrainGridCell>& cell : cells) UpdateNeightbours(*cell, bAllowInEditorStiching);
}

// Linking always happens; copying heights needs the flag. A cell takes only its right and lower
// edges from its neighbours, so each shared edge is written from one side. Both terrains must have
// the same resolution, as `last` indexes the neighbour too.
void TerrainStitcher::UpdateNeightbours(TerrainGridCell& tgc, bool bAllowInEditorStiching) const {
    linkNeighbours(tgc, cells);
    if (!tgc.childTerrain || !bAllowInEditorStiching) return;
    TerrainData& own = *tgc.terrainData;
    const std::vector<float> before = own.heights;
    const int last = own.resolution - 1;
    if (const Ref<Terrain> right = findCell_Ter(tgc.x + 1, tgc.z))
        for (int row = 0; row <= last; ++row) own.at(last, row) = right->data->at(0, row);
    if (const Ref<Terrain> bottom = findCell_Ter(tgc.x, tgc.z - 1))
        for (int column = 0; column <= last; ++column) own.at(column, 0) = bottom->data->at(column, last);
    // Heights are applied again only if an edge really changed.
    if (own.heights != before) applyHeights(*tgc.childTerrain);
}

Ref<TerrainGridCell> TerrainStitcher::findCell(int x, int z) const {
    return findCellAmong(cells, x, z);
}

Ref<Terrain> TerrainStitcher::findCell_Ter(int x, int z) const {
    return findTerrainAmong(cells, x, z);
}

void TerrainStitcher::onStart() {
    // Must come first, since the update walks the list this fills.
    getAllCells();
    UpdateNeightbours(true);
}

}  // namespace skerry::game
