#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/terrain.h"
#include "game/core/system_settings.h"
#include "game/prelude.h"
#include "game/world/terrain/seeded_random.h"
#include "game/world/terrain_generator_state.h"

namespace skerry::game {

class INoise;
class TerrainGridCell;

SKERRY_ENUM(IslandMode, ISLAND_SINGLE, ISLAND_MULTI);

/// The rules of one generation, shared by all its cells. Each generation starts from these defaults, except for the
/// few that the process keeps from one generation to the next.
struct GenerationRules {
    IslandMode islandMode = IslandMode::ISLAND_SINGLE;
    float terrainMaxHeight = 128;  ///< Metres from the lowest possible ground to the highest.
    float terrainYOfs = -32;       ///< The height of the lowest.
    float treeChanceStart = 0.8f;  ///< The tree-chance graph must beat a draw from here to 1.
    float rockInsteadTreeChance = 0;
    float trees_hillDensity = 0.008f;
    float deltaBetweenSmallObjects = 8;  ///< Metres between the spots where something may stand.
    // Kept from the last generation: an island after a numbered level still has its forced rocks and gems.
    static inline float treeMaxRandomLocalOffset = 3;
    static inline int forcedRocksPerPatch = 0;
    static inline int lvl_gemsCount = 10;
    bool bForceTrees = false;
    bool bAllowTreesOnSand = false;  ///< Despite its name, it raises the tree line.
    bool bAllowTreesOnGround = false;
    bool bSkipRocks = false;
    bool bSkipRocksInWater = true;
};

/// Generates the island of its map from a seed, once, and then answers questions about it.
/// One seed must give one island everywhere, so the order of draws from `newRandGen` is part of the format.
class TerrainManager : public Component, public IListener_Settings, public GenerationRules {
public:
    using Templates = std::vector<Ref<Object>>;
    using Splats = std::array<SplatLayer, 4>;  ///< Grass, sand, ground, rock.
    using Path = std::span<const Vec3>;

    struct IslandPoint {
        Vec3 p;
        int connected = 0;              ///< How many sample points can be walked to from here, this one included.
        std::vector<IslandPoint> cons;  ///< Kept for the links between points; nothing fills it.
    };

    static inline Ref<TerrainManager> instance;
    static inline SeededRandom newRandGen;
    /// The generation steps make no pauses between rows and objects; so it is from the set-up until the world stands.
    static inline bool bLoadWithoutCoroutines = true;

    // The map's own values

    bool bDoubleIsland = false;
    Ref<Camera> cam;  ///< The cells are laid out around it; the main camera when empty.
    Ref<Object> waterObject;
    float PatchSize = 256;
    int heightmapResolution = 128;
    float heightmapPixelError = 10;
    float basemapDistance = 512;  ///< Kept for the maps that give it; the ground is drawn in full at every distance.
    std::shared_ptr<Material> terrainMaterial;
    std::shared_ptr<Material> mat_rock;                ///< Kept for the maps that give it; rocks bring their own.
    std::vector<std::shared_ptr<Texture>> tex_grassB;  ///< Of the blades.
    std::vector<std::shared_ptr<Texture>> tex_grass;
    std::shared_ptr<Texture> tex_sand;
    std::shared_ptr<Texture> tex_rock;
    std::shared_ptr<Texture> tex_ground;
    float tex_size_grass = 15;
    float tex_size_sand = 15;
    float tex_size_rock = 15;
    float tex_size_ground = 15;
    Ref<Object> pfb_plane;
    Templates treePrefabs;
    Templates bushPrefabs;
    Templates rocksPrefabs;
    Templates pfb_ruin_wall;
    Templates pfb_ruin_column;
    Templates pfb_ruins_standAlones;
    Templates pfb_itemBoxes;
    Templates pfb_gems;
    Ref<Object> pfb_anySpawn;
    Ref<Object> pfb_spawnRed;
    Ref<Object> pfb_spawnBlue;
    Ref<Object> pfb_randomTarget;
    int lvl_itemBoxesCount = 10;

    // The level

    int extraSeed = 0;  ///< The world's seed.
    int lvl_seed = 10;
    float lvl_islandSizeScale = 1;
    float lvl_modulatorHillScale = 1;
    float lvl_hillScale = 1;  ///< Only logged.
    float extraHeightOffset = 0;
    float waterLevel_ofs_sandLerpStart = 10;
    float waterLevel_ofs_sandLerpEnd = 5;
    int randomGrassId = 0;
    int tex_grassB_index = 0;
    int tex_grass_index = 0;
    Splats onlyGrassSplats;
    Splats finalSplats;
    std::shared_ptr<const INoise> hNoise;  ///< Height.
    std::shared_ptr<const INoise> sNoise;  ///< Surface type.
    std::shared_ptr<const INoise> tNoise;  ///< Tree chance.
    std::vector<std::shared_ptr<const INoise>> riverMods;

    // What has been built

    Ref<Object> staticTerrainParent;
    std::vector<Ref<TerrainGridCell>> ter;
    std::vector<Ref<Object>> houses;
    std::vector<std::vector<Vec3>> savedRoads;

    // Generation

    /// `id` is "atoll" or a level's number.
    void setupGeneration(const std::string& id);
    void startGeneration();
    void clearTerrainWorld();
    void onWorldPrepare();
    static void refreshDrawTreesAndFoliage();

    void setupSplats(std::shared_ptr<Texture> grass, std::shared_ptr<Texture> sand, std::shared_ptr<Texture> rock,
                     std::shared_ptr<Texture> ground);
    /// Levels 1 to 10 are the next ten presets; any other number gets a formula.
    void setupLevel(int number);
    void setupLevel_0();
    void setupLevel_1();
    void setupLevel_2();
    void setupLevel_3();
    void setupLevel_4();
    void setupLevel_5();
    void setupLevel_6();
    void setupLevel_7();
    void setupLevel_8();
    void setupLevel_15();
    void setupLevel_IDKWHICH();
    void setupAtoll();
    void setupAtollOld();
    void setupZembra() { setupAtoll(); }
    void setupKettrow();

    static int myRandomRange(int s, int e) { return newRandGen.nextInt(s, e); }
    static float myRandomRange(float s, float e) { return newRandGen.nextFloat(s, e); }
    static float RampLerp_Squared(float val, float at, float s, float e);

    // Questions

    static float getWaterLevel();
    static bool isUnderWater(Vec3 p);
    static float getSandLerpStart();
    static float getSandLerpEnd();
    /// From the noise alone: it knows nothing of roads, rocks or the terrain's limits.
    float SampleHeightAt(float x, float z) const;
    Vec3 dropToFloor(Vec3 v) const { return withY(v, SampleHeightAt(v.x, v.z)); }
    /// The terrain or road under a point, by ray; height 0 over anything else.
    static Vec3 getPosAt(float x, float z);
    Ref<TerrainGridCell> findCell(int x, int z) const;
    Ref<Terrain> findCell_Ter(int x, int z) const;
    bool isRiverPoint(float x, float y, float z) const;
    /// Anything but bare terrain lies there.
    bool isRockPoint(Vec3 pos) const;

    /// A walkable point on dry terrain within `span` of `center` along x and z. `res` is zero on failure.
    bool getRandomPointOnTerrain(Vec3 center, float span, int maxTries, Vec3& res);
    /// More than `waterMargin` above the water, by the noise.
    bool isOnGround(float x, float z, float waterMargin);
    bool findRandomGroundPoint(Vec3& o, float waterMargin);
    bool findOnGroundPositionAroundPoint(Vec3 c, float radius, Vec3& o);
    /// The first dry land met when coming in from the sea; zero when there is none.
    Vec3 findNearEdgePosition();
    void detectMainIslandPoints();
    bool isReachable(Vec3 a, Vec3 b) const;
    bool isMainPointReachable(Vec3 p) const;

    // Markers and items

    /// Only where one can walk to from the main island, unless there are two islands.
    bool spawnRandomPointOnTerrain(const Ref<Object>& pfb, Vec3 center, float span, int maxTries);
    void spawnRandomPointsOnTerrain(const Ref<Object>& pfb, int count);
    /// Walks from `start` along `dir` until one more than `targetCount` markers stand.
    void setupSpawnsGroup(const Ref<Object>& pfb, Vec3 start, Vec3 dir, int targetCount);
    void setupTeamGameSpawns();
    void placeItems() { placeInTurn(pfb_itemBoxes, lvl_itemBoxesCount); }
    void placeGems() { placeInTurn(pfb_gems, lvl_gemsCount); }
    /// These add to what is there.
    void resetItemsAndGems();
    void resetGems() { placeGems(); }
    void removeAllGems() {}
    void distributeRandomSurvivalItems(int maxCount);

    // Ruins and houses

    /// A random dry point, lowered to the lowest ground on a ring around it.
    bool RUIN_FindSuitableLowestPointRadius(float radius, Vec3& o);
    Ref<Object> RUIN_PlaceSingle(float rad, const Ref<Object>& pfb, float upOfs);
    void RUIN_CreateColumnCircle();
    /// The spread of heights within `rad` of a point.
    float getHeightSpan(Vec3 p, float rad);
    /// At the height of `center`; zero when every try is wet or too high.
    Vec3 findBestFlatArea(Vec3 center, float span, float rad, int maxTries);
    void addHouse();
    void addHouses();
    bool isHouseWithinDist(Vec3 p, float d) const;
    void clearGrassInBounds(const Bounds& bb);

    // Roads

    /// The spread of heights within `radius` of the way from `a` to `b`.
    float getPathSpan(Vec3 a, Vec3 b, float radius);
    void addTerRoad();
    void addRoads() { addTerRoad(); }
    void addSimpleRoad();
    static void removeObjectsAlongPath(Path p, float rad, std::string_view tag);
    /// Puts the objects that share the manager's tag back on the ground.
    void reprojectTrees();
    void clearGrassOnRoad(Path ptsa, float rad);
    bool isRoadWithinDist(Vec3 p, float dist) const;

    // Geometry seen from above

    static float DotProductXZ(Vec3 A, Vec3 B, Vec3 C);
    static float CrossProductXZ(Vec3 A, Vec3 B, Vec3 C);
    static float DistanceXZ(Vec3 A, Vec3 B) { return std::sqrt(DistanceXZSquare(A, B)); }
    static float DistanceXZSquare(Vec3 A, Vec3 B) { return square(A.x - B.x) + square(A.z - B.z); }
    /// From C to the line or segment AB. Not a number when A and B coincide, so that it is never near.
    static float LineToPointDistance2D(Vec3 A, Vec3 B, Vec3 C, bool isSegment);
    static float LineToPointDistance2DSquare(Vec3 A, Vec3 B, Vec3 C, bool isSegment);
    static bool isPathWithinDist(Path p, float rad, Vec3 point);
    /// At a heading in degrees, on the level of `center`.
    static Vec3 pointOnCircle(Vec3 center, float radius, float heading);

    void OnSettingsChanged(std::string_view name) override;
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void onDestroy() override;
    static void describe(Fields<TerrainManager>& fields);

private:
    struct Preset;

    static constexpr float testScale = 0.5f;  ///< Of island radii and noise wavelengths alike.
    /// From the start of a set-up to the start of its generation; a world task still running then ends.
    static inline bool bDoingGenerationReset = false;
    // Kept for following the camera with new cells, which the generated islands never do.
    Vec3 lastUpdatePos{9999999, 0, -99999};
    float minPlayerMovementDeltaToUpdateWorld = 100;
    static constexpr float maxRoadH = 30;

    /// Metres from an island's middle at which it begins to sink, and at which it has become sea floor.
    float innerRadius() const { return 750 * lvl_islandSizeScale * testScale; }
    float outerRadius() const { return 2000 * lvl_islandSizeScale * testScale; }
    std::shared_ptr<Texture> grassTexture() const;
    void applyPreset(const Preset& preset);
    void setup_modulatedLandTypes();
    void setup_surfaceType_simple();
    void setup_trees_simple();

    Task worldUpdater();
    Task addCellsAround(Int2 centre, int& added);
    void addCell(Int2 index);
    int removeUnneededCells(bool joinTheKept);

    void placeRuins();
    void placeInTurn(const Templates& templates, int count);
    void buildNavigation();
    void placeMarkers();
    std::optional<Vec3> tryRandomWalkablePoint(Vec3 center, float span);
    float lowestOf(Path points) const;
    void placeHouse(Vec3 p);
    std::optional<Vec3> chooseRoadStep(Vec3 from, std::optional<Vec3> heading);
    void buildRoad(const std::vector<Vec3>& points);

    TaskId worldTask = TaskId::None;
    float viewDistance = -1;
    LayerMask mask_defaultAndRock = 0;
    std::vector<IslandPoint> pts;
    std::optional<IslandPoint> mainPoint;
    mutable NavPath nmaPath;  ///< The last path that reachability was asked of.
    float lastOnGroundYCheck = 0;
    // What the last search for a walkable point cast, met and found on the walkable ground.
    static inline Ray r;
    static inline RayHit rh;
    static inline Vec3 nma;
    float hspan_min = 0;
    float hspan_max = 0;
    float pathSpanMin = 0;
    float pathSpanMax = 0;
};

/// Hears that the island stands.
class TerrainEventsHandler : public Component {
public:
    static inline Ref<TerrainEventsHandler> Instance;
    // What a map may give for a loading picture with a hint; the game's own load screen shows instead.
    Ref<Object> loadingScreen;
    Ref<Object> hintText;
    float elapsedTime = 0;

    static void describe(Fields<TerrainEventsHandler>& fields) {
        fields.add("loadingScreen", &TerrainEventsHandler::loadingScreen)
            .add("hintText", &TerrainEventsHandler::hintText);
    }

    static constexpr std::array<std::string_view, 11> hints{
        "Did you know that you can run faster by tapping the run button?",
        "Did you know that our game world is infinite?",
        "Would you like to experience something new? Try our other games!",
        "ABABABABABABABABA",
        "GFGFDGFDGFDFDGGFDGFDGD",
        "43242343243243232432432",
        "1212121212121212121212",
        "KJJKKJKJKJKKJJKKJJKKJ",
        "ddddddddddddddddddd",
        "ggggggggggggggggggg",
        "hhhhhhhhhhhhhhhhhhhh"};

    static std::string_view getRandomHint() { return Random::pick(hints); }
    void onWorldPrepared();
    void onStart() override { Instance = this; }
};

/// The houses that a map offers to `TerrainManager::addHouse`.
class HousePrefabsList : public Component {
public:
    static inline Ref<HousePrefabsList> Singleton;
    std::vector<Ref<Object>> list;

    /// Empty when there are none.
    static Ref<Object> getRandomHousePrefabSafe();

    void onCreate() override { Singleton = this; }
    static void describe(Fields<HousePrefabsList>& fields);
};

}  // namespace skerry::game
