/*
 * Turns flat outlines into caps and edge walls, tests outlines for convexity, and projects texture
 * coordinates onto points already in the buffer. Caps go through `addTriangle` and walls through
 * `addQuad`, so both land in the submesh chosen by `curSubmesh`. The texture methods overwrite
 * what those calls stored, so they must run after the geometry is added and before the mesh is
 * generated, which empties the buffer.
 */
#include <algorithm>

#include "game/meshgen/procedural_generator_library.h"

namespace skerry::game {

using Library = ProceduralGeneratorLibrary;

void Library::addPolyZ(std::span<const Vec2> poly, float z, bool bSwapTris) {
    // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4, which fill a convex outline.
    // Comparing `i + 1` instead of subtracting from the unsigned size keeps an empty outline from
    // wrapping round.
    for (size_t i = 1; i + 1 < poly.size(); ++i) addTriangle(bSwapTris, {poly[0], z}, {poly[i], z}, {poly[i + 1], z});
}

void Library::addPolyListZ(std::span<const std::vector<Vec2>> hulls, float z, bool bSwapTris) {
    for (const auto& hull : hulls) addPolyZ(hull, z, bSwapTris);
}

void Library::addPolyY(std::span<const Vec3> poly, float y, bool bSwapTris) {
    for (size_t i = 1; i + 1 < poly.size(); ++i)
        addTriangle(bSwapTris, getWithY(poly[0], y), getWithY(poly[i], y), getWithY(poly[i + 1], y));
}

void Library::addPolyZ_OnlyEdges(std::span<const Vec2> poly, float minZ, float maxZ, bool bSwapTris) {
    constexpr float kRepeatsPerMetre = 0.15f;
    float travelled = 0;
    // The modulo adds the closing edge. The texture runs on from edge to edge: a 4 by 4 square
    // gets 0 to 0.6, 0.6 to 1.2 and so on up to 2.4, where it meets the 0 of the first corner.
    // Across the height it spans 0 to 1, however tall the wall.
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2& p = poly[i];
        const Vec2& q = poly[(i + 1) % poly.size()];
        const float from = kRepeatsPerMetre * travelled;
        travelled += glm::distance(p, q);
        const float to = kRepeatsPerMetre * travelled;
        addQuad(bSwapTris, {p, minZ}, {q, minZ}, {q, maxZ}, {p, maxZ}, {from, 0}, {to, 0}, {to, 1}, {from, 1});
    }
}

void Library::addPolyListZ_OnlyEdges(std::span<const std::vector<Vec2>> hulls, float minZ, float maxZ, bool bSwapTris) {
    for (const auto& hull : hulls) addPolyZ_OnlyEdges(hull, minZ, maxZ, bSwapTris);
}

float Library::CrossProductLength(float Ax, float Ay, float Bx, float By, float Cx, float Cy) {
    // Twice the area of the triangle, with a sign for the direction of the turn at B: (0, 0), (1,
    // 0), (1, 1) gives -1, and points in line give 0.
    return (Ax - Bx) * (Cy - By) - (Ay - By) * (Cx - Bx);
}

bool Library::isPolyYConvex(std::span<const Vec3> poly) {
    bool turnsLeft = false;
    bool turnsRight = false;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec3& a = poly[i];
        const Vec3& b = poly[(i + 1) % poly.size()];
        const Vec3& c = poly[(i + 2) % poly.size()];
        const float turn = CrossProductLength(a.x, a.z, b.x, b.z, c.x, c.z);
        turnsLeft |= turn < 0;
        turnsRight |= turn > 0;
    }
    // Points in line set neither flag and either winding passes, so an outline of fewer than three
    // points counts as convex.
    return !(turnsLeft && turnsRight);
}

// Obvious fault: a submesh that is not there has no indices to read.
std::span<const int> Library::submeshIndices(int sm) const {
    if (sm < 0 || sm >= std::ssize(mats)) return {};
    return mats[sm];
}

// Obvious fault: an index past the texture coordinates would be written out of bounds; the buffer is left whole.
bool Library::hasTexCoordsFor(std::span<const int> ids, std::string_view operation) const {
    // The callers read `points` and write `uvs` with the same index, so it has to fit both.
    const auto reachable = static_cast<int>(std::min(points.size(), uvs.size()));
    const auto stray = std::ranges::find_if(ids, [reachable](int i) { return i < 0 || i >= reachable; });
    if (stray == ids.end()) return true;
    Log::error("{}: point index {} lies outside the {} points with texture coordinates; the mesh is left as it was",
               operation, *stray, reachable);
    return false;
}

void Library::calcSubmeshTexCoordsXZ(int sm, float tileSize) {
    const auto ids = submeshIndices(sm);
    if (!hasTexCoordsFor(ids, "calcSubmeshTexCoordsXZ")) return;
    // `tileSize` is a multiplier: at 0.25 the point with x 8 and z 2 gets (2, 0.5), so one repeat
    // spans 4 units.
    for (int i : ids) uvs[i] = Vec2{points[i].x, points[i].z} * tileSize;
}

void Library::calcSubmeshTexCoordsXY(int sm, float tileSize) {
    const auto ids = submeshIndices(sm);
    if (!hasTexCoordsFor(ids, "calcSubmeshTexCoordsXY")) return;
    for (int i : ids) uvs[i] = Vec2{points[i]} * tileSize;
}

void Library::calcAllTexCoordsXY(float tileSize) {
    // Obvious fault: fewer texture coordinates than points would be written out of bounds; nothing is written.
    if (uvs.size() < points.size()) {
        Log::error("calcAllTexCoordsXY: {} points but only {} texture coordinates; the mesh is left as it was",
                   points.size(), uvs.size());
        return;
    }
    for (size_t i = 0; i < points.size(); ++i) uvs[i] = Vec2{points[i]} * tileSize;
}

}  // namespace skerry::game
