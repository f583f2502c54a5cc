/*
 * Searches outward from an object: its own subtree, then that of its parent without the branch
 * just done, up to the scene's roots. `pickNamed` wraps the caller's `pick` with the path test,
 * and the first answer that is not null ends the search.
 */
#include "engine/scene/nearest.h"

#include "engine/scene/scene.h"

namespace skerry::engine {
namespace {

using Pick = std::function<Referent*(Object&)>;

Referent* searchBelow(std::span<const std::unique_ptr<Object>> objects, const Object* searched, const Pick& pick) {
    // Siblings come before anybody's descendants.
    for (const auto& object : objects) {
        if (Referent* found = object.get() == searched ? nullptr : pick(*object)) return found;
    }
    for (const auto& object : objects) {
        if (object.get() == searched) continue;
        // The branch to skip is a direct child of the scope, so deeper levels have none.
        if (Referent* found = searchBelow(object->childList(), nullptr, pick)) return found;
    }
    return nullptr;
}

}  // namespace

Referent* findNearest(Object& from, std::string_view path, const Pick& pick) {
    const auto slash = path.find('/');
    const Pick pickNamed = [&](Object& object) -> Referent* {
        // For "Arm/Hand" the object must be called "Arm", and `pick` is offered the "Hand" below
        // it.
        if (!path.empty() && object.name != path.substr(0, slash)) return nullptr;
        Object* named = slash == std::string_view::npos ? &object : object.findChild(path.substr(slash + 1)).get();
        return named ? pick(*named) : nullptr;
    };
    const Object* searched = nullptr;
    for (Object* scope = &from; scope; searched = scope, scope = scope->parent()) {
        if (Referent* found = pickNamed(*scope)) return found;
        if (Referent* found = searchBelow(scope->childList(), searched, pickNamed)) return found;
    }
    // `searched` is now the root above `from`, so the scene's other roots remain.
    return searchBelow(from.scene().roots(), searched, pickNamed);
}

}  // namespace skerry::engine
