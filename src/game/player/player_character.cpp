/*
 * Drives the player's character: onUpdate turns this frame's look and stick input into view angles
 * and movement wishes, which the character reads from its CharacterInput. findSiblings publishes
 * the driver as Singleton, which the static helpers and the weapon-switching test go through.
 * Within a frame, look must run before steer, which needs the new camYaw and look amounts, and
 * updateSprint must follow steer to override it. Timers kept here pace the water check, the zone
 * warning, the building tools, the network respawn and the report of inactivity.
 */
#include "game/player/player_character.h"

#include <algorithm>
#include <utility>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/building/build_system.h"
#include "game/building/buildable.h"
#include "game/building/constructable.h"
#include "game/building/constructing_system.h"
#include "game/characters/character.h"
#include "game/characters/character_contacts.h"
#include "game/characters/character_input.h"
#include "game/characters/character_states.h"
#include "game/characters/prop_camo.h"
#include "game/characters/spectator_camera.h"
#include "game/core/edition_looks.h"
#include "game/core/input/system_input_controller.h"
#include "game/core/system_main.h"
#include "game/items/system_inventory.h"
#include "game/layers.h"
#include "game/modes/mapobjects/capture_flags.h"
#include "game/modes/round/game_mode_base.h"
#include "game/modes/round/game_zone.h"
#include "game/modes/round/system_game_mode_br.h"
#include "game/net/net_game.h"
#include "game/player/appearance/character_addons.h"
#include "game/player/play_input.h"
#include "game/player/system_characters.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"
#include "game/ui/system_ui_notification.h"
#include "game/world/system_water.h"
#include "game/world/water/fake_water_interaction.h"

namespace skerry::game {
namespace {

// In seconds, metres and degrees.
constexpr float kReleaseBetweenPlacements = 0.05f;
constexpr float kZoneWarningInterval = 5;
constexpr float kAwayAfter = 60;
constexpr float kLeastInput = 0.01f;
constexpr float kLeastCamRadius = 0.5f;

constexpr float kWaterCheckInterval = 0.15f;
constexpr float kWaterCheckMaxHeight = 4;
constexpr float kWaterReach = 3;

// Prefers a point already placed in the scene under this name and creates one only when there is
// none.
Ref<Object> findOrCreateWaterPoint() {
    constexpr const char* kName = "FakeWaterInteraction";
    const Ref<Object> placed = findObject(kName);
    return placed ? placed : Object::create(kName);
}

}  // namespace

void PlayerCharacter::onCreate() {
    bCameraHasCollision = false;
    playerCamRayMask = layerBit(Layer::Default) | layerBit(Layer::Rock) | layerBit(Layer::Buildable);
    // Must come before the rest, since the team and the upgrade limits are set on the character
    // found here.
    findSiblings();
    camTarget = Object::create("CamTarget");
    if (ch) {
        ch->myPC = this;
        ch->team = GameMode_Base::playerTeam;
    }
    cacheUpgradeValues();
    if (System_Upgrades::singleton) System_Upgrades::singleton->eventHandlers.AddHandler(this);
    chooseCameraOffsets();
    GUIReskinner::updateSkinning();
}

void PlayerCharacter::onStart() {
    // Looked up again to catch components added to the object since onCreate.
    findSiblings();
    System_Characters::onPlayerSpawn(this);
    setupExtras();
    fwi = findOrCreateWaterPoint();
    // Obvious fault: a placed point without its component would leave the water check nothing to set.
    fwis = fwi->getOrAdd<FakeWaterInteraction>();
    GUIReskinner::updateSkinning();
}

void PlayerCharacter::findSiblings() {
    Singleton = this;
    ch = get<Character>();
    inp = get<CharacterInput>();
    addons = get<CharacterAddons>();
}

// The values are stored even without a character; its sprint time and health limits are refreshed
// only after all of them are in place.
void PlayerCharacter::cacheUpgradeValues() {
    upgrade_health = System_Upgrades::GetUpgradeValue("extrahealth");
    upgrade_stamina = System_Upgrades::GetUpgradeValue("extrastamina");
    upgrade_healthRegenSpeed = System_Upgrades::GetUpgradeValue("extrahealthregenspeed");
    upgrade_jumpForce = System_Upgrades::GetUpgradeValue("extrajumpforce");
    upgrade_runSpeed = System_Upgrades::GetUpgradeValue("extrarunspeed");
    if (!ch) return;
    ch->updateMaxSprintTime();
    ch->updateMaxUpgradedHealth();
}

// The arguments are not needed, because every cached value is read afresh.
void PlayerCharacter::OnUpgradeValueChanged(const std::string&, float, float) {
    cacheUpgradeValues();
}

void PlayerCharacter::onUpdate() {
    if (!System_InputController::singleton) return;
    if (ch->isZombie()) {
        ch->removeFromTurret();
        ch->removeFromVehicle();
    }
    if (inp->bAttack || inp->bSprint) afkTime = 0;
    // Stands outside the branches below, so the respawn countdown goes on while a menu blocks
    // input or the character is disabled.
    countDownNetRespawn();
    if (const Ref<UI_HUD> hud = System_HUD::hud()) hud->UpdateExitVehTouchButtonVis();
    forwardAttackToBuildingTools();
    updateCrosshair();

    if (System_InputController::isAnyGUIBlockingInput()) {
        // steer does not run in this branch, so without the reset the body would go on walking
        // with the last wish.
        inp->forwardMove = inp->sideMove = 0;
        inp->bAttack = inp->bSprint = false;
    } else if (ch->isEnabled()) {
        warnOutsideGameZone();
        look(lookInput());
        camRadius = std::max(camRadius, kLeastCamRadius);
        steer(moveInput());
        updateSprint();
        updateWaterInteractions();
        reportInactivity();
    }
}

// Zero or less means that no respawn is pending. With 0.01 s left, a frame of 0.016 s takes it to
// -0.006 and respawns once; the next frame returns at the first test.
void PlayerCharacter::countDownNetRespawn() {
    if (timeUntilAutoNetRespawn <= 0) return;
    timeUntilAutoNetRespawn -= Time::delta();
    if (timeUntilAutoNetRespawn <= 0) System_GameMode_BR::respawnPlayer();
}

// Tells the tools of a press only after the attack has been up for more than 0.05 s. Holding it
// keeps the timer at zero, so one press places one thing, and a flicker of a single 0.016 s frame
// does not count as a new press.
void PlayerCharacter::forwardAttackToBuildingTools() {
    if (!inp->bAttack) {
        timeSinceAttackReleased += Time::delta();
        return;
    }
    if (timeSinceAttackReleased > kReleaseBetweenPlacements) {
        if (BuildSystem::Singleton) BuildSystem::Singleton->onPlayerAttackDownAfterInterval();
        if (ConstructingSystem::Singleton) ConstructingSystem::Singleton->onPlayerAttackDownAfterInterval();
    }
    timeSinceAttackReleased = 0;
}

void PlayerCharacter::updateCrosshair() {
    const bool armed = ch->isInArmedVehicle();
    const bool ready = ch->wpState == CharWeaponState::Idle || armed;
    // A manned turret shows the crosshair regardless. Otherwise the scope hides it, a vehicle must
    // be armed, and on foot the weapon must be idle, not being raised or lowered.
    const bool visible = (ready && (armed || !ch->isInVehicle()) && !inp->bAimScope) || ch->usingTurret;
    if (std::exchange(lastCrossState, visible) != visible) System_HUD::ToggleCrosshair(visible);
}

void PlayerCharacter::warnOutsideGameZone() {
    // The timer runs in game time, and the zone is tested only once it has run out, so a player
    // who stays outside is warned about every five seconds of play.
    if (timeUntilNextLeftZoneWarning > 0) {
        timeUntilNextLeftZoneWarning -= Time::delta() * System_Main::gameSpeed;
    } else if (System_GameZone::gameZone && !System_GameZone::isWithinGameZone(ch->object()->position())) {
        System_UINotification::SafeShow(
            "WARNING!!! You are outside game zone - you are taking damage! Get back into game zone fast!");
        timeUntilNextLeftZoneWarning = kZoneWarningInterval;
    }
}

// A turn of 10 degrees becomes 5 while aiming and 1 through a scope. The vertical part is negated
// because camPitch grows downwards. The unscaled amounts are kept so that steer notices even a
// slight look as activity.
void PlayerCharacter::look(Vec2 turn) {
    const float steadiness = inp->bAimScope ? 0.1f : inp->bAim ? 0.5f : 1;
    smootherInputX = turn.x;
    smootherInputY = -turn.y;
    camYaw += steadiness * smootherInputX;
    camPitch = std::min(camPitch + steadiness * smootherInputY, maxPitch);
    // Applied last, so minPitch would win if the two limits ever crossed.
    camPitch = std::max(camPitch, minPitch);
}

// When strafing or under a parachute, the body faces the view and the stick moves it in any
// direction.
void PlayerCharacter::steer(Vec2 stick) {
    const auto moved = [](float input) { return std::abs(input) > kLeastInput; };
    if (moved(stick.x) || moved(stick.y) || moved(smootherInputX) || moved(smootherInputY)) afkTime = 0;
    const float viewYaw = camYaw + 180;
    if (isStrafeMode() || ch->parachute) {
        inp->forwardMove = stick.y;
        inp->sideMove = stick.x;
        inp->yaw = viewYaw;
        return;
    }
    // During an emote the camera circles freely, and the stick turns the body.
    inp->forwardMove = 0;
    inp->sideMove = 0;
    dir = Vec3(stick.x, 0, stick.y);
    // Compares a squared length, so the stick must pass 0.1: at 0.08 the square is 0.0064 and the
    // body stays still, keeping its last yaw, though the push already counted as activity above.
    if (lengthSquared(dir) <= kLeastInput) return;
    inp->forwardMove = 1;
    // Up on the stick walks away from the camera, and full right, with atan2(1, 0) at 90 degrees,
    // turns the body to the right of the view.
    inp->yaw = viewYaw + std::atan2(stick.x, stick.y) * kRadToDeg;
}

// A sprint goes straight ahead whatever the stick says, so this overrides the wish that steer has
// just written.
void PlayerCharacter::updateSprint() {
    if (!ch->isSprinting()) return;
    inp->forwardMove = 1;
    inp->sideMove = 0;
}

void PlayerCharacter::updateWaterInteractions() {
    timeUntilNextWaterInteractionCheck -= Time::delta();
    if (timeUntilNextWaterInteractionCheck > 0) return;
    timeUntilNextWaterInteractionCheck = kWaterCheckInterval;

    const float level = System_Water::getWaterLevel();
    const Vec3 feet = object()->position();
    if (feet.y > level + kWaterCheckMaxHeight) return;
    if (!System_Inventory::singleton || !System_Inventory::singleton->hasItem(ItemType::EmptyMug, 1)) {
        fwis->accessible = false;
        return;
    }
    // Slants down ahead of the body from at least 1 m above the feet, and never from below 0.25 m
    // over the water: with the level at 0 and the feet at -2, it starts at 0.25, so a wading
    // player still meets the surface from above.
    waterRay = {withY(feet, std::max(feet.y + 1, level + 0.25f)), normalized(object()->forward() + kDown)};
    // The solid layers are included so that ground or a built part in front of the water stops the
    // ray.
    constexpr LayerMask kSurfaces = layerBit(Layer::Default) | layerBit(Layer::Water) | layerBit(Layer::Buildable);
    waterHit = Physics::raycast(waterRay, kWaterReach, kSurfaces);
    if (!waterHit) {
        fwis->accessible = false;
    } else if (waterHit->object->layer() == Layer::Water) {
        // Placed outright only when the water comes within reach; while it stays there, just the
        // target moves.
        if (!fwis->accessible) fwi->setPosition(waterHit->point);
        fwis->targetPos = waterHit->point;
        fwis->accessible = true;
    }
}

void PlayerCharacter::reportInactivity() {
    afkTime += Time::delta();
    const AFKLevel level = selectAFKLevel(afkTime);
    // Reports a change in either direction: once when 60 seconds are reached, and again when
    // activity resets the time, then with a value near 0.
    if (std::exchange(afkLevel, level) != level) NetGame::onAFKTimeReached(static_cast<int>(afkTime));
}

AFKLevel PlayerCharacter::selectAFKLevel(float seconds) {
    return seconds >= kAwayAfter ? AFKLevel::OneMinute : AFKLevel::None;
}

// The component and the layer must both match, so a zone's collider on another layer does nothing.
void PlayerCharacter::onTriggerEnter(Collider& other) {
    const int layer = other.object()->layer();
    if (const auto zone = other.get<TriggerTargetZone>(); zone && layer == Layer::CaptureZone) {
        zone->onPlayerEntered(this);
    }
    if (const auto ambush = other.get<TriggerOneTimeSpawn>(); ambush && layer == Layer::SpawnTrigger) {
        ambush->onPlayerEntered(this);
    }
}

void PlayerCharacter::onButtonJump() {
    ch->onButtonJump();
}

void PlayerCharacter::toggleCrouch() {
    ch->toggleCrouch();
}

void PlayerCharacter::toggleAim() {
    inp->bAim = !inp->bAim;
}

void PlayerCharacter::setPlayerPosition(Vec3 np) {
    object()->setPosition(np);
}

void PlayerCharacter::clearVelocity() {
    ch->clearVelocity();
}

void PlayerCharacter::warpToProp(Ref<PropCamo> prop) {
    ch->warpToProp(prop);
}

// Index 0 means that no emote is playing; a missing character counts as strafing too.
bool PlayerCharacter::isStrafeMode() const {
    return !ch || ch->customAnimIndex == 0;
}

bool PlayerCharacter::isCurrentlySwitchingWeapon() const {
    // The published player's, whichever driver is asked.
    const CharWeaponState state = Singleton->ch->wpState;
    return state == CharWeaponState::Raise || state == CharWeaponState::Lower;
}

// Stays false while the weapon is being raised or lowered, so building starts only with the hammer
// fully in hand.
bool PlayerCharacter::isBuildingModeActive() const {
    if (!ch->curWeapon || isCurrentlySwitchingWeapon()) return false;
    return ch->curWeapon->itemType == ItemType::Hammer;
}

bool PlayerCharacter::isConstructingModeActive() const {
    if (!ch->curWeapon || isCurrentlySwitchingWeapon()) return false;
    return ch->curWeapon->itemType == ItemType::WP_Wrench;
}

// The part must exist, as it is dereferenced; without an inventory nothing can be bought.
bool PlayerCharacter::canBuy(Ref<Buildable> part) const {
    return System_Inventory::singleton && System_Inventory::singleton->canBuy(*part);
}

bool PlayerCharacter::canBuy(Ref<Constructable> station) const {
    return System_Inventory::singleton && System_Inventory::singleton->canBuy(*station);
}

// Does nothing until a player is published; onCreate takes the team from the game mode instead.
void PlayerCharacter::setTeam(AITeam playerTeam) {
    if (Singleton && Singleton->ch) Singleton->ch->team = playerTeam;
}

bool PlayerCharacter::isUsingParachute() {
    return Singleton && Singleton->ch && Singleton->ch->isParachuting();
}

int PlayerCharacter::getKillCount() {
    return Singleton ? Singleton->ch->kills : 0;
}

// May be called repeatedly, since an existing component is reused.
void PlayerCharacter::makeSureThatPlayerCanPush() {
    if (Singleton) Singleton->object()->getOrAdd<CharacterPushing>();
}

}  // namespace skerry::game
