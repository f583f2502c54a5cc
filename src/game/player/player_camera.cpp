/*
 * Places the main camera through the scope, at the eyes or on an orbit behind the body, as
 * updatePlayerCam decides on every run. The views share camYaw and camPitch, which the look input,
 * the aim assist and the recoil all turn. camYaw points from the body to the camera, so the view
 * faces camYaw + 180, and a growing camPitch looks further down. The orbit takes its focus and
 * radius from the player's state, then casts rays for walls and gives way to the view from the
 * eyes when it is cut off.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/characters/character.h"
#include "game/characters/character_editions.h"
#include "game/characters/character_input.h"
#include "game/characters/character_states.h"
#include "game/characters/spectator_camera.h"
#include "game/core/display/auto_camera_updater.h"
#include "game/core/edition_looks.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/system_settings.h"
#include "game/layers.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/raids/air_drop_plane.h"
#include "game/modes/round/ai_game_mode.h"
#include "game/modes/round/game_mode_base.h"
#include "game/net/net_game.h"
#include "game/player/appearance/character_addons.h"
#include "game/player/player_character.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"
#include "game/vehicles/turret.h"
#include "game/vehicles/vehicle.h"

namespace skerry::game {
namespace {

// In metres and degrees.
constexpr float kPlaneRadius = 10;
constexpr float kAimRadius = 0.85f;
constexpr float kVehicleRadiusFactor = 3.5f;

constexpr float kEyeHeight = 1.7f;
constexpr float kBlockedEyeHeight = 1.6f;
constexpr float kCrouchedEyeHeight = 1.1f;
constexpr float kScopeHeight = 1.5f;
constexpr float kEyesAhead = 0.5f;

constexpr float kObstacleLookAhead = 1.25f;
constexpr float kCrampedNearClip = 0.01f;

constexpr float kScopeRecoil = 1;
constexpr float kBoltRifleRecoil = 2.5f;

// The cosine of about 37 degrees: the assist ignores a target further than that from the middle of
// the view.
constexpr float kAssistConeCosine = 0.8f;
constexpr float kAssistTurnRate = 100;
constexpr float kAssistSlowsWithin = 15;

std::optional<RayHit> obstacleBetween(Vec3 from, Vec3 to, LayerMask obstacles) {
    return Physics::raycast({from, normalized(to - from)}, distance(from, to) * kObstacleLookAhead, obstacles);
}

// Without addons there is no hat, and the orbit keeps its usual focus.
bool wearsBigHat(const Ref<CharacterAddons>& addons) {
    constexpr std::array kBigHats{1, 5, 6, 11};
    return addons && std::ranges::count(kBigHats, addons->getCurrentAd(0)) > 0;
}

// A follower of the player is a friend in any mode. A shared team counts only in zombie games and
// the modes listed, so elsewhere the assist may pick a character of the same team.
bool isFriendOf(const Character& other, const Character& player) {
    using enum AIGameMode;
    if (other.myAI && other.myAI->myLeader == &player) return true;
    return other.team == player.team &&
           (GameMode_Base::isZombieGame() ||
            GameMode_Base::isAnyMode({TankAttack, TeamDeathMatch, CoopZombies, DefendBeach}));
}

/// Degrees down from straight up.
float angleFromUp(Vec3 direction) {
    // Obvious fault: a unit vector's height may stray past 1 by rounding, which would give no angle and spoil the
    // pitch.
    return std::acos(std::clamp(direction.y, -1.f, 1.f)) * kRadToDeg;
}

/// Degrees round from the world's forward axis, not wrapped.
float headingOf(Vec3 direction) {
    // With x before z, forward (0, 0, 1) gives 0 and right (1, 0, 0) gives 90.
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

}  // namespace

void PlayerCharacter::chooseCameraOffsets() {
    // Builders, and those behind a big head, need to see more.
    const bool wide = usesCartoonCharacters() || AIManager::IsAnyRaftGameStyle() ||
                      (isEdition(8) && Scene_Play::requestedMapName == "RandomIsland");
    camRadius = wide ? 2 : 1;
    focusOfs = wide ? Vec3(0.75f, 2, -0.15f) : Vec3(0.56f, 1.48f, -0.15f);
    aim_camRadius = kAimRadius;
    aim_focusOfs = wide ? Vec3(0.8f, 2, -0.38f) : Vec3(0.45f, 1.45f, 0.25f);
}

// The order matters: the scope state is worked out first because it outranks the other views, and
// a turret or prop clears bFirstPerson before that flag is read. The camera may be missing, so
// each view tests it, while the switching of meshes and weapons goes on without it.
void PlayerCharacter::updatePlayerCam() {
    readViewKey();
    if (!ch->isEnabled()) return;
    updateScopeState();
    if (SpectatorCamera::isSpectatorModeActive()) return;
    const Ref<Camera> camera = Camera::main();

    if (inp->bAimScope) {
        setFirstPersonView(true);
        if (camera) runCameraInternal_scope(*camera);
        return;
    }
    if (ch->isCurWeapon(ItemType::WP_Turret1) || ch->curProp) bFirstPerson = false;
    if (bFirstPerson) {
        setFirstPersonView(true);
        if (camera) runCameraInternal_fps(*camera);
        return;
    }

    setFirstPersonView(false);
    if (viewWeapon) viewWeapon->object()->destroy();
    viewWeapon = nullptr;
    // False means that a wall cut the orbit off and the camera was not placed, so it is put at the
    // eyes instead, a little lower than in the first-person view when standing.
    const bool orbits = runOrbitCamera(camera);
    if (!orbits && camera) {
        lookFromEyes(*camera, ScalesHelper::getCharScale() * (ch->bCrouch ? kCrouchedEyeHeight : kBlockedEyeHeight));
    }
    // Runs after the camera is placed but before the angles are handed on: the input gets the
    // assisted angles at once, while the picture shows them on the next run.
    assistAim();
    // The close views leave these at their last values in the orbit, which is what the others are told.
    inp->pitch = camPitch;
    inp->camYaw = camYaw;
}

void PlayerCharacter::readViewKey() {
    if (Input::wasPressed(Key::F8)) toggleCam();
}

void PlayerCharacter::toggleCam() {
    if (!ch->curProp) bFirstPerson = !bFirstPerson;
}

void PlayerCharacter::updateScopeState() {
    inp->bAimScope = false;
    if (!SpectatorCamera::isSpectatorModeActive())
        inp->bAimScope = ch->curWeapon && ch->curWeapon->bHasScope && inp->bAim;
    // The exchange stores the new state and yields the old one, so the weapon and the HUD are
    // touched only when the scope goes up or down, not on every frame.
    if (std::exchange(bPrevBAimScope, inp->bAimScope) != inp->bAimScope) onScopeAimChanged();
}

void PlayerCharacter::onScopeAimChanged() {
    if (!ch) return;
    if (ch->curWeapon) ch->curWeapon->object()->setActive(!inp->bAimScope);
    if (const Ref<UI_HUD> hud = System_HUD::hud()) hud->SetScopeVisibility(ch->isUsingScope());
}

// Does its work only when the view differs from the prepared one, so it can be called every frame.
// On a mount or as a prop it refuses: the body is shown again and bPreparedForFPSView keeps its
// value, so a later call that still differs tries again.
void PlayerCharacter::setFirstPersonView(bool b) {
    if (bPreparedForFPSView == b) return;
    if (ch->isCurWeapon(ItemType::WP_Turret1) || ch->isInVehicleOrTurretOrProp()) {
        bFirstPerson = false;
        ch->restoreHiddenThirdPersonMeshes();
        return;
    }
    bPreparedForFPSView = b;
    // Obvious fault: re-attached in flight, the thrown hook would fly on parented to the hand and could not be
    // grappled to; it is attached when it returns.
    if (!isHookThrown()) ch->attachWeapon(ch->curWeapon);
    if (b) {
        ch->hideThirdPersonMeshes(false);
    } else {
        ch->restoreHiddenThirdPersonMeshes();
    }
}

void PlayerCharacter::lookFromEyes(Camera& cam, float height) {
    // Obvious fault: the eyes lie further ahead than the body is wide, and would look, and shoot, through a wall that
    // it leans on; when the wall is nearer than they and the near clip, they stop short of it.
    const Ray ahead{object()->position() + kUp * height, object()->forward()};
    const auto wall = Physics::raycast(ahead, kEyesAhead + AutoCameraUpdater::defaultNearClipPlane, playerCamRayMask);
    cam.object()->setPose(ahead.at(wall ? wall->distance / 2 : kEyesAhead), euler(camPitch, camYaw + 180, 0));
}

void PlayerCharacter::runCameraInternal_fps(Camera& cam) {
    lookFromEyes(cam, ScalesHelper::getCharScale() * (ch->bCrouch ? kCrouchedEyeHeight : kEyeHeight));
}

// The camera must be placed first, since the view weapon is posed from the camera's own position
// and axes.
void PlayerCharacter::runCameraInternal_scope(Camera& cam) {
    lookFromEyes(cam, kScopeHeight);
    if (viewWeapon) updateViewWeapon(*cam.object());
}

// Needs an existing viewWeapon, which the caller checks. A copy whose id no longer matches the
// carried weapon is replaced, and with no carried weapon it is removed, which is why the pointer
// is tested again before posing.
void PlayerCharacter::updateViewWeapon(const Object& eye) {
    if (!ch->curWeapon) {
        viewWeapon->object()->destroy();
        viewWeapon = nullptr;
    } else if (viewWeapon->weaponId != ch->curWeapon->weaponId) {
        viewWeapon->object()->destroy();
        viewWeapon = WeaponManager::Singleton->instanceWeaponForId(ch->curWeapon->weaponId);
    }
    if (!viewWeapon) return;
    viewWeapon->object()->setActive(true);
    viewWeapon->object()->setPose(eye.position() - eye.up() * 0.3f + eye.forward() * 0.1f, euler(-camPitch, camYaw, 0));
}

// The first matching case wins: plane, emote, parachute, aiming, then the plain offsets. The
// adjustments after it stack on whichever was chosen; a plane is also the current vehicle, so its
// radius becomes 10 * 3.5 = 35 m.
PlayerCharacter::Orbit PlayerCharacter::chooseOrbit() const {
    Orbit orbit{focusOfs, camRadius};
    if (isInPlane()) {
        orbit = {kZero, kPlaneRadius};
    } else if (!isStrafeMode()) {
        orbit = {orbit_focusOfs, orbit_camRadius};
    } else if (ch->parachute) {
        orbit = {focusOfs, para_camRadius};
    } else if (inp->bAim) {
        orbit = {aim_focusOfs, aim_camRadius};
    }
    if (wearsBigHat(addons)) orbit.focus += bigHats_focusOfs;
    if (ch->currentVehicle) orbit.radius *= kVehicleRadiusFactor;
    if (ch->bCrouch) orbit.focus.y *= crouchFocusOfsDelta;
    return orbit;
}

// More than a getter: it passes the held attack and the aim to the vehicle, so it should run once
// per camera update. A turret that the player mans comes first and leaves any vehicle untouched.
Vec3 PlayerCharacter::aimMountAndGetOrbitBase() {
    if (ch->usingTurret) return ch->usingTurret->getCamBasePosition();
    const Ref<Vehicle> vehicle = ch->currentVehicle;
    if (!vehicle) return object()->position();
    if (inp->bAttack) vehicle->onAttackHeld();
    vehicle->targetGunRot = camPitch;
    if (!vehicle->turret) return vehicle->object()->position() + kUp;
    vehicle->targetTurretRot = camYaw + 180;
    return vehicle->turret->position();
}

bool PlayerCharacter::runOrbitCamera(const Ref<Camera>& cam) {
    const Orbit orbit = chooseOrbit();
    camLookAt = aimMountAndGetOrbitBase() + object()->toWorldDirection(orbit.focus);
    if (ch->bCrouch) camLookAt += Vec3(0, crouchCamOfs, 0);
    const float yaw = camYaw * kDegToRad;
    // The horizontal part has length 1 before normalizing, so the camera rises less than camPitch
    // says: at 30 degrees the height is 0.5 and the real elevation about 27, and at 90 it is 45.
    camOfs = camLookAt + normalized(Vec3(std::sin(yaw), std::sin(camPitch * kDegToRad), std::cos(yaw))) * orbit.radius;
    dirToCam = normalized(camOfs - camLookAt);

    const auto behind =
        Physics::raycast({camLookAt, dirToCam}, distance(camLookAt, camOfs) * kObstacleLookAhead, playerCamRayMask);
    // The second ray starts at the eyes because the focus lies off to the side and may itself be
    // past a wall that the first ray never meets. It is cast only when the first finds nothing.
    const bool cutOff = !behind && obstacleBetween(ch->getEyes(), camOfs, playerCamRayMask);
    bCameraHasCollision = behind || cutOff;
    // So close to a wall or to the body, the usual near plane could cut into them and show what
    // lies behind.
    if (cam) cam->nearClip = bCameraHasCollision ? kCrampedNearClip : AutoCameraUpdater::defaultNearClipPlane;
    if (behind) {
        // Halfway between the focus and the wall: one hit 1.6 m behind puts the camera 0.8 m from
        // the focus.
        camOfs = behind->point - dirToCam * (behind->distance * 0.5f);
    } else if (cutOff) {
        camOfs = camLookAt - dirToCam * kObstacleLookAhead;
        camLookAt = camLookAt - dirToCam * 2.f;
        // Cut off from the orbit by a wall at the eyes, the camera looks over the shoulder, except for the bunnies.
        if (!usesBunnies()) return false;
    }

    if (camTarget) camTarget->setPose(camOfs, lookRotation(camLookAt - camOfs));
    if (cam && camTarget) {
        cam->object()->setRotation(camTarget->rotation());
        cam->object()->setPosition(camTarget->position());
    }
    return true;
}

bool PlayerCharacter::isInPlane() const {
    return ch->currentVehicle && ch->currentVehicle->get<AirDropPlane>();
}

bool PlayerCharacter::isUsingAimInFPPMode() const {
    return bFirstPerson && !inp->bAim;
}

void PlayerCharacter::assistAim() {
    const bool ready = inp->bAim && !ch->isSprinting() && ch->wpState == CharWeaponState::Idle;
    if (ready && System_Settings::GetAimAssist() == 1) updateAutoAim();
}

void PlayerCharacter::updateAutoAim() {
    const Ref<Camera> camera = Camera::main();
    if (NetGame::isOnline() || !camera) return;
    const Vec3 eye = camera->object()->position();
    // The best in sight is found first, wherever he stands; only then must he be near the middle of the view.
    Ref<Character> best;
    float bestAlignment = -1;
    for (const Ref<Character>& other : Character::chars) {
        if (other == ch || !other->isAlive() || isFriendOf(*other, *ch)) continue;
        const float alignment = dot(normalized(other->getEyes() - eye), camera->object()->forward());
        // The cheap comparison comes first, so a line of sight is cast only for a character nearer
        // to the middle of the view than the best so far.
        if (alignment <= bestAlignment || Physics::linecast(eye, other->getEyes(), layerBit(Layer::Default))) continue;
        best = other;
        bestAlignment = alignment;
    }
    if (bestAlignment > kAssistConeCosine && best) aimTowards(best->getPosForAutoAim(), kAssistTurnRate);
}

// Turns the shared angles towards p by at most speed degrees per second and returns how far off
// both were before the step, or 9999 without a camera. A target below the view has the larger
// angle from up, so camPitch grows and the view sinks.
float PlayerCharacter::aimTowards(Vec3 p, float speed) {
    constexpr float kNoCamera = 9999;
    const Ref<Camera> camera = Camera::main();
    if (!camera) return kNoCamera;
    const Ray view = camera->viewportRay();
    const Vec3 looking = normalized(view.direction);
    const Vec3 wanted = normalized(p - view.origin);
    const float yawOff = headingOf(wanted) - headingOf(looking);
    const float pitchOff = angleFromUp(wanted) - angleFromUp(looking);

    const float step = Time::delta() * speed;
    camYaw = moveTowardsAngle(camYaw, camYaw + yawOff, step * calcMult(yawOff));
    camPitch = moveTowardsAngle(camPitch, camPitch + pitchOff, step * calcMult(pitchOff));
    if (camPitch > 180) camPitch -= 360;
    if (camPitch < -180) camPitch += 360;
    return std::abs(yawOff) + std::abs(pitchOff);
}

// Eases the turn so that it settles instead of jerking: 3 degrees off gives 0.2, or 20 degrees per
// second at the assist's rate of 100, and from 15 degrees on the rate is full.
float PlayerCharacter::calcMult(float degreesOff) {
    return clamp01(std::abs(degreesOff) / kAssistSlowsWithin);
}

// A smaller camPitch lifts the view, so the shot kicks upwards. The scope's kick replaces the
// rifle's rather than adding to it, and other weapons fired without a scope leave the view alone.
void PlayerCharacter::OnShoot(Ref<Character>, const Ray&, Ref<Weapon> weapon) {
    if (!weapon) return;
    if (inp->bAimScope) {
        camPitch -= kScopeRecoil;
    } else if (weapon->itemType == ItemType::WP_Enfield) {
        camPitch -= kBoltRifleRecoil;
    }
}

}  // namespace skerry::game
