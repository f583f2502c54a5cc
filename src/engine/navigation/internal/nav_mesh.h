#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/internal/tile_builder.h"
#include "engine/navigation/navigation.h"

namespace skerry::engine {

inline Vec3 pointAt(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

/// A point of the mesh.
struct NavSpot {
    dtPolyRef polygon = 0;
    Vec3 point;
};

struct NavRoute {
    PathStatus status = PathStatus::Invalid;
    std::vector<dtPolyRef> polygons;
    Vec3 end;
    bool isCut = false;  ///< It goes on beyond `end`, which lies in its last polygon.
};

/// The tiles that have been built, and the searches over them.
class NavMesh {
public:
    /// How far from the mesh a point still counts as on it, in metres.
    static constexpr float kSnapDistance = 3;
    static constexpr int kLongestRoute = 2048;     ///< In polygons: what an agent keeps of a route at once.
    static constexpr int kLongestChain = 1 << 16;  ///< In polygons: the longest route of all.

    NavMesh();

    /// Makes the mesh that of these recipes, building only the tiles that differ, in parallel.
    void update(std::span<const TileRecipe> recipes);
    /// Grows with every change.
    int generation() const { return changes; }

    std::optional<NavSpot> nearest(Vec3 position, float radius);
    bool areConnected(dtPolyRef a, dtPolyRef b) { return islandOf(a) == islandOf(b); }
    /// To `goal` or, failing that, as near to it as one can walk. A route of more than `longest` polygons is cut short
    /// there; it keeps its status.
    NavRoute route(const NavSpot& start, Vec3 goal, int longest = kLongestChain);
    /// The point of `polygon` nearest to `point`.
    Vec3 pointToward(dtPolyRef polygon, Vec3 point);

    dtNavMeshQuery query;
    dtQueryFilter filter;

private:
    using TileKey = std::pair<int, int>;
    class NearestSearch;

    void replaceTile(TileKey key, TileData data);
    /// With an `island`, only the polygons that are connected to it count.
    std::optional<NavSpot> nearest(Vec3 position, float radius, std::optional<int> island);
    int islandOf(dtPolyRef polygon);
    int& labelOf(dtPolyRef polygon);
    void labelIslands();
    void flood(dtPolyRef seed, int island);

    dtNavMesh mesh;
    std::map<TileKey, std::uint64_t> fingerprints;
    Bounds bounds;
    int changes = 0;
    std::vector<std::vector<int>> islands;  ///< By tile and polygon; empty until it is needed after a change.
};

}  // namespace skerry::engine
