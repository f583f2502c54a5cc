/*
 * Settles what a hit does to a character while the game is offline. applyDamage_offline first
 * drops hits that may not count, then softens the damage for the player, hands it to the vehicle
 * of anyone riding in one, and otherwise takes it from health. At zero health the victim turns
 * into a zombie in a zombie game, or else dies. The result tells the attacker's code whether to
 * count a kill.
 */
#include "game/characters/blocky_character.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_hide_aftertime.h"
#include "game/characters/damage_source.h"
#include "game/core/system_main.h"
#include "game/core/util/lifetimes.h"
#include "game/items/system_inventory.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/round/ai_game_mode.h"
#include "game/modes/round/difficulty_manager.h"
#include "game/modes/round/game_mode_base.h"
#include "game/net/net_game.h"
#include "game/player/appearance/character_clothes.h"
#include "game/player/player_character.h"
#include "game/player/system_characters.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/system_ui_notification.h"
#include "game/vehicles/vehicle.h"
#include "game/world/terrain_generator_state.h"

namespace skerry::game {
namespace {

/// A single hit never kills a player who has more health than this; it takes `kWorstSurvivableHit` instead.
constexpr float kHealthThatSurvivesAnyHit = 80;
// It must stay below kHealthThatSurvivesAnyHit: a player at 81 is left with 3.
constexpr float kWorstSurvivableHit = 78;
constexpr float kLeastHeavyWeaponDamage = 0.125f;
constexpr float kRocketFactorOnZombies = 5;

constexpr float kQueenBodySeconds = 15;
constexpr float kRemovedBodySeconds = 10;
constexpr float kHiddenBodySeconds = 60;

bool forbidsFriendlyFire() {
    using enum AIGameMode;
    return GameMode_Base::isZombieGame() ||
           GameMode_Base::isAnyMode({TeamDeathMatch, DefendBeach, TankAttack, OceanSurvival, DropOutGame});
}

bool botsSpareEachOther() {
    using enum AIGameMode;
    return GameMode_Base::isAnyMode({Arena, ParachutesAttack, BaseBuilding});
}

bool rocketsShredZombies() {
    using enum AIGameMode;
    return GameMode_Base::isAnyMode({MazeGame, DropOutGame, Arena});
}

/// Modes that keep sending new enemies cannot afford to keep the old ones.
bool removesBodies() {
    using enum AIGameMode;
    return GameMode_Base::isAnyMode({DefendBeach, TankAttack, OceanSurvival});
}

bool follows(const Character& follower, const Character& leader) {
    return follower.myAI && follower.myAI->myLeader == &leader;
}

/// Whether the relation between the two, or the mode of the game, keeps the attacker from hurting the victim.
bool areAtPeace(Character& attacker, Character& victim, ItemType weapon) {
    // A leader never hurts his own follower, but the reverse holds only where the leader is the
    // player.
    if (follows(victim, attacker) || (victim.myPC && follows(attacker, victim))) return true;
    if (attacker.isZombie() && victim.isZombie()) return true;
    // Being run over ignores teams and the maze rule, though not the bonds tested above or the
    // truce between bots below.
    const bool runOver = weapon == ItemType::Tank;
    if (!runOver && attacker.team == victim.team && forbidsFriendlyFire()) return true;
    if (!runOver && attacker.myAI && GameMode_Base::isMode(AIGameMode::MazeGame) &&
        !attacker.myAI->shouldAttackOther(&victim)) {
        return true;
    }
    return attacker.myAI && victim.myAI && !attacker.isQueen() && !victim.isQueen() && botsSpareEachOther();
}

/// What is left of the damage to the player after the difficulty has softened it.
float softenForPlayer(float damage, ItemType weapon, bool isZombie) {
    const bool easy = DifficultyManager::difficulty == Difficulty::Easy;
    const bool medium = DifficultyManager::difficulty == Difficulty::Medium;
    const bool deprivation = weapon == ItemType::Thirst || weapon == ItemType::Hunger;
    // Halving never goes below 1, and the test for damage above 0 keeps a bullet stopped by a
    // helmet at nothing. isZombie is the player's own state, so on medium a player turned zombie
    // gets no halving.
    if ((easy || (medium && !isZombie)) && !deprivation && damage > 0) damage = std::max(damage / 2, 1.f);
    if (weapon == ItemType::WP_Bazooka) {
        // A rocket of 100 on easy is halved to 50 and then quartered to 12.5; on medium, for a
        // human player, it comes to 37.5.
        return std::max(damage * (easy ? 0.25f : medium ? 0.75f : 1), kLeastHeavyWeaponDamage);
    }
    // A flame of 2 on easy becomes 1, then 0.25.
    if (weapon == ItemType::WP_Flamer) return std::max(damage / (easy ? 4.f : 3.f), kLeastHeavyWeaponDamage);
    return damage;
}

// One round or none counts as out, and only 9mm is looked at, whatever gun is in hand.
bool isPlayerOutOfBullets() {
    const auto inventory = System_Inventory::singleton;
    return inventory && inventory->getItemCount(ItemType::Ammo_9mm) <= 1;
}

DamageSource worldlySource(ItemType cause) {
    switch (cause) {
        case ItemType::Thirst: return DamageSource::Thirst;
        case ItemType::Hunger: return DamageSource::Hunger;
        case ItemType::Drowning: return DamageSource::Drowned;
        default: return DamageSource::Zone;
    }
}

// With no attacker the feed says Zone even for hunger or thirst; the cause travels separately as
// the weapon.
std::string nameInKillFeed(const Ref<Character>& attacker) {
    if (!attacker) return "Zone";
    return attacker->isZombie() ? "ZOMBIE " + attacker->getNickName() : attacker->getNickName();
}

}  // namespace

bool Character::applyDamage_offline(Ref<Character> oh, float dmg, ItemType atkWpn, Vec3) {
    if (NetGame::isOnline() || TerrainGeneratorStateAccess::isLoading()) return false;
    if (myAIVeh || isImmortal || oh == this) return false;
    // Comes before the health test, so the bot hears of the zone even from a hit that takes
    // nothing.
    if (myAI && atkWpn == ItemType::Zone) myAI->onZoneDamageTaken(dmg);
    if (health <= 0 || (oh && areAtPeace(*oh, *this, atkWpn))) return false;

    if (myPC) dmg = softenForPlayer(dmg, atkWpn, isZombie());
    if (atkWpn == ItemType::WP_Bazooka && isZombie() && rocketsShredZombies()) dmg *= kRocketFactorOnZombies;
    if (currentVehicle) {
        // The vehicle takes the damage after the player's softening, and its rider loses nothing
        // and is never reported killed by this call.
        currentVehicle->applyDamage_offline(oh, dmg, atkWpn);
        return false;
    }

    // Runs before the skip below, so a shot that the difficulty lets pass is still reported here.
    if (ca) ca->onDamageTaken(oh, dmg, atkWpn);
    if (myPC && atkWpn != ItemType::WP_Bazooka && DifficultyManager::shouldSkipThisPlayerShot()) return false;
    loseHealth(oh, favourPlayersSide(oh, dmg, atkWpn), atkWpn);

    // Taken before becomeZombie or die touches health, so an infection also returns true and
    // counts as a kill for a shooter.
    const bool lethal = health <= 0;
    if (lethal && GameMode_Base::isZombieGame() && !isZombie()) {
        becomeZombie(oh);
    } else if (lethal) {
        die(oh, atkWpn);
    }
    onHealthChange();
    return lethal;
}

float Character::favourPlayersSide(const Ref<Character>& attacker, float damage, ItemType weapon) const {
    if (myAI && myAI->myLeader && attacker && attacker->isZombie()) {
        // Zombies do a tenth of their damage to followers: 30 becomes 3.
        damage /= 10;
        if (damage <= 0) damage = static_cast<float>(Random::range(5, 10));
    }
    // At 100 health a hit of 150 becomes 78 and leaves 22; at 80 or less the same hit kills.
    if (myPC && damage >= health && health > kHealthThatSurvivesAnyHit) damage = kWorstSurvivableHit;
    if (attacker && attacker->myPC && weapon != ItemType::WP_Bazooka && isPlayerOutOfBullets()) damage *= 2;
    return damage;
}

void Character::loseHealth(const Ref<Character>& attacker, float damage, ItemType weapon) {
    if (myAI) myAI->onDamageTakenFrom(attacker, damage, weapon);
    timeSinceLastDamage = 0;
    // Stats count whole points, so 12.5 adds 12 and a flame of 0.25 adds none.
    if (myPC) System_Main::IncreaseStat(StatCode::TotalDamageTaken, static_cast<int>(damage));
    if (attacker && attacker->myPC) System_Main::IncreaseStat(StatCode::TotalDamageInflicted, static_cast<int>(damage));
    health -= damage;
    if (!bLocalPlayer) return;
    if (attacker) {
        System_Characters::Trigger_OnLocalPlayerDamage(attacker->object()->position(), DamageSource::Character);
    } else {
        System_Characters::Trigger_OnLocalPlayerDamage(kZero, worldlySource(weapon));
    }
}

void Character::becomeZombie(const Ref<Character>& infector) {
    if (infector) {
        System_HUD::TriggerKillNotifcation_Custom(
            format("ZOMBIE {} INFECTED {}", toUpper(infector->getNickName()), toUpper(getNickName())));
    }
    team = AITeam::Zombies;
    // Needed before the next hit: applyDamage_offline ignores anyone with no health left.
    setupHealth(ZOMBIE_HEALTH);
    if (myPC) System_Main::IncreaseStat(StatCode::ZombifiedTimes, 1);
    if (infector && infector->myPC) System_Main::IncreaseStat(StatCode::InfectedOtherTimes, 1);
    if (const Ref<CharacterClothes> clothes = get<CharacterClothes>()) {
        clothes->SetSkinTexture(1);
        clothes->SetEyesColor(Color::red);
    }
    if (const Ref<BlockyCharacter> blocky = get<BlockyCharacter>()) blocky->setZombieState(true);
    setupSkinForTeamIfRequired();
    GameMode_Base::recount();

    if (myAI) myAI->resetCharacterAI();
    if (!myPC) return;
    for (const Ref<Character>& follower : followers) {
        // Followers go over with the player, so that he and they stay on one team.
        if (follower) follower->forceTeamChange(AITeam::Zombies);
    }
    immediatelyRemoveNextOrCurWeapon();
    emptyInventory();
    System_HUD::TriggerFastNotifcation("You have been infected. Now you're zombie!");
}

void Character::die(const Ref<Character>& attacker, ItemType weapon) {
    if (myPC) System_Main::IncreaseStat(StatCode::Deaths, 1);
    // Clears the overshoot: 10 health less a hit of 78 would otherwise stay at -68.
    health = 0;
    rank = countAlives();
    if (myAI) myAI->onCharacterDeath(attacker);
    if (!bLocalPlayer) scheduleBodyRemoval();

    // A zombie's kill is announced with no weapon, whatever the hit carried.
    if (attacker && attacker->isZombie()) weapon = ItemType::None;
    System_Characters::Trigger_OnPlayerDeath(getNickName(), nameInKillFeed(attacker), weapon);
    GameMode_Base::recount();
    if (myPC) myPC->onPlayerDeath(weapon, true);
}

void Character::scheduleBodyRemoval() {
    // Queens are tested first, so their bodies last 15 seconds even in modes that clear others
    // after 10.
    if (isQueen()) {
        System_UINotification::SafeShow(PlayerCharacter::getQueenName() +
                                        " has been defeated! Don't worry, you can respawn her again in Extras Menu!");
        object()->add<RemoveAfterTime>()->timeout = kQueenBodySeconds;
        if (myAI && myAI->myLeader) myAI->myLeader->onFollowerDeath(myAI);
    } else if (removesBodies()) {
        object()->add<RemoveAfterTime>()->timeout = kRemovedBodySeconds;
    } else {
        object()->add<CharacterHideAftertime>()->timeout = kHiddenBodySeconds;
    }
}

void Character::addKill() {
    if (myPC) System_Main::IncreaseStat(StatCode::Kills, 1);
    ++kills;
    GameMode_Base::recount();
}

void Character::onFollowerDeath(Ref<CharacterAI> characterAI) {
    std::erase(followers, characterAI->get<Character>());
}

}  // namespace skerry::game
