#pragma once

#include <recastnavigation/DetourAlloc.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/shapes.h"

namespace skerry::engine {

/// The mesh is cut into squares of this many metres, which are built and replaced one by one.
inline constexpr float kNavTileSize = 32;
/// A tile is shaped by what lies up to this far outside it.
inline constexpr float kNavTileBorder = 1;
/// A polygon's reference has 22 bits for its tile and its place in it.
inline constexpr int kMaxNavTiles = 1 << 12;
inline constexpr int kMaxPolygonsInTile = 1 << 10;

/// A collider as a surface found it.
struct NavSource {
    Shape shape;
    Bounds bounds;
    Bounds walkable;  ///< The part of `bounds` that the surface's volume holds.
    std::uint64_t fingerprint = 0;
};

/// What an obstacle cuts out of the ground: an upright prism.
struct NavHole {
    std::array<Vec3, 4> outline;
    float bottom = 0;
    float top = 0;

    Bounds bounds() const;
};

struct NavJump {
    Vec3 from;
    Vec3 to;
    bool operator==(const NavJump&) const = default;
};

/// Everything that decides what one tile looks like.
struct TileRecipe {
    Int2 place;
    std::vector<const NavSource*> sources;
    std::vector<NavHole> holes;
    std::vector<NavJump> jumps;  ///< Those that start in it.

    /// Equal for recipes that give the same tile.
    std::uint64_t fingerprint() const;
};

struct TileData {
    std::unique_ptr<unsigned char, void (*)(void*)> bytes{nullptr, dtFree};
    int size = 0;
};

std::uint64_t fingerprintOf(const Shape& shape, const Bounds& walkable);
/// Without bytes when nothing in the tile can be walked on. Safe from several threads.
TileData buildTile(const TileRecipe& recipe);

}  // namespace skerry::engine
