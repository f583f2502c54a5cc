#pragma once

#include <array>

#include "game/meshgen/procedural_generator_library.h"
#include "game/modes/round/maze_generator_ui.h"

namespace skerry::game {

/// Turns a grown maze into floors, walls, their caps and an apron.
///
/// It sees the maze as a chequer of squares: odd columns and rows are cells, the others wall, pierced by passages.
class MazeMesher {
public:
    explicit MazeMesher(const MazeGeneratorUI& settings);

    /// Of the floors and walls, in the maze's own space.
    Bounds bounds() const;
    /// Makes the meshes under `root`, with what can be walked on under `floors`.
    void createObjects(Object& root, Object& floors);

private:
    enum Part { kWalls, kFloorEdges, kFloorTiles, kTop, kSkirt, kWalls2, kWalls3, kPartCount };

    bool isOpen(int column, int row) const;
    bool isInside(int column, int row) const;
    /// Where a column or a row of squares begins.
    float edgeOf(int strip) const;
    MeshData& builderOf(Part part);
    MeshData& getWalls();
    void addSquare(int column, int row);
    void addSkirt();

    const MazeGeneratorUI& settings;
    const Maze& maze;
    Int2 squares;
    std::array<ProceduralGeneratorLibrary, kPartCount> builders;  ///< A small maze uses only the first.
    int windex = 0;
};

}  // namespace skerry::game
