#pragma once

#include "engine/physics/colliders.h"
#include "game/prelude.h"

namespace skerry::game {

/// After a delay, hurts everybody inside the object's box collider once a second.
class DelayedDamageZone : public Component {
public:
    float timeUntilCanDamage = 30;  ///< Seconds.

    static bool PointInOABB(Vec3 p, const BoxCollider& box);

    void onStart() override;
    void onUpdate() override;
    static void describe(Fields<DelayedDamageZone>& fields);

private:
    Ref<BoxCollider> bc;
};

/// Characters die below the height of this object.
class KillBelowThisPlaneY : public Component {
public:
    static inline Ref<KillBelowThisPlaneY> Singleton;

    void onCreate() override;
    void onStart() override;
};

}  // namespace skerry::game
