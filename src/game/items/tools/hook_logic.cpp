/*
 * Flies a thrown hook towards a point, harvests a tree or rock that it strikes, and gathers loose
 * pickups once it has stopped. startHookThrow sets the path and switches the collider off;
 * onUpdate then moves the hook until water, a hit or arrival calls stop, which switches the
 * collider on so that onTriggerEnter can hook things. Gathered pickups are listed in pickedUp,
 * while harvested ones are only children of the hook, and onHookPulledOut hands over the two
 * groups differently.
 */
#include "game/items/tools/hook_logic.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/lines.h"
#include "game/characters/character.h"
#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/items/tools/harvestable_object_counter.h"
#include "game/layers.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/system_ui_notification.h"
#include "game/world/system_water.h"

namespace skerry::game {
namespace {

constexpr float kSpeed = 40;
constexpr float kShortestThrow = 20;
constexpr float kLongestThrow = 100;
constexpr float kMetresPerSecondHeld = 5;
constexpr float kDropRate = 3;  ///< Metres a second for each metre flown beyond the throw.
constexpr float kRadius = 0.02f;
constexpr float kLookAhead = 0.1f;

struct Yield {
    ItemType type;
    std::string_view word;
};

struct Source {
    std::string_view tag;
    std::string_view word;
    Yield usual;
    Yield other;
};

constexpr Source kTree{"Tree", "tree", {ItemType::Plank, "wood"}, {ItemType::Leaves, "leaves"}};
constexpr Source kRock{"Rock", "rock", {ItemType::Scrap, "metal"}, {ItemType::Stone, "rock"}};

// True about half the time. doHookHarvest tosses twice, so roughly half the hits yield nothing, a
// quarter the usual item and a quarter the other one.
bool winsToss() {
    return Random::range(0, 100) <= 50;
}

}  // namespace

void HookLogic::describe(Fields<HookLogic>& fields) {
    fields.keep(&HookLogic::tgQ).custom("tgQ", [](HookLogic& hook, const Node& angles) {
        hook.tgQ = euler(angles.as<Vec3>());
    });
}

void HookLogic::onStart() {
    lr = get<LineRenderer>();
    if (lr) lr->points.assign(2, object()->position());
    rb = object()->getOrAdd<Rigidbody>();
    ensureThatBCExists();
}

void HookLogic::onUpdate() {
    if (_hookState == HookState::FlyingToTarget) updateFlyToTarget();
    if (lr && ownerHand) lr->points = {ownerHand->position(), object()->position()};
}

void HookLogic::onTriggerEnter(Collider& other) {
    if (other.object()->layer() != Layer::Items) {
        Log::info("Hook collider with object from layer other than items {}", other.object()->name);
        return;
    }
    const Ref<ItemPickup> pickup = other.get<ItemPickup>();
    // Touches count only while the hook is stopped. A pickup with ownerNet set or a nonzero
    // caughtTime is left alone.
    if (_hookState == HookState::AtTarget && pickup && !pickup->ownerNet && pickup->caughtTime == 0) attachItem(pickup);
}

void HookLogic::startHookThrow(float newForce, Ref<Object> nb, Vec3 target) {
    melHit = Physics::linecast(object()->position(), target, Character::mask_shootableExceptCharAndHitboxes);
    finalTarget = melHit ? melHit->point : target;
    traveled = 0;
    ownerHand = nb;
    // Holding for 4 seconds gives 4 * 5 + 20 = 40 metres of straight flight; from 16 seconds on
    // the cap of 100 holds.
    distBeforeFall = std::min(newForce * kMetresPerSecondHeld + kShortestThrow, kLongestThrow);
    setHookState(HookState::FlyingToTarget);
    hookFlyTime = 0;
    ensureThatBCExists();
    bc->setEnabled(false);
}

void HookLogic::onHookPulledOut() {
    ensureThatBCExists();
    bc->setEnabled(false);
    // The list is emptied before the loop, so an onItemRemoved call made during it cannot erase
    // from the vector being walked.
    for (const Ref<ItemPickup>& pickup : std::exchange(pickedUp, {})) {
        if (!pickup) continue;
        pickup->OnLocalPlayerInteraction();
        pickup->object()->destroy();
    }
    // What is left was harvested, and stays on the hook until there is room for it.
    for (const Ref<Object>& child : object()->children()) {
        const Ref<ItemPickup> harvested = child->get<ItemPickup>();
        if (harvested && child->isActiveSelf()) harvested->OnLocalPlayerInteraction();
    }
    setHookState(HookState::InHand);
}

void HookLogic::setHookState(HookState ns) {
    _hookState = ns;
    System_HUD::setGrappleButtonVisible(ns == HookState::AtTarget);
}

void HookLogic::attachItem(Ref<ItemPickup> it) {
    if (it->attachedToHook) {
        Log::info("HookLogic: Item already attached");
        return;
    }
    // Mark, parent and list entry are set together; the mark keeps a second touch from listing the
    // pickup twice.
    it->attachedToHook = this;
    it->object()->setParent(object());
    pickedUp.push_back(it);
}

void HookLogic::onItemRemoved(Ref<ItemPickup> it) {
    std::erase(pickedUp, it.get());
}

void HookLogic::ensureThatBCExists() {
    if (!bc) bc = object()->getOrAdd<BoxCollider>();
}

void HookLogic::updateFlyToTarget() {
    const Vec3 here = object()->position();
    if (System_Water::getWaterLevel() > here.y) {
        stop(true);
        return;
    }
    hookFlyTime += Time::delta();

    Vec3 next = moveTowards(here, finalTarget, kSpeed * Time::delta());
    const bool arrives = distance(next, finalTarget) < 0.01f;
    // Past the straight range the sag grows with the excess: 2 metres beyond it the hook sinks at
    // 6 metres a second. Arrival was judged before this sag.
    if (traveled > distBeforeFall) next.y -= kDropRate * Time::delta() * (traveled - distBeforeFall);
    const Vec3 step = next - here;
    traveled += length(step);

    // The sweep covers the whole step, so the hook cannot skip over something thin between two
    // frames. At 40 metres a second and a frame of 0.02 seconds it is 0.8 + 0.1 = 0.9 metres long.
    const auto hit =
        Physics::sphereCast({here, step}, kRadius, length(step) + kLookAhead, Layers::mask({"Default", "Rock"}));
    if (hit) doHookHarvest(*hit->object, *hit);
    if (hit || arrives) {
        stop(false);
    } else {
        object()->setPose(next, slerp(object()->rotation(), tgQ, 0.1f));
    }
}

void HookLogic::stop(bool inWater) {
    bTargetWater = inWater;
    bAutoPullNow = false;
    // The state changes before the collider goes on, since onTriggerEnter hooks nothing in any
    // other state.
    setHookState(HookState::AtTarget);
    bc->setEnabled(true);
}

void HookLogic::doHookHarvest(Object& go, const RayHit& rh) {
    if (!HarvestableObjectCounter::checkAndNotify(&go)) return;
    // The sweep lets through just the Default and Rock layers, so whatever is not on Default is on
    // Rock. The tag then decides whether it can be harvested.
    const Source& source = go.layer() == Layer::Default ? kTree : kRock;
    if (go.tag != source.tag) return;

    // Counted before the toss, so a hit that yields nothing also brings the lock closer.
    HarvestableObjectCounter::recordHit(&go);
    if (!winsToss()) {
        System_UINotification::SafeShow(format("Your grapple hit {}, but harvested nothing!", source.word));
        return;
    }
    const Yield& yield = winsToss() ? source.usual : source.other;
    const Ref<ItemPickup> pickup = ItemManager::Singleton->instantiateItemPickup(yield.type, rh.point, 1, 0, -1);
    if (!pickup) return;
    // Ambiguous: sitting in the stopped hook's collider it would be hooked like flotsam, yet what was harvested is to
    // stay on the hook when refused; marked as on the hook, it stays a harvested one.
    pickup->attachedToHook = this;
    pickup->object()->setParent(object());
    pickup->object()->setLocalPose(kZero, Random::rotation());
    System_UINotification::SafeShow(format("You have harvested {} from {}!", yield.word, source.word));
}

}  // namespace skerry::game
