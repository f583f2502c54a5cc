/*
 * Builds the Detour data of one tile from its recipe, and computes the fingerprints that tell
 * whether a recipe has changed. buildTile() makes a TileBuilder, whose run() takes the stages in a
 * fixed order: triangles become a grid of solid cells, then open ground, then polygons, each stage
 * reading what the one before has filled. Polygons that lie inside solids lose their flag, and
 * pack() joins polygons and jumps into bytes that Detour can load. A stage that fails or finds
 * nothing ends the work with an empty TileData. Each builder owns its buffers, so several can run
 * at once.
 */
#include "engine/navigation/internal/tile_builder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <bit>

#include "engine/physics/internal/triangle_mesh.h"

namespace skerry::engine {
namespace {

// Metres.
constexpr float kCell = 0.25f;
constexpr float kCellHeight = 0.1f;
constexpr float kDetailSpacing = 2.5f;
constexpr float kDetailError = 0.25f;
constexpr float kJumpReach = 1;
constexpr float kJumpHeightTolerance = 0.8f;

// Cells.
constexpr int kTileCells = static_cast<int>(kNavTileSize / kCell);
constexpr int kBorderCells = static_cast<int>(kNavTileBorder / kCell);
// 17 cells of 0.1 m are 1.7 m of headroom; the 6 cells of climb below are steps of up to 0.6 m.
constexpr int kWalkerHeight = 17;
constexpr int kWalkerClimb = 6;
/// Walls already fill every cell that they touch, so this leaves between one cell and two.
constexpr int kWalkerRadius = 1;
constexpr int kSmallestIsland = 8;
// Counted in cells of 0.25 m by 0.25 m: regions below 25 square metres are merged into a neighbour
// where possible.
constexpr int kSmallestRegion = 400;
constexpr int kLongestEdge = 64;
constexpr float kOutlineError = 1.1f;

constexpr float kLeastUpright = 0.64f;  ///< The cosine of 50 degrees.
// A Detour filter refuses a polygon that has no flag set, which is how closeBuriedPolygons() shuts
// one.
constexpr unsigned short kOpen = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

class Hasher {
public:
    // The rotation makes the order of the values count, and the start at 1 makes leading zeros
    // count: from 0, adding 0 would leave 0.
    void add(std::uint64_t value) { state = (std::rotl(state, 23) ^ value) * 0x9E3779B97F4A7C15; }
    void add(float value) { add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
    void add(Vec3 v) {
        for (int axis = 0; axis < 3; ++axis) add(v[axis]);
    }

    std::uint64_t state = 1;
};

/// Whether a triangle lies straight above a point: 1 if it faces up, -1 if it faces down, otherwise 0.
int crossingAbove(const Triangle& t, Vec3 point) {
    // Twice the signed area, seen from above, of the triangle that the point makes with one edge.
    // The three share a sign when the point is inside, and then weigh the opposite corners:
    // weights 0.5, 0.25 and 0.25 with heights 0, 4 and 0 put the surface at 1. A point right on an
    // edge gives a zero and counts as outside.
    const auto side = [&](Vec3 a, Vec3 b) {
        return (a.z - point.z) * (b.x - point.x) - (a.x - point.x) * (b.z - point.z);
    };
    const Vec3 weights{side(t[1], t[2]), side(t[2], t[0]), side(t[0], t[1])};
    const int facing = all(greaterThan(weights, kZero)) ? 1 : all(lessThan(weights, kZero)) ? -1 : 0;
    if (facing == 0) return 0;
    return dot(weights, Vec3(t[0].y, t[1].y, t[2].y)) / dot(weights, kOne) > point.y ? facing : 0;
}

/// The stages of Recast for one tile. Each answers whether there is anything left to go on with.
class TileBuilder {
public:
    explicit TileBuilder(const TileRecipe& recipe) : recipe(recipe) {}

    TileData run() {
        if (!gatherTriangles() || !rasterise() || !findOpenGround() || !makePolygons()) return {};
        closeBuriedPolygons();
        return pack();
    }

private:
    bool gatherTriangles() {
        for (const NavSource* source : recipe.sources) walkable.include(source->walkable);
        const Vec3 corner = Vec3(recipe.place.x, 0, recipe.place.y) * kNavTileSize;
        region = grown({corner, corner + kNavTileSize}, kNavTileBorder);
        region.min.y = walkable.min.y - 1;
        region.max.y = walkable.max.y + kWalkerHeight * kCellHeight;

        Bounds filled;
        for (const NavSource* source : recipe.sources) {
            Bounds wanted = region;
            // Solids are taken up to their very top, even far above the walkable part, because
            // closeBuriedPolygons() counts the faces overhead.
            wanted.max.y = std::max(wanted.max.y, source->bounds.max.y);
            // The underside of a sunken rock is needed too, to tell what is inside it.
            if (!std::holds_alternative<GroundShape>(source->shape)) wanted.min.y = source->bounds.min.y;
            forEachTriangle(source->shape, grown(wanted, 0.01f), [&](const Triangle& triangle) {
                triangles.push_back(triangle);
                for (const Vec3& vertex : triangle) filled.include(vertex);
            });
        }
        // On one grid of heights, neighbouring tiles agree about their common edge.
        region.min.y = std::floor(std::max(region.min.y, filled.min.y - 1));
        region.max.y = std::min(region.max.y, filled.max.y + 1);
        return filled.max.y >= walkable.min.y && region.min.y < region.max.y;
    }

    bool rasterise() {
        constexpr int kSide = kTileCells + 2 * kBorderCells;
        if (!rcCreateHeightfield(&context, *solids, kSide, kSide, &region.min.x, &region.max.x, kCell, kCellHeight)) {
            return false;
        }
        for (const Triangle& t : triangles) {
            // Comparing with length(normal) spares a division, and a triangle without area gives 0
            // > 0, so it comes out as unwalkable.
            const Vec3 normal = cross(t[1] - t[0], t[2] - t[0]);
            const unsigned char area = normal.y > kLeastUpright * length(normal) ? RC_WALKABLE_AREA : RC_NULL_AREA;
            rcRasterizeTriangle(&context, &t[0].x, &t[1].x, &t[2].x, area, *solids, kWalkerClimb / 2);
        }
        // This filter opens low kerbs above walkable ground, so it goes before the two that close
        // ledges and low ceilings; after them it could reopen what they closed.
        rcFilterLowHangingWalkableObstacles(&context, kWalkerClimb, *solids);
        rcFilterLedgeSpans(&context, kWalkerHeight, kWalkerClimb, *solids);
        rcFilterWalkableLowHeightSpans(&context, kWalkerHeight, *solids);
        return true;
    }

    bool findOpenGround() {
        if (!rcBuildCompactHeightfield(&context, kWalkerHeight, kWalkerClimb, *solids, *open)) return false;
        if (open->spanCount == 0 || !rcErodeWalkableArea(&context, kWalkerRadius, *open)) return false;
        // Cut after the erosion, so that neither the edge of the volume nor a hole grows by the
        // walker's radius; the holes come with a margin of their own.
        closeOutsideVolume();
        for (const NavHole& hole : recipe.holes) {
            rcMarkConvexPolyArea(&context, &hole.outline.front().x, static_cast<int>(hole.outline.size()), hole.bottom,
                                 hole.top, RC_NULL_AREA, *open);
        }
        return true;
    }

    void closeOutsideVolume() {
        // The tops of spans are rounded up to whole cells, so ground at the very top of the volume
        // needs some slack above it.
        const Bounds allowed{walkable.min - 0.01f, walkable.max + 3 * kCellHeight};
        for (int z = 0; z < open->height; ++z) {
            for (int x = 0; x < open->width; ++x) {
                const rcCompactCell& cell = open->cells[z * open->width + x];
                for (unsigned i = cell.index; i < cell.index + cell.count; ++i) {
                    // Measured at the middle of the cell: cell 4, the first past the border, is
                    // 4.5 * 0.25 = 1.125 m from the region's corner, 0.125 m inside the tile.
                    const Vec3 cells = Vec3(x, open->spans[i].y, z) + Vec3(0.5f, 0, 0.5f);
                    if (!allowed.contains(region.min + cells * Vec3(kCell, kCellHeight, kCell)))
                        open->areas[i] = RC_NULL_AREA;
                }
            }
        }
    }

    bool makePolygons() {
        const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
        return rcBuildDistanceField(&context, *open) &&
               rcBuildRegions(&context, *open, kBorderCells, kSmallestIsland, kSmallestRegion) &&
               rcBuildContours(&context, *open, kOutlineError, kLongestEdge, *outlines) && outlines->nconts > 0 &&
               rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) && polygons->npolys > 0 &&
               rcBuildPolyMeshDetail(&context, *polygons, *open, kDetailSpacing, kDetailError, *detail);
    }

    /// Recast sees only faces, so it finds a room inside every large rock. Rising from such a place, one leaves more
    /// solids than one enters.
    void closeBuriedPolygons() {
        // Head height, and off the grid on which the edges of walls tend to lie.
        constexpr Vec3 kProbeOffset{0.0137f, 1.2f, 0.0071f};
        for (int polygon = 0; polygon < polygons->npolys; ++polygon) {
            // Four numbers per polygon: first vertex, vertex count, first triangle, triangle
            // count. The corners in `tris` count from the polygon's first vertex.
            const unsigned* part = &detail->meshes[polygon * 4];
            const unsigned char* corners = &detail->tris[part[2] * 4];
            // One probe speaks for the whole polygon: the middle of its first detail triangle,
            // raised to head height.
            Vec3 probe = kProbeOffset;
            for (int i = 0; i < 3; ++i) {
                const float* vertex = &detail->verts[(part[0] + corners[i]) * 3];
                probe += Vec3(vertex[0], vertex[1], vertex[2]) / 3.f;
            }
            // Inside a rock the way up meets just the top, +1, and the polygon is shut. Under a
            // bridge it meets the underside, -1, and then the deck, +1, which cancel out to 0.
            int exits = 0;
            for (const Triangle& t : triangles) {
                const bool beside =
                    (t[0].x < probe.x) == (t[1].x < probe.x) && (t[0].x < probe.x) == (t[2].x < probe.x);
                if (!beside) exits += crossingAbove(t, probe);
            }
            polygons->flags[polygon] = exits > 0 ? 0 : kOpen;
        }
    }

    TileData pack() const {
        // Detour stores each jump as a polygon, so both share the tile's 1024 places: 1020
        // polygons leave room for 4 jumps, and those later in the list are left out.
        const int room = std::max(kMaxPolygonsInTile - polygons->npolys, 0);
        const std::size_t jumps = std::min(recipe.jumps.size(), static_cast<std::size_t>(room));
        const std::vector<float> reaches(jumps, kJumpReach);
        const std::vector<unsigned short> flags(jumps, kOpen);
        const std::vector<unsigned char> areas(jumps, RC_WALKABLE_AREA);
        const std::vector<unsigned char> directions(jumps, DT_OFFMESH_CON_BIDIR);

        // offMeshConVerts wants six floats per jump, so NavJump must stay two Vec3 and nothing
        // else. walkableClimb is given the jump tolerance instead of the walker's climb, as Detour
        // uses it for how far up or down the end of a jump may find its ground.
        dtNavMeshCreateParams params{
            .verts = polygons->verts,
            .vertCount = polygons->nverts,
            .polys = polygons->polys,
            .polyFlags = polygons->flags,
            .polyAreas = polygons->areas,
            .polyCount = polygons->npolys,
            .nvp = polygons->nvp,
            .detailMeshes = detail->meshes,
            .detailVerts = detail->verts,
            .detailVertsCount = detail->nverts,
            .detailTris = detail->tris,
            .detailTriCount = detail->ntris,
            .offMeshConVerts = jumps > 0 ? &recipe.jumps.front().from.x : nullptr,
            .offMeshConRad = reaches.data(),
            .offMeshConFlags = flags.data(),
            .offMeshConAreas = areas.data(),
            .offMeshConDir = directions.data(),
            .offMeshConCount = static_cast<int>(jumps),
            .tileX = recipe.place.x,
            .tileY = recipe.place.y,
            .walkableHeight = kWalkerHeight * kCellHeight,
            .walkableRadius = kWalkerRadius * kCell,
            .walkableClimb = kJumpHeightTolerance,
            .cs = kCell,
            .ch = kCellHeight,
            .buildBvTree = true,
        };
        rcVcopy(params.bmin, polygons->bmin);
        rcVcopy(params.bmax, polygons->bmax);

        TileData tile;
        unsigned char* bytes = nullptr;
        // Detour allocates the bytes and hands them over; TileData gives them back with dtFree.
        if (dtCreateNavMeshData(&params, &bytes, &tile.size)) tile.bytes.reset(bytes);
        return tile;
    }

    // Held by reference, so the recipe has to outlive the builder.
    const TileRecipe& recipe;
    rcContext context{false};
    Bounds walkable;
    Bounds region;
    std::vector<Triangle> triangles;
    Owned<rcHeightfield> solids{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

Bounds NavHole::bounds() const {
    Bounds box;
    for (const Vec3& corner : outline) box.include({withY(corner, bottom), withY(corner, top)});
    return box;
}

std::uint64_t fingerprintOf(const Shape& shape, const Bounds& walkable) {
    Hasher hash;
    hash.add(walkable.min);
    hash.add(walkable.max);
    std::visit(Overloaded{
                   [](NoShape) {},
                   [&](const BoxShape& box) {
                       // Two turned vectors stand for the rotation, because q and -q are the same
                       // turn with different numbers.
                       for (const Vec3& v : {box.center, box.halfSize, box.rotation * kOne, box.rotation * kUp})
                           hash.add(v);
                   },
                   [&](const CapsuleShape& capsule) {
                       for (const Vec3& v : {capsule.from, capsule.to, Vec3(capsule.radius)}) hash.add(v);
                   },
                   [&](const MeshShape& mesh) {
                       // By id, not by content, so a mesh whose vertices change needs a new id to
                       // be noticed.
                       hash.add(mesh.mesh->id());
                       for (int column = 0; column < 4; ++column) hash.add(Vec3(mesh.matrix[column]));
                   },
                   [&](const GroundShape& ground) {
                       hash.add(ground.origin);
                       for (const float height : ground.grid->heights) hash.add(height);
                   },
               },
               shape);
    return hash.state;
}

std::uint64_t TileRecipe::fingerprint() const {
    // The place is not hashed, so fingerprints can be compared just between recipes for the same
    // tile.
    Hasher hash;
    for (const NavSource* source : sources) hash.add(source->fingerprint);
    for (const NavHole& hole : holes) {
        for (const Vec3& corner : hole.outline) hash.add(corner);
        // `bottom` can be left out: the outline lies at the centre's height c, and holeOf() makes
        // bottom = 2c - top - 1.8. For c = 0.5 and top = 0.7 that is -1.5.
        hash.add(hole.top);
    }
    for (const NavJump& jump : jumps) {
        hash.add(jump.from);
        hash.add(jump.to);
    }
    return hash.state;
}

TileData buildTile(const TileRecipe& recipe) {
    return TileBuilder(recipe).run();
}

}  // namespace skerry::engine
