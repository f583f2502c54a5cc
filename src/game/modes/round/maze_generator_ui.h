#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/modes/round/maze.h"

namespace skerry::engine {
class Material;
class Texture;
}  // namespace skerry::engine

namespace skerry::game {

SKERRY_ENUM(MazeOutskirtType, None, Simple);

/// Builds a new maze for each round, puts everybody in it, and ends the round when the player finds a way out.
///
/// In the maze's plane, strips of wall and of cells alternate along both axes, beginning and ending with wall. Lengths
/// are in metres.
class MazeGeneratorUI : public Component {
public:
    static inline Ref<Object> myMazeObject;
    static inline Bounds mazeBounds;  ///< In the world.

    MazeGenerator::Algorithm generatorAlgorithm = MazeGenerator::Algorithm::RandomTraversal;  ///< `None` picks one.
    int cellSize = 10;
    int wallSize = 10;
    int sizex = 32;  ///< One more than the number of cells.
    int sizey = 32;
    int seed = 1;  ///< This and `numEntrances` are drawn anew for each round.
    int numEntrances = 10;
    int numExtraPassages = 10;
    float wallHeight = 4;
    MazeOutskirtType outskirtType = MazeOutskirtType::Simple;
    float skirtDownDist = 2;
    float skirtOutDist = 10;
    bool bWantsCollision = false;
    bool bCenterizeMaze = true;
    bool SUPPORT_BIG_MAZES = true;  ///< Several meshes, since one holds only so many points.
    bool bInverseMode = true;       ///< The wall queries take `cells` for open space.
    bool addEdgeWalls = true;
    bool SHOW_DEBUG_GUI = true;  ///< Paints the maze into a panel instead of building it.
    std::shared_ptr<Material> mazeMaterialWall;
    std::shared_ptr<Material> mazeMaterialFloorTile;
    std::shared_ptr<Material> mazeMaterialFloorEdge;
    std::shared_ptr<Material> mazeMaterialTopCap;
    std::shared_ptr<Material> mazeMaterialSkirt;
    Ref<Object> pfb_spawn;
    Ref<Object> pfb_camp;
    Ref<Object> pfb_randomTarget;
    std::vector<Ref<Object>> pfb_waySign;

    std::optional<MazeGenerator> mazeGenerator;
    std::vector<Rect> cells;      ///< Each passage with the two cells that it joins.
    std::vector<Int2> entrances;  ///< Grid positions just outside the grid.
    bool bPlayerLeftMaze = false;

    /// Replaces the maze, over the next few frames.
    void Generate();
    /// Where a cell's strip begins.
    float Translate(int index) const { return static_cast<float>(wallSize + index * (cellSize + wallSize)); }
    bool hasEntrance(int x, int y) const;
    void postMazeInit();
    void removeItemsUnderMap();

    static bool IsPointOverMaze(Vec3 p) { return p.y >= mazeBounds.max.y; }
    static bool IsPointInsideMaze(Vec3 p) { return mazeBounds.contains(p); }
    // These three are in the maze's plane.
    bool IsPointInWall(float x, float z) const;
    bool IsRectIntersectingWall(const Rect& r) const;
    bool IsSphereIntersectingWall(float x, float z, float radi) const;
    /// A place in the world that is off the corridors.
    bool FindRandomPositionOutsideMaze(Vec3& res, float radi) const;

    void onCreate() override;
    void onUpdate() override;
    void onDebugDraw() override;
    static void describe(Fields<MazeGeneratorUI>& fields);

private:
    Task growAndBuild();
    void DrawEdge(const Maze::Edge& edge);
    void generateEntrances();
    bool generateEntrance();
    void build();
    void placeMarkers(Vec3 cellCenter) const;

    std::shared_ptr<Texture> debugImage;
    bool useRainbowGradient = false;
    Bounds worldMazeBB_expanded10;  ///< Beyond this the player is out. Empty until the maze stands.
    float timeInside = 0;
    float timeOutside = 0;
};

}  // namespace skerry::game
