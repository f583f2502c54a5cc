#pragma once

#include "game/core/system.h"
#include "game/prelude.h"

namespace skerry::game {

class AI_RandomTarget;

/// The safe zone: an upright cylinder about the object, outside which characters are hurt. All in metres.
class GameZone : public Component {
public:
    float radius = 1000;
    float zoneHeight = 2000;  ///< Of the drawn wall only.
    float safeCampSpotRadius = 90;

    void SetPos(Vec3 v);
    void SetRadius(float f);
    /// Measured level.
    float distanceFromCenter(Vec3 p) const { return length(flat(p - object()->position())); }

    void onCreate() override;
    static void describe(Fields<GameZone>& fields);
};

class System_GameZone : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_GameZone> singleton;
    static inline Ref<GameZone> gameZone;  ///< Empty on a map without a zone.

    void Load() override;

    /// False everywhere when there is no zone.
    static bool isWithinGameZone(Vec3 p);
    /// Where the zone hurts: never without a zone.
    static bool isOutsideGameZone(Vec3 p);
    /// A random target inside the zone; failing that, a point within `radiusScale` of its radius.
    static Vec3 getRandomPointWithinZone(float radiusScale);
    static Ref<AI_RandomTarget> getRandomTargetWithinZone(float radiusScale = 1);
};

/// Placed in a map that has no safe zone.
class DeleteGameZone : public Component {
public:
    void deleteGameZone();
    void onStart() override;
};

class ZoneRemovalMarker : public Component {};

}  // namespace skerry::game
