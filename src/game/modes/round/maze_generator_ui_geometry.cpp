/*
 * Turns a grown maze into floors, walls, caps and an apron, quad by quad. clearGeometry sizes the
 * cell map and empties the builders, so it comes first. linkCells then takes the passages one at a
 * time, builds the slot of each and notes in both cells where they open. finishGeometry reads
 * those notes, so it belongs after the last passage and after the choice of entrances, and
 * createMeshObjects turns the filled builders into objects. SUPPORT_BIG_MAZES decides whether the
 * quads go to separate builders or to submeshes of one.
 */
#include "engine/render/material.h"
#include "game/modes/round/maze_generator_ui.h"

namespace skerry::game {

namespace {

void addLevel(MeshData& mesh, const Rect& area, float height) {
    const Vec2 size = area.max() - area.min();
    mesh.addQuadPlaneY(area.min().x, area.min().y, size.x, size.y, height);
}

Vec3 onFloor(Vec2 point) {
    return {point.x, 0, point.y};
}

}  // namespace

void MazeGeneratorUI::clearGeometry() {
    cells.clear();
    // gridSize reads mazeGenerator, which must hold a value by now. cellAt relies on this size, so
    // a grid of other dimensions has to come through here before its passages are linked.
    cellMap.assign(static_cast<std::size_t>(gridSize().x) * gridSize().y, std::nullopt);
    pg_all = pg_floor_edges = pg_floor_tiles = pg_walls = pg_walls2 = pg_walls3 = pg_top = pg_skirt = {};
}

// With walls and cells of 10, the slot right of cell (0, 0) begins at x = 20, where that cell
// ends, and at z = 10. An x of -1 gives the outer wall's strip at 0, which addCaps makes use of.
Rect MazeGeneratorUI::slotRightOf(int x, int y) const {
    return {wallStart(x + 1), Translate(y), static_cast<float>(wallSize), static_cast<float>(cellSize)};
}

Rect MazeGeneratorUI::slotAbove(int x, int y) const {
    return {Translate(x), wallStart(y + 1), static_cast<float>(cellSize), static_cast<float>(wallSize)};
}

// Translate of the cell count is the far edge of the last wall: three cells of 10 between four
// walls of 10 give 10 + 3 * 20 = 70.
Vec2 MazeGeneratorUI::footprint() const {
    return {Translate(gridSize().x), Translate(gridSize().y)};
}

// For a single mesh `own` is ignored and the current submesh is switched instead. The switch lasts
// until the next call, so add the quads before asking for another part.
MeshData& MazeGeneratorUI::builder(MeshData& own, Submesh submesh) {
    if (SUPPORT_BIG_MAZES) return own;
    pg_all.curSubmesh = submesh;
    return pg_all;
}

MeshData& MazeGeneratorUI::getWalls() {
    const std::array inTurn{&pg_walls, &pg_walls2, &pg_walls3};
    // The index moves before it is used, so from 0 the first face goes to pg_walls2, then
    // pg_walls3, then pg_walls.
    windex = (windex + 1) % static_cast<int>(inTurn.size());
    return builder(*inTurn[windex], kWalls);
}

void MazeGeneratorUI::addWallFace(Vec2 from, Vec2 to) {
    getWalls().addQuadYHeight_twoSided(from.x, from.y, to.x, to.y, wallHeight);
}

void MazeGeneratorUI::addCap(const Rect& area) {
    addLevel(builder(pg_top, kCaps), area, wallHeight);
}

// Each passage comes by twice, and is built when it comes from its left or lower end.
void MazeGeneratorUI::linkCells(const Maze::Edge& edge) {
    auto& origin = cellAt(edge.origin.x, edge.origin.y);
    auto& exit = cellAt(edge.exit.x, edge.exit.y);
    if (!origin) origin = MyCell{};
    if (!exit) exit = MyCell{};
    // A passage that arrives as Left or Down only makes sure that both cells have an entry.
    if (edge.origin.direction == Directions::Right) {
        AddEdge_RIGHT(edge.origin.x, edge.origin.y);
        origin->right = exit->left = edge;
    } else if (edge.origin.direction == Directions::Up) {
        AddEdge_UP(edge.origin.x, edge.origin.y);
        origin->up = exit->down = edge;
    }
}

void MazeGeneratorUI::AddEdge_RIGHT(int ox, int oy) {
    const Rect slot = slotRightOf(ox, oy);
    addLevel(builder(pg_floor_edges, kFloorEdges), slot, 0);
    if (!addEdgeWalls) return;
    // These walls run along the passage, at its lower and upper z, and leave its two ends open
    // towards the cells.
    for (const float z : {slot.min().y, slot.max().y}) addWallFace({slot.min().x, z}, {slot.max().x, z});
}

void MazeGeneratorUI::AddEdge_UP(int ox, int oy) {
    const Rect slot = slotAbove(ox, oy);
    addLevel(builder(pg_floor_edges, kFloorEdges), slot, 0);
    if (!addEdgeWalls) return;
    for (const float x : {slot.min().x, slot.max().x}) addWallFace({x, slot.min().y}, {x, slot.max().y});
}

void MazeGeneratorUI::finishGeometry() {
    for (int x = 0; x < gridSize().x; ++x) {
        for (int y = 0; y < gridSize().y; ++y) {
            // A cell that no passage touched has no entry and gets neither floor nor walls.
            if (const auto& cell = cellAt(x, y)) addRoom(x, y, *cell);
        }
    }
    addOuterWall();
    addCaps();
}

void MazeGeneratorUI::addRoom(int x, int y, const MyCell& cell) {
    const auto side = static_cast<float>(cellSize);
    const Vec2 low{Translate(x), Translate(y)};
    const Vec2 high = low + side;
    addLevel(builder(pg_floor_tiles, kFloorTiles), {low.x, low.y, side, side}, 0);
    // A side is closed only if neither a passage nor an entrance opens it. The wall between two
    // unconnected cells thus gets two faces, one from each cell, a wall's width apart.
    if (!cell.left && !hasEntrance(x - 1, y)) addWallFace(low, {low.x, high.y});
    if (!cell.right && !hasEntrance(x + 1, y)) addWallFace({high.x, low.y}, high);
    if (!cell.down && !hasEntrance(x, y - 1)) addWallFace(low, {high.x, low.y});
    if (!cell.up && !hasEntrance(x, y + 1)) addWallFace({low.x, high.y}, high);
}

void MazeGeneratorUI::addOuterWall() {
    for (const Int2& outwards : {Int2{-1, 0}, Int2{0, -1}, Int2{1, 0}, Int2{0, 1}}) addOuterSide(outwards);
    for (const Entrance& way : entrances) {
        if (way.y == -1 || way.y == gridSize().y) {
            // In a grid 3 high, an entrance at y = -1 gets the slot that begins at wallStart(0) =
            // 0. One at y = 3 is pulled back to 2, whose slot above begins at wallStart(3), the
            // last wall.
            AddEdge_UP(way.x, std::min(way.y, gridSize().y - 1));
        } else {
            AddEdge_RIGHT(std::min(way.x, gridSize().x - 1), way.y);
        }
    }
}

// One calculation serves all four sides. On a 3 by 3 grid, outwards = (1, 0) gives along = (0, 1),
// farSide = (1, 0) and firstOutside = (3, 0), while (-1, 0) gives a farSide of zero and
// firstOutside = (-1, 0).
void MazeGeneratorUI::addOuterSide(Int2 outwards) {
    const Int2 along = 1 - abs(outwards);
    const int count = along.x != 0 ? gridSize().x : gridSize().y;
    const Int2 farSide = max(outwards, 0);
    const Entrance firstOutside = farSide * gridSize() + min(outwards, 0);

    // Takes distances straight from wallStart and Translate, because the corner tests compare
    // floats for equality and need the same formula on both sides.
    const auto addSegment = [&](float start, float end, bool isWalled) {
        const Vec2 from = Vec2(farSide) * footprint() + Vec2(along) * start;
        const Vec2 to = from + Vec2(along) * (end - start);
        if (isWalled) addWallFace(from, to);
        // The aprons of two sides meet in a mitre.
        addApron(from, to, start == 0 ? outwards - along : outwards,
                 end == Translate(count) ? outwards + along : outwards);
    };
    // First come the ends of the crossing walls, which stay closed, then the cell-wide pieces
    // between them, which open at an entrance. The apron is added for both kinds, so it runs on in
    // front of an entrance.
    for (int i = 0; i <= count; ++i) addSegment(wallStart(i), Translate(i), true);
    for (int i = 0; i < count; ++i) {
        const Entrance outside = firstOutside + along * i;
        addSegment(Translate(i), wallStart(i + 1), !hasEntrance(outside.x, outside.y));
    }
}

void MazeGeneratorUI::addApron(Vec2 from, Vec2 to, Vec2 fromOutwards, Vec2 toOutwards) {
    if (outskirtType == MazeOutskirtType::None) return;
    const Vec3 fromHem = onFloor(from + fromOutwards * skirtOutDist) + kDown * skirtDownDist;
    const Vec3 toHem = onFloor(to + toOutwards * skirtOutDist) + kDown * skirtDownDist;
    // Sides are walked towards rising coordinates, so one corner order winds differently on
    // opposite sides: this y is negative on the left side and positive on the right.
    const bool wouldFaceDown = cross(onFloor(from) - fromHem, onFloor(to) - fromHem).y < 0;
    builder(pg_skirt, kSkirt).addQuad(wouldFaceDown, fromHem, onFloor(from), onFloor(to), toHem);
}

void MazeGeneratorUI::addCaps() {
    // There is one more wall than there are cells on each axis, so the loops below go one step
    // past the grid and this is also asked about positions such as (-1, 0). An entrance there
    // leaves its slot without a cap.
    const auto isWalled = [this](Int2 a, Int2 b) {
        return !mazeGenerator->hasEdge(a.x, a.y, b.x, b.y) && !hasEntrance(a.x, a.y) && !hasEntrance(b.x, b.y);
    };
    const auto post = static_cast<float>(wallSize);
    for (int x = 0; x <= gridSize().x; ++x) {
        for (int y = 0; y <= gridSize().y; ++y) {
            addCap({wallStart(x), wallStart(y), post, post});
            if (y < gridSize().y && isWalled({x, y}, {x - 1, y})) addCap(slotRightOf(x - 1, y));
            if (x < gridSize().x && isWalled({x, y}, {x, y - 1})) addCap(slotAbove(x, y - 1));
        }
    }
}

void MazeGeneratorUI::createMeshObjects(Object& floors) {
    if (!SUPPORT_BIG_MAZES) {
        // The order has to match Submesh, whose values the builders were given.
        const std::vector materials{mazeMaterialWall, mazeMaterialFloorEdge, mazeMaterialFloorTile, mazeMaterialTopCap,
                                    mazeMaterialSkirt};
        if (const auto whole = pg_all.GenerateObject("MazeMesh", materials, bWantsCollision))
            whole->setParent(&floors, false);
        return;
    }
    const auto create = [this](ProceduralGeneratorLibrary& part, const std::string& name,
                               const std::shared_ptr<Material>& material, Object& parent) {
        // An empty part, such as the apron when outskirtType is None, gets no object.
        if (!part.points.empty()) part.GenerateObject(name, material, bWantsCollision)->setParent(&parent, false);
    };
    create(pg_floor_edges, "maze_floor_edges", mazeMaterialFloorEdge, floors);
    create(pg_floor_tiles, "maze_floor_tiles", mazeMaterialFloorTile, floors);
    create(pg_walls, "maze_walls", mazeMaterialWall, *myMazeObject);
    create(pg_walls2, "maze_walls2", mazeMaterialWall, *myMazeObject);
    create(pg_walls3, "maze_walls3", mazeMaterialWall, *myMazeObject);
    create(pg_top, "maze_top", mazeMaterialTopCap, *myMazeObject);
    create(pg_skirt, "maze_skirt", mazeMaterialSkirt, *myMazeObject);
}

}  // namespace skerry::game
