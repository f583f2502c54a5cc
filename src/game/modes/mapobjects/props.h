#pragma once

#include "game/modes/mapobjects/sliding_gate.h"
#include "game/prelude.h"

namespace skerry::engine {
class BoxCollider;
class NavLink;
}  // namespace skerry::engine

namespace skerry::game {

class Character;

/// A door that rises for good once the camera comes near.
class SmartDistanceSensingDoor : public Component, public SlidingGate {
public:
    float distanceToAutoOpen = 20;  ///< Metres, measured level.

    void onStart() override;
    void onUpdate() override;
    static void describe(Fields<SmartDistanceSensingDoor>& fields);
};

/// Shuttles between two points.
class PlatformSimpleUpDown : public Component {
public:
    Vec3 d;               ///< Metres a second; reversed at each turn.
    float moveTime = 10;  ///< Seconds between turns.
    float moveSpeed = 1;  ///< A factor of `d`.

    void onPhysicsStep() override;
    static void describe(Fields<PlatformSimpleUpDown>& fields);

private:
    float curTime = 0;
};

/// Goes up when a rocket hits it.
class BarrelExplosive : public Component {
public:
    void explodeBarrel(Character* atker);
};

/// Hides its sign in all editions but one.
class WaySignScript : public Component {
public:
    void onStart() override;
};

/// Makes sure that the player can kick it.
class Football : public Component {
public:
    void onCreate() override;
    void onStart() override;
};

/// Notes one end of a navigation link for map authors; nothing reads it.
class PlayerNavLink : public Component {
public:
    Ref<PlayerNavLink> end;
    Ref<NavLink> link;
    Ref<BoxCollider> col;
    bool reverseDir = false;

    static void describe(Fields<PlayerNavLink>& fields);
};

}  // namespace skerry::game
