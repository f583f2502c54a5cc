/*
 * Turns the solid colliders at and below an object into sources for the shared `NavWorld`, and
 * tells that world when surfaces, links and obstacles come, change or go. A surface hands over its
 * sources in `submit`, and the mesh is brought up to date from them when `NavWorld::mesh` is asked
 * for. Disabling any of the three takes it out of the world again.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/navigation/internal/nav_world.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"

namespace skerry::engine {
namespace {

// Judges one component at a time: a kinematic body does not count, but an obstacle beside it on
// the same object still does.
bool comesAndGoes(const Component& component) {
    if (const auto* body = dynamic_cast<const Rigidbody*>(&component)) return !body->isKinematic();
    return dynamic_cast<const NavObstacle*>(&component) || dynamic_cast<const NavAgent*>(&component) ||
           dynamic_cast<const CharacterController*>(&component);
}

void collectSolids(const Object& object, LayerMask layers, std::vector<const Collider*>& solids) {
    const auto components = object.components();
    if (!object.isActiveSelf()) return;
    // Returning before the recursion leaves out the whole subtree, whereas a wrong layer or a
    // disabled collider below leaves out just that collider and its children are still visited.
    if (std::any_of(components.begin(), components.end(), [](const auto& c) { return comesAndGoes(*c); })) return;
    for (const auto& component : components) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider && collider->isEnabled() && !collider->isTrigger() && (layers & layerBit(object.layer())) != 0) {
            solids.push_back(collider);
        }
    }
    for (const auto& child : object.childList()) collectSolids(*child, layers, solids);
}

}  // namespace

void NavSurface::build() {
    if (!isRunning()) return;
    submit();
    NavWorld::instance().mesh();
}

void NavSurface::submit() {
    std::vector<const Collider*> solids;
    collectSolids(*object(), layers, solids);
    std::vector<NavSource> sources;
    Bounds all;
    LayerMask usedLayers = 0;
    for (const Collider* collider : solids) {
        // The bounds of all sources are gathered in this first pass, because without a volume the
        // box that clips each of them is their union.
        NavSource& source = sources.emplace_back(NavSource{collider->shape()});
        source.bounds = boundsOf(source.shape);
        all.include(source.bounds);
        usedLayers |= layerBit(collider->object()->layer());
    }

    const Bounds box = correctBounds(volume.value_or(all));
    for (NavSource& source : sources) {
        // Clips to the box: a source from 0 to 10 in a box from 4 to 20 keeps 4 to 10. One from 0
        // to 3 becomes 4 to 3, and this inverted range is what the erasure below looks for. A flat
        // floor, with equal ends, stays.
        source.walkable = {max(source.bounds.min, box.min), min(source.bounds.max, box.max)};
        // Takes in the clipped bounds too, so the fingerprint depends on the volume as well as on
        // the shape.
        source.fingerprint = fingerprintOf(source.shape, source.walkable);
    }
    std::erase_if(sources, [](const NavSource& s) { return !glm::all(lessThanEqual(s.walkable.min, s.walkable.max)); });
    NavWorld::instance().setSources(*this, std::move(sources), usedLayers);
    built = true;
}

void NavSurface::onEnable() {
    // `built` outlives `onDisable`, so a surface that was once built by hand gets its ground back
    // when it is enabled again.
    if (buildOnLoad || built) NavWorld::instance().buildWhenNeeded(*this);
}

void NavSurface::onDisable() {
    NavWorld::instance().remove(*this);
}

void NavSurface::describe(Fields<NavSurface>& fields) {
    fields.add("buildOnLoad", &NavSurface::buildOnLoad).keep(&NavSurface::layers).keep(&NavSurface::volume);
    fields.custom("volume", [](NavSurface& surface, const Node& box) {
        box.allowOnly({"center", "size"});
        // The center may be left out, the size may not; a negative size such as -4 counts as 4,
        // which keeps the box from being inverted.
        surface.volume = Bounds::around(box.get("center", kZero), abs(box.require("size").as<Vec3>()));
    });
}

void NavLink::refresh() {
    if (isRunning()) NavWorld::instance().touch(*this);
}

void NavLink::onEnable() {
    NavWorld::instance().touch(*this);
}

void NavLink::onDisable() {
    NavWorld::instance().remove(*this);
}

void NavLink::describe(Fields<NavLink>& fields) {
    fields.add("startPoint", &NavLink::startPoint).add("endPoint", &NavLink::endPoint);
}

void NavObstacle::onAdded() {
    const auto box = get<BoxCollider>();
    const Bounds bounds = box ? Bounds::around(box->center(), box->size()) : meshBoundsOf(*object());
    // With nothing to fit, the default center and size stay in place.
    if (bounds.isEmpty()) return;
    center = bounds.center();
    size = bounds.size();
}

void NavObstacle::onEnable() {
    NavWorld::instance().add(*this);
}

void NavObstacle::onDisable() {
    NavWorld::instance().remove(*this);
}

void NavObstacle::describe(Fields<NavObstacle>& fields) {
    fields.add("form", &NavObstacle::form)
        .add("center", &NavObstacle::center)
        .add("size", &NavObstacle::size)
        .add("radius", &NavObstacle::radius)
        .add("height", &NavObstacle::height)
        .add("carving", &NavObstacle::carving);
}

}  // namespace skerry::engine
