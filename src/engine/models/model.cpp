/*
 * Puts a finished model onto a scene object. The object stands for the root part, the other parts
 * become new objects below it, and only when the whole tree exists are bones, renderers and
 * colliders filled in. The list of objects runs parallel to the model's parts, so parent and bone
 * numbers index both.
 */
#include "engine/models/model.h"

#include "engine/physics/colliders.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"

namespace skerry::engine {
namespace {

template <class Kind>
Ref<Kind> addRenderer(Object& object, const Model::Part& part, const ModelSettings& settings) {
    // A renderer already there is reused and its materials replaced, in the order of the mesh's
    // submeshes.
    const Ref<Kind> renderer = object.getOrAdd<Kind>();
    renderer->mesh = part.mesh;
    renderer->farMesh = part.farMesh;
    if (part.farMesh) renderer->farDistance = settings.farDistance;
    if (settings.cullDistance > 0) renderer->cullDistance = settings.cullDistance;
    renderer->materials.clear();
    for (const std::string& name : part.materials)
        renderer->materials.push_back(name.empty() ? Material::standard() : Material::find(name));
    return renderer;
}

}  // namespace

const Model::Part* Model::findPart(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &Part::name);
    return found == parts.end() ? nullptr : &*found;
}

void Model::attachTo(Object& object) const {
    // A tag the object already has is kept, but a layer named by the model replaces the object's
    // own. This comes before the children, which copy the layer.
    if (object.tag.empty()) object.tag = settings.tag;
    if (!settings.layer.empty()) object.setLayer(Layers::named(settings.layer));

    std::vector<Ref<Object>> objects{&object};
    // Skips the root, so the model needs at least one part. Parents stand before children, so
    // `objects[part.parent]` already exists.
    for (const Part& part : std::span(parts).subspan(1)) {
        const Ref<Object> child = objects.emplace_back(Object::create(part.name, objects[part.parent].get()));
        child->setLocalPose(part.position, part.rotation);
        child->setLocalScale(part.scale);
        child->setLayer(object.layer());
    }

    std::vector<Ref<Object>> boneObjects;
    for (int bone : bones) boneObjects.push_back(objects[bone]);
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        if (part.isSkinned) {
            addRenderer<SkinnedMeshRenderer>(*objects[i], part, settings)->bones = boneObjects;
        } else if (part.mesh) {
            addRenderer<MeshRenderer>(*objects[i], part, settings);
        }
        if (part.collisionMesh) objects[i]->getOrAdd<MeshCollider>()->setMesh(part.collisionMesh);
    }
}

}  // namespace skerry::engine
