#include <algorithm>

#include "engine/render/draw_queue.h"
#include "engine/render/renderer.h"

// Skinning happens here rather than in a shader: it is done once for the picture and the shadow alike, and with the
// tints worked into the vertices a whole crowd in different clothes is one draw call.

namespace skerry::engine {
namespace {

/// How far flesh, clothes and hats reach beyond the bones, in metres.
constexpr float kReachBeyondBones = 0.6f;

Mat4 blend(const BoneWeights& skin, std::span<const Mat4> poses) {
    const auto poseOf = [&](std::size_t i) -> const Mat4& {
        return poses[std::min<std::size_t>(skin.bones[i], poses.size() - 1)];
    };
    if (skin.weights[1] == 0) return poseOf(0);
    Mat4 blended = poseOf(0) * skin.weights[0];
    for (std::size_t i = 1; i < skin.weights.size() && skin.weights[i] > 0; ++i) blended += poseOf(i) * skin.weights[i];
    return blended;
}

Color32 tinted(Color32 vertex, const Look& look) {
    const Color color = vertex.toColor();
    if (look.isBlended()) return color * look.tint;
    return (color * lerp(Color::white, look.tint, color.a)).withAlpha(1);
}

void addSkinned(DrawQueue& queue, const Mesh& mesh, const Mesh::Indices& indices, std::span<const Mat4> poses,
                Look look) {
    if (indices.empty()) return;
    VertexPool& pool = queue.scratch();
    const auto [first, last] = std::ranges::minmax(indices);
    const std::uint32_t firstVertex = pool.size() - first;  // Wraps round, and back when an index is added.
    const bool isTinted = look.tint != Color::white;
    for (std::size_t i = first; i <= last; ++i) {
        const Mat4 pose = i < mesh.skin.size() ? blend(mesh.skin[i], poses) : poses.back();
        Vertex& vertex = pool.vertices.emplace_back(Vertex::of(mesh, i));
        vertex.position = pose * Vec4(vertex.position, 1);
        if (i < mesh.normals.size()) vertex.setNormal(pose * Vec4(mesh.normals[i], 0));
        if (isTinted) vertex.color = tinted(vertex.color, look);
    }
    look.tint = Color::white;
    queue.addIndexed(look, pool, indices, firstVertex);
}

}  // namespace

Bounds SkinnedMeshRenderer::bounds() const {
    Bounds box;
    for (const Ref<Object>& bone : bones)
        if (bone) box.include(bone->position());
    if (box.isEmpty()) return mesh ? mesh->bounds().transformed(object()->worldMatrix()) : box;
    const float reach = kReachBeyondBones * std::max(1.f, box.size().y / 2);
    return {box.min - reach, box.max + reach};
}

void SkinnedMeshRenderer::submit(DrawQueue& queue) {
    if (!mesh || !queue.select(bounds(), castsShadows) || queue.detailDistance() > cullDistance) return;
    const Mesh& shown = farMesh && queue.detailDistance() > farDistance ? *farMesh : *mesh;

    // The last pose is the object's own, for vertices without a bone.
    static std::vector<Mat4> poses;
    poses.assign(shown.bindPoses.size() + 1, object()->worldMatrix());
    for (std::size_t i = 0; i < std::min(bones.size(), shown.bindPoses.size()); ++i)
        if (bones[i]) poses[i] = bones[i]->worldMatrix() * shown.bindPoses[i];

    for (std::size_t i = 0; i < shown.submeshes.size(); ++i)
        addSkinned(queue, shown, shown.submeshes[i], poses, look(i));
}

void SkinnedMeshRenderer::describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.inherit<Renderer>()
        .add("mesh", &SkinnedMeshRenderer::mesh)
        .add("farMesh", &SkinnedMeshRenderer::farMesh)
        .add("farDistance", &SkinnedMeshRenderer::farDistance)
        .add("cullDistance", &SkinnedMeshRenderer::cullDistance)
        .add("bones", &SkinnedMeshRenderer::bones);
}

}  // namespace skerry::engine
