/*
 * Keeps the list of enabled renderers, finds the material for each submesh, and draws rigid meshes
 * in one of two ways. A mesh still in its first noted pose has its vertices written in world space
 * into the static batch; once its pose or content changes, it is sent with its matrix instead.
 * Submitting notes the pose first, because the culling box and both ways of drawing read what was
 * noted.
 */
#include "engine/render/renderer.h"

#include "engine/render/draw_queue.h"

namespace skerry::engine {
namespace {

std::vector<Renderer*> renderers;

}  // namespace

const std::shared_ptr<Material>& Renderer::sharedMaterial(std::size_t slot) const {
    if (materials.empty()) return Material::standard();
    // With two materials, slot 5 reads index 1.
    const auto& material = materials[std::min(slot, materials.size() - 1)];
    return material ? material : Material::standard();
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

const std::shared_ptr<Material>& Renderer::ownMaterial(std::size_t slot) {
    // A copy of the pointer, not a reference: the resize below may move the vector's storage, and
    // with it the element referred to.
    const auto shared = sharedMaterial(slot);
    // The new slots get what they showed before. Asking for slot 2 of a single material makes
    // three entries, of which only the last is then copied.
    if (slot >= materials.size()) materials.resize(slot + 1, shared);
    if (shared->soleUser != this) {
        materials[slot] = std::make_shared<Material>(*shared);
        materials[slot]->name += " (Instance)";
        materials[slot]->soleUser = this;
    }
    return materials[slot];
}

const std::vector<std::shared_ptr<Material>>& Renderer::ownMaterials() {
    // Slot 0 is visited even when the list is empty, which gives the renderer its own copy of the
    // standard material.
    for (std::size_t slot = 0; slot == 0 || slot < materials.size(); ++slot) ownMaterial(slot);
    return materials;
}

Look Renderer::look(std::size_t slot) const {
    return Look::of(*sharedMaterial(slot), overrides);
}

std::vector<const Texture*> Renderer::textures() const {
    std::vector<const Texture*> used;
    for (std::size_t slot = 0; slot < std::max<std::size_t>(materials.size(), 1); ++slot) {
        if (const Texture* texture = look(slot).texture) used.push_back(texture);
    }
    return used;
}

const std::vector<Renderer*>& Renderer::running() {
    return renderers;
}

void Renderer::describe(Fields<Renderer>& fields) {
    fields.add("materials", &Renderer::materials)
        .custom("material",
                [](Renderer& renderer, const Node& node) { renderer.setMaterial(Material::fromContent(node)); })
        .add("overrides", &Renderer::overrides)
        .add("castsShadows", &Renderer::castsShadows);
}

void Renderer::onEnable() {
    listIndex = renderers.size();
    renderers.push_back(this);
}

void Renderer::onDisable() {
    if (listIndex >= renderers.size() || renderers[listIndex] != this) return;
    // The last renderer takes the freed place, so removal needs no search but changes the order:
    // taking A from A, B, C leaves C, B.
    renderers.back()->listIndex = listIndex;
    renderers[listIndex] = renderers.back();
    renderers.pop_back();
}

Bounds MeshRenderer::bounds() const {
    if (!mesh || mesh->positions.empty()) return Bounds::around(object()->position(), kZero);
    return mesh->bounds().transformed(object()->worldMatrix());
}

void MeshRenderer::notePose() {
    const Mat4& pose = object()->worldMatrix();
    if (pose == lastPose && mesh->revision() == lastRevision) return;
    // The revision is 0 until a pose has been noted, so the first one is no move. Later changes
    // are, and the flag stays set until combineStatic clears it.
    hasMoved |= lastRevision != 0;
    lastPose = pose;
    lastRevision = mesh->revision();
    lastBounds = bounds();
    // A baked place records no pose, so it has to be dropped here, or the batch would go on
    // showing the mesh where it was.
    baked = {};
}

void MeshRenderer::submit(DrawQueue& queue) {
    if (!mesh) return;
    notePose();
    if (!queue.select(lastBounds, castsShadows, sharedMaterial()->shader->beyondFarClip)) return;
    if (queue.detailDistance() > cullDistance) return;

    const bool isFar = farMesh && queue.detailDistance() > farDistance;
    // The detail that the far mesh leaves out is finer than a texel of the shadow map: the far mesh casts the shadow.
    const bool isSeen = queue.isSeen();
    const bool isShadowed = queue.isShadowed();
    if (farMesh && !isFar && isShadowed) {
        queue.sendTo(isSeen, false);
        add(queue, *mesh, false);
        queue.sendTo(false, true);
        add(queue, *farMesh, true);
        return;
    }
    add(queue, isFar ? *farMesh : *mesh, isFar);
}

void MeshRenderer::add(DrawQueue& queue, const Mesh& shown, bool isFar) {
    if (hasMoved) {
        for (std::size_t i = 0; i < shown.submeshes.size(); ++i) queue.addMesh(look(i), shown, i, lastPose);
        return;
    }

    VertexPool& batch = queue.staticBatch();
    Baked& place = baked[isFar ? 1 : 0];
    // Near and far meshes have a place each, filled when first drawn and again when the mesh or
    // the batch's generation changes.
    if (place.meshRevision != shown.revision() || place.batchGeneration != batch.generation())
        place = {shown.revision(), batch.generation(), batch.append(shown, lastPose)};
    // A scale of (-1, 1, 1) has determinant -1 and reverses the winding of the triangles. The
    // baked vertices carry no matrix to tell this from.
    const bool mirrored = determinant(glm::mat3(lastPose)) < 0;
    for (std::size_t i = 0; i < shown.submeshes.size(); ++i)
        queue.addIndexed(look(i), batch, shown.submeshes[i], place.firstVertex, mirrored);
}

void MeshRenderer::describe(Fields<MeshRenderer>& fields) {
    fields.inherit<Renderer>()
        .add("mesh", &MeshRenderer::mesh)
        .add("farMesh", &MeshRenderer::farMesh)
        .add("farDistance", &MeshRenderer::farDistance)
        .add("cullDistance", &MeshRenderer::cullDistance);
}

void combineStatic(Object& root) {
    for (const Ref<MeshRenderer>& renderer : root.getAllInChildren<MeshRenderer>(true)) {
        // The pose is noted before the flag is cleared; otherwise the next submit would find a
        // changed pose and set the flag again.
        if (renderer->mesh) renderer->notePose();
        renderer->hasMoved = false;
    }
}

}  // namespace skerry::engine
