#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gpu_slot.h"

namespace skerry::engine {

class Node;
struct GpuMesh;

/// How far up to four bones move a vertex. The weights add up to 1, the unused ones last.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// Triangles, clockwise seen from the front. Each list of vertex data is empty or as long as `positions`.
class Mesh {
public:
    using Indices = std::vector<std::uint32_t>;

    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    /// White when empty. Under an opaque material the alpha says how much of the material's tint a vertex takes.
    std::vector<Color32> colors;
    std::vector<Vec2> uvs;
    std::vector<BoneWeights> skin;
    std::vector<Mat4> bindPoses;     ///< For each bone, from the mesh's space into the bone's at rest.
    std::vector<Indices> submeshes;  ///< One for each material; an empty one draws nothing.

    /// Call this after editing a mesh that has already been drawn or measured.
    void markChanged();
    /// Differs after every `markChanged`, and between meshes that are not copies of each other.
    std::uint64_t revision() const { return stamp; }
    const Bounds& bounds() const;
    int triangleCount() const;

    /// Averages the faces that share each vertex.
    void recalculateNormals();
    /// These append a flat-shaded face with vertices of its own to the last submesh.
    void addTriangle(Vec3 a, Vec3 b, Vec3 c, Color32 color = {});
    void addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color32 color = {});

    /// Shared shapes, 1 m across and centred. The plane faces up; the quad faces -z, as if hung before the viewer.
    static std::shared_ptr<Mesh> unitCube();
    static std::shared_ptr<Mesh> unitPlane();
    static std::shared_ptr<Mesh> unitQuad();

    /// "UnitCube", "UnitPlane", "UnitQuad", or whatever `modelReader` knows.
    static std::shared_ptr<Mesh> fromContent(const Node& node);
    static inline std::function<std::shared_ptr<Mesh>(const Node&)> modelReader;

private:
    friend struct GpuMesh;

    static std::uint64_t newStamp();

    std::uint64_t stamp = newStamp();
    mutable Bounds measured;
    mutable std::size_t measuredCount = 0;
    GpuSlot<GpuMesh> gpu;
};

}  // namespace skerry::engine
