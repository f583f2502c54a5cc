/*
 * Keeps released copies in a list for each original and hands them out again, the latest first. A
 * `Pooled` component on the copy remembers its original and whether it lies in the list, which
 * lets `release` tell pooled objects from others.
 */
#include "engine/scene/pool.h"

#include <unordered_map>

namespace skerry::engine {
namespace {

/// Marks a copy that the pool made.
class Pooled : public Component {
public:
    Ref<Object> original;
    bool released = false;
};

std::vector<Ref<Pooled>>& sparesOf(const Object* original) {
    static std::unordered_map<const Object*, std::vector<Ref<Pooled>>> spares;
    return spares[original];
}

Ref<Object> takeSpare(const Object* original) {
    for (auto& spares = sparesOf(original); !spares.empty();) {
        const Ref<Pooled> spare = spares.back();
        // Taken off before the check, so unusable entries are dropped along the way.
        spares.pop_back();
        // A new original may have the address of a destroyed one.
        if (!spare || spare->original != original) continue;
        spare->released = false;
        return spare->object();
    }
    return nullptr;
}

}  // namespace

Ref<Object> Pool::spawn(const Ref<Object>& original, Vec3 position, Quat rotation, Object* parent) {
    Ref<Object> object = takeSpare(original);
    if (object) {
        // The parent comes first, since `setPose` converts the world pose into its space.
        object->setParent(parent, false);
        object->setPose(position, rotation);
        object->setLocalScale(original->localScale());
    } else {
        object = instantiate(original, position, rotation, parent);
        object->getOrAdd<Pooled>()->original = original;
    }
    object->setActive(true);
    return object;
}

void Pool::release(const Ref<Object>& object) {
    const Ref<Pooled> mark = object->get<Pooled>();
    // Once its original is gone, a copy could not be spawned again, so it is destroyed as well.
    if (!mark || !mark->original) {
        object->destroy();
    } else if (!std::exchange(mark->released, true)) {
        object->setActive(false);
        sparesOf(mark->original).push_back(mark);
    }
}

}  // namespace skerry::engine
