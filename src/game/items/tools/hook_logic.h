#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "game/prelude.h"

namespace skerry::engine {
class BoxCollider;
class Collider;
class LineRenderer;
class Rigidbody;
}  // namespace skerry::engine

namespace skerry::game {

class ItemPickup;
class NetPlayer;

SKERRY_ENUM(HookState, InHand = 0, FlyingToTarget = 1, AtTarget = 2, ReturningToHand = 3,
            WaitForReleaseBeforeReturningToHand = 4, FishingRod_FlyingToTarget = 5);

/// The thrown part of the grappling hook. It flies by itself and gathers what it touches once it has stopped; pulling
/// it back is up to the character.
class HookLogic : public Component {
public:
    HookState _hookState = HookState::InHand;  ///< Change it with `setHookState`.
    HookState hookState() const { return _hookState; }
    bool bTargetWater = false;  ///< It stopped because it fell into the water.
    bool bAutoPullNow = false;  ///< The character pulls it back without being asked.
    std::vector<Ref<ItemPickup>> pickedUp;
    Ref<NetPlayer> ownerPlayer;       ///< The remote player whose hook this is; none for a local one.
    Ref<Object> ownerHand;            ///< Where the rope starts.
    float hookFlyTime = 0;            ///< Seconds since the throw, while it flies.
    Vec3 hookDownForce{0, -0.2f, 0};  ///< Kept for the template; nothing uses it.
    Quat tgQ{1, 0, 0, 0};             ///< The orientation that it turns to in flight.
    Vec3 shootDir{};                  ///< Kept for the template; nothing uses it.

    static void describe(Fields<HookLogic>& fields);
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;

    /// `newForce` is how long the button was held, in seconds; `nb` is the throwing hand.
    void startHookThrow(float newForce, Ref<Object> nb, Vec3 target);
    /// It is back in the hand: gives the player everything on it.
    void onHookPulledOut();
    void setHookState(HookState ns);
    void attachItem(Ref<ItemPickup> it);
    void onItemRemoved(Ref<ItemPickup> it);
    void onSharkHit(Collider&) {}

private:
    void ensureThatBCExists();
    void updateFlyToTarget();
    void stop(bool inWater);
    void doHookHarvest(Object& go, const RayHit& rh);

    Ref<BoxCollider> bc;  ///< On only while it has stopped.
    Ref<Rigidbody> rb;
    Ref<LineRenderer> lr;
    float distBeforeFall = 0;      ///< How far it flies straight, in metres.
    std::optional<RayHit> melHit;  ///< What stood between the hook and the aimed point at the throw.
    Vec3 finalTarget{};
    float traveled = 0;
};

}  // namespace skerry::game
