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

constexpr float kWaterCheckInterval = 0.15f;
constexpr float kWaterCheckMaxHeight = 4;
constexpr float kWaterReach = 3;

Ref<Object> findOrCreateWaterPoint() {
    constexpr const char* kName = "FakeWaterInteraction";
    const Ref<Object> placed = findObject(kName);
    return placed ? placed : Object::create(kName);
}

}  // namespace

void PlayerCharacter::onCreate() {
    bCameraHasCollision = false;
    playerCamRayMask = layerBit(Layer::Default) | layerBit(Layer::Rock) | layerBit(Layer::Buildable);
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
    findSiblings();
    System_Characters::onPlayerSpawn(this);
    setupExtras();
    fwi = findOrCreateWaterPoint();
    fwis = fwi->getOrAdd<FakeWaterInteraction>();
    GUIReskinner::updateSkinning();
}

void PlayerCharacter::findSiblings() {
    Singleton = this;
    ch = get<Character>();
    inp = get<CharacterInput>();
    addons = get<CharacterAddons>();
}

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

void PlayerCharacter::OnUpgradeValueChanged(const std::string&, float, float) {
    cacheUpgradeValues();
}

void PlayerCharacter::onUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (camera && !ch->isEnabled() && !ch->isAlive() && !SpectatorCamera::isSpectatorModeActive()) {
        watchFallenBody(*camera);
    }
    if (!System_InputController::singleton) return;
    if (ch->isZombie()) {
        ch->removeFromTurret();
        ch->removeFromVehicle();
    }
    if (inp->bAttack || inp->bSprint) afkTime = 0;
    countDownNetRespawn();
    if (const Ref<UI_HUD> hud = System_HUD::hud()) hud->UpdateExitVehTouchButtonVis();
    forwardAttackToBuildingTools();
    updateCrosshair();

    if (System_InputController::isAnyGUIBlockingInput()) {
        inp->forwardMove = inp->sideMove = 0;
        inp->bAttack = inp->bSprint = false;
    } else if (ch->isEnabled()) {
        warnOutsideGameZone();
        look(lookInput());
        steer(moveInput());
        updateSprint();
        updateWaterInteractions();
        reportInactivity();
    }
}

void PlayerCharacter::countDownNetRespawn() {
    if (timeUntilAutoNetRespawn <= 0) return;
    timeUntilAutoNetRespawn -= Time::delta();
    if (timeUntilAutoNetRespawn <= 0) System_GameMode_BR::respawnPlayer();
}

void PlayerCharacter::forwardAttackToBuildingTools() {
    if (!inp->bAttack) {
        timeSinceAttackReleased += Time::delta();
        return;
    }
    if (std::exchange(timeSinceAttackReleased, 0) <= kReleaseBetweenPlacements) return;
    if (BuildSystem::Singleton) BuildSystem::Singleton->onPlayerAttackDownAfterInterval();
    if (ConstructingSystem::Singleton) ConstructingSystem::Singleton->onPlayerAttackDownAfterInterval();
}

void PlayerCharacter::updateCrosshair() {
    const bool canShoot = ch->isInVehicle() ? ch->isInArmedVehicle() : ch->wpState == CharWeaponState::Idle;
    const bool visible = (canShoot && !inp->bAimScope) || ch->usingTurret;
    if (std::exchange(lastCrossState, visible) != visible) System_HUD::ToggleCrosshair(visible);
}

void PlayerCharacter::warnOutsideGameZone() {
    if (timeUntilNextLeftZoneWarning > 0) {
        timeUntilNextLeftZoneWarning -= Time::delta() * System_Main::gameSpeed;
    } else if (System_GameZone::isOutsideGameZone(ch->object()->position())) {
        System_UINotification::SafeShow(
            "WARNING!!! You are outside game zone - you are taking damage! Get back into game zone fast!");
        timeUntilNextLeftZoneWarning = kZoneWarningInterval;
    }
}

void PlayerCharacter::look(Vec2 turn) {
    const float steadiness = inp->bAimScope ? 0.1f : inp->bAim ? 0.5f : 1;
    smootherInputX = turn.x;
    smootherInputY = -turn.y;
    camYaw += steadiness * smootherInputX;
    camPitch = std::clamp(camPitch + steadiness * smootherInputY, minPitch, maxPitch);
    if (length(turn) > kLeastInput) afkTime = 0;
}

void PlayerCharacter::steer(Vec2 stick) {
    if (length(stick) > kLeastInput) afkTime = 0;
    const float viewYaw = camYaw + 180;
    if (isStrafeMode() || ch->parachute) {
        inp->forwardMove = stick.y;
        inp->sideMove = stick.x;
        inp->yaw = viewYaw;
        return;
    }
    // During an emote the camera circles freely, and the stick turns the body.
    const bool pushed = lengthSquared(stick) > kLeastInput;
    inp->forwardMove = pushed ? 1 : 0;
    inp->sideMove = 0;
    if (pushed) inp->yaw = viewYaw + yawOf({stick.x, 0, stick.y});
}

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
    const bool hasMug = System_Inventory::singleton && System_Inventory::singleton->hasItem(ItemType::EmptyMug, 1);
    const Ray waterRay{withY(feet, std::max(feet.y + 1, level + 0.25f)), normalized(object()->forward() + kDown)};
    constexpr LayerMask kSurfaces = layerBit(Layer::Default) | layerBit(Layer::Water) | layerBit(Layer::Buildable);
    const auto waterHit = hasMug ? Physics::raycast(waterRay, kWaterReach, kSurfaces) : std::nullopt;
    if (!waterHit) {
        fwis->accessible = false;
    } else if (waterHit->object->layer() == Layer::Water) {
        if (!fwis->accessible) fwi->setPosition(waterHit->point);
        fwis->targetPos = waterHit->point;
        fwis->accessible = true;
    }
}

void PlayerCharacter::reportInactivity() {
    afkTime += Time::delta();
    const AFKLevel level = selectAFKLevel(afkTime);
    if (std::exchange(afkLevel, level) != level) NetGame::onAFKTimeReached(static_cast<int>(afkTime));
}

AFKLevel PlayerCharacter::selectAFKLevel(float seconds) {
    return seconds >= kAwayAfter ? AFKLevel::OneMinute : AFKLevel::None;
}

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

bool PlayerCharacter::isStrafeMode() const {
    return !ch || ch->customAnimIndex == 0;
}

bool PlayerCharacter::isCurrentlySwitchingWeapon() const {
    return ch->wpState == CharWeaponState::Raise || ch->wpState == CharWeaponState::Lower;
}

bool PlayerCharacter::isBuildingModeActive() const {
    return ch->hasWeapon(ItemType::Hammer) && !isCurrentlySwitchingWeapon();
}

bool PlayerCharacter::isConstructingModeActive() const {
    return ch->hasWeapon(ItemType::WP_Wrench) && !isCurrentlySwitchingWeapon();
}

bool PlayerCharacter::canBuy(Ref<Buildable> part) const {
    return System_Inventory::singleton && System_Inventory::singleton->canBuy(*part);
}

bool PlayerCharacter::canBuy(Ref<Constructable> station) const {
    return System_Inventory::singleton && System_Inventory::singleton->canBuy(*station);
}

void PlayerCharacter::setTeam(AITeam playerTeam) {
    if (Singleton && Singleton->ch) Singleton->ch->team = playerTeam;
}

bool PlayerCharacter::isUsingParachute() {
    return Singleton && Singleton->ch && Singleton->ch->isParachuting();
}

int PlayerCharacter::getKillCount() {
    return Singleton ? Singleton->ch->kills : 0;
}

void PlayerCharacter::makeSureThatPlayerCanPush() {
    if (Singleton) Singleton->object()->getOrAdd<CharacterPushing>();
}

}  // namespace skerry::game
