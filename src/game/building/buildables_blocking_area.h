#pragma once

#include <vector>

#include "game/prelude.h"

namespace skerry::engine {
class BoxCollider;
}

namespace skerry::game {

SKERRY_ENUM(BuildingBlockedHintType, Default = 0, Spawn = 1);

/// Forbids building inside its object's box collider, which it switches off.
class BuildablesBlockingArea : public Component {
public:
    static inline std::vector<Ref<BuildablesBlockingArea>> allBlockers;

    BuildingBlockedHintType hintType = BuildingBlockedHintType::Default;  ///< Chooses the refusal's message.

    static void describe(Fields<BuildablesBlockingArea>& fields);
    void onCreate() override;
    void onDestroy() override;

    static Ref<BuildablesBlockingArea> findAreaForPoint(Vec3 p);
    bool hasPoint(Vec3 p) const { return PointInOABB(p, bc); }
    /// A point on a face is outside.
    static bool PointInOABB(Vec3 point, Ref<BoxCollider> box);

private:
    Ref<BoxCollider> bc;
};

}  // namespace skerry::game
