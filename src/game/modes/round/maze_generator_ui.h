#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/bitmap.h"
#include "game/meshgen/procedural_generator_library.h"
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
    /// A grid position just outside the grid.
    using Entrance = Int2;

    /// The passages of one cell.
    struct MyCell {
        std::optional<Maze::Edge> up, down, right, left;
    };

    static constexpr std::array algorithms{MazeGenerator::Algorithm::RandomTraversal,
                                           MazeGenerator::Algorithm::RandomDepthFirstTraversal,
                                           MazeGenerator::Algorithm::RandomBreadthFirstTraversal};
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
    std::vector<Rect> cells;  ///< Each passage with the two cells that it joins.
    std::vector<Entrance> entrances;
    bool bPlayerLeftMaze = false;

    /// Replaces the maze, over the next few frames.
    void Generate();
    /// Where a cell's strip begins.
    float Translate(int index) const { return static_cast<float>(wallSize + index * (cellSize + wallSize)); }
    void generateEntrances();
    /// A free place just outside the grid, on a side drawn first.
    bool generateEntrance(int& x, int& y) const;
    bool hasEntrance(int x, int y) const;
    bool canPlaceEntranceAt(int x, int y) const;
    void addEntrance(int x, int y) { entrances.emplace_back(x, y); }
    /// Every maze fills its whole rectangle.
    static bool isCellPresent(int /*x*/, int /*y*/) { return true; }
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
    /// The materials of a maze that is one mesh, in order.
    enum Submesh { kWalls, kFloorEdges, kFloorTiles, kCaps, kSkirt };

    Task growAndBuild();
    void DrawEdge(const Maze::Edge& edge);
    void linkCells(const Maze::Edge& edge);
    void addCell(float x, float y, float w, float h) { cells.push_back({x, y, w, h}); }
    void ApplyTexture();
    void raiseMaze();
    void placeMarkers(Vec3 cellCenter) const;

    // The geometry. A "slot" is the piece of a wall's strip between two neighbouring grid positions.

    void clearGeometry();
    Int2 gridSize() const { return {mazeGenerator->cellWidth, mazeGenerator->cellHeight}; }
    std::optional<MyCell>& cellAt(int x, int y) { return cellMap[y * mazeGenerator->cellWidth + x]; }
    /// Where the wall's strip before a cell begins.
    float wallStart(int index) const { return static_cast<float>(index * (cellSize + wallSize)); }
    Rect slotRightOf(int x, int y) const;
    Rect slotAbove(int x, int y) const;
    Vec2 footprint() const;
    MeshData& builder(MeshData& own, Submesh submesh);
    MeshData& getWalls();
    void addWallFace(Vec2 from, Vec2 to);
    void addCap(const Rect& area);
    void AddEdge_RIGHT(int ox, int oy);
    void AddEdge_UP(int ox, int oy);
    void addRoom(int x, int y, const MyCell& cell);
    void addOuterWall();
    void addOuterSide(Int2 outwards);
    void addApron(Vec2 from, Vec2 to, Vec2 fromOutwards, Vec2 toOutwards);
    void addCaps();
    void finishGeometry();
    void createMeshObjects(Object& floors);

    std::vector<std::optional<MyCell>> cellMap;  ///< By rows; empty for a cell without a passage.
    ProceduralGeneratorLibrary pg_all;           ///< Stands in for the other seven in a maze that is one mesh.
    ProceduralGeneratorLibrary pg_floor_edges, pg_floor_tiles, pg_walls, pg_walls2, pg_walls3, pg_top, pg_skirt;
    int windex = 0;  ///< The three wall builders take turns.

    Bitmap debugPixels;
    std::shared_ptr<Texture> debugImage;
    bool useRainbowGradient = false;
    Bounds worldMazeBB;
    Bounds worldMazeBB_expanded10;  ///< Beyond this the player is out. Empty until the maze stands.
    float timeInside = 0;
    float timeOutside = 0;
};

}  // namespace skerry::game
