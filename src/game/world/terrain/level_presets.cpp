/*
 * Sets the numbers from which an island is generated and builds the noise that shapes it. A level
 * fills a Preset, applyPreset copies it to the manager's fields and chooses the ground textures,
 * and a few islands then adjust more fields by hand. The noise set-ups read those fields, so the
 * level must be chosen before them. What a Preset doesn't cover keeps its value from one level to
 * the next.
 */
#include <cmath>

#include "game/world/terrain/noise.h"
#include "game/world/terrain/terrain_manager.h"

namespace skerry::game {
namespace {

// The order is shared by the layers of a Preset, the textures in applyPreset and the slots of
// finalSplats, so the three must change together.
enum Surface { kGrass, kSand, kGround, kRock };

template <class Node, class... Args>
INoise::Input node(Args&&... args) {
    return std::make_shared<const Node>(std::forward<Args>(args)...);
}

/// Patches of 1 among patches of -1, with edges as sharp as asked.
INoise::Input patches(int seed, float frequency, float sharpness) {
    // The 0.2 moves the border in favour of the patches of 1. The sharpness sets how narrow the
    // border is: at 50, noise beyond 0.02 either side of zero is already clamped, at 4 only beyond
    // 0.25.
    return node<ScaleAndClamp>(node<ScaledNoise>(node<AddConstantToNoise>(node<PerlinNoise>(seed), 0.2f), frequency, 1),
                               sharpness);
}

void logRandomLevel(const TerrainManager& level) {
    Log::info("seed={} terrainMaxHeight={} lvl_hillScale={}lvl_modulatorHillScale={} lvl_islandSizeScale={}",
              level.lvl_seed, toText(level.terrainMaxHeight), toText(level.lvl_hillScale),
              toText(level.lvl_modulatorHillScale), toText(level.lvl_islandSizeScale));
}

/// How closely trees and rocks stand.
void setThickets(GenerationRules& rules, float frequency, float spacing) {
    // setup_trees_simple later takes this as the frequency of its noise.
    rules.trees_hillDensity = frequency;
    rules.deltaBetweenSmallObjects = spacing;
    rules.treeMaxRandomLocalOffset = 2;
}

}  // namespace

// The settings that differ between levels. Fields that a level doesn't name take the defaults
// here, not the values of the level before, with rockChance as the one exception.
struct TerrainManager::Preset {
    float height = 0;  ///< Metres above `floor` of the highest possible ground.
    float floor = -8;
    float size = 0;       ///< At 1 the land reaches a kilometre from its middle.
    float modulator = 0;  ///< The more, the smaller and closer the hills.
    float hills = 0;
    int seed = 542;
    float treeChanceStart = 0.7f;
    // Empty keeps the chance the manager already has.
    std::optional<float> rockChance;
    // The index is the surface, the value the texture it shows: {kGround, kSand, kSand, kSand}
    // shows ground where grass would be and sand on the rest.
    std::array<Surface, 4> layers{kGrass, kSand, kGround, kRock};
    bool forceTrees = false;
    bool treesAnywhere = false;
    bool skipRocks = false;
    IslandMode mode = IslandMode::ISLAND_SINGLE;
    std::string_view announcement;
};

// Takes rock before ground but stores ground before rock, to match Surface. A tile size belongs to
// the slot, so a texture put in another surface's slot is repeated at that surface's size.
void TerrainManager::setupSplats(std::shared_ptr<Texture> grass, std::shared_ptr<Texture> sand,
                                 std::shared_ptr<Texture> rock, std::shared_ptr<Texture> ground) {
    finalSplats = {{{std::move(grass), tex_size_grass},
                    {std::move(sand), tex_size_sand},
                    {std::move(ground), tex_size_ground},
                    {std::move(rock), tex_size_rock}}};
}

void TerrainManager::applyPreset(const Preset& preset) {
    terrainMaxHeight = preset.height;
    terrainYOfs = preset.floor;
    lvl_islandSizeScale = preset.size;
    lvl_modulatorHillScale = preset.modulator;
    lvl_hillScale = preset.hills;
    lvl_seed = preset.seed;
    treeChanceStart = preset.treeChanceStart;
    rockInsteadTreeChance = preset.rockChance.value_or(rockInsteadTreeChance);
    bForceTrees = preset.forceTrees;
    bAllowTreesOnSand = bAllowTreesOnGround = preset.treesAnywhere;
    bSkipRocks = preset.skipRocks;
    islandMode = preset.mode;

    const std::array textures{grassTexture(), tex_sand, tex_ground, tex_rock};
    const auto layer = [&](Surface surface) { return textures[preset.layers[surface]]; };
    setupSplats(layer(kGrass), layer(kSand), layer(kRock), layer(kGround));
    if (!preset.announcement.empty()) Log::info("{}", preset.announcement);
}

void TerrainManager::setupLevel(int number) {
    using Self = TerrainManager;
    // Indexed by the level number less one: number 1 runs setupLevel_0 and number 10 runs
    // setupLevel_15.
    static constexpr std::array kLevels{
        &Self::setupLevel_0, &Self::setupLevel_1, &Self::setupLevel_2, &Self::setupLevel_3, &Self::setupLevel_4,
        &Self::setupLevel_5, &Self::setupLevel_6, &Self::setupLevel_7, &Self::setupLevel_8, &Self::setupLevel_15};

    bSkipRocksInWater = false;
    lvl_gemsCount = number >= 5 ? 20 : 10;
    // Set before the level runs, so that a preset without a rockChance gets this and not the last
    // level's.
    rockInsteadTreeChance = 0.1f;
    forcedRocksPerPatch = 5;
    if (number >= 1 && number <= std::ssize(kLevels)) return (this->*kLevels[number - 1])();

    const auto n = static_cast<float>(number);
    // Numbers outside the table get an island worked out from the number itself. The hill scale
    // swings between 0.1 and 1.9 and the size between 0.1 and 1.1; number 20 gives about 0.14 and
    // 1.01. Height, floor and tree chance are passed back in unchanged, as the Preset's defaults
    // would otherwise replace them.
    const float hills = 0.9f * std::sin(0.25f * n) + 1;
    applyPreset({.height = terrainMaxHeight,
                 .floor = terrainYOfs,
                 .size = std::abs(std::sin(0.1f * n)) + 0.1f,
                 .modulator = hills,
                 .hills = hills,
                 .seed = number,
                 .treeChanceStart = treeChanceStart});
}

// clang-format off
void TerrainManager::setupLevel_0() {
    // The highest possible ground is height plus floor, here 25 - 8 = 17 metres.
    applyPreset({.height = 25, .size = 0.1f, .modulator = 5, .hills = 3, .seed = 123, .treeChanceStart = 0,
                 .rockChance = 0.9f, .forceTrees = true});
}

void TerrainManager::setupLevel_1() {
    applyPreset({.height = 33, .size = 0.1f, .modulator = 5, .hills = 3, .treeChanceStart = 0.2f, .forceTrees = true});
}

void TerrainManager::setupLevel_2() {
    applyPreset({.height = 32, .size = 0.15f, .modulator = 10, .hills = 1, .treeChanceStart = 0.8f, .rockChance = 0.7f,
                 .layers = {kGround, kSand, kSand, kSand}});
}

void TerrainManager::setupLevel_3() {
    // Sand shows grass too, and trees are allowed on sand and ground.
    applyPreset({.height = 33, .size = 0.1f, .modulator = 5, .hills = 3, .treeChanceStart = -1,
                 .layers = {kGrass, kGrass, kGround, kRock}, .forceTrees = true, .treesAnywhere = true});
}

void TerrainManager::setupLevel_4() {
    // A deeper floor goes with the greater height: the ground can lie between -32 and 96 metres.
    applyPreset({.height = 128, .floor = -32, .size = 0.17f, .modulator = 1.85f, .hills = 1.85f, .seed = 5,
                 .treeChanceStart = 0.8f, .rockChance = 0.4f, .announcement = "LEVEL 4"});
}

void TerrainManager::setupLevel_5() {
    applyPreset({.height = 32, .size = 0.2f, .modulator = 15, .hills = 3, .skipRocks = true});
}

void TerrainManager::setupLevel_6() {
    applyPreset({.height = 200, .floor = -32, .size = 0.2f, .modulator = 4, .hills = 1.85f, .seed = 543564,
                 .treeChanceStart = 0.8f, .rockChance = 0.7f, .announcement = "LEVEL 6"});
}

void TerrainManager::setupLevel_7() {
    // The only preset with several islands; setup_modulatedLandTypes turns the mode into two
    // separate centres.
    applyPreset({.height = 64, .floor = -16, .size = 0.2f, .modulator = 5, .hills = 1.85f, .seed = 543564,
                 .treeChanceStart = 0.8f, .mode = IslandMode::ISLAND_MULTI, .announcement = "LEVEL 7"});
}

void TerrainManager::setupLevel_8() {
    // Grass shows ground and sand shows rock; the other two surfaces keep their own textures.
    applyPreset({.height = 32, .size = 0.2f, .modulator = 10, .hills = 5, .layers = {kGround, kRock, kGround, kRock}});
}

void TerrainManager::setupLevel_15() {
    applyPreset({.height = 64, .size = 0.25f, .modulator = 5, .hills = 3, .announcement = "BIG COAST ISLAND"});
}
// clang-format on

void TerrainManager::setupLevel_IDKWHICH() {
    applyPreset({.height = 16, .size = 0.25f, .modulator = 5, .hills = 3});
}

// With a fixed seed and fixed scales, these settings are the same at each call. The rock chance is
// named because setupLevel, which resets it, is not part of this path.
void TerrainManager::setupAtoll() {
    applyPreset({.height = 64,
                 .size = 0.25f,
                 .modulator = 10,
                 .hills = 3,
                 .seed = 579835,
                 .treeChanceStart = 0.4f,
                 .rockChance = 0.1f,
                 .layers = {kGrass, kSand, kGrass, kRock}});
    setThickets(*this, 0.03f, 4);
    Log::info("seed={} terrainMaxHeight={}", lvl_seed, toText(terrainMaxHeight));
}

void TerrainManager::setupAtollOld() {
    Preset preset{.rockChance = 0.1f};
    // One draw to a statement keeps the order of the draws fixed; changing it could give the same
    // world another island.
    preset.height = static_cast<float>(myRandomRange(16, 46));
    preset.size = myRandomRange(0.2f, 0.5f);
    preset.seed = myRandomRange(0, 1000000);
    preset.hills = static_cast<float>(myRandomRange(1, 10));
    preset.modulator = static_cast<float>(myRandomRange(1, 30));
    applyPreset(preset);
    setThickets(*this, 0.01f, 6);
    logRandomLevel(*this);
}

void TerrainManager::setupKettrow() {
    // Only the seed follows the world's: this island is meant to differ from game to game.
    Preset preset{.size = 0.5f, .rockChance = 0.1f};
    preset.height = static_cast<float>(Random::range(19, 23));
    preset.seed = myRandomRange(0, 1000000);
    preset.hills = static_cast<float>(Random::range(6, 10));
    preset.modulator = static_cast<float>(Random::range(1, 30));
    applyPreset(preset);
    setThickets(*this, 0.01f, 6);
    // Not part of a Preset, so applying another one doesn't reset these two offsets.
    waterLevel_ofs_sandLerpStart = 2;
    waterLevel_ofs_sandLerpEnd = 1;
    logRandomLevel(*this);
}

// Builds the height noise from the seed and scales now on the manager. One Perlin node feeds both
// the hills, whose frequency depends on the level, and the bumps, whose frequency doesn't; the
// island shape is laid over the two combined. With a modulator of 5 and a testScale of 1 the
// hills' frequency is 0.005. A greater testScale stretches both.
void TerrainManager::setup_modulatedLandTypes() {
    const auto perlin = node<PerlinNoise>(addSeeds(lvl_seed, extraSeed));
    const auto hills = node<ScaledNoise>(perlin, lvl_modulatorHillScale * 0.001f / testScale, 1);
    const auto bumps = node<AddConstantToNoise>(node<ScaledNoise>(perlin, 0.00625f / testScale, 1), -0.2f);
    const auto land = node<Modulator1>(hills, bumps);

    const float inner = innerRadius();
    const float outer = outerRadius();
    // Measured from the middle to either side: at a size of 0.25 the two centres lie 200 metres
    // out and 400 apart.
    const Vec3 apart = kRight * (800 * lvl_islandSizeScale);
    // Comes before islandMode, so a double island overrides the mode of the preset.
    if (bDoubleIsland)
        hNoise = node<IslandMultiSphere>(land, inner, outer, Vector3DList{{apart, -apart}});
    else if (islandMode == IslandMode::ISLAND_MULTI)
        hNoise = node<IslandMultiSphere>(land, inner, outer, Vector3DList{{{100, 0, 100}, {-100, 80, -40}}});
    else
        hNoise = node<IslandElipse>(land, inner, outer, 2);
}

void TerrainManager::setup_surfaceType_simple() {
    // The seed is fixed, so the surface patches lie in the same places whatever the level's seed.
    // The high sharpness leaves hardly any blending between them.
    sNoise = patches(10, 0.0015f, 50);
}

void TerrainManager::setup_trees_simple() {
    // The seed is fixed here too, but the density comes from the level, so it has to be set before
    // this call. The low sharpness lets patches fade out gradually.
    tNoise = patches(123, trees_hillDensity, 4);
}

}  // namespace skerry::game
