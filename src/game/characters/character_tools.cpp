/*
 * Handles the tools a character uses through the attack button: torch, fishing rod and throwing
 * hook, plus the grapple that pulls the character to the hook. A throw sets the weapon state first
 * and acts after a short wind-up, when the tool in hand is looked up again. A hook leaves the hand
 * in startHookThrow and, once its state is AtTarget, either is reeled in or draws the character
 * towards it. Both ways end in setupHookBackInHand.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_audio.h"
#include "game/items/tools/fishing_rod.h"
#include "game/items/tools/hook_logic.h"
#include "game/items/tools/torch.h"
#include "game/layers.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_poses.h"

namespace skerry::game {
namespace {

// In metres and seconds.
constexpr float kWindUpTime = 0.2f;
// How far the aiming ray looks for something to hit.
constexpr float kHookAimRange = 25;
// Where along the ray the hook is aimed if nothing was hit.
constexpr float kHookAimOnMiss = 100;
constexpr float kHookCaughtWithin = 0.5f;
constexpr float kHookReelSpeedInWater = 9;
constexpr float kHookReelSpeed = 22;
// Past this rope length, each further metre adds 1 m/s to the reeling speed.
constexpr float kHookReelsFasterBeyond = 10;
constexpr float kGrappleSpeed = 60;
constexpr float kGrappleArrivesWithin = 0.1f;
constexpr float kGrappleBlockedWithin = 0.5f;

/// A thrown hook leads with its left side.
Quat hookRotationAlong(Vec3 direction) {
    return lookRotation(direction) * euler(0, 90, 0);
}

// Only from these states may a throw begin, empty hands included.
bool isAtRest(CharWeaponState state) {
    return state == CharWeaponState::NoWeapon || state == CharWeaponState::Idle;
}

}  // namespace

// Does nothing when the hands are empty or hold something other than a torch.
void Character::toggleTorch() {
    if (const Ref<Torch> torch = curWeapon ? curWeapon->get<Torch>() : nullptr) torch->toggleTorch();
}

void Character::useFishingRod() {
    // Needs a weapon in hand; updateCharacterWeapon calls this only with a rod equipped.
    if (isUsingTPPView()) poseFishingRod(*curWeapon, wpState == CharWeaponState::FishingThrow);
    if (!myPC || !isAttackHeld() || !isAtRest(wpState)) return;
    // Leaving the rest state at once keeps a held button from scheduling another throw in the next
    // frame.
    setWeaponState(CharWeaponState::FishingThrow);
    callAfter(kWindUpTime, &Character::startFishingThrow);
}

void Character::startFishingThrow() {
    // The rod may have been put away during the wind-up, so it is checked again.
    const Ref<FishingRod> rod = hasFishingRodEquipped() ? curWeapon->get<FishingRod>() : nullptr;
    if (!rod) return;
    chrAudio->OnRopeSound();
    // The same action serves both ways: a floater that is out is pulled in, otherwise it is
    // thrown.
    if (rod->isFloaterThrown()) {
        rod->doPull();
    } else {
        rod->doThrow(object()->forward());
    }
}

void Character::onFishingThrowFinished() {
    // A finish that comes after the state has changed is ignored, so it cannot end some other
    // action.
    if (wpState == CharWeaponState::FishingThrow) endSwing();
}

Ref<HookLogic> Character::heldHook() const {
    return hasHookEquipped() ? curWeapon->get<HookLogic>() : nullptr;
}

bool Character::isHookActionDue() const {
    const Ref<HookLogic> hook = heldHook();
    // The counter is noted at each throw and each return of the hook. While it is unchanged there
    // is nothing new to do, except for a hook at its target, which may need reeling.
    return hook &&
           (lastHookActionAttackChangeCounter != attackChangeCounter || hook->_hookState == HookState::AtTarget);
}

void Character::useHook(bool released) {
    const Ref<HookLogic> hook = heldHook();
    if (!hook) return;
    if (wpState == CharWeaponState::HookThrow) {
        // On land the first pull sets bAutoPullNow, so the hook comes in even if the button is let
        // go; in water the button must stay held.
        if (hook->bAutoPullNow || isAttackHeld()) tryToPullBackCurrentHook();
    } else if (isAtRest(wpState) && released && !bHookThrowLocked) {
        // The time the button was held becomes the force. It is stored now because a new press
        // during the wind-up would reset attackDownTime.
        lastHookThrowForce = attackDownTime;
        lastHookActionAttackChangeCounter = attackChangeCounter;
        setWeaponState(CharWeaponState::HookThrow);
        callAfter(kWindUpTime, &Character::startHookThrow);
    }
}

void Character::startHookThrow() {
    const Ref<Camera> camera = Camera::main();
    const Ref<HookLogic> hook = heldHook();
    if (!camera || !hook || wpState != CharWeaponState::HookThrow) return;
    const Ray aim = camera->viewportRay();
    const auto hit = Physics::raycast(aim, kHookAimRange, mask_shootable);

    // Off the hand, the hook no longer follows it. pullTowardsHook also relies on a thrown hook
    // having no parent.
    hook->object()->setParent(nullptr);
    hook->object()->setRotation(hookRotationAlong(aim.direction));
    hook->startHookThrow(lastHookThrowForce, lastHandBone, hit ? hit->point : aim.at(kHookAimOnMiss));
}

void Character::tryToPullBackCurrentHook() {
    const Ref<HookLogic> hook = heldHook();
    // While the character is being pulled to the hook, the hook must stay where it is.
    if (bGrappleAction || !hook || hook->_hookState != HookState::AtTarget) return;
    if (!hook->bTargetWater) hook->bAutoPullNow = true;

    Object& thrown = *hook->object();
    const Vec3 rope = thrown.position() - (hook->ownerHand ? hook->ownerHand.get() : object())->position();
    // A hook in the water is dragged along the surface.
    const Vec3 way = hook->bTargetWater ? flat(rope) : rope;
    // Turns a tenth of the way on each call, so the hook swings round gradually.
    thrown.setRotation(slerp(thrown.rotation(), hookRotationAlong(way), 0.1f));
    if (length(way) < kHookCaughtWithin) return setupHookBackInHand(hook);

    // A 15 m rope gives 22 + 5 = 27 m/s on land and 9 + 5 = 14 m/s in water.
    const float speed = (hook->bTargetWater ? kHookReelSpeedInWater : kHookReelSpeed) +
                        std::max(length(rope) - kHookReelsFasterBeyond, 0.f);
    // The clamp keeps the step no longer than the way left, so the hook does not overshoot the
    // hand.
    thrown.moveBy(-clampLength(way, speed * Time::delta()));
}

void Character::setupHookBackInHand(Ref<HookLogic> hl) {
    setWeaponState(CharWeaponState::Idle);
    attachWeapon(curWeapon);
    // The button may still be held from reeling. The lock keeps its release from throwing the hook
    // again; the next press lifts it in updateCharacterWeapon.
    bHookThrowLocked = true;
    lastHookActionAttackChangeCounter = attackChangeCounter;
    hl->onHookPulledOut();
}

// Only records the wish. pullTowardsHook carries it out, or drops it if the hook is not at its
// target.
void Character::requestGrappleUse() {
    if (hasHookEquipped()) bGrappleAction = true;
}

// Returns true when it has moved the character in this call, and false when there is no grapple or
// it has just ended.
bool Character::pullTowardsHook() {
    if (!bGrappleAction) return false;
    const Ref<HookLogic> hook = heldHook();
    if (hook && hook->_hookState == HookState::AtTarget && !hook->object()->parent()) {
        const Vec3 from = object()->position();
        const Vec3 to = hook->object()->position();
        const auto obstacle = Physics::linecast(from, to, layerBit(Layer::Default));
        // Goes on until the hook is within 0.1 m or something on the default layer is within 0.5
        // m.
        if (distance(from, to) > kGrappleArrivesWithin && (!obstacle || obstacle->distance > kGrappleBlockedWithin)) {
            // Obvious fault: a step may be longer than the way left to the obstacle, and would carry the character
            // through it.
            const float room = obstacle ? obstacle->distance - kGrappleBlockedWithin / 2 : kInfinity;
            // With an obstacle 2 m off, room is 1.75 m: a 0.02 s frame moves 1.2 m, while a 0.05 s
            // frame would move 3 m and is cut to 1.75 m. The obstacle is then 0.25 m away, which
            // ends the pull on the next call.
            object()->setPosition(moveTowards(from, to, std::min(kGrappleSpeed * Time::delta(), room)));
            recalcEyes();
            return true;
        }
        setupHookBackInHand(hook);
    }
    bGrappleAction = false;
    return false;
}

}  // namespace skerry::game
