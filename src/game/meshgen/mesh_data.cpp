/*
 * Collects points, texture coordinates and triangle indices for one mesh at a time, then turns
 * them into a `Mesh`. The shape methods reduce to quads or single triangles, which append new
 * points and hand their indices to `addTri`. That fills `ids` and, while `curSubmesh` is 0 or
 * more, the list of that submesh too. `generateVeyraMesh` copies the buffer out and resets it, so
 * changes such as `swapYZ` must come before it.
 */
#include "game/meshgen/mesh_data.h"

#include <array>
#include <utility>

#include "engine/base/text.h"
#include "engine/render/mesh.h"
#include "game/core/core.h"

namespace skerry::game {
namespace {

bool coincide(Vec3 a, Vec3 b) {
    // The limit is on the squared length, so corners closer than about 0.032 count as one: 0.03
    // apart gives 0.0009 and coincides, 0.04 gives 0.0016 and does not.
    constexpr float kLeastSquaredEdge = 0.001f;
    return dot(b - a, b - a) < kLeastSquaredEdge;
}

std::string toOneDecimal(Vec3 p) {
    return format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
}

}  // namespace

void MeshData::addTri(int a, int b, int c) {
    // Obvious fault: a submesh below -1 has no list to join, and reading one would index before the first.
    if (curSubmesh >= 0) {
        // Growing leaves empty lists for skipped submeshes: with no lists yet, submesh 2 makes
        // three, and the first two stay empty.
        if (std::ssize(mats) <= curSubmesh) mats.resize(curSubmesh + 1);
        mats[curSubmesh].insert(mats[curSubmesh].end(), {a, b, c});
    }
    ids.insert(ids.end(), {a, b, c});
}

void MeshData::addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ta, Vec2 tb, Vec2 tc, Vec2 td) {
    // Taken before the points are appended, so `n` is the index the first corner will get. With 8
    // points stored, the triangles are 8, 9, 10 and 10, 11, 8.
    const int n = static_cast<int>(points.size());
    addTri(n, n + 1, n + 2);
    addTri(n + 2, n + 3, n);
    points.insert(points.end(), {a, b, c, d});
    uvs.insert(uvs.end(), {ta, tb, tc, td});
}

void MeshData::addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float scaleS, float scaleT) {
    addQuad(a, b, c, d, {0, 0}, {0, scaleT}, {scaleS, scaleT}, {scaleS, 0});
}

void MeshData::addQuad(bool bi, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    bi ? addQuadInv(a, b, c, d) : addQuad(a, b, c, d);
}

void MeshData::addQuad(bool bi, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ta, Vec2 tb, Vec2 tc, Vec2 td) {
    bi ? addQuadInv(a, b, c, d, ta, tb, tc, td) : addQuad(a, b, c, d, ta, tb, tc, td);
}

void MeshData::addQuadInv(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float scaleS, float scaleT) {
    // The default mapping follows the reversed order, so `d` gets (0, 0) here; the overload with
    // explicit coordinates keeps each with its own corner.
    addQuad(d, c, b, a, scaleS, scaleT);
}

void MeshData::addQuadInv(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ta, Vec2 tb, Vec2 tc, Vec2 td) {
    addQuad(d, c, b, a, td, tc, tb, ta);
}

void MeshData::addTriangle(Vec3 a, Vec3 b, Vec3 c) {
    if (coincide(a, b) || coincide(a, c) || coincide(b, c)) {
        Core::DebugLog(format("ProcGenLib::addTriangle: degenerate triangle! Points {}, {}, {}! Skipping...",
                              toOneDecimal(a), toOneDecimal(b), toOneDecimal(c)));
        return;
    }
    const int n = static_cast<int>(points.size());
    addTri(n, n + 1, n + 2);
    points.insert(points.end(), {a, b, c});
    uvs.insert(uvs.end(), {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}});
}

void MeshData::addTriangle(bool bInv, Vec3 a, Vec3 b, Vec3 c) {
    bInv ? addTriangleInv(a, b, c) : addTriangle(a, b, c);
}

void MeshData::addTriangleInv(Vec3 a, Vec3 b, Vec3 c) {
    addTriangle(c, b, a);
}

void MeshData::addQuadPlaneY(float x, float z, float sizeX, float sizeZ, float yh) {
    addQuad({x, yh, z + sizeZ}, {x + sizeX, yh, z + sizeZ}, {x + sizeX, yh, z}, {x, yh, z});
}

void MeshData::addQuadYHeight(float x, float z, float x2, float z2, float h) {
    addQuad({x, 0, z}, {x, h, z}, {x2, h, z2}, {x2, 0, z2});
}

void MeshData::addQuadYHeight_twoSided(float x, float z, float x2, float z2, float h) {
    addQuadYHeight(x, z, x2, z2, h);
    addQuadYHeight(x2, z2, x, z, h);
}

void MeshData::addRect3D(float x, float z, float sizeX, float sizeZ, float h) {
    const std::array<Vec3, 4> bottom{{{x, 0, z}, {x + sizeX, 0, z}, {x + sizeX, 0, z + sizeZ}, {x, 0, z + sizeZ}}};
    const Vec3 up{0, h, 0};
    for (size_t i = 0; i < bottom.size(); ++i) {
        const Vec3& next = bottom[(i + 1) % bottom.size()];
        addQuad(bottom[i] + up, next + up, next, bottom[i]);
    }
    // With positive sizes `bottom` runs anticlockwise seen from above, so the lid needs the
    // inverted form to face up, while the same order already makes the floor face down.
    addQuadInv(bottom[0] + up, bottom[1] + up, bottom[2] + up, bottom[3] + up);
    addQuad(bottom[0], bottom[1], bottom[2], bottom[3]);
}

// Swapping two axes mirrors the shape, so triangles that faced outward before the call face inward
// after it.
void MeshData::swapYZ() {
    for (Vec3& point : points) std::swap(point.y, point.z);
}

void MeshData::swapIndices() {
    // Obvious fault: with a count that is not a multiple of three, the last partial triangle would be read past the
    // end.
    for (size_t i = 0; i + 2 < ids.size(); i += 3) std::swap(ids[i], ids[i + 2]);
}

// `curSubmesh` is kept, so triangles added next still join the submesh chosen before.
void MeshData::clearMeshData() {
    points.clear();
    uvs.clear();
    ids.clear();
    mats.clear();
}

std::shared_ptr<Mesh> MeshData::generateVeyraMesh(std::string name) {
    if (points.size() > kMaxPoints) {
        Core::DebugLog(format("TOO MANY VERTICES. MAXIMUM IS {}. THERE ARE {}", kMaxPoints, points.size()));
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    mesh->positions = points;
    mesh->uvs = uvs;
    // Normals are computed while one submesh holds the whole of `ids`; afterwards any submesh
    // lists replace it. Triangles added with `curSubmesh` at -1 are then in none of the mesh's
    // submeshes.
    mesh->submeshes = {{ids.begin(), ids.end()}};
    mesh->recalculateNormals();
    if (!mats.empty()) mesh->submeshes.clear();
    for (const auto& triangles : mats) mesh->submeshes.emplace_back(triangles.begin(), triangles.end());

    clearMeshData();
    curSubmesh = -1;
    return mesh;
}

}  // namespace skerry::game
