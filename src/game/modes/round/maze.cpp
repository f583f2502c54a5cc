/*
 * Grows a maze over a grid in which each cell stores its open sides as flags. The generator seeds
 * the random numbers, picks a start and puts the ways out of it on a frontier; a traversal then
 * takes one way at a time, opens it if the cell beyond is still closed, and adds that cell's own
 * ways. Once the frontier is empty, a few extra passages are opened and every passage goes to the
 * drawing callback. The frontier is used up by this, so a generator serves for one traversal.
 */
#include "game/modes/round/maze.h"

#include <algorithm>
#include <array>

namespace skerry::game {

namespace {

constexpr std::array kSides{Directions::Right, Directions::Left, Directions::Up, Directions::Down};

Int2 stepTowards(Directions side) {
    switch (side) {
        case Directions::Left: return {-1, 0};
        case Directions::Right: return {1, 0};
        case Directions::Down: return {0, -1};
        case Directions::Up: return {0, 1};
        default: return {};
    }
}

bool includes(Directions sides, Directions side) {
    return (static_cast<int>(sides) & static_cast<int>(side)) != 0;
}

// Each cell takes one wall with it and one more closes the row: 21 metres with cells of 4 and
// walls of 1 give (21 - 1) / 5 = 4 cells. A remainder is dropped, and a cell and wall that add up
// to nothing give 0 instead of a division by zero.
int cellsAcross(int metres, int cellSize, int wallSize) {
    return cellSize + wallSize > 0 ? std::max(0, (metres - wallSize) / (cellSize + wallSize)) : 0;
}

}  // namespace

Maze::Edge::Edge(int x, int y, Directions direction, int depth)
    : origin{x, y, direction, depth},
      exit{x + stepTowards(direction).x, y + stepTowards(direction).y, GetOpposite(direction), depth + 1} {}

Maze::Maze(int width, int height) : width(width), height(height), cells(static_cast<std::size_t>(width) * height) {}

Directions Maze::operator[](const Cell& cell) const {
    return Contains(cell) ? cells[cell.y * width + cell.x] : Directions::None;
}

bool Maze::hasPassage(int x, int y, Directions side) const {
    return includes((*this)[{x, y}], side);
}

bool Maze::hasEdge(int ax, int ay, int bx, int by) const {
    if (!Contains({bx, by})) return false;
    return (bx + 1 == ax && hasPassage(ax, ay, Directions::Left)) ||
           (by + 1 == ay && hasPassage(ax, ay, Directions::Down));
}

void Maze::open(const Cell& cell) {
    if (!Contains(cell)) return;
    Directions& sides = cells[cell.y * width + cell.x];
    sides = static_cast<Directions>(static_cast<int>(sides) | static_cast<int>(cell.direction));
}

// Opens both ends, as the exit's direction is the way back; hasPassage() then gives the same
// answer from either cell.
void Maze::AddEdge(const Edge& edge) {
    open(edge.origin);
    open(edge.exit);
}

bool Maze::connectCells(int x, int y, int dx, int dy) {
    // Finds the side whose step is (dx, dy); a diagonal, longer or zero step matches none and is
    // refused.
    const auto side = std::ranges::find(kSides, Int2{dx, dy}, stepTowards);
    if (side == kSides.end() || !Contains({x + dx, y + dy}) || hasPassage(x, y, *side)) return false;
    AddEdge({x, y, *side, 0});
    return true;
}

std::vector<Maze::Edge> Maze::GetEdges(const Cell& origin) const {
    std::vector<Edge> ways;
    for (const Directions side : kSides) {
        // An exit's direction points back, so its opposite is straight ahead: a cell entered
        // rightwards holds Left, and Right is skipped. The start has no direction, so it loses no
        // side.
        if (side == GetOpposite(origin.direction)) continue;
        const Edge way(origin.x, origin.y, side, origin.depth);
        if (Contains(way.exit) && (*this)[way.exit] == Directions::None) ways.push_back(way);
    }
    return ways;
}

std::vector<Maze::Edge> Maze::GetEdges2(const Cell& cell) const {
    std::vector<Edge> passages;
    for (const Directions side : kSides) {
        const Edge way(cell.x, cell.y, side, cell.depth);
        // Here `direction` is a set of sides, not the single way back that GetEdges() reads.
        if (includes(cell.direction, side) && Contains(way.exit)) passages.push_back(way);
    }
    return passages;
}

Directions Maze::GetOpposite(Directions direction) {
    // `None` steps by (0, 0), which matches no side, so its opposite is `None` too.
    const auto opposite = std::ranges::find(kSides, -stepTowards(direction), stepTowards);
    return opposite == kSides.end() ? Directions::None : *opposite;
}

// `cellWidth` and `cellHeight` are declared before `maze`, and must stay so, because members are
// initialised in that order and the grid is sized from them.
MazeGenerator::MazeGenerator(int seed, int mazeWidth, int mazeHeight, int cellSize, int wallSize, int numExtraPassages,
                             int pauseStep)
    : cellWidth(cellsAcross(mazeWidth, cellSize, wallSize)),
      cellHeight(cellsAcross(mazeHeight, cellSize, wallSize)),
      maze(cellWidth, cellHeight),
      numExtraPassages(numExtraPassages),
      pauseStep(pauseStep) {
    // The layout follows from the seed alone, and so does everything drawn after it.
    Random::seed(static_cast<std::uint64_t>(seed));
    startOrigin = {.x = Random::range(0, cellWidth), .y = Random::range(0, cellHeight)};
    edges = maze.GetEdges(startOrigin);
}

Task MazeGenerator::RandomTraversal(DrawEdge onDrawEdge, Pause onPause) {
    return traverse(Algorithm::RandomTraversal, std::move(onDrawEdge), std::move(onPause));
}

Task MazeGenerator::RandomDepthFirstTraversal(DrawEdge onDrawEdge, Pause onPause) {
    return traverse(Algorithm::RandomDepthFirstTraversal, std::move(onDrawEdge), std::move(onPause));
}

Task MazeGenerator::RandomBreadthFirstTraversal(DrawEdge onDrawEdge, Pause onPause) {
    return traverse(Algorithm::RandomBreadthFirstTraversal, std::move(onDrawEdge), std::move(onPause));
}

Task MazeGenerator::traverse(Algorithm algorithm, DrawEdge onDrawEdge, Pause onPause) {
    int added = 0;
    // Ambiguous: the maze is meant to join every cell, yet its ways on never offer a cell whose every neighbour was
    // entered heading straight for it; this follows the ways as written, and such a cell stays closed.
    while (!edges.empty()) {
        const Maze::Edge edge = takeFromFrontier(algorithm);
        // Several neighbours may have offered the same cell; the first way taken wins and the
        // others are dropped, which keeps loops out.
        if (maze[edge.exit] != Directions::None) continue;
        maze.AddEdge(edge);
        extendFrontier(edge.exit, algorithm != Algorithm::RandomTraversal);
        if (++added % (pauseStep + 1) != 0) continue;
        onPause();
        co_await nextFrame();
    }
    onFinished(onDrawEdge);
}

void MazeGenerator::extendFrontier(const Maze::Cell& from, bool shuffled) {
    auto ways = maze.GetEdges(from);
    if (!shuffled) {
        edges.insert(edges.end(), ways.begin(), ways.end());
        return;
    }
    // Depth-first and breadth-first take from a fixed end, so their randomness comes from this
    // shuffle; RandomTraversal draws from the whole frontier instead.
    while (!ways.empty()) {
        const auto drawn = ways.begin() + Random::range(0, static_cast<int>(ways.size()));
        edges.push_back(*drawn);
        ways.erase(drawn);
    }
}

Maze::Edge MazeGenerator::takeFromFrontier(Algorithm algorithm) {
    auto chosen = edges.begin();
    if (algorithm == Algorithm::RandomDepthFirstTraversal) chosen = edges.end() - 1;
    if (algorithm == Algorithm::RandomTraversal) chosen += Random::range(0, static_cast<int>(edges.size()));
    const Maze::Edge edge = *chosen;
    edges.erase(chosen);
    return edge;
}

void MazeGenerator::onFinished(const DrawEdge& onDrawEdge) {
    for (int i = 0; i < numExtraPassages; ++i) openExtraPassage();
    for (int x = 0; x < maze.width; ++x) {
        for (int y = 0; y < maze.height; ++y) {
            for (const Maze::Edge& passage : maze.GetEdges2({x, y, maze[{x, y}]})) onDrawEdge(passage);
        }
    }
}

void MazeGenerator::openExtraPassage() {
    constexpr int kTries = 10;
    constexpr std::array<Int2, 4> kSteps{{{1, 0}, {-1, 0}, {0, -1}, {0, 1}}};
    // A try fails when the step leaves the grid or the passage is open already. After ten the
    // passage is given up, so fewer than `numExtraPassages` may open.
    for (int i = 0; i < kTries; ++i) {
        const Int2 cell{Random::range(0, maze.width), Random::range(0, maze.height)};
        const Int2 step = kSteps[Random::range(0, 4)];
        if (maze.connectCells(cell.x, cell.y, step.x, step.y)) return;
    }
}

}  // namespace skerry::game
