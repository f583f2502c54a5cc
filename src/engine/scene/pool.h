#pragma once

#include "engine/scene/object.h"

namespace skerry::engine {

/// Reuses copies of templates. A pooled object is deactivated, keeps whatever was added to it, and goes with its scene.
class Pool {
public:
    /// An active copy of `original`: a released one if there is any, else a new one.
    static Ref<Object> spawn(const Ref<Object>& original, Vec3 position, Quat rotation, Object* parent = nullptr);
    /// Keeps the object for a later `spawn`; destroys one that did not come from the pool.
    static void release(const Ref<Object>& object);
};

}  // namespace skerry::engine
