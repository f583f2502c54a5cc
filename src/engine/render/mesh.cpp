/*
 * Builds meshes face by face, measures them, and supplies the shared unit shapes. Faces are
 * appended to the plain vertex lists, and the bounds are worked out on demand and kept. The unit
 * shapes are made once and handed to all callers, so an edit to one shows everywhere.
 */
#include "engine/render/mesh.h"

#include <atomic>

#include "engine/base/text.h"
#include "engine/content/node.h"

namespace skerry::engine {
namespace {

/// Adds a square that is 1 m across, given its middle and the directions of its picture.
void addSquare(Mesh& mesh, Vec3 middle, Vec3 right, Vec3 up) {
    const Vec3 corner = middle - (right + up) / 2.f;
    mesh.addQuad(corner, corner + up, corner + up + right, corner + right);
    // In the order in which `addQuad` lays down its corners: first, up, across, and back down.
    mesh.uvs.insert(mesh.uvs.end(), {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}});
}

std::shared_ptr<Mesh> named(std::string name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    return mesh;
}

}  // namespace

std::uint64_t Mesh::newStamp() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

void Mesh::markChanged() {
    stamp = newStamp();
    measuredCount = 0;
    // Needed as well as the count: for a mesh without vertices the count of 0 already matches, and
    // `bounds` would go on returning the old box.
    measured = {};
    gpu.held.reset();
}

const Bounds& Mesh::bounds() const {
    // Added or removed vertices are noticed by their number. Moved ones are not, which is what
    // `markChanged` is for.
    if (measuredCount != positions.size()) {
        measured = {};
        for (const Vec3& position : positions) measured.include(position);
        measuredCount = positions.size();
    }
    return measured;
}

int Mesh::triangleCount() const {
    std::size_t corners = 0;
    for (const Indices& submesh : submeshes) corners += submesh.size();
    return static_cast<int>(corners / 3);
}

void Mesh::recalculateNormals() {
    normals.assign(positions.size(), kZero);
    for (const Indices& submesh : submeshes) {
        for (std::size_t i = 0; i + 2 < submesh.size(); i += 3) {
            const Vec3 a = positions.at(submesh[i]);
            // Left at its full length, twice the triangle's area, so that large faces weigh more
            // in the average. `at` throws for a bad index before `normals` is written with it.
            const Vec3 face = cross(positions.at(submesh[i + 1]) - a, positions.at(submesh[i + 2]) - a);
            for (std::size_t corner = i; corner < i + 3; ++corner) normals[submesh[corner]] += face;
        }
    }
    // A vertex without faces, or whose faces cancel out, has no direction to normalize and points
    // up.
    for (Vec3& normal : normals) normal = normal == kZero ? kUp : normalize(normal);
    markChanged();
}

void Mesh::addTriangle(Vec3 a, Vec3 b, Vec3 c, Color32 color) {
    if (submeshes.empty()) submeshes.emplace_back();
    const auto first = static_cast<std::uint32_t>(positions.size());
    submeshes.back().insert(submeshes.back().end(), {first, first + 1, first + 2});
    positions.insert(positions.end(), {a, b, c});
    normals.insert(normals.end(), 3, normalized(cross(b - a, c - a)));
    colors.insert(colors.end(), 3, color);
}

// Two triangles share the diagonal from a to c: 0, 1, 2 and 2, 3, 0. The fourth corner borrows the
// first triangle's normal, so all four should lie in one plane. Texture coordinates are left to
// the caller.
void Mesh::addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color32 color) {
    const auto first = static_cast<std::uint32_t>(positions.size());
    addTriangle(a, b, c, color);
    submeshes.back().insert(submeshes.back().end(), {first + 2, first + 3, first});
    positions.push_back(d);
    normals.push_back(Vec3(normals.back()));
    colors.push_back(color);
}

std::shared_ptr<Mesh> Mesh::unitCube() {
    static const auto cube = [] {
        auto mesh = named("UnitCube");
        // Six squares with corners of their own, 24 vertices in all, keep the edges sharp.
        for (const Vec3& out : {kBack, kRight, kForward, kLeft}) addSquare(*mesh, out / 2.f, cross(out, kUp), kUp);
        addSquare(*mesh, kUp / 2.f, kRight, kForward);
        addSquare(*mesh, kDown / 2.f, kRight, kBack);
        return mesh;
    }();
    return cube;
}

std::shared_ptr<Mesh> Mesh::unitPlane() {
    static const auto plane = named("UnitPlane");
    if (plane->positions.empty()) addSquare(*plane, kZero, kRight, kForward);
    return plane;
}

std::shared_ptr<Mesh> Mesh::unitQuad() {
    static const auto quad = named("UnitQuad");
    if (quad->positions.empty()) addSquare(*quad, kZero, kRight, kUp);
    return quad;
}

std::shared_ptr<Mesh> Mesh::fromContent(const Node& node) {
    for (const auto& shape : {unitCube(), unitPlane(), unitQuad()})
        if (node.isScalar() && node.text() == shape->name) return shape;
    // Calling an empty `std::function` would throw an error that says nothing of the content, so
    // this fails at the node instead.
    if (!modelReader) node.fail(format("unknown mesh '{}'", node.text()));
    return modelReader(node);
}

}  // namespace skerry::engine
