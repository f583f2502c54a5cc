#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "game/world/terrain/seeded_random.h"
#include "game/world/terrain/terrain_pool.h"

namespace skerry::game {

/// One square of the island: its ground, and the rocks and plants that its own generator puts there.
class TerrainGridCell : public Component {
public:
    SeededRandom newRandGen;
    int x = 0;  ///< Its place in the grid.
    int z = 0;
    float oX = 0;  ///< Its lowest corner in the world.
    float oY = 0;
    float oZ = 0;
    bool bNeeded = false;
    bool bCoroutineRunning = false;

    // A cell without relief is a plain plane, and has none of these.
    Ref<Object> childTerrainObject;
    Ref<Terrain> childTerrain;
    std::shared_ptr<TerrainData> terrainData;
    std::shared_ptr<TerrainPoolObject> tpo;

    std::vector<Ref<Object>> pooledObjects;
    std::vector<Vec3> treePositions;
    std::vector<Vec3> bushPositions;

    /// Takes three frames.
    void SetupCell();
    /// Gives back everything that came from a pool.
    void prepareToRemove();
    void detachPoolTerrain();
    void UpdateNeightbours();

    /// The nearest sample, above `oY`, to a point measured from the cell's corner.
    float getLocalHeightAt(float localX, float localZ) const;
    /// The same sample, as a height in the world.
    float getHeightAt(float localX, float localZ) const { return getLocalHeightAt(localX, localZ) + oY; }
    Vec3 getPosAt_old(float localX, float localZ) const;
    /// The ground at a point of the world.
    Vec3 getPosAt(float worldX, float worldZ) const;
    static bool isOverWater(float pX, float pZ);
    /// Where f lies from fs to fe, as a share: none before fs, all of it after fe.
    static float mappedFracLinear(float f, float fs, float fe);

    int myRandomRange(int s, int e) { return newRandGen.nextInt(s, e); }
    float myRandomRange(float s, float e) { return newRandGen.nextFloat(s, e); }
    float myRandomSign() { return myRandomRange(0, 2) != 0 ? 1.f : -1.f; }
    Quat myRandomRotation();

    /// Mostly nothing; now and then a rock, or a group of them.
    void doRandomRockWrapper(float pX, float pZ);
    void addStoneAt(float worldX, float worldZ, float size);
    /// Notes a place for a plant, unless it is steep. Its scale and `ms` are taken but change nothing.
    void addRandomTreeAt_stepTest(float worldX, float worldZ, float scale, float ms, bool bBush);
    void addRandomTreeAt(float worldX, float worldZ, float scale, bool bBush);
    void instantiateTreeAt(Vec3 p, std::span<const Ref<Object>> templates);

    void clearGrassOnRoad(std::span<const Vec3> pts, float rad);
    /// Grass counts as growing at height 0.
    void clearGrassInBounds(const Bounds& bounds);
    /// Does nothing: paths keep their grass.
    void removeGrassAlongPath(std::span<const Vec3> /*pts*/, float /*rad*/) {}

private:
    Task SetupCellInternal();
    std::vector<float> sampleHeights() const;
    void layFlatPlane();
    void takeTerrain(std::vector<float> heights);
    void chooseGrassStyle();
    void placeTerrain();
    void paintGround();
    void placeObjects();
    void considerSpot(float localX, float localZ);
    Vec3 splatPoint(int column, int row) const;
    void clearGrassWhere(const std::function<bool(Vec3)>& isCovered);

    TaskId setupTask = TaskId::None;
    // What the last look for the ground cast and met.
    mutable Ray sr{kZero, kZero};
    mutable RayHit rh;
};

/// Joins the edges of the cells below its object.
class TerrainStitcher : public Component {
public:
    std::vector<Ref<TerrainGridCell>> cells;

    void getAllCells();
    void UpdateNeightbours(bool bAllowInEditorStiching);
    /// With the flag, the cell takes over the edges of its right and bottom neighbours.
    void UpdateNeightbours(TerrainGridCell& tgc, bool bAllowInEditorStiching) const;
    Ref<TerrainGridCell> findCell(int x, int z) const;
    Ref<Terrain> findCell_Ter(int x, int z) const;

    void onStart() override;
};

Ref<TerrainGridCell> findCellAmong(std::span<const Ref<TerrainGridCell>> cells, int x, int z);
Ref<Terrain> findTerrainAmong(std::span<const Ref<TerrainGridCell>> cells, int x, int z);

}  // namespace skerry::game
