/*
 * Keeps a Detour navigation mesh in step with a set of tile recipes, and answers where the nearest
 * walkable spot is and which polygons lead to a goal. `update` rebuilds only tiles whose
 * fingerprint changed. Each replaced tile throws away the island labels, which are worked out anew
 * when next asked for. Routes use these labels to tell beforehand whether a goal can be reached,
 * and otherwise head for the nearest spot on the start's own island.
 */
#include "engine/navigation/internal/nav_mesh.h"

#include <atomic>
#include <thread>

#include "engine/base/log.h"

namespace skerry::engine {
namespace {

/// The most that Detour allows, and more than a whole island has polygon edges.
constexpr int kSearchNodes = 65535;
constexpr float kFirstSearchRadius = 2;
// Labels of islands start at 1, so 0 is free to mean that no flood has come by.
constexpr int kUnlabelled = 0;

// The threads draw indices from one atomic counter, so each tile is built by one thread and
// written to its own slot. The results keep the order of the recipes.
std::vector<TileData> buildInParallel(const std::vector<const TileRecipe*>& recipes) {
    std::vector<TileData> tiles(recipes.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < recipes.size(); i = next++) tiles[i] = buildTile(*recipes[i]);
    };
    std::vector<std::jthread> helpers;
    // The calling thread works too, so three recipes on eight cores start two helpers. The core
    // count may be reported as 0, and then the caller builds everything alone.
    const std::size_t threads = std::min<std::size_t>(recipes.size(), std::thread::hardware_concurrency());
    while (helpers.size() + 1 < threads) helpers.emplace_back(work);
    work();
    // This joins the helpers, some of which may still be busy with their last tile when the caller
    // runs out of work.
    helpers.clear();
    return tiles;
}

}  // namespace

// Receives polygons from Detour in batches and keeps the closest spot so far. Each find shrinks
// `reach`, so later polygons are dismissed sooner.
class NavMesh::NearestSearch final : public dtPolyQuery {
public:
    NearestSearch(NavMesh& owner, Vec3 position, float radius, std::optional<int> island)
        : reach(radius), owner(owner), position(position), island(island) {}

    void process(const dtMeshTile* tile, dtPoly** polygons, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            // The comparison with the outline's box is cheap and spares most distant polygons the
            // exact query below.
            if (isBeyondReach(*tile, *polygons[i]) || (island && owner.islandOf(refs[i]) != *island)) continue;
            Vec3 point;
            owner.query.closestPointOnPoly(refs[i], &position.x, &point.x, nullptr);
            if (distance(point, position) > reach) continue;
            reach = distance(point, position);
            found = NavSpot{refs[i], point};
        }
    }

    std::optional<NavSpot> found;
    float reach;

private:
    bool isBeyondReach(const dtMeshTile& tile, const dtPoly& polygon) const {
        Bounds outline;
        for (int i = 0; i < polygon.vertCount; ++i) outline.include(pointAt(&tile.verts[polygon.verts[i] * 3]));
        return lengthSquared(flat(outline.closestPoint(position) - position)) > square(reach);
    }

    NavMesh& owner;
    Vec3 position;
    std::optional<int> island;
};

NavMesh::NavMesh() {
    const dtNavMeshParams params{.tileWidth = kNavTileSize,
                                 .tileHeight = kNavTileSize,
                                 .maxTiles = kMaxNavTiles,
                                 .maxPolys = kMaxPolygonsInTile};
    mesh.init(&params);
    query.init(&mesh, kSearchNodes);
}

void NavMesh::update(std::span<const TileRecipe> recipes) {
    std::map<TileKey, std::uint64_t> wanted;
    std::vector<const TileRecipe*> changed;
    for (const TileRecipe& recipe : recipes) {
        const TileKey key{recipe.place.x, recipe.place.y};
        const auto known = fingerprints.find(key);
        wanted[key] = recipe.fingerprint();
        if (known == fingerprints.end() || known->second != wanted[key]) changed.push_back(&recipe);
    }
    // Tiles that are no longer wanted go first, which frees their places in the mesh for new ones.
    for (const auto& [key, fingerprint] : fingerprints) {
        if (!wanted.contains(key)) replaceTile(key, {});
    }
    fingerprints = std::move(wanted);
    // The bounds start afresh only when no tile is wanted. Otherwise they just grow, so they may
    // be wider than the mesh but still enclose it.
    if (fingerprints.empty()) bounds = {};

    std::vector<TileData> tiles = buildInParallel(changed);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        replaceTile({changed[i]->place.x, changed[i]->place.y}, std::move(tiles[i]));
    }
}

// Empty data merely removes the tile. The labels are cleared in either case, since a tile that
// comes or goes can split or join islands.
void NavMesh::replaceTile(TileKey key, TileData data) {
    if (const dtTileRef old = mesh.getTileRefAt(key.first, key.second, 0)) mesh.removeTile(old, nullptr, nullptr);
    islands.clear();
    ++changes;
    if (!data.bytes) return;

    const auto& header = *reinterpret_cast<const dtMeshHeader*>(data.bytes.get());
    if (header.polyCount > kMaxPolygonsInTile ||
        dtStatusFailed(mesh.addTile(data.bytes.get(), data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        Log::warning("The navigation mesh has no room for its tile at {}, {}", key.first, key.second);
        return;
    }
    bounds.include({pointAt(header.bmin), pointAt(header.bmax)});
    [[maybe_unused]] const auto* ownedByTheMesh = data.bytes.release();
}

std::optional<NavSpot> NavMesh::nearest(Vec3 position, float radius) {
    return nearest(position, radius, std::nullopt);
}

std::optional<NavSpot> NavMesh::nearest(Vec3 position, float radius, std::optional<int> island) {
    if (bounds.isEmpty() || !isFinite(position)) return std::nullopt;
    const float toMesh = distance(position, bounds.closestPoint(position));
    // Caps an infinite radius at a distance that covers the whole mesh: 10 metres away from bounds
    // with a diagonal of 50, nothing lies beyond 60.
    const float farthest = std::min(radius, toMesh + length(bounds.size()));
    if (toMesh > radius) return std::nullopt;

    // The reach past the edge of the bounds grows from 2 to 6 to 18, so that a near spot is found
    // without visiting the whole mesh. A find is final, because anything closer would have been
    // within the same reach.
    for (float widening = kFirstSearchRadius;; widening *= 3) {
        const float reach = std::min(toMesh + widening, farthest);
        const Bounds box{max(position - reach, bounds.min), min(position + reach, bounds.max)};
        const Vec3 center = (box.min + box.max) / 2.f;
        const Vec3 extents = abs(box.max - center);
        NearestSearch search(*this, position, reach, island);
        query.queryPolygons(&center.x, &extents.x, &filter, &search);
        if (search.found || reach >= farthest) return search.found;
    }
}

NavRoute NavMesh::route(const NavSpot& start, Vec3 goal, int longest) {
    auto end = nearest(goal, kSnapDistance);
    const bool reachable = end && areConnected(start.polygon, end->polygon);
    // A search for what cannot be reached would flood the whole island before it gave up.
    if (!reachable) end = nearest(goal, kInfinity, islandOf(start.polygon));
    if (!end) return {};

    NavRoute found{reachable ? PathStatus::Complete : PathStatus::Partial, {}, end->point};
    // A search that runs out of nodes stops where it came nearest to the goal, so the next one goes on from there.
    std::vector<dtPolyRef> leg(kLongestRoute);
    NavSpot from = start;
    while (std::ssize(found.polygons) < longest) {
        int count = 0;
        query.findPath(from.polygon, end->polygon, &from.point.x, &end->point.x, &filter, leg.data(), &count,
                       kLongestRoute);
        if (count == 0) break;
        // A later leg starts with the polygon where the one before it ended, so that one is
        // skipped: A B C and C D make A B C D.
        const auto first = leg.begin() + (found.polygons.empty() ? 0 : 1);
        found.polygons.insert(found.polygons.end(), first, leg.begin() + count);
        const dtPolyRef reached = leg[static_cast<std::size_t>(count) - 1];
        // A leg that ends where it began has made no headway, and another would only repeat it.
        if (reached == end->polygon || reached == from.polygon) break;
        from = {reached, pointToward(reached, end->point)};
    }
    if (found.polygons.empty()) return {};
    if (std::ssize(found.polygons) > longest) found.polygons.resize(static_cast<std::size_t>(longest));
    if (found.polygons.back() != end->polygon) {
        // A route that was cut to `longest` keeps its status, since its remainder can still be
        // walked. One that stopped short of that length got stuck and becomes partial.
        found.isCut = std::ssize(found.polygons) == longest;
        if (!found.isCut) found.status = PathStatus::Partial;
        found.end = pointToward(found.polygons.back(), end->point);
    }
    return found;
}

Vec3 NavMesh::pointToward(dtPolyRef polygon, Vec3 point) {
    // Starts as the point itself, so that the result is defined even if the query fails.
    Vec3 nearest = point;
    query.closestPointOnPoly(polygon, &point.x, &nearest.x, nullptr);
    return nearest;
}

// Only valid while the labels exist, so callers outside the labelling go through `islandOf`.
int& NavMesh::labelOf(dtPolyRef polygon) {
    return islands[mesh.decodePolyIdTile(polygon)][mesh.decodePolyIdPoly(polygon)];
}

int NavMesh::islandOf(dtPolyRef polygon) {
    if (islands.empty()) labelIslands();
    return labelOf(polygon);
}

void NavMesh::labelIslands() {
    std::vector<const dtMeshTile*> tiles;
    islands.resize(kMaxNavTiles);
    // All tiles get their empty labels before the first flood, because a flood crosses into
    // neighbouring tiles.
    for (const auto& [key, fingerprint] : fingerprints) {
        const dtMeshTile* tile = mesh.getTileAt(key.first, key.second, 0);
        if (!tile) continue;
        tiles.push_back(tile);
        islands[mesh.decodePolyIdTile(mesh.getPolyRefBase(tile))].assign(
            static_cast<std::size_t>(tile->header->polyCount), kUnlabelled);
    }
    int island = kUnlabelled;
    for (const dtMeshTile* tile : tiles) {
        // Polygons from `offMeshBase` on are off-mesh connections. They start no island of their
        // own, but a flood passes through them and labels them.
        for (int i = 0; i < tile->header->offMeshBase; ++i) {
            const dtPolyRef polygon = mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(i);
            if (labelOf(polygon) == kUnlabelled) flood(polygon, ++island);
        }
    }
}

void NavMesh::flood(dtPolyRef seed, int island) {
    std::vector<dtPolyRef> frontier{seed};
    while (!frontier.empty()) {
        const dtPolyRef ref = frontier.back();
        frontier.pop_back();
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.getTileAndPolyByRefUnsafe(ref, &tile, &polygon);
        // A polygon can be waiting more than once, so its label is checked when it is taken out.
        // One without flags passes no Detour filter, so it stays unlabelled and separates what
        // lies on either side.
        if (polygon->flags == 0 || labelOf(ref) != kUnlabelled) continue;
        labelOf(ref) = island;
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            frontier.push_back(tile->links[link].ref);
        }
    }
}

}  // namespace skerry::engine
