#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/object.h"

namespace skerry::engine {

/// What `pick` answers for the nearest object that it answers for at all. Nearest are `from` and its descendants, then
/// its parent and the parent's other descendants, and so on up to the whole scene. Only objects that `path` names are
/// offered, unless it is empty.
Referent* findNearest(Object& from, std::string_view path, const std::function<Referent*(Object&)>& pick);

}  // namespace skerry::engine
