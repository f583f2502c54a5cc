/*
 * Runs a character's life from creation to destruction and decides what its frame consists of.
 * onUpdate handles the shared timers, then takes the path of a bot, a remote player or the local
 * player; each of these checks for death through collapseIfDead, which turns the body into a
 * ragdoll and ends the frame's work. Creation fills the static layer masks and enters the
 * character in the shared roster, which destruction leaves again. The rest covers run-over
 * triggers, the nameplate and calls passed on to the animator.
 */
#include "game/characters/character.h"

#include <algorithm>
#include <span>

#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/world_text.h"
#include "engine/ui/graphics.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_audio.h"
#include "game/characters/character_editions.h"
#include "game/characters/character_input.h"
#include "game/core/debug/debug_texts.h"
#include "game/core/edition_looks.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/system_main.h"
#include "game/core/system_simply_data.h"
#include "game/core/util/rotators.h"
#include "game/layers.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/round/ai_game_mode.h"
#include "game/modes/round/game_mode_base.h"
#include "game/net/connection/net_player.h"
#include "game/net/net_game.h"
#include "game/net/server_info.h"
#include "game/player/appearance/character_addons.h"
#include "game/player/player_character.h"
#include "game/vehicles/vehicle.h"
#include "game/world/system_water.h"
#include "game/world/terrain_generator_state.h"

namespace skerry::game {
namespace {

// Far above even the 600 health of a raft zombie.
constexpr float kRunOverDamage = 10000;
constexpr float kBottomOfTheWorld = -1000;
constexpr float kBottomOfTheWorldDamage = 5000;
/// The pace of a bot's footsteps, in metres a second.
constexpr float kBotWalkSoundSpeed = 3;
// The nameplate's letters are a fifth of a metre high before its quarter scale, twice that online.
constexpr float kNameplateScale = 0.25f;
constexpr float kNameplateLetterSize = 0.2f;
constexpr float kOnlineNameplateLetterSize = 0.4f;

constexpr std::string_view kControlHints =
    "1. No weapon\n2. Rifle\n3. WP_Pistol\n4. Grenade\nO - switch character\nLMB - fire\nRMB - aim TPS\nQ - aim FPS\n"
    "Shift - sprint (doesnt work while switching weapon)\n";

bool isWaterDeadly() {
    if (hasHarmlessWater()) return false;
    return Scene_Play::requestedMapName == "WorldTest" || GameMode_Base::isMode(AIGameMode::Arena);
}

LayerMask maskOf(std::span<const std::string_view> names) {
    LayerMask mask = 0;
    // Each layer name contributes one bit, and the bits are combined into a single mask.
    for (const std::string_view name : names) mask |= layerBit(Layers::named(name));
    return mask;
}

}  // namespace

void Character::describe(Fields<Character>& fields) {
    fields.add("team", &Character::team)
        .add("maxHealth", &Character::maxHealth)
        .add("runSpeed", &Character::runSpeed)
        .add("sprintSpeed", &Character::sprintSpeed)
        .add("walkSpeed", &Character::walkSpeed)
        .add("jumpSpeed", &Character::jumpSpeed)
        .add("superJumpSpeed", &Character::superJumpSpeed)
        .add("gravity", &Character::gravity)
        .add("maxSprintTime", &Character::maxSprintTime)
        .add("bSprintLimitEnabled", &Character::bSprintLimitEnabled)
        .operation("startCustomAnim", &Character::startCustomAnim)
        .operation("stopCustomAnim", &Character::stopCustomAnim);
}

void Character::onCreate() {
    mask_shootable = maskOf(shootableMaskStr);
    mask_shootableExceptCharAndHitboxes = maskOf(shootableMaskExceptCharAndHitboxesStr);
    // Obvious fault: from the top of the hierarchy, a character made under a parent would claim its neighbours' bodies
    // and throw them down with its own at its death; it takes its own limbs only.
    ragdollBodies = object()->getAllInChildren<Rigidbody>();
    addons = get<CharacterAddons>();
    chars.emplace_back(this);
    // This is a static, so a new character resets the rate for all of them.
    PLAYER_HEALTH_REGEN_SPEED = AIManager::IsAnyRaftGameStyle() ? 0 : 1;
}

void Character::onStart() {
    // Can't be built: the engine's joints have no preprocessing or projection to set; they hold a ragdoll as they are.
    addons = get<CharacterAddons>();
    shootableMaskInteger = maskOf(shootableMaskStr);
    // onCreate normally has entered the character already; without this test it would be listed
    // twice.
    if (std::find(chars.begin(), chars.end(), this) == chars.end()) chars.emplace_back(this);
    ca = get<CharacterAnimator>();
    controller = get<CharacterController>();
    inp = get<CharacterInput>();
    broom = object()->findChild("Miotla");

    handleRespawn(isParachuting(), false);
    GameMode_Base::recount();
    if (controller && !GameMode_Base::isMode(AIGameMode::OceanSurvival)) dropToGround();

    if (!NetGame::isOnline() && GameMode_Base::isAnyMode({AIGameMode::TeamDeathMatch, AIGameMode::DefendBeach})) {
        setTeamColors();
    }
    setZombieSkinIfNeeded();
    setupSkinForTeamIfRequired();
    if (isZombie()) {
        // handleRespawn above filled health to the earlier maximum. A zombie's maximum changes
        // only here, so the total with upgrades is worked out again and health is filled from
        // that.
        maxHealth = AIManager::IsAnyRaftGameStyle() ? ZOMBIE_HEALTH_RAFT : ZOMBIE_HEALTH;
        updateMaxUpgradedHealth();
        health = maxHealthIncludingUpgrades;
    }
    onHealthChange();
    // Decided once at the start; a later change of map or mode does not alter it for this
    // character.
    bKillUnderWater = isWaterDeadly();
    setupDebugText();
}

void Character::dropToGround() {
    constexpr int kMoves = 20;
    constexpr float kMetresEach = 10;
    // Twenty moves of 10 metres search at most 200 metres below the starting point.
    for (int i = 0; i < kMoves; ++i) controller->move(kDown * kMetresEach);
}

void Character::onDestroy() {
    removeFromProp();
    if (debugText) {
        debugText->setActive(false);
        debugText->destroy();
    }
    // Obvious fault: an object tinted for this character's axe would keep the tint for good, with nobody to clear it.
    updateAxeHightlight(nullptr);
    // Obvious fault: a weapon that hangs from the camera, or a hook in flight, would stay behind in the world.
    if (!usingTurret) destroyBothWeapons();
    std::erase(chars, this);
}

void Character::onUpdate() {
    updateDebugText();
    updateBroomVis();
    // The camera is still placed during a pause, while timers, damage and movement stand still.
    if (System_Main::isPaused()) return placePlayerCamera();
    if (myAIVeh) return recalcEyes();

    // Counting stops once the value has dropped below zero.
    if (extraTimeDelayBeforeNextMelee >= 0) extraTimeDelayBeforeNextMelee -= Time::delta();
    regenerateZombie();
    // Runs ahead of the paths below, so their weapon updates see a release in the frame in which
    // it happens.
    trackAttackReleases();
    // A living bot returns false here and goes on, so that it can still work a turret. It has no
    // controller, so the local player's update is not reached.
    if (myAI && updateBot()) return;
    if (usingTurret) updateTurret();
    if (myNetPlayer && updateRemotePlayer()) return;
    // While the terrain loads, none of the local update runs, the damage below the bottom of the
    // world included.
    if (controller && controller->isEnabled() && !TerrainGeneratorStateAccess::isLoading()) updateLocalPlayer();
}

void Character::trackAttackReleases() {
    // Held last frame but not now means a release. The counter is eight bits wide and wraps from
    // 255 to 0, which keeps odd and even alternating for the choice of punching hand.
    if (bPrevBAttack && !isAttackHeld()) ++attackChangeCounter;
    bPrevBAttack = isAttackHeld();
}

bool Character::updateBot() {
    // Navigation agents move bots, so no ground check is made and they count as standing.
    bOnGround = true;
    recalcEyes();
    updateCharacterWeapon();
    updateCharacterBurning();
    updateZoneDamage();
    if (chrAudio && hasVelocity()) chrAudio->OnPlayerWalking(bLocalPlayer, detectGroundType(false), kBotWalkSoundSpeed);
    // Comes last so that health lost to fire or the zone in this frame already counts.
    return collapseIfDead();
}

bool Character::updateRemotePlayer() {
    recalcEyes();
    updateCharacterWeapon();
    // Obvious fault: nothing else counts a remote player's fire down, and his flames would burn on for good.
    updateCharacterBurning();
    return collapseIfDead();
}

void Character::updateLocalPlayer() {
    if (object()->position().y < kBottomOfTheWorld) {
        // There is no attacker, so nobody is credited with the kill.
        applyDamage_offline(nullptr, kBottomOfTheWorldDamage, ItemType::Zone);
    }
    updateZoneDamage();
    groundType = detectGroundType(false);
    // Stands between the zone damage and the weapon and movement steps, so a dead body neither
    // acts nor walks. Health lost further down is noticed here in the next frame.
    if (collapseIfDead()) return;

    updateCharacterWeapon();
    updateCharacterBurning();
    showControlHints();
    trackGroundContact();
    regeneratePlayer();
    // Negative below the surface: at height 3 with the water at 5 this gives -2.
    distToWater = object()->position().y - System_Water::getWaterLevel();
    updateBreath();
    updateSpecialConditions();
    updateMovement();
    // Placed after the movement, so the camera follows this frame's position and not the last
    // one's.
    placePlayerCamera();
}

bool Character::collapseIfDead() {
    // Exactly zero counts as dead.
    if (health > 0) return false;
    startRagdollMode();
    return true;
}

void Character::placePlayerCamera() {
    if (myPC) myPC->updatePlayerCam();
}

void Character::showControlHints() const {
    if (!myPC || !DebugText::Singleton) return;
    std::string text = format("{}Weapon: {}\nWeapon state: {}\n", kControlHints, getWeaponName(), nameOf(wpState));
    if (NetGame::Singleton && NetGame::isPlaying()) {
        text += format("\nTime since last server packet: {}s\n", toText(NetGame::Singleton->timeSinceLastServerPacket));
    }
    DebugText::Singleton->txt->text = text;
}

void Character::onTriggerEnter(Collider& other) {
    if (isLadder(other.object())) ladders.emplace_back(other.object());
    if (other.object()->layer() == Layer::RunOverTrigger) {
        const Ref<Vehicle> vehicle = other.getInParent<Vehicle>();
        // A vehicle without an owner hurts nobody. A trigger that belongs to no vehicle at all
        // still does its damage, with no driver to credit.
        if (vehicle && !vehicle->owner) return;
        runOver(vehicle ? vehicle->owner : nullptr);
    }
    if (myAI) myAI->refreshNavPath();
}

void Character::onTriggerExit(Collider& other) {
    std::erase(ladders, other.object());
}

void Character::runOver(const Ref<Character>& driver) {
    const bool byEnemy = driver && driver->team != team;
    // The damage is dealt while the condition is evaluated, so a teammate's vehicle hurts as well.
    // What follows is only the credit, which needs both a kill and a driver from another team.
    if (!applyDamage_offline(driver, kRunOverDamage, ItemType::Tank, object()->position()) || !byEnemy) return;
    driver->addKill();
    if (driver->myPC) System_Main::IncreaseStat(StatCode::EnemiesRanOverWithTank, 1);
}

void Character::setupDebugText() {
    debugText = Object::create("DebugText");
    debugText->add<TextRotation>();
    debugText->setParent(object(), false);
    // Set in world space after parenting, which puts the plate 2 metres above the character's
    // origin, or 2.5 in the raft styles.
    debugText->setPosition(object()->position() + kUp * (AIManager::IsAnyRaftGameStyle() ? 2.5f : 2));
    debugText->setLocalScale(Vec3(kNameplateScale));
    debug_tm = debugText->add<WorldText>();
    debug_tm->facesCamera = false;  // It turns with the camera's heading instead.
    debug_tm->lineHeight = kNameplateLetterSize;
}

void Character::updateDebugText() {
    timeUntilDebugTextUpdate -= Time::delta();
    // The timer starts at zero, so the first update does the work at once and later ones follow
    // about a second apart.
    if (timeUntilDebugTextUpdate > 0) return;
    timeUntilDebugTextUpdate = 1;
    if (!debug_tm) return;

    // Names show online only, and there only where they give no enemy away.
    const Ref<PlayerCharacter> player = PlayerCharacter::Singleton;
    const bool freeForAll = player && !NetGame::isTeamGame() && NetGame::gameType != MultiGameType::NOFIGHTING;
    // This is final: the plate is destroyed and debug_tm cleared, so later calls stop at the test
    // above.
    if (myPC || !NetGame::isOnline() || freeForAll) {
        debug_tm = nullptr;
        return debugText->destroy();
    }

    debug_tm->lineHeight = kOnlineNameplateLetterSize;
    if (player) {
        const bool isEnemy = NetGame::isTeamGame() && player->ch->team != team;
        // Evaluated again at each refresh, so a change of team shows or hides the plate within
        // about a second.
        debugText->setActive(!isEnemy);
        if (NetGame::isTeamGame()) debug_tm->color = isEnemy ? Color::red : Color::white;
    }
    debug_tm->text = bLocalPlayer ? "" : Censorship::censorTextForUsernamesAndTexts(getNickName());
}

std::string Character::getNickName() const {
    // The local player comes first, so the stored name wins over a bot's or puppet's. A remote
    // player's own name is used only while online.
    if (bLocalPlayer) return System_SimplyData::GetString("playername");
    if (myAI) return myAI->nickName;
    if (myNetPlayer && NetGame::isOnline()) return myNetPlayer->playerName;
    return "UnnamedPlayer";
}

int Character::getNetClientId() const {
    const Ref<NetPlayer> puppet = get<NetPlayer>();
    return puppet ? puppet->playerID : -1;
}

void Character::forceTeamChange(AITeam nt) {
    constexpr float kAgesAgo = 10000;
    team = nt;
    if (!myAI) return;
    // The old enemy may now be a teammate. Dropping it and setting the last sighting 10000 seconds
    // back leaves the bot with no recent contact to act on.
    myAI->enemy = nullptr;
    myAI->timeSinceSeenEnemy = kAgesAgo;
}

bool Character::isBunny() const {
    return ca && ca->bBunny();
}

void Character::onNavmeshModified() {
    if (myAI) myAI->onNavmeshModified();
}

void Character::enableAnimationOverride() {
    // A menu figure may be posed before onStart has looked the animator up, so it is fetched here
    // if needed.
    if (!ca) ca = get<CharacterAnimator>();
    ca->enableAnimationOverride();
}

void Character::setAnimation(CharacterState an) {
    // Needs the animator, so onStart or enableAnimationOverride must have run before; the same
    // holds for the two setters below.
    ca->setAnimation(an, false);
}

void Character::setTorsoAnimation(CharacterTorsoState an) {
    ca->setTorsoAnimation(an);
}

void Character::setBAllowHeadLook(bool b) {
    ca->setBAllowHeadLook(b);
}

}  // namespace skerry::game
