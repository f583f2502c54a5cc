#pragma once

#include "engine/render/terrain.h"

namespace skerry::engine {

/// A square piece of a terrain: `kSquares` squares on a side, each `stride` samples wide.
struct TerrainPatch {
    static constexpr int kSquares = 16;

    Int2 first;  ///< Its first column and row.
    int stride = 1;

    int span() const { return kSquares * stride; }
};

/// In the terrain's space. `skirts` says on which of its left, top, right and bottom edges a crack could show.
Mesh buildGroundMesh(const TerrainData& data, TerrainPatch patch, std::array<bool, 4> skirts, float skirtDepth);
/// `density` is in clumps to the square metre. No tuft is rooted inside the `bare` boxes, which are in the terrain's
/// space; the others stand as they would without them.
Mesh buildGrassMesh(const TerrainData& data, TerrainPatch patch, float density, std::span<const Bounds> bare = {});

}  // namespace skerry::engine
