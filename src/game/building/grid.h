#pragma once

#include <array>

#include "game/prelude.h"

namespace skerry::game {

/// The parts that a base is built of. The numbers are saved and sent.
SKERRY_ENUM(BuildableType, Bad = 0, Floor = 1, Stairs = 2, Wall = 3, Floor_Catcher = 4, WallBalustrade = 5,
            WallWithWindow = 6, Door = 7, Pillar = 8, PillarHorizontal = 9, Ladder = 10);

/// A place on the building grid; `y` is the level.
struct Cell {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const Cell&) const = default;
    constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Cell operator-(Cell other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Cell operator*(int times) const { return {x * times, y * times, z * times}; }
};

inline constexpr Cell kLevelUp{0, 1, 0};
inline constexpr int kRotations = 4;
/// The way that stairs climb, for each rotation. These are also the four neighbours of a cell.
inline constexpr std::array<Cell, kRotations> kRunDirections{{{0, 0, -1}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}}};

constexpr bool isValidRotation(int rotIndex) {
    return rotIndex >= 0 && rotIndex < kRotations;
}

/// Far more than any map needs, and little enough to calculate with.
constexpr bool isOnGrid(Cell cell) {
    constexpr int kExtent = 1'000'000;
    const auto within = [](int index) { return index >= -kExtent && index <= kExtent; };
    return within(cell.x) && within(cell.y) && within(cell.z);
}

/// Whether it takes up its cell, where the others stand on a side of it or in it.
constexpr bool fillsItsCell(BuildableType type) {
    using enum BuildableType;
    return type == Bad || type == Floor || type == Stairs || type == Floor_Catcher;
}

/// Whether it closes a side of its cell and can carry what is above. A balustrade does not.
constexpr bool isWallKind(BuildableType type) {
    using enum BuildableType;
    return type == Wall || type == WallWithWindow || type == Door;
}

/// A way for bots between a part and the ground, in metres along the part's own axes.
struct PartLink {
    Vec3 start{};
    Vec3 end{};

    bool operator==(const PartLink&) const = default;
};

}  // namespace skerry::game
