#include <utility>

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/characters/blocky_character.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_editions.h"
#include "game/characters/spectator_camera.h"
#include "game/core/interaction/system_interaction.h"
#include "game/items/system_inventory.h"
#include "game/layers.h"
#include "game/modes/round/ai_game_mode.h"
#include "game/modes/round/game_mode_base.h"
#include "game/net/net_game.h"
#include "game/net/server_info.h"
#include "game/player/player_character.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"

namespace skerry::game {
namespace {

constexpr float kGroundSearchDepth = 1000;
constexpr float kWalkableSearchRadius = 10000;

/// The ragdoll's bodies that still exist, less any on the character's own object.
std::vector<Ref<Rigidbody>> limbsOf(const Character& ch) {
    std::vector<Ref<Rigidbody>> limbs = ch.ragdollBodies;
    std::erase_if(limbs, [&](const Ref<Rigidbody>& body) { return !body || body->object() == ch.object(); });
    return limbs;
}

/// There the player may pay to be revived with everything carried.
bool offersRevival() {
    return !NetGame::isOnline() && GameMode_Base::isMode(AIGameMode::OceanSurvival);
}

void stopSpectating() {
    if (const Ref<Camera> camera = Camera::main()) {
        if (const Ref<SpectatorCamera> spectator = camera->get<SpectatorCamera>()) spectator->destroyNow();
    }
    if (System_Interaction::singleton) System_Interaction::singleton->SetActive(true);
    if (const Ref<UI_HUD> hud = System_HUD::hud()) hud->SetSpecMode(false);
}

}  // namespace

void Character::startRagdollMode() {
    health = 0;
    timeUntilNextRagdollCheck_FIXED = 5;
    if (controller && !controller->isEnabled()) return;
    const Vec3 velocity = controller ? controller->velocity() : kZero;
    enableAnimation(false);
    enableController(false);
    for (const Ref<Rigidbody>& limb : limbsOf(*this)) {
        limb->object()->setLayer(Layer::Character);
        limb->continuous = true;  // Every body is shown part of the way between steps, so smoothing needs no switch.
        limb->setKinematic(false);
        limb->setAngularVelocity(kZero);
        limb->setVelocity(velocity);
        for (const Ref<Collider>& collider : limb->object()->getAll<Collider>()) collider->setEnabled(true);
    }
    // Obvious fault: no weapon update is left to shut a flamer's stream off, which would pour on from the dead hands.
    if (curWeapon) curWeapon->hideFlamerEmitter();
    setEnabled(false);

    // Ambiguous: a paid revival keeps the inventory, which the fall would empty first; where one is offered it stays.
    if (!bLocalPlayer || offersRevival()) return;
    myPC->sendAllItemsDropToServer();
    emptyInventory();
}

void Character::stopRagdollMode() {
    for (const Ref<Rigidbody>& limb : limbsOf(*this)) limb->setKinematic(true);
}

void Character::applyRagdollForce(Vec3 fb) {
    for (const Ref<Rigidbody>& limb : limbsOf(*this)) limb->addForce(fb);
}

void Character::removeRagdoll() {
    removeRigidBodiesAndColliders();
    if (const Ref<Rigidbody> own = get<Rigidbody>(); own && !ragdollBodies.empty()) own->destroyNow();
    ragdollBodies.clear();
}

void Character::removeRigidBodiesAndColliders() {
    for (const Ref<Joint>& joint : object()->getAllInChildren<Joint>(true)) joint->destroyNow();
    for (const Ref<Collider>& collider : object()->getAllInChildren<Collider>(true)) {
        if (!collider.as<CharacterController>()) collider->destroyNow();
    }
    for (const Ref<Rigidbody>& body : object()->getAllInChildren<Rigidbody>(true)) {
        if (body->object() != object()) body->destroyNow();
    }
}

void Character::handleRespawn(bool bUsePara, bool bSpectatorMode) {
    timeUntilDebugTextUpdate = 0;
    if (bLocalPlayer && !bUsePara) snapToGround();
    restoreVitals();
    // Obvious fault: a gunner's weapon is the turret's own object, which would be destroyed with the hands.
    if (usingTurret) curWeapon = nullptr;
    destroyBothWeapons();
    announceWeaponState();
    if (myPC) bSpectatorMode ? myPC->startSpectator() : stopSpectating();

    if (bLocalPlayer) resetCharCtrl();
    leaveRagdoll();
    showBody(true);
    setupSkinForTeamIfRequired();
    if (bUsePara) enableParachute();
    recalcEyes();
    if (bSpectatorMode) vanishToSpectate();

    if (usesBlockyCharacters() && !NetGame::isOnline() && !myPC) {
        if (const Ref<BlockyCharacter> blocky = get<BlockyCharacter>()) blocky->SetRandomModel();
    }
    ++respawnCount;
    if (myPC && NetGame::isOnline()) giveOnlineStartingItems();
}

void Character::snapToGround() {
    const auto ground = Physics::raycast({object()->position(), kDown}, kGroundSearchDepth, layerBit(Layer::Default));
    if (!ground) return;
    object()->setPosition(Navigation::nearestPoint(ground->point, kWalkableSearchRadius).value_or(ground->point));
}

void Character::restoreVitals() {
    burningDamage_inflictor = this;
    // Obvious fault: with only the time put out, the fire of the last life would stay shown over the new one.
    extinguish();
    updateMaxUpgradedHealth();
    health = maxHealthIncludingUpgrades;
    maxSprintTimeWithUpgrades = maxSprintTime;
    updateMaxSprintTime();
    updateMaxUpgradedHealth();
    wpState = CharWeaponState::NoWeapon;
    curSprintTime = maxSprintTimeWithUpgrades;
}

void Character::leaveRagdoll() {
    ca = get<CharacterAnimator>();
    // The stand-in of a tank has no model to animate.
    if (!ca) Log::info("ERROR [{}] - handleRespawn - character had NULL CharacterAnimator!", object()->name);
    if (!get<Animator>()) Log::info("ERROR [{}] - handleRespawn - character had NULL Animator!", object()->name);
    const Vec3 velocity = bLocalPlayer && controller ? controller->velocity() : kZero;
    for (const Ref<Rigidbody>& body : ragdollBodies) {
        if (!body) continue;
        body->setKinematic(true);
        body->continuous = true;
        body->setAngularVelocity(kZero);
        if (bLocalPlayer) body->setVelocity(velocity);
        body->object()->setLayer(Layer::Hitboxes);
    }
    for (const Ref<Object>& child : object()->children()) {
        if (child->get<SkinnedMeshRenderer>()) child->setLocalPosition(kZero);
    }
    enableAnimation(true);
    if (ca) ca->onRespawn();
}

void Character::enableAnimation(bool enabled) {
    if (ca) ca->setEnabled(enabled);
    if (const Ref<Animator> animator = get<Animator>()) animator->setEnabled(enabled);
}

void Character::vanishToSpectate() {
    enableAnimation(false);
    enableController(false);
    setEnabled(false);
    // Obvious fault: destroyed, the body would be gone for good once the spectator comes back into play; it is hidden
    // and kept instead.
    showBody(false);
    if (const Ref<Camera> camera = Camera::main()) camera->object()->setPosition(object()->position());
}

void Character::showBody(bool shown) {
    for (const Ref<SkinnedMeshRenderer>& mesh : std::exchange(hiddenForSpectating, {})) {
        if (!mesh) continue;
        mesh->object()->setActive(true);
        mesh->setEnabled(true);
    }
    if (shown) return;
    for (const Ref<SkinnedMeshRenderer>& mesh : object()->getAllInChildren<SkinnedMeshRenderer>()) {
        mesh->setEnabled(false);
        mesh->object()->setActive(false);
        hiddenForSpectating.push_back(mesh);
    }
}

void Character::giveOnlineStartingItems() {
    emptyInventory();
    switch (NetGame::gameType) {
        case MultiGameType::NOFIGHTING: break;
        case MultiGameType::ENDLESS_DM:
        case MultiGameType::ENDLESS_TDM: myPC->giveStartingItems_anyWeapon(); break;
        default: myPC->giveStartingItems_pistol(); break;
    }
}

void Character::emptyInventory() {
    if (System_Inventory::singleton) System_Inventory::singleton->deleteAllIventorySlots();
}

}  // namespace skerry::game
