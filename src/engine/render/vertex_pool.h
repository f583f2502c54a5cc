#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"

namespace skerry::engine {

struct GpuPool;

/// A vertex as the graphics card takes it.
struct Vertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal{0, 127, 0, 0};
    Color32 color;
    Vec2 uv;

    /// One of a mesh's vertices, where the mesh has it.
    static Vertex of(const Mesh& mesh, std::size_t index);
    /// Of any length but zero.
    void setNormal(Vec3 direction);
};

/// Vertices in world space that many objects share, so that all those with one material are one draw call.
/// They are only ever appended to or cleared.
class VertexPool {
public:
    std::vector<Vertex> vertices;

    std::uint32_t size() const { return static_cast<std::uint32_t>(vertices.size()); }
    /// Answers the index of the first new vertex.
    std::uint32_t append(const Mesh& mesh, const Mat4& pose);
    void clear();
    /// Clears it and gives its memory back.
    void release();
    /// Indices from another generation are void.
    std::uint32_t generation() const { return clearings; }

private:
    friend struct GpuPool;

    std::uint32_t clearings = 1;
    GpuSlot<GpuPool> gpu;
};

}  // namespace skerry::engine
