/*
 * Packs meshes into one shared list of vertices, moved to world space as they are appended.
 * Callers keep the index that `append` returns, and emptying the pool raises the generation, so
 * they can tell that it no longer holds.
 */
#include "engine/render/vertex_pool.h"

namespace skerry::engine {

Vertex Vertex::of(const Mesh& mesh, std::size_t index) {
    Vertex vertex{.position = mesh.positions[index]};
    if (index < mesh.colors.size()) vertex.color = mesh.colors[index];
    if (index < mesh.uvs.size()) vertex.uv = mesh.uvs[index];
    return vertex;
}

void Vertex::setNormal(Vec3 direction) {
    // Shaders normalise, so filling the bytes' range is enough.
    const float largest = std::max({std::abs(direction.x), std::abs(direction.y), std::abs(direction.z)});
    // A zero direction leaves the normal as it was, which is up for a new vertex.
    if (!(largest > 0)) return;
    // The largest part becomes 127: (0, 3, 4) is stored as (0, 95, 127).
    const Vec3 scaled = direction / largest * 127.f;
    normal = {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y),
              static_cast<std::int8_t>(scaled.z), 0};
}

std::uint32_t VertexPool::append(const Mesh& mesh, const Mat4& pose) {
    const std::uint32_t first = size();
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling.
    // The pose must be invertible.
    const glm::mat3 normalPose = transpose(inverse(glm::mat3(pose)));
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        Vertex& vertex = vertices.emplace_back(Vertex::of(mesh, i));
        vertex.position = pose * Vec4(vertex.position, 1);
        if (i < mesh.normals.size()) vertex.setNormal(normalPose * mesh.normals[i]);
    }
    return first;
}

void VertexPool::clear() {
    vertices.clear();
    ++clearings;
}

void VertexPool::release() {
    vertices = {};
    ++clearings;
}

}  // namespace skerry::engine
