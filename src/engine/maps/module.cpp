/*
 * Registers the handlers that turn the ground, props and place keys of content into terrain and
 * placed objects.
 */
#include "engine/content/objects.h"
#include "engine/maps/ground.h"
#include "engine/maps/placement.h"
#include "engine/modules.h"

namespace skerry::engine {

void installMaps() {
    registerObjectKey("ground", [](Object& object, const Node& lines) { object.add<Ground>()->build(lines); });
    registerObjectKey("props", placeProps);
    registerPlacementKey("place", placeCopies);
}

}  // namespace skerry::engine
