/*
 * Raises the floor of the navigation bounds to the water level outside the maze game, and picks a
 * link's animation by the end nearer to the character.
 */
#include "game/modes/ai/nav_mesh_surface.h"

#include "game/modes/round/game_mode_base.h"
#include "game/world/system_water.h"

namespace skerry::game {

Bounds NavMeshSurface::correctBounds(const Bounds& b) const {
    if (GameMode_Base::isMode(AIGameMode::MazeGame)) return b;
    // With a floor at -5 and water at 2 the bounds start at 2; a floor at 4 stays.
    return {withY(b.min, std::max(b.min.y, System_Water::getWaterLevel())), b.max};
}

const std::string& NavMeshLink_Qarn::GetAnimName(Vec3 charPos) const {
    return IsTargetNearStart(charPos) ? animation_FromStart : animation_FromEnd;
}

bool NavMeshLink_Qarn::IsTargetNearStart(Vec3 pos) const {
    const Vec3 offset = pos - object()->position();
    return distanceSquared(offset, startPoint) < distanceSquared(offset, endPoint);
}

void NavMeshLink_Qarn::describe(Fields<NavMeshLink_Qarn>& fields) {
    fields.inherit<NavLink>()
        .add("animation_FromStart", &NavMeshLink_Qarn::animation_FromStart)
        .add("animation_FromEnd", &NavMeshLink_Qarn::animation_FromEnd);
}

}  // namespace skerry::game
