#pragma once

#include <string>

#include "engine/navigation/nav_surface.h"
#include "game/prelude.h"

namespace skerry::game {

/// Ground for bots, from the colliders below its object. It ends at the water's edge, so that none walks the sea floor.
class NavMeshSurface : public NavSurface {
public:
    void BuildNavMesh() { build(); }
    /// Like the first build it is done when it returns, and agents keep walking on the tiles that have not changed.
    void MY_UpdateNavMesh() { build(); }

    Bounds correctBounds(const Bounds& b) const override;
};

/// A link that names an animation for each way across.
class NavMeshLink_Qarn : public NavLink {
public:
    std::string animation_FromStart;
    std::string animation_FromEnd;

    const std::string& GetAnimName(Vec3 charPos) const;
    bool IsTargetNearStart(Vec3 pos) const;

    static void describe(Fields<NavMeshLink_Qarn>& fields);
};

}  // namespace skerry::game
