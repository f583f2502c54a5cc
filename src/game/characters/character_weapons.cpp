/*
 * Controls what a character holds and how it attacks. curWeapon is the weapon in hand, nextWeapon
 * the one waiting, and wpState the action under way. A switch runs from setNextWeapon through
 * Lower and onWeaponPutawayFinished to Raise, and ends in onWeaponRaiseFinished with Idle; empty
 * hands skip the lowering. Delayed calls hide, show and refill at moments within the animations.
 * updateCharacterWeapon, run per frame, turns the attack button into a throw, swing, shot or torch
 * toggle, and most actions start only from a resting state.
 */
#include <algorithm>
#include <utility>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/building/build_system.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_audio.h"
#include "game/characters/character_input.h"
#include "game/core/core.h"
#include "game/items/system_inventory.h"
#include "game/player/player_character.h"
#include "game/player/system_characters.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_poses.h"
#include "game/ui/hud/system_hud.h"

namespace skerry::game {
namespace {

// Moments within the animations, in seconds at their natural speed.
constexpr float kWeaponHiddenAt = 1.5f;
// Like the hiding and refilling moments, this is divided by the animation speed when the call is
// scheduled.
constexpr float kWeaponShownAt = 0.8f;
constexpr float kClipFilledAt = 1;
constexpr float kGrenadeReleasedAt = 0.5f;

constexpr float kAxeHighlightRange = 25;

/// Tools are always swung with the hand that holds them; fists take turns.
bool isSwungOverhand(ItemType tool) {
    using enum ItemType;
    // useMeleeWeapon gives these tools the mirrored swing every time.
    return tool == Axe || tool == Crowbar || tool == Hammer || tool == WP_Wrench || tool == Spear;
}

// Takes the reference itself, so the caller's variable is null afterwards and cannot go on naming
// a destroyed weapon. An empty one is accepted.
void discard(Ref<Weapon>& weapon) {
    if (weapon) {
        weapon->object()->setActive(false);
        weapon->object()->destroy();
    }
    weapon = nullptr;
}

Ref<Object> objectUnderCrosshair(const Camera& camera) {
    const auto hit = Physics::raycast(camera.viewportRay(), kAxeHighlightRange, Character::mask_shootable);
    return hit ? hit->object : nullptr;
}

}  // namespace

// Changes the state and tells the player component. Code that writes wpState directly must call
// announceWeaponState itself if the player should hear of it.
void Character::setWeaponState(CharWeaponState state) {
    wpState = state;
    announceWeaponState();
}

void Character::announceWeaponState() {
    if (myPC) myPC->onActiveWeaponStateChange();
}

// Asks for a switch to w, or to empty hands if w is null. What happens depends on how far an
// earlier switch has come.
void Character::setNextWeapon(Ref<Weapon> w) {
    // Obvious fault: a refused weapon is a new object nobody else holds; a gunner's driver offers one every frame.
    if (curProp || usingTurret) return discard(w);
    if (!w && !curWeapon) return;

    // Already raising with empty hands: the new weapon goes into the hand, and the raise under way
    // carries on for it.
    if (!curWeapon && wpState == CharWeaponState::Raise) {
        attachWeapon(w);
    } else if (!curWeapon) {
        // Here w cannot be null, because the case of neither weapon existing has returned above.
        raise(w);
        if (chrAudio) chrAudio->OnHideWeapon(bLocalPlayer, w->itemType);
    } else if (wpState != CharWeaponState::Lower) {
        // The waiting weapon is raised only after this one is down. If the lowering is already
        // running, only nextWeapon is replaced, so the latest request wins.
        wpState = CharWeaponState::Lower;
        // At double speed the weapon is hidden after 1.5 / 2 = 0.75 s.
        callAfter(kWeaponHiddenAt / getWeaponChangeSpeed(), &Character::hideCurWeapon);
        if (chrAudio) chrAudio->OnHideWeapon(bLocalPlayer, curWeapon->itemType);
        if (myPC) System_HUD::setGrappleButtonVisible(false);
    }
    announceWeaponState();
    nextWeapon = w;
}

void Character::raise(Ref<Weapon> w) {
    wpState = CharWeaponState::Raise;
    attachWeapon(w);
    // showNextWeapon reads nextWeapon when it fires, not now, so it shows whichever weapon is
    // waiting by then.
    callAfter(kWeaponShownAt / getWeaponChangeSpeed(), &Character::showNextWeapon);
    BuildSystem::refreshBuildingHUD();
}

// Also used when a grenade leaves the hand.
void Character::hideCurWeapon() {
    if (curWeapon && !usingTurret) curWeapon->object()->setActive(false);
}

void Character::showNextWeapon() {
    if (nextWeapon && !usingTurret) nextWeapon->object()->setActive(true);
}

void Character::onWeaponPutawayFinished() {
    if (usingTurret || !curWeapon) return;
    // A hide still pending would act on whatever curWeapon is by then, and could hide the newly
    // raised weapon.
    cancelCalls(&Character::hideCurWeapon);
    discard(curWeapon);
    if (nextWeapon) {
        Core::DebugLog("onWeaponPutawayFinished: weapon pat away, so raisinh new one");
        // nextWeapon stays set during the raise; onWeaponRaiseFinished needs it to know what to
        // put in hand.
        raise(nextWeapon);
    } else {
        Core::DebugLog("onWeaponPutawayFinished: weapon pat away, so now player is unarmed");
        wpState = CharWeaponState::NoWeapon;
    }
    announceWeaponState();
    refreshMuzzleRef();
}

void Character::onWeaponRaiseFinished() {
    // A raise that was cancelled or overtaken has another state or no waiting weapon, and then
    // nothing is taken over.
    if (usingTurret || wpState != CharWeaponState::Raise || !nextWeapon) return;
    cancelCalls(&Character::showNextWeapon);
    // Emptying nextWeapon is part of ending the switch: isSwitchingWeapon stays true as long as
    // one is waiting.
    curWeapon = std::exchange(nextWeapon, nullptr);
    curWeapon->object()->setActive(true);
    setWeaponState(CharWeaponState::Idle);
    refreshMuzzleRef();
}

// Puts a weapon in hand at once, with no lowering or raising.
void Character::setWeaponNow(Ref<Weapon> p) {
    if (usingTurret) return;
    // Obvious fault: the weapon in hand, given again, would be destroyed and then held.
    if (curWeapon != p) discard(curWeapon);
    curWeapon = p;
    attachWeapon(p);
    nextWeapon = nullptr;
    setWeaponState(CharWeaponState::Idle);
    refreshMuzzleRef();
}

void Character::immediatelyRemoveNextOrCurWeapon() {
    if (usingTurret) return;
    // A waiting weapon goes first and the one in hand is kept. If that one is being lowered, the
    // state stays Lower, and onWeaponPutawayFinished then ends with empty hands.
    if (nextWeapon) {
        discard(nextWeapon);
        if (wpState == CharWeaponState::Raise) wpState = CharWeaponState::NoWeapon;
    } else {
        discard(curWeapon);
        wpState = CharWeaponState::NoWeapon;
    }
    refreshMuzzleRef();
}

void Character::removeCurrentWeapon() {
    if (usingTurret || !curWeapon) return;
    discard(curWeapon);
    wpState = CharWeaponState::NoWeapon;
    // The muzzle belongs to the weapon in hand, so it is looked up again whenever curWeapon
    // changes.
    refreshMuzzleRef();
}

// Unlike the other removals, this one also works while a turret is in use.
void Character::destroyBothWeapons() {
    discard(curWeapon);
    discard(nextWeapon);
    curWeaponMuzzle = nullptr;
    wpState = CharWeaponState::NoWeapon;
}

void Character::attachWeapon(Ref<Weapon> w) {
    if (!w) return;
    if (!ca) ca = get<CharacterAnimator>();
    // In first person the player component places the weapon, so myPC must be set whenever the
    // third-person view is off.
    if (!isUsingTPPView()) return myPC->attachWeaponFPS(w);

    if (const Ref<Object> hand = findGunHand(*object(), ca && ca->bPallidorSoldier())) {
        // Remembered for the hook, which is given this hand when it is thrown.
        lastHandBone = hand;
        w->object()->setParent(hand, false);
    }
    poseInHand(*w);
    w->object()->setActive(true);
}

void Character::startReload() {
    if (usingTurret) return;
    if (!curWeapon) return Core::DebugLog("Character::startReload: can't start reload because weapon is null");
    if (isReloading()) return Core::DebugLog("Character::startReload: alreaedy reloading");
    // Obvious fault: a reload takes the state from under a switch, which then never ends, the old weapon hidden in
    // hand.
    if (isSwitchingWeapon()) return;
    wpState = CharWeaponState::Reload;
    // Filling the clip and ending the reload are separate: this call moves the rounds, while
    // onWeaponReloadFinished only returns the state to Idle.
    callAfter(kClipFilledAt / getWeaponReloadSpeed(), &Character::ReloadFillClip);
    if (chrAudio) chrAudio->OnReload(bLocalPlayer, curWeapon->itemType, curWeapon);
}

void Character::ReloadFillClip() {
    const Ref<System_Inventory> inventory = System_Inventory::singleton;
    // By the time the call fires, the weapon may be gone or the character dead. Only the local
    // player has rounds to move here.
    if (!bLocalPlayer || !curWeapon || !isAlive() || !inventory) return;
    Core::DebugLog("Character::startReload: ReloadFillClip called");
    const SlotType slotType = System_Characters::getActiveSlotType();
    const SlotPtr clip = inventory->getInventorySlotOfSlotType(slotType);
    if (!clip) return;

    const int need = curWeapon->maxClip - clip->count;
    const int have = inventory->getItemCount(curWeapon->ammoType);
    // An over-full clip needs less than nothing, and is cut back to a full one.
    const int load = std::min(need, have);
    Core::DebugLog(format("ReloadfillClip: MaxClip is {}, cur is {}, so i need to get {} bullets", curWeapon->maxClip,
                          clip->count, need));
    Core::DebugLog(format("Player has {} rounds, so I will load {}", have, load));
    // The clip is changed only after the rounds have been taken, so a failure leaves it as it was.
    if (!inventory->takeFunds(curWeapon->ammoType, load)) {
        return Core::DebugLog("startReload: somehow takeFunds failed?!");
    }
    clip->count += load;
    System_Characters::Trigger_OnLocalPlayerChangedActiveWeapon(slotType);
    inventory->onInventoryModified();
}

void Character::onWeaponReloadFinished() {
    if (isReloading()) wpState = CharWeaponState::Idle;
}

void Character::updateCharacterWeapon() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const bool held = isAttackHeld();
    // Press and release are found by comparing with the previous frame, so this must run once per
    // frame; a second call in the same frame would see neither.
    const bool pressed = held && !wpn_prevBAttack;
    const bool released = !held && wpn_prevBAttack;
    wpn_prevBAttack = held;
    if (pressed) {
        attackDownTime = 0;
        bHookThrowLocked = false;
    }
    // Not reset on release, so useHook can still read the full length of the hold in that frame.
    if (held) attackDownTime += Time::delta();

    if (isWieldingTorch()) {
        updateAxeHightlight(nullptr);
        if (pressed) toggleTorch();
        // A torch never attacks, so the fire timer and all attack branches are skipped.
        return;
    }
    updateFireTimer();
    // The order matters: rod and hook are tried before the general cases, and empty hands are
    // caught before useRangedWeapon, which reads curWeapon unchecked.
    if (hasFishingRodEquipped()) {
        useFishingRod();
    } else if (hasHookEquipped() && myPC && isHookActionDue()) {
        useHook(released);
    } else if (!curWeapon || hasMeleeWeapon()) {
        useMeleeWeapon(pressed);
    } else {
        useRangedWeapon();
    }
    if (myPC) updateAxeHightlight(hasWeapon(ItemType::Axe) ? objectUnderCrosshair(*camera) : nullptr);
}

void Character::updateFireTimer() {
    if (timeUntilNextAttack >= 0) {
        timeUntilNextAttack -= Time::delta();
    } else if (curWeapon && curWeapon->ammoType == ItemType::Ammo_Flamer && (!isAttackHeld() || isReloading())) {
        curWeapon->hideFlamerEmitter();
    }
}

void Character::useMeleeWeapon(bool pressed) {
    const bool fists = wpState == CharWeaponState::NoWeapon;
    const bool tool = wpState == CharWeaponState::Idle && hasMeleeWeapon();
    // During a swing the state is neither NoWeapon nor Idle, so a held button starts the next
    // swing only after the current one has ended.
    if (!isAttackHeld() || !(fists || tool)) return;
    // Held fists strike at the start of each swing; with a tool this call is made only in the
    // frame of the press.
    if (fists || pressed) invokeDoMeleeDamageAndPlaySound();
    // With fists an odd counter gives the mirrored punch and an even one the plain punch, so 4 is
    // plain and 5 is mirrored.
    const bool mirrored = attackChangeCounter % 2 == 1 || isSwungOverhand(getCurWeaponItemType());
    setWeaponState(mirrored ? CharWeaponState::MeleeMirrored : CharWeaponState::Melee);
}

void Character::useRangedWeapon() {
    if (!isAttackHeld() || isSprinting() || timeUntilNextAttack > 0 || wpState != CharWeaponState::Idle) return;
    if (curWeapon->weaponClass != WeaponClass::Grenade) return doFiring();
    // The new state blocks another throw until onThrowAnimDone clears it.
    setWeaponState(CharWeaponState::ThrowGrenade);
    callAfter(kGrenadeReleasedAt, &Character::detachAndThrowGrenade);
}

// Only hides the grenade in the hand; the weapon object lives on until onThrowAnimDone removes it.
void Character::detachAndThrowGrenade() {
    Core::DebugLog("Detaching grenade from hand!");
    hideCurWeapon();
}

void Character::onThrowAnimDone() {
    if (usingTurret || wpState != CharWeaponState::ThrowGrenade) return;
    removeCurrentWeapon();
    // The state is already NoWeapon after the removal, which does not announce it; this call does.
    setWeaponState(CharWeaponState::NoWeapon);
}

float Character::getWeaponChangeSpeed() {
    if (!ca) ca = get<CharacterAnimator>();
    // Callers divide by this value, so without an animator it is 1 and the delays keep their
    // natural length.
    return ca ? ca->getWeaponChangeSpeed() : 1;
}

float Character::getWeaponReloadSpeed() {
    if (!ca) ca = get<CharacterAnimator>();
    return ca ? ca->getWeaponReloadSpeed() : 1;
}

// Covers the whole switch, including the time when a weapon is waiting but the state is something
// else.
bool Character::isSwitchingWeapon() const {
    return nextWeapon || wpState == CharWeaponState::Raise || wpState == CharWeaponState::Lower;
}

int Character::getCurWeaponID() const {
    return curWeapon ? curWeapon->weaponId : -1;
}

int Character::getNextWeaponID() const {
    return nextWeapon ? nextWeapon->weaponId : -1;
}

ItemType Character::getCurWeaponItemType() const {
    return curWeapon ? curWeapon->itemType : ItemType::None;
}

int Character::getCurWewaponMaxClipCount() const {
    return curWeapon ? curWeapon->maxClip : 0;
}

std::string Character::getWeaponName() const {
    return curWeapon ? curWeapon->uiName : "None";
}

bool Character::hasWeapon(ItemType t) const {
    return curWeapon && curWeapon->itemType == t;
}

bool Character::isUsingPistol() const {
    return curWeapon && curWeapon->weaponClass == WeaponClass::WP_Pistol;
}

bool Character::isAiming() const {
    return inp && inp->bAim;
}

bool Character::isUsingScope() const {
    return curWeapon && inp && inp->bAimScope;
}

bool Character::isAttackHeld() const {
    return inp && inp->bAttack;
}

// A point 0.1 below the eyes.
Vec3 Character::getPosForAutoAim() const {
    return lastEyes + kDown * 0.1f;
}

}  // namespace skerry::game
