#pragma once

#include <functional>

#include "engine/content/node.h"

namespace skerry::engine {

class Object;

/// The key `place:`. Calls `build` for each spot that the line describes, and stands the result there.
void placeCopies(const Node& line, Object* parent, const std::function<Object&()>& build);

/// The key `props:`. Each of its lines places a template or a model under `parent`.
void placeProps(Object& parent, const Node& lines);

}  // namespace skerry::engine
