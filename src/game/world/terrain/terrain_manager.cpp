/*
 * Runs a generation from seed to finished world, and answers questions about its ground. onStart
 * picks a seed and an id, setupGeneration clears the old world and fixes the rules and noises, and
 * startGeneration launches worldUpdater, which lays cells around the camera over many frames and
 * ends in onWorldPrepare. The set-up must come before the start, because the cells read the rules
 * through the static instance. A new set-up stops the running task before it removes that task's
 * cells.
 */
#include "game/world/terrain/terrain_manager.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/building/build_system.h"
#include "game/core/core.h"
#include "game/core/edition.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/windows/system_load_screen.h"
#include "game/net/net_game.h"
#include "game/ui/system_ui_notification.h"
#include "game/world/system_water.h"
#include "game/world/terrain/noise.h"
#include "game/world/terrain/terrain_grid_cell.h"

namespace skerry::game {
namespace {

// Any other id is parsed as a level number, so it must be numeric.
constexpr std::string_view kAtoll = "atoll";
/// Saved bases stand on this seed's island.
constexpr int kOfflineSeed = 213;
constexpr float kSettlingPause = 0.1f;
/// Metres of sea floor that are generated beyond the land, and for a second island.
constexpr float kSeaMargin = 200;
constexpr float kSecondIslandMargin = 500;

bool playsNumberedLevels() {
    return isEdition(1, 5, 10) || NetGame::isOnline();
}

/// The game mode sets the water level as soon as every requested scene has arrived.
bool isWaterLevelFinal() {
    // Without a Core there is nothing to wait for, so worldUpdater goes straight on.
    return !Core::singleton || Core::singleton->isSettled();
}

}  // namespace

void TerrainManager::onCreate() {
    // Both -1 and 0 end as 0, which makes that id twice as likely as any other. The draw is not
    // from newRandGen, so it leaves the seeded order alone.
    randomGrassId = std::max(Random::range(-1, 11), 0);
    instance = this;
    TerrainGeneratorStateAccess::terState = TerrainGeneratorState::Off;
}

void TerrainManager::onEnable() {
    System_Settings::eventHandlers.AddHandler(this);
}

void TerrainManager::onDisable() {
    System_Settings::eventHandlers.RemoveHandler(this);
}

void TerrainManager::OnSettingsChanged(std::string_view name) {
    if (name == setting::kGrass) refreshDrawTreesAndFoliage();
}

void TerrainManager::onStart() {
    mask_defaultAndRock = Layers::mask({"Default", "Rock"});
    extraHeightOffset = 0;
    System_LoadScreen::ShowLoadScreen();
    if (playsNumberedLevels()) {
        // extraSeed has to be set before setupGeneration, which builds the generator from it.
        extraSeed = Scene_Play::pref_randomTerrainPellgrimSeed;
        setupGeneration(std::to_string(addSeeds(Scene_Play::pref_randomTerrainPellgrimLevel, 1)));
    } else {
        extraSeed = isEdition(8) ? Scene_Play::pref_prefered_seed : kOfflineSeed;
        setupGeneration(std::string(kAtoll));
    }
    startGeneration();
}

void TerrainManager::onDestroy() {
    if (staticTerrainParent) staticTerrainParent->destroy();
    TerrainGeneratorStateAccess::terState = TerrainGeneratorState::Off;
    TerrainPool::RemoveAll();
}

std::shared_ptr<Texture> TerrainManager::grassTexture() const {
    // Gives null for an index past the end, so a map without grass textures can still be set up.
    return tex_grass_index < std::ssize(tex_grass) ? tex_grass[tex_grass_index] : nullptr;
}

void TerrainManager::setupGeneration(const std::string& id) {
    newRandGen = SeededRandom(extraSeed);
    bDoingGenerationReset = true;
    clearTerrainWorld();
    // Resets only the GenerationRules part of this object; level values such as
    // lvl_islandSizeScale keep what they hold until a set-up changes them.
    static_cast<GenerationRules&>(*this) = {};
    tex_grassB_index = tex_grass_index = 0;

    setupSplats(grassTexture(), grassTexture(), grassTexture(), grassTexture());
    // Taken while each layer still has the grass texture, before the level's own set-up can change
    // finalSplats.
    onlyGrassSplats = finalSplats;
    if (isEdition(7))
        setupZembra();
    else if (isEdition(8))
        setupKettrow();
    else if (id != kAtoll)
        setupLevel(parseInt(id).value());
    else if (Scene_Play::requestedSubMapname == "ISLAND K210")
        setupAtoll();
    else
        setupAtollOld();
    // Added after the level has chosen its height. The lowest ground stays put and the peaks rise:
    // with 128 and -32, an offset of 20 moves the top from 96 to 116.
    terrainMaxHeight += extraHeightOffset;

    setup_modulatedLandTypes();
    setup_surfaceType_simple();
    setup_trees_simple();
    bLoadWithoutCoroutines = true;
}

void TerrainManager::startGeneration() {
    // Lowered before the task starts, as worldUpdater ends without onWorldPrepare while it is up.
    bDoingGenerationReset = false;
    TerrainGeneratorStateAccess::terState = TerrainGeneratorState::Loading;
    worldTask = startTask(worldUpdater());
    System_UINotification::SafeShow(
        "Please wait for world to load. Remember that you can harvest trees and rocks by pressing attack key. Also "
        "search for items in the water.");
}

void TerrainManager::clearTerrainWorld() {
    // The task goes first, or it could add cells to the list that is being emptied. Resetting the
    // id keeps a second call from stopping it again.
    stopTask(std::exchange(worldTask, TaskId::None));
    for (const Ref<TerrainGridCell>& cell : ter) cell->bNeeded = false;
    removeUnneededCells(false);
    TerrainPool::MarkAllPoolPatchesAsFree();
    TerrainPool::RemoveAll();
}

Task TerrainManager::worldUpdater() {
    // At an island scale of 1 this is 1000 + 200 metres, or 1700 with a second island.
    viewDistance = outerRadius() + kSeaMargin;
    if (bDoubleIsland) viewDistance += kSecondIslandMargin;
    Log::info("CHosen view dist: {}", toText(viewDistance));
    staticTerrainParent = Object::create("StaticTerrainParent");
    object()->scene().adopt(*staticTerrainParent);
    while (!isWaterLevelFinal()) co_await nextFrame();
    co_await waitSeconds(kSettlingPause);

    // The camera may move while cells are added over many frames, so passes repeat until one adds
    // and removes nothing. The first pass that adds cells is therefore followed by at least one
    // more.
    for (bool changed = true; changed;) {
        while (!cam) {
            cam = Camera::main();
            co_await nextFrame();
        }
        const Vec3 eye = cam->object()->position();
        // Rounds to the nearest multiple of PatchSize. With 256, an eye at 300 gives 1, at 400
        // gives 2, and at -200 gives -1.
        const Int2 centre(floorToInt(eye.x / PatchSize + 0.5f), floorToInt(eye.z / PatchSize + 0.5f));
        if (waterObject)
            waterObject->setPosition(withY(Vec3(centre.x, 0, centre.y) * PatchSize, waterObject->position().y));

        // Every mark is cleared, addCellsAround sets it again on the cells in reach, and the rest
        // are removed below.
        for (const Ref<TerrainGridCell>& cell : ter) cell->bNeeded = false;
        int added = 0;
        co_await addCellsAround(centre, added);
        // The removal also joins the kept cells, so it has to run on every pass, whatever was
        // added.
        changed = removeUnneededCells(true) + added > 0;
    }

    while (std::ranges::any_of(ter, [](const auto& cell) { return cell->bCoroutineRunning; })) co_await nextFrame();
    co_await nextFrame();
    co_await waitSeconds(kSettlingPause);
    co_await nextFrame();
    if (bDoingGenerationReset) co_return;
    onWorldPrepare();
    // Comes after onWorldPrepare, so that its steps still run without pauses.
    bLoadWithoutCoroutines = false;
}

/// Ring by ring from the middle, one new cell a frame.
Task TerrainManager::addCellsAround(Int2 centre, int& added) {
    const auto rings = static_cast<int>(viewDistance / PatchSize);
    // Each ring walks its whole square again; cells from inner rings are found and merely marked.
    // Only a new cell costs a frame, so a pass over a complete area does not pause.
    for (int ring = 0; ring <= rings; ++ring) {
        for (int x = -ring; x <= ring; ++x) {
            for (int z = -ring; z <= ring; ++z) {
                // The extra 1 widens the circle slightly: with 4 rings the limit is 17, which
                // takes in (4, 1) but not (3, 3), 57 cells in all.
                if (x * x + z * z > rings * rings + 1) continue;
                if (const Ref<TerrainGridCell> cell = findCell(centre.x + x, centre.y + z)) {
                    cell->bNeeded = true;
                    continue;
                }
                addCell(centre + Int2(x, z));
                ++added;
                co_await nextFrame();
            }
        }
    }
}

void TerrainManager::addCell(Int2 index) {
    Log::info("Adding new cell at {} {}", index.x, index.y);
    const auto cell =
        Object::create(format("Cell_{}_{}", index.x, index.y), staticTerrainParent)->add<TerrainGridCell>();
    // Seeded from the index, so a cell's draws do not depend on the order in which cells are
    // added. Index (2, -3) contributes 1997; two cells could share a number only if a y went as
    // far as 500 from zero.
    cell->newRandGen = SeededRandom(addSeeds(extraSeed, index.x * 1000 + index.y));
    cell->x = index.x;
    cell->z = index.y;
    cell->bNeeded = true;
    cell->SetupCell();
    ter.push_back(cell);
}

/// In list order, so that a kept cell still sees the neighbours that go after it.
int TerrainManager::removeUnneededCells(bool joinTheKept) {
    for (const Ref<TerrainGridCell>& cell : ter) {
        if (cell->bNeeded) {
            if (joinTheKept) cell->UpdateNeightbours();
            continue;
        }
        // What came from a pool must be given back before the object that holds it is destroyed.
        cell->prepareToRemove();
        cell->object()->destroy();
    }
    // Erased only after the loop, which is still walking the list.
    return static_cast<int>(std::erase_if(ter, [](const auto& cell) { return !cell->bNeeded; }));
}

void TerrainManager::refreshDrawTreesAndFoliage() {
    const bool wanted = System_Settings::GetGrass() == 1;
    for (const Ref<Terrain>& terrain : Terrain::active()) terrain->drawsFoliage = wanted;
}

float TerrainManager::RampLerp_Squared(float val, float at, float s, float e) {
    return TerrainCreator::RampLerp_Squared(val, at, s, e);
}

float TerrainManager::getWaterLevel() {
    if (instance) return System_Water::getWaterLevel();
    Log::info("getWaterLevel: ERROR: no instance set yet!");
    return 0;
}

bool TerrainManager::isUnderWater(Vec3 p) {
    if (instance) return p.y < getWaterLevel();
    Log::info("isUnderWater: ERROR: no instance set yet!");
    return false;
}

float TerrainManager::getSandLerpStart() {
    // Unlike getWaterLevel, this needs an instance to be set.
    return getWaterLevel() + instance->waterLevel_ofs_sandLerpStart;
}

float TerrainManager::getSandLerpEnd() {
    return getWaterLevel() + instance->waterLevel_ofs_sandLerpEnd;
}

float TerrainManager::SampleHeightAt(float x, float z) const {
    // Before the height noise exists, -1 stands in for it. With the default rules, a share of 0.5
    // gives 0.5 * 128 - 32 = 32 metres.
    return static_cast<float>(INoise::b2p(hNoise ? hNoise->Noise(x, 0, z) : -1)) * terrainMaxHeight + terrainYOfs;
}

Vec3 TerrainManager::getPosAt(float x, float z) {
    constexpr float kSky = 2000;
    constexpr float kDepth = 3000;
    // The ray reaches down to -1000 and only its first hit counts, so an object on this layer
    // hides the terrain under it.
    const auto hit = Physics::raycast({{x, kSky, z}, kDown}, kDepth, layerBit(0));
    const bool isGround = hit && (hit->object->get<Terrain>() || contains(hit->object->name, "RoadMesh"));
    return isGround ? hit->point : Vec3(x, 0, z);
}

bool TerrainManager::isRockPoint(Vec3 pos) const {
    // The mask is filled in onStart. Meeting nothing counts as rock too, which keeps plants from
    // standing over a void.
    const auto hit = castFromTheSky(pos.x, pos.z, mask_defaultAndRock);
    return !hit || !hit->object->get<Terrain>();
}

Ref<TerrainGridCell> TerrainManager::findCell(int x, int z) const {
    return findCellAmong(ter, x, z);
}

Ref<Terrain> TerrainManager::findCell_Ter(int x, int z) const {
    return findTerrainAmong(ter, x, z);
}

bool TerrainManager::isRiverPoint(float x, float y, float z) const {
    return std::ranges::any_of(riverMods, [&](const auto& river) { return river->IsInsideRiverRange(x, y, z); });
}

void TerrainManager::describe(Fields<TerrainManager>& fields) {
    // Lists the map's own values only; what a level or a generation works out is left out.
    fields.add("bDoubleIsland", &TerrainManager::bDoubleIsland)
        .add("cam", &TerrainManager::cam)
        .add("waterObject", &TerrainManager::waterObject)
        .add("PatchSize", &TerrainManager::PatchSize)
        .add("heightmapResolution", &TerrainManager::heightmapResolution)
        .add("heightmapPixelError", &TerrainManager::heightmapPixelError)
        .add("basemapDistance", &TerrainManager::basemapDistance)
        .add("terrainMaterial", &TerrainManager::terrainMaterial)
        .add("mat_rock", &TerrainManager::mat_rock)
        .add("tex_grassB", &TerrainManager::tex_grassB)
        .add("tex_grass", &TerrainManager::tex_grass)
        .add("tex_sand", &TerrainManager::tex_sand)
        .add("tex_rock", &TerrainManager::tex_rock)
        .add("tex_ground", &TerrainManager::tex_ground)
        .add("tex_size_grass", &TerrainManager::tex_size_grass)
        .add("tex_size_sand", &TerrainManager::tex_size_sand)
        .add("tex_size_rock", &TerrainManager::tex_size_rock)
        .add("tex_size_ground", &TerrainManager::tex_size_ground)
        .add("pfb_plane", &TerrainManager::pfb_plane)
        .add("treePrefabs", &TerrainManager::treePrefabs)
        .add("bushPrefabs", &TerrainManager::bushPrefabs)
        .add("rocksPrefabs", &TerrainManager::rocksPrefabs)
        .add("pfb_ruin_wall", &TerrainManager::pfb_ruin_wall)
        .add("pfb_ruin_column", &TerrainManager::pfb_ruin_column)
        .add("pfb_ruins_standAlones", &TerrainManager::pfb_ruins_standAlones)
        .add("pfb_itemBoxes", &TerrainManager::pfb_itemBoxes)
        .add("pfb_gems", &TerrainManager::pfb_gems)
        .add("pfb_anySpawn", &TerrainManager::pfb_anySpawn)
        .add("pfb_spawnRed", &TerrainManager::pfb_spawnRed)
        .add("pfb_spawnBlue", &TerrainManager::pfb_spawnBlue)
        .add("pfb_randomTarget", &TerrainManager::pfb_randomTarget)
        .add("lvl_itemBoxesCount", &TerrainManager::lvl_itemBoxesCount);
}

void TerrainEventsHandler::onWorldPrepared() {
    // Closes the load screen that TerrainManager::onStart opened.
    System_LoadScreen::HideLoadScreen();
    if (BuildSystem::Singleton) BuildSystem::Singleton->refreshAllLinks();
}

}  // namespace skerry::game
