/*
 * Tints parts and stations without touching the materials they share with others. A material is
 * cloned before it is coloured, and the clone is marked by a prefix in its name; that prefix tells
 * later calls what is already converted and what may be recoloured. Restoring finds the template
 * through findPrefabFor() and puts its materials back.
 */
#include <string_view>

#include "engine/render/renderer.h"
#include "game/building/build_system.h"
#include "game/building/buildable.h"
#include "game/building/constructable.h"
#include "game/building/constructing_system.h"

namespace skerry::game {
namespace {

constexpr std::string_view kSelected = "SELECTED";

/// The object's own renderer or, without one, those of its children, which may be empty.
std::vector<Ref<MeshRenderer>> mainRenderers(const Object& object) {
    // restoreObjectColor() pairs these lists by index, so the children's order has to be kept and
    // a child without a renderer must stay as an empty entry.
    if (const Ref<MeshRenderer> own = object.get<MeshRenderer>()) return {own};
    std::vector<Ref<MeshRenderer>> renderers;
    for (const auto& child : object.childList()) renderers.push_back(child->get<MeshRenderer>());
    return renderers;
}

}  // namespace

std::shared_ptr<Material> BuildSystem::convertMaterialToSelected(const std::shared_ptr<Material>& material) {
    // Returning a marked material as it is makes conversion repeatable: a second tint reuses the
    // clone and does not stack up prefixes.
    if (!material || material->name.starts_with(kSelected)) return material;
    std::shared_ptr<Material> copy = material->clone();
    copy->name = format("{}{}", kSelected, material->name);
    return copy;
}

void BuildSystem::convertMaterialsToSelected(MeshRenderer& renderer) {
    // An empty list gets one slot, so that the loop asks sharedMaterial() for slot 0 at least
    // once.
    if (renderer.materials.empty()) renderer.materials.emplace_back();
    for (std::size_t slot = 0; slot < renderer.materials.size(); ++slot) {
        renderer.materials[slot] = convertMaterialToSelected(renderer.sharedMaterial(slot));
    }
}

void BuildSystem::convertMaterialsToSelected(Object& object) {
    for (const Ref<MeshRenderer>& renderer : object.getAllInChildren<MeshRenderer>(true))
        convertMaterialsToSelected(*renderer);
}

// Looks at the object's own renderer, not at its children, and passes over unmarked materials,
// which may be shared. Convert first, or nothing changes colour.
void BuildSystem::setMaterialColors(Object& object, Color color) {
    const Ref<MeshRenderer> renderer = object.get<MeshRenderer>();
    if (!renderer) return;
    for (const std::shared_ptr<Material>& material : renderer->materials) {
        if (material && material->name.starts_with(kSelected)) material->setColor(color);
    }
}

void BuildSystem::setObjectColor(Ref<Object> object, Color color) const {
    if (!findPrefabFor(object)) return;
    for (const Ref<MeshRenderer>& renderer : mainRenderers(*object)) {
        if (!renderer) continue;
        convertMaterialsToSelected(*renderer);
        // Passes the renderer's own object, which may be a child, because setMaterialColors() does
        // not search further down.
        setMaterialColors(*renderer->object(), color);
    }
}

void BuildSystem::restoreObjectColor(Ref<Object> object) const {
    if (!object) return;
    const Ref<Object> pfb = findPrefabFor(object);
    if (!pfb) {
        Log::info("restoreObjectColor: no prefab found for {}", object->name);
        return;
    }
    const auto tinted = mainRenderers(*object);
    const auto originals = mainRenderers(*pfb);
    // The shorter list sets the limit, in case the object and its template differ in their number
    // of children.
    for (std::size_t i = 0; i < std::min(tinted.size(), originals.size()); ++i) {
        if (tinted[i] && originals[i]) tinted[i]->materials = originals[i]->materials;
    }
}

Ref<Object> BuildSystem::findPrefabFor(Ref<Object> object) const {
    if (!object) return nullptr;
    // A Buildable is looked up by its part type; only an object without one is tried as a
    // Constructable, through the other system.
    if (const Ref<Buildable> part = object->get<Buildable>()) return findBuildableForType(part->type);
    const Ref<Constructable> station = object->get<Constructable>();
    if (!station || !ConstructingSystem::Singleton) return nullptr;
    const Ref<Constructable> pfb = ConstructingSystem::Singleton->getPrefabForItemType(station->type);
    return pfb ? pfb->object() : nullptr;
}

// Null can mean no template, or a template whose renderers sit on its children.
Ref<MeshRenderer> BuildSystem::getPrefabMeshRendererForObject(Ref<Object> object) const {
    const Ref<Object> pfb = findPrefabFor(object);
    return pfb ? pfb->get<MeshRenderer>() : nullptr;
}

}  // namespace skerry::game
