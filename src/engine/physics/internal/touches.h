#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace skerry::engine {

/// Calls back every component of the object, disabled ones too, whatever each of them does to the scene.
void tellComponents(Object& object, const std::function<void(Component&)>& tell);

/// Finds which colliders have come into touch or parted since the last step, and tells their components. Only pairs in
/// which one has moved, and to which someone listens, are tested.
void reportTouches();

}  // namespace skerry::engine
