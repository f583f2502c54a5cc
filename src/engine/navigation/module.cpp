/*
 * Registers the four navigation components and adds one callback in the agents' phase that moves
 * every walker by the frame's time.
 */
#include "engine/modules.h"
#include "engine/navigation/internal/walker.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace skerry::engine {

void installNavigation() {
    registerComponents<NavSurface, NavLink, NavObstacle, NavAgent>();
    Frame::add(Phase::Agents, [] { Walker::advanceAll(Time::delta()); });
}

}  // namespace skerry::engine
