/*
 * Builds all quads of the maze in the constructor and turns them into objects in createObjects.
 * The constructor visits each square once, and isOpen, asked about the square and its neighbours,
 * decides between floor and cap and where wall faces stand. edgeOf converts square indices to
 * distances for squares, bounds and apron alike. The generator and the entrances must be ready
 * beforehand, and the settings must outlive this object, which keeps references to them and to the
 * maze.
 */
#include "game/modes/round/maze_mesher.h"

#include "engine/render/material.h"

namespace skerry::game {

MazeMesher::MazeMesher(const MazeGeneratorUI& settings)
    : settings(settings), maze(settings.mazeGenerator->maze), squares(2 * maze.width + 1, 2 * maze.height + 1) {
    for (int column = 0; column < squares.x; ++column) {
        for (int row = 0; row < squares.y; ++row) addSquare(column, row);
    }
    if (settings.outskirtType == MazeOutskirtType::Simple) addSkirt();
}

Bounds MazeMesher::bounds() const {
    return {kZero, {edgeOf(squares.x), settings.wallHeight, edgeOf(squares.y)}};
}

bool MazeMesher::isInside(int column, int row) const {
    return column >= 0 && column < squares.x && row >= 0 && row < squares.y;
}

bool MazeMesher::isOpen(int column, int row) const {
    if (!isInside(column, row)) return false;
    const bool inCellColumn = column % 2 == 1;
    const bool inCellRow = row % 2 == 1;
    // Two odd indices make a cell, which is open; two even ones make the post where walls cross,
    // which is closed.
    if (inCellColumn == inCellRow) return inCellColumn;

    // The square lies between the cell (x, y) and the one to the left of it or below it.
    const int x = column / 2;
    const int y = row / 2;
    // Column 2 in row 1 lies between the cells (1, 0) and (0, 0). Column 0 in row 1 has (-1, 0)
    // before it, outside the grid, where an entrance may stand.
    const Int2 before = inCellRow ? Int2{x - 1, y} : Int2{x, y - 1};
    return maze.hasEdge(x, y, before.x, before.y) || settings.hasEntrance(x, y) ||
           settings.hasEntrance(before.x, before.y);
}

float MazeMesher::edgeOf(int strip) const {
    // The integer divisions count the walls and cells before this strip. Before strip 3 lie two
    // walls and one cell, so 30 with both sizes at 10; the number of squares gives the full
    // length.
    return static_cast<float>((strip + 1) / 2 * settings.wallSize + strip / 2 * settings.cellSize);
}

MeshData& MazeMesher::builderOf(Part part) {
    if (settings.SUPPORT_BIG_MAZES) return builders[part];
    // The second and third wall parts only matter when meshes are split, so here they fall back to
    // the wall submesh.
    builders[0].curSubmesh = part > kSkirt ? kWalls : part;
    return builders[0];
}

MeshData& MazeMesher::getWalls() {
    constexpr std::array kInTurn{kWalls, kWalls2, kWalls3};
    windex = (windex + 1) % static_cast<int>(kInTurn.size());
    return builderOf(kInTurn[windex]);
}

void MazeMesher::addSquare(int column, int row) {
    const Vec2 low{edgeOf(column), edgeOf(row)};
    const Vec2 high{edgeOf(column + 1), edgeOf(row + 1)};
    const Vec2 size = high - low;
    const bool open = isOpen(column, row);
    const bool isCell = column % 2 == 1 && row % 2 == 1;
    const Part level = isCell ? kFloorTiles : open ? kFloorEdges : kTop;
    builderOf(level).addQuadPlaneY(low.x, low.y, size.x, size.y, open ? 0 : settings.wallHeight);
    if (open && !isCell && !settings.addEdgeWalls) return;

    // A corridor has a face towards each wall beside it, and the outer wall has one towards the world.
    const auto addFace = [&](Int2 step, Vec2 from, Vec2 to) {
        const Int2 beside = Int2{column, row} + step;
        // Between two squares the open one adds the face, so it is built once. At the rim a closed
        // square adds the face towards the world, and an open one, being an entrance, adds none
        // and leaves the gap.
        const bool hasFace = isInside(beside.x, beside.y) ? open && !isOpen(beside.x, beside.y) : !open;
        if (hasFace) getWalls().addQuadYHeight_twoSided(from.x, from.y, to.x, to.y, settings.wallHeight);
    };
    addFace({-1, 0}, low, {low.x, high.y});
    addFace({1, 0}, {high.x, low.y}, high);
    addFace({0, -1}, low, {high.x, low.y});
    addFace({0, 1}, {low.x, high.y}, high);
}

void MazeMesher::addSkirt() {
    constexpr std::array<Vec3, 4> kCorners{{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}};
    const Vec3 half = flat(bounds().extents());
    // This relies on bounds beginning at zero: with a half of 35, a corner's -1 becomes 0 and its
    // 1 becomes 70. The remainder lets i + 1 wrap round to the first corner.
    const auto foot = [&](std::size_t corner) { return half + kCorners[corner % 4] * half; };
    const auto hem = [&](std::size_t corner) {
        return foot(corner) + kCorners[corner % 4] * settings.skirtOutDist + kDown * settings.skirtDownDist;
    };
    for (std::size_t i = 0; i < kCorners.size(); ++i)
        builderOf(kSkirt).addQuad(hem(i), foot(i), foot(i + 1), hem(i + 1));
}

void MazeMesher::createObjects(Object& root, Object& floors) {
    constexpr std::array kNames{"maze_walls", "maze_floor_edges", "maze_floor_tiles", "maze_top",
                                "maze_skirt", "maze_walls2",      "maze_walls3"};
    const std::vector materials{settings.mazeMaterialWall, settings.mazeMaterialFloorEdge,
                                settings.mazeMaterialFloorTile, settings.mazeMaterialTopCap,
                                settings.mazeMaterialSkirt};
    if (!settings.SUPPORT_BIG_MAZES) {
        const auto whole = builders[0].GenerateObject("MazeMesh", materials, settings.bWantsCollision);
        if (whole) whole->setParent(&floors, false);
        return;
    }
    for (int part = 0; part < kPartCount; ++part) {
        if (builders[part].points.empty()) continue;
        // Names cover every part, but materials end at the skirt, so the two extra wall parts
        // borrow the wall material. Both lists depend on the order of Part.
        const auto piece = builders[part].GenerateObject(kNames[part], materials[part > kSkirt ? kWalls : part],
                                                         settings.bWantsCollision);
        piece->setParent(part == kFloorEdges || part == kFloorTiles ? &floors : &root, false);
    }
}

}  // namespace skerry::game
