#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/prelude.h"

namespace skerry::game {

/// The sides of a cell, as flags. `Up` is towards a greater y.
enum class Directions : std::uint8_t { None = 0, Left = 1, Right = 2, Down = 4, Up = 8 };

/// A grid of cells, each with the sides on which it has a passage. A cell without any has not been visited.
class Maze {
public:
    struct Cell {
        int x = 0;
        int y = 0;
        Directions direction = Directions::None;
        int depth = 0;  ///< Steps from where the maze began to grow.
    };

    /// A passage to a neighbour. The exit's direction is the way back.
    struct Edge {
        Edge(int x, int y, Directions direction, int depth);
        Cell origin;
        Cell exit;
    };

    int width = 0;
    int height = 0;

    Maze() = default;
    Maze(int width, int height);

    bool Contains(const Cell& cell) const { return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height; }
    /// `None` outside the grid.
    Directions operator[](const Cell& cell) const;
    bool hasPassage(int x, int y, Directions side) const;
    /// Whether b is the left or lower neighbour of a, and joined to it.
    bool hasEdge(int ax, int ay, int bx, int by) const;

    void AddEdge(const Edge& edge);
    /// Joins a cell to its neighbour at (dx, dy). False when they were joined already, or there is no such neighbour.
    bool connectCells(int x, int y, int dx, int dy);
    /// The ways on to unvisited cells, but for straight ahead: corridors keep turning, and hide what comes next.
    std::vector<Edge> GetEdges(const Cell& origin) const;
    /// The passages that the cell's `direction` names.
    std::vector<Edge> GetEdges2(const Cell& cell) const;
    static Directions GetOpposite(Directions direction);

private:
    void open(const Cell& cell);

    std::vector<Directions> cells;
};

/// Grows a maze without loops, then opens a few more passages to give it some.
class MazeGenerator {
public:
    SKERRY_NESTED_ENUM(Algorithm, None, RandomTraversal, RandomDepthFirstTraversal, RandomBreadthFirstTraversal);
    using DrawEdge = std::function<void(const Maze::Edge&)>;
    using Pause = std::function<void()>;

    int cellWidth;  ///< This and `cellHeight` count cells.
    int cellHeight;
    Maze maze;
    Maze::Cell startOrigin;

    /// Sizes are in metres; one seed gives one maze.
    MazeGenerator(int seed, int mazeWidth, int mazeHeight, int cellSize, int wallSize, int numExtraPassages,
                  int pauseStep);

    /// @name Traversals, which differ in the end of the frontier that grows next.
    /// Each pauses for a frame after every `pauseStep` + 1 passages, and ends with `onFinished`.
    /// @{
    Task RandomTraversal(DrawEdge onDrawEdge, Pause onPause);
    Task RandomDepthFirstTraversal(DrawEdge onDrawEdge, Pause onPause);
    Task RandomBreadthFirstTraversal(DrawEdge onDrawEdge, Pause onPause);
    Task traverse(Algorithm algorithm, DrawEdge onDrawEdge, Pause onPause);
    /// @}

    /// Opens the extra passages, then draws every passage from both of its ends.
    void onFinished(const DrawEdge& onDrawEdge);
    bool hasEdge(int ax, int ay, int bx, int by) const { return maze.hasEdge(ax, ay, bx, by); }

private:
    Maze::Edge takeFromFrontier(Algorithm algorithm);
    /// Appends the ways on from a cell: in their own order, or shuffled.
    void extendFrontier(const Maze::Cell& from, bool shuffled);
    void openExtraPassage();

    std::vector<Maze::Edge> edges;  ///< The frontier.
    int numExtraPassages;
    int pauseStep;
};

}  // namespace skerry::game
