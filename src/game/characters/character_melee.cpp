/*
 * Carries out a melee swing. `invokeDoMeleeDamageAndPlaySound` starts animation and sound at once
 * and schedules `doMeleeDamage`, which strikes the nearest character in reach. For the local
 * player the same swing then probes the world, and `handleMeleeHit` sorts what it met into tree,
 * rock, station or building. `extraTimeDelayBeforeNextMelee` spaces these world hits and does not
 * hold back strikes on characters. The state change at the end of a punch is a separate call.
 */
#include <array>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/building/build_system.h"
#include "game/building/buildable.h"
#include "game/building/constructable.h"
#include "game/building/stations/palm_box.h"
#include "game/characters/character.h"
#include "game/characters/character_audio.h"
#include "game/core/system_main.h"
#include "game/items/system_inventory.h"
#include "game/items/tools/harvestable_object_counter.h"
#include "game/layers.h"
#include "game/modes/round/ai_game_mode.h"
#include "game/modes/round/game_mode_base.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

// In metres and seconds.
constexpr float kSwingLandsAfter = 0.25f;
constexpr float kReach = 2.5f;
constexpr float kVerticalReach = 2;
constexpr float kReachAllAround = 0.8f;
// Metres along the forward direction, not an angle: at 2 m, a target 60 degrees aside is 1 m ahead
// and is hit, one 80 degrees aside is 0.35 m ahead and is not.
constexpr float kLeastDistanceAhead = 0.6f;

constexpr float kWorldReach = 3;
constexpr float kWorldCastRadius = 0.15f;
// Longer than the reach because the ray may start at the camera, while the reach is measured from
// the body. With the camera 4 m behind, a hit 6 m along is 2 m away.
constexpr float kWorldCastLength = 10;
constexpr float kWorldHitInterval = 0.5f;

constexpr int kAxeHitsToBreakStation = 4;
constexpr int kAxeDamageToBuildings = 25;
constexpr int kBareHandMissPercent = 76;
constexpr Color kAxeHighlight = Color::gray;

struct Yield {
    ItemType item;
    const char* message;
};
using Yields = std::array<Yield, 2>;

constexpr Yields kTreeYields{{{ItemType::Leaves, "You have harvested leaves from tree."},
                              {ItemType::Plank, "You have harvested wood from tree."}}};
constexpr Yields kRockYields{{{ItemType::Scrap, "You have harvested metal from rock."},
                              {ItemType::Stone, "You have harvested stone from rock."}}};

/// Whether the item went into the backpack.
bool harvest(const Yields& yields) {
    constexpr int kFirstYieldBelow = 5;
    const Yield& yield = yields[Random::range(0, 10) < kFirstYieldBelow ? 0 : 1];
    // Obvious fault: a harvest that does not fit would be announced as gained, a failure reported as success.
    if (!System_Inventory::singleton->addItem(yield.item, 1)) return false;
    System_UINotification::SafeShow(yield.message);
    return true;
}

bool harvestByHand(const Yields& yields, const char* missMessage) {
    // Draws of 76 and up harvest, about one punch in four. A yield that does not fit also gives
    // false, but without the miss message.
    if (Random::range(0, 100) >= kBareHandMissPercent) return harvest(yields);
    System_UINotification::SafeShow(missMessage);
    return false;
}

int punchDamage(const Character& attacker) {
    if (!attacker.isZombie()) return 15;
    return GameMode_Base::isAnyMode({AIGameMode::MazeGame, AIGameMode::DropOutGame}) ? 10 : 40;
}

}  // namespace

bool Character::hasMeleeWeapon() const {
    return curWeapon && curWeapon->weaponClass == WeaponClass::Melee;
}

void Character::invokeDoMeleeDamageAndPlaySound() {
    if (myPC && !isUsingTPPView()) myPC->doFPPMeleeAttackAnim();
    if (chrAudio) chrAudio->OnShoot(myPC != nullptr, getCurWeaponItemType(), curWeapon);
    // The target is looked up when the swing lands, so a character that leaves the reach in that
    // quarter second is not hit.
    callAfter(kSwingLandsAfter, &Character::doMeleeDamage);
}

void Character::doMeleeDamage() {
    if (const Ref<Character> target = findMeleeTarget()) strike(*target);

    const Ref<Camera> camera = Camera::main();
    if (!bLocalPlayer || !camera || extraTimeDelayBeforeNextMelee > 0) return;
    Log::info("[{}] doing extra melee check for {}", toText(Time::now()), object()->name);
    // The second ray, from half a metre above the body's position, is tried when the camera ray
    // met nothing within reach.
    if (!tryMeleeCheck(camera->viewportRay())) tryMeleeCheck({object()->position() + kUp * 0.5f, object()->forward()});
}

Ref<Character> Character::findMeleeTarget() const {
    Ref<Character> nearest;
    float nearestDistance = kInfinity;
    for (const Ref<Character>& other : chars) {
        if (other == this) continue;
        const Vec3 offset = other->lastEyes - lastEyes;
        const float away = length(flat(offset));
        if (std::abs(offset.y) > kVerticalReach || away > kReach || away >= nearestDistance) continue;
        if (away > kReachAllAround && dot(flat(offset), object()->forward()) < kLeastDistanceAhead) continue;
        nearest = other;
        nearestDistance = away;
    }
    return nearest;
}

void Character::strike(Character& target) {
    const int damage = punchDamage(*this);
    // Online the hit is handed over here, and neither the damage nor the kill count below is run.
    if (NetGame::isOnline()) return NetGame::onCharacterHitCharacter(this, &target, damage);
    if (!target.applyDamage_offline(this, static_cast<float>(damage), ItemType::Fists, object()->position())) return;
    if (bLocalPlayer && !isZombie()) System_Main::IncreaseStat(StatCode::KilledWithFists, 1);
    addKill();
}

bool Character::tryMeleeCheck(const Ray& r) {
    const auto hit = Physics::sphereCast(r, kWorldCastRadius, kWorldCastLength, mask_shootableExceptCharAndHitboxes);
    if (!hit) return false;
    const float away = distance(hit->point, object()->position());
    Log::info("xtra melee dist for {} is {}", object()->name, toText(away));
    if (away >= kWorldReach) return false;
    Log::info("Extra melee check hit {}", hit->object->name);
    handleMeleeHit(hit->object);
    // True means that something was within reach, even if it yields nothing, and this keeps the
    // caller from trying its second ray.
    return true;
}

void Character::handleMeleeHit(Ref<Object> go) {
    if (!HarvestableObjectCounter::checkAndNotify(go)) return;
    // Set before the kind of object is known, so a hit that yields nothing also starts the
    // half-second pause.
    extraTimeDelayBeforeNextMelee = kWorldHitInterval;
    const bool axe = hasWeapon(ItemType::Axe);
    if (curWeapon && !axe) return;

    // A tree must be on the Default layer for both axe and hand; a rock's layer matters for the
    // axe alone.
    if (go->tag == "Tree" && go->layer() == Layer::Default) {
        axe ? handleAxeHitTree(go) : handleHandHitTree(go);
        HarvestableObjectCounter::recordHit(go);
    } else if (go->tag == "Rock" && (!axe || go->layer() == Layer::Rock)) {
        axe ? handleAxeHitRock(go) : handleHandHitRock(go);
        HarvestableObjectCounter::recordHit(go);
    } else if (axe && go->layer() == Layer::Constructable) {
        chopStation(*go);
    } else if (const Ref<Buildable> part = go->getInParent<Buildable>();
               part && axe && go->layer() == Layer::Buildable) {
        chrAudio->OnDestruction(GroundType::Wood);
        part->applyDamage(kAxeDamageToBuildings);
    }
}

void Character::chopStation(Object& go) {
    const Ref<PalmBox> palmBox = go.getInParent<PalmBox>();
    const Ref<Constructable> station = go.getInParent<Constructable>();
    if (!palmBox && !station) return;
    chrAudio->OnDestruction(GroundType::Wood);
    // The count lives on the station and adds up over swings: hits 1 to 3 show the message, the
    // fourth destroys it. A palm box is not counted here.
    if (palmBox) {
        palmBox->onAxeHit(true);
    } else if (++station->singlePlayerHitsCounter >= kAxeHitsToBreakStation) {
        System_UINotification::SafeShow("You have destroyed the constructable!");
        station->object()->destroy();
    } else {
        System_UINotification::SafeShow("You have hit constructable with an axe. Hit it few more times to destroy it.");
    }
}

void Character::handleAxeHitTree(Ref<Object>) {
    Log::info("Axe hit tree!");
    // Counts harvests that reached the backpack, by hand as well as by axe.
    if (harvest(kTreeYields)) ++nAxeHits;
}

void Character::handleAxeHitRock(Ref<Object>) {
    Log::info("Axe hit rock!");
    if (harvest(kRockYields)) ++nAxeHits;
}

void Character::handleHandHitTree(Ref<Object>) {
    Log::info("Hand hit tree!");
    if (harvestByHand(kTreeYields, "You have harvested nothing, try again or try to craft axe.")) ++nAxeHits;
}

void Character::handleHandHitRock(Ref<Object>) {
    Log::info("Hand hit rock!");
    if (harvestByHand(kRockYields, "You have harvested nothing.")) ++nAxeHits;
}

void Character::onAnyMeleePunchFinished() {
    // A call that comes after the state has moved on is ignored, so it cannot overwrite the newer
    // state.
    if (wpState == CharWeaponState::Melee || wpState == CharWeaponState::MeleeMirrored) endSwing();
}

void Character::endSwing() {
    // A held button punches on with the other fist.
    if (isAttackHeld() && !curWeapon) ++attackChangeCounter;
    wpState = hasMeleeWeapon() ? CharWeaponState::Idle : CharWeaponState::NoWeapon;
}

void Character::updateAxeHightlight(Ref<Object> go) {
    if (go == prevAxeHit || !BuildSystem::Singleton) return;
    // The old object gets its colour back before the new one is marked, so at most one is
    // highlighted; an empty `go` just clears it.
    if (prevAxeHit) BuildSystem::Singleton->restoreObjectColor(prevAxeHit);
    prevAxeHit = go;
    if (go) BuildSystem::Singleton->setObjectColor(go, kAxeHighlight);
}

}  // namespace skerry::game
