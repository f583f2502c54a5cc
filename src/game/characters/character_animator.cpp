/*
 * Chooses a body and a torso state from the character each frame and turns them into animator
 * flags. The update picks both states, writes the flags of those that changed and, when a one-shot
 * torso animation has played through, calls back into the character and picks the torso again. The
 * previous states are remembered, so an unchanged state costs no writes. While bAutoAnimate is
 * off, the states stay as the setters left them and are still written.
 */
#include "game/characters/character_animator.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/animation/animator.h"
#include "game/characters/character.h"
#include "game/characters/character_editions.h"
#include "game/characters/character_input.h"
#include "game/core/core.h"
#include "game/core/system_main.h"
#include "game/net/connection/net_player.h"
#include "game/player/weapons/weapon.h"

namespace skerry::game {
namespace {

/// An animator parameter that is true exactly in one state.
template <class State>
struct Parameter {
    std::string_view name;
    State state;
};

// A state without a row turns all these flags off, so a new body state needs one for the animator
// to see it.
constexpr auto kBodyParameters = [] {
    using enum CharacterState;
    return std::to_array<Parameter<CharacterState>>({
        {"bUnarmedIdle", UnarmedIdle},
        {"bUnarmedCrouchIdle", UnarmedCrouchIdle},
        {"bUnarmedRunForward", UnarmedRunForward},
        {"bInAir", InAir},
        {"bCrouchWalkForward", UnarmedCrouchForward},
        {"bPistolStrafeRight", PistolStrafeRight},
        {"bPistolStrafeLeft", PistolStrafeLeft},
        {"bCrouchStrafeLeft", CrouchStrafeLeft},
        {"bCrouchStrafeRight", CrouchStrafeRight},
        {"bSprintForward", SprintForward},
        {"bSittingIdle", SittingIdle},
        {"bBurning", Burning},
        {"bSwimming", Swimming},
        {"bDance1", CustomAnim1},
        {"bDance2", CustomAnim2},
        {"bDance3", CustomAnim3},
        {"bClimbLadder", ClimbLadder},
    });
}();

/// Where wands replace guns, one pose stands in for these four.
constexpr auto kGunHoldParameters = std::to_array<Parameter<CharacterTorsoState>>({
    {"bTorsoPistolAim", CharacterTorsoState::PistolAim},
    {"bTorsoRifleAim", CharacterTorsoState::RifleAim},
    {"bTorsoRifleIdle", CharacterTorsoState::RifleIdle},
    {"bTorsoPistolIdle", CharacterTorsoState::PistolIdle},
});

constexpr auto kTorsoParameters = [] {
    using enum CharacterTorsoState;
    return std::to_array<Parameter<CharacterTorsoState>>({
        {"bTorsoUnarmed", Unarmed},
        {"bTorsoRifleReload", RifleReload},
        {"bTorsoRifleRaiseFromShoulderToLower", RifleRaiseFromShoulderToLowerHold},
        {"bTorsoRiflePutBackToShoulderFromLower", RiflePutBackToShoulderFromLower},
        {"bTorsoPistolReload", PistolReload},
        {"bTorsoThrow", Throw},
        {"bTorsoMeleePunch", MeleePunch},
        {"bTorsoMeleePunchMirrored", MeleePunchMirrored},
        {"bTorsoUnarmedRunForward", UnarmedRunForward},
        {"bTorsoScaryWalk", ScaryWalk},
        {"bFishingThrow", FishingThrow},
        {"bTorchLeft", TorchLeft},
        {"bTorsoProneShoot", TorsoProneShoot},
    });
}();

/// A torso animation that plays once, and what the character is told at its end.
struct OneShot {
    std::string_view animatorState;
    void (Character::*onFinished)();
};

constexpr auto kOneShots = std::to_array<OneShot>({
    {"RifleRaiseFromShoulderToLower", &Character::onWeaponRaiseFinished},
    {"RiflePutBackToShoulderFromLower", &Character::onWeaponPutawayFinished},
    {"Throw", &Character::onThrowAnimDone},
    {"PistolReload", &Character::onWeaponReloadFinished},
    {"RifleReload", &Character::onWeaponReloadFinished},
    {"MeleePunch", &Character::onMeleePunchFinished},
    {"MeleePunchMirrored", &Character::onMeleePunchMirroredFinished},
    {"FishingThrow", &Character::onFishingThrowFinished},
});

template <class Parameters, class State>
void writeAll(Animator& animator, const Parameters& parameters, State current) {
    for (const auto& [name, state] : parameters) animator.setBool(name, state == current);
}

bool causesFlinch(ItemType cause) {
    using enum ItemType;
    constexpr std::array kDiffuse{Zone, WP_Bazooka, WP_Flamer, Thirst, Hunger, Drowning};
    return std::ranges::count(kDiffuse, cause) == 0;
}

}  // namespace

void CharacterAnimator::describe(Fields<CharacterAnimator>& fields) {
    fields.add("doNotFreezeAnimation", &CharacterAnimator::doNotFreezeAnimation)
        .add("pitchDelta", &CharacterAnimator::pitchDelta)
        .add("USE_FORCED_STATES", &CharacterAnimator::USE_FORCED_STATES)
        .add("FORCED_BODY_STATE", &CharacterAnimator::FORCED_BODY_STATE)
        .add("FORCED_TORSO_STATE", &CharacterAnimator::FORCED_TORSO_STATE)
        .add("useTuning", &CharacterAnimator::useTuning)
        .add("yaw2", &CharacterAnimator::yaw2)
        .add("pitchOff", &CharacterAnimator::pitchOff);
}

void CharacterAnimator::onCreate() {
    an = object()->getOrAdd<Animator>();
    ch = get<Character>();
    ci = get<CharacterInput>();
    np = get<NetPlayer>();
    // Comes last because it asks the animator for bones it cannot find by name.
    detectRig();
}

void CharacterAnimator::onRespawn() {
    np = get<NetPlayer>();
}

// The order matters for the speed. It is first set afresh, then chooseTorsoState may replace it
// for a weapon change or a reload, and the game speed scales it last: a third-person reload at
// game speed 0.5 plays at 1.5 * 0.5 = 0.75.
void CharacterAnimator::onUpdate() {
    if (bAutoAnimate && ch) {
        // Judged by the state that is playing, not the one chosen. A ladder speed of zero holds
        // the climb still, and the absolute value plays it forwards for a negative speed too.
        an->speed = an->currentState(kBodyLayer).name == "ClimbLadder" ? std::abs(ladderSpeed) : 1;
        state = chooseBodyState();
        torsoState = chooseTorsoState();
    }
    writeParameters();
    if (bAutoAnimate && ch) reportFinishedTorsoAnimation();
    if (!doNotFreezeAnimation) an->speed *= System_Main::gameSpeed;
}

// The first test that holds wins, so the order is the priority: a crouching passenger sits, and a
// swimmer off the ground swims.
CharacterState CharacterAnimator::chooseBodyState() const {
    using enum CharacterState;
    if (USE_FORCED_STATES) return FORCED_BODY_STATE;
    if (ch->isParachuting()) return InAir;
    if (ch->currentVehicle) return SittingIdle;
    if (ch->usingTurret) return UnarmedIdle;
    if (ch->hasSwimmingAnim()) return Swimming;
    if (ch->activeLadder && !ch->bLadderGetOut && !ch->bLadderGetOutDown) return ClimbLadder;
    // bLadderGetOut holds back the fall as well as the climb. bLadderGetOutDown holds back only
    // the climb, so leaving that way shows InAir until the ground is reached.
    if (!ch->bOnGround && !ch->bLadderGetOut) return InAir;
    // Zero means no custom animation; index 2 gives the state two places after CustomAnimStart, so
    // the order of the enum matters.
    if (ch->customAnimIndex != 0) return CharacterState{static_cast<int>(CustomAnimStart) + ch->customAnimIndex};
    if (ch->isStunnedBurning()) return Burning;
    if (!ch->hasVelocity()) return ch->bCrouch ? UnarmedCrouchIdle : UnarmedIdle;
    if (ch->isSprinting()) return SprintForward;
    // Strafing needs more than 0.5 to the side; exactly 0.5 still runs forward. forwardMove is not
    // asked, so going backwards uses the forward animations too.
    if (ci->sideMove > minSideMoveToUseStrafeAnim) return ch->bCrouch ? CrouchStrafeRight : PistolStrafeRight;
    if (ci->sideMove < -minSideMoveToUseStrafeAnim) return ch->bCrouch ? CrouchStrafeLeft : PistolStrafeLeft;
    return ch->bCrouch ? UnarmedCrouchForward : UnarmedRunForward;
}

// Besides choosing, sets the animator's speed for raising, lowering and reloading, so it must run
// after the speed has been reset.
CharacterTorsoState CharacterAnimator::chooseTorsoState() {
    using enum CharacterTorsoState;
    if (USE_FORCED_STATES) return FORCED_TORSO_STATE;
    const bool wholeBodyBusy = ch->customAnimIndex != 0 || ch->activeLadder || ch->isParachuting() ||
                               ch->isInVehicleOrTurret() || ch->isStunnedBurning() || ch->isSprinting();
    if (wholeBodyBusy) return Unarmed;

    switch (ch->wpState) {
        case CharWeaponState::Melee: return MeleePunch;
        case CharWeaponState::MeleeMirrored: return MeleePunchMirrored;
        case CharWeaponState::FishingThrow: return FishingThrow;
        case CharWeaponState::Raise: an->speed = getWeaponChangeSpeed(); return RifleRaiseFromShoulderToLowerHold;
        case CharWeaponState::Lower: an->speed = getWeaponChangeSpeed(); return RiflePutBackToShoulderFromLower;
        case CharWeaponState::Reload:
            an->speed = getWeaponReloadSpeed();
            return ch->isUsingPistol() ? PistolReload : RifleReload;
        default: break;
    }
    if (ch->hasSwimmingAnim()) return ch->hasJustFired() ? TorsoProneShoot : Unarmed;
    if (ch->isWieldingTorch()) return TorchLeft;
    // Empty hands and melee weapons share the walking poses. Both axes must be below 0.1 to count
    // as resting: 0.05 sideways with 0.2 forward is already moving.
    if (ch->wpState == CharWeaponState::NoWeapon || ch->hasMeleeWeapon()) {
        constexpr float kLeastMove = 0.1f;
        if (std::abs(ci->sideMove) < kLeastMove && std::abs(ci->forwardMove) < kLeastMove) return Unarmed;
        return ch->isZombie() ? ScaryWalk : UnarmedRunForward;
    }
    if (ch->wpState == CharWeaponState::ThrowGrenade) return Throw;
    // Obvious fault: read literally, empty hands in a state other than none would ask a missing weapon for its class.
    if (!ch->curWeapon) return Unarmed;
    if (ch->isUsingPistol()) return PistolAim;
    return ch->curWeapon->weaponClass == WeaponClass::Rifle ? RifleAim : Unarmed;
}

// Each exchange stores the new state and compares it with the old one in one step, so a second
// call in the same frame writes only what has changed since the first.
void CharacterAnimator::writeParameters() {
    if (std::exchange(prev_characterState, state) != state) writeAll(*an, kBodyParameters, state);
    if (std::exchange(prev_characterTorsoState, torsoState) == torsoState) return;
    if (usesWands()) {
        const auto isCurrent = [this](const auto& parameter) { return parameter.state == torsoState; };
        // With wands the four gun flags are left alone: PistolAim sets this one flag, and the
        // torso table below goes all false, as it has no row for PistolAim.
        an->setBool("bOneHandAimByEngine2", std::ranges::any_of(kGunHoldParameters, isCurrent));
    } else {
        writeAll(*an, kGunHoldParameters, torsoState);
    }
    writeAll(*an, kTorsoParameters, torsoState);
}

void CharacterAnimator::reportFinishedTorsoAnimation() {
    const auto playing = an->currentState(kTorsoLayer);
    // A normalized time above 1 means one full pass. Looping states get past this test too, which
    // is why the name is looked up next.
    if (playing.normalizedTime <= 1) return;
    const auto finished = std::ranges::find(kOneShots, playing.name, &OneShot::animatorState);
    if (finished == kOneShots.end()) return;
    ((*ch).*finished->onFinished)();
    // Obvious fault: the character's own update runs before this one and would ask for the same swing again at once,
    // so a held swing would never play again; the finished state is left in this frame.
    torsoState = chooseTorsoState();
    writeParameters();
}

// The state is only stored here and reaches the animator's flags at the next update. With
// bAutoAnimate on and a character present, that update chooses over it, so call
// enableAnimationOverride first to keep it. bNoLerp also jumps at once, but just for UnarmedIdle
// and SittingIdle; other states are logged and left to the flags.
void CharacterAnimator::setAnimation(CharacterState ant, bool bNoLerp) {
    state = ant;
    if (!bNoLerp) return;
    const std::string_view name = findStateNameForAnim(ant);
    if (name.empty()) return Core::DebugLog("State not found for anim " + nameOf(ant));
    an->play(name);
}

std::string_view CharacterAnimator::findStateNameForAnim(CharacterState s) {
    if (s == CharacterState::UnarmedIdle) return "Idle_Unarmed";
    return s == CharacterState::SittingIdle ? "Sitting" : "";
}

// Only the cause counts, not the amount. The flinch has a layer of its own, so the body and torso
// states are not disturbed.
void CharacterAnimator::onDamageTaken(Ref<Character>, float, ItemType atkWpn) {
    if (causesFlinch(atkWpn)) an->crossFade("Hit_Front_Head", 0.1f, kFlinchLayer);
}

void CharacterAnimator::forceRefresh() {
    prev_characterState = CharacterState::MaxCharacterStates;
    prev_characterTorsoState = CharacterTorsoState::MaxCharacterTorsoStates;
}

float CharacterAnimator::getWeaponChangeSpeed() const {
    return ch && !ch->isUsingTPPView() ? weaponChangeAnimSpeedFPP : weaponChangeAnimSpeedTPP;
}

// The character hears of a reload's end from the animation, so this sets how long the reload
// lasts: 3 seconds of animation take 2 at a speed of 1.5, and 0.3 at 10.
float CharacterAnimator::getWeaponReloadSpeed() const {
    return ch && !ch->isUsingTPPView() ? weaponReloadAnimSpeedFPP : weaponReloadAnimSpeedTPP;
}

float CharacterAnimator::NormalizeAngle(float degrees) {
    return repeat(degrees, 360);
}

}  // namespace skerry::game
