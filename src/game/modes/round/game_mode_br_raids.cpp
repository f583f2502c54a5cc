/*
 * Drives the raids on the player's raft and the autosave that runs between them.
 * updateOceanSurvivalGame is a small state machine: with nothing pending it counts the timers, and
 * when the raid timer runs out doNextAttackOnRaft only picks the kind of attack, which a later
 * update carries out. Whether raids come at all, and how strong and well armed they are, follows
 * from what the inventory holds at that moment. nextAttackState, boatRepeatCounter and the timers
 * are the state these methods share.
 */
#include <algorithm>
#include <array>

#include "game/characters/character.h"
#include "game/core/saves/data_system.h"
#include "game/core/scenes/scene_play.h"
#include "game/items/system_inventory.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/mode_support.h"
#include "game/modes/raids/enemy_boat.h"
#include "game/modes/round/game_mode_br.h"
#include "game/world/terrain_generator_state.h"

namespace skerry::game {

namespace {

using enum ItemType;

constexpr int kLaneAttemptsPerFrame = 20;

// No inventory counts as carrying nothing, so isPlayerUnarmed is then true and the raid timer
// holds.
int carried(ItemType type) {
    return System_Inventory::singleton ? System_Inventory::singleton->getItemCount(type) : 0;
}

bool carries(ItemType type) {
    return carried(type) > 0;
}

}  // namespace

// A pending boat takes up the whole update: autosave and raid timer stand still until it is
// launched.
void GameMode_BR::updateOceanSurvivalGame() {
    if (TerrainGeneratorStateAccess::isLoading()) return;
    switch (nextAttackState) {
        case AttackState::WantToDoBoatAttack: return launchPendingBoat();
        case AttackState::WantToDoParaAttack:
            doNextAttackOnRaft_enemyPara();
            nextAttackState = AttackState::None;
            return;
        case AttackState::None:
            updateAutosave();
            updateRaidTimer();
            return;
    }
}

void GameMode_BR::updateAutosave() {
    currentDelayUntilNextSave += Time::delta();
    if (currentDelayUntilNextSave <= DELAY_BETWEEN_AUTOSAVES) return;
    DataSystem::Wrapper_SaveMapChanges();
    currentDelayUntilNextSave = 0;
}

void GameMode_BR::launchPendingBoat() {
    // True means "not yet": the state stays pending and the next update gets another 20 attempts.
    if (doNextAttackOnRaft_enemyBoat(kLaneAttemptsPerFrame)) return;
    Log::info("Pending boat attack - success!");
    if (boatRepeatCounter > 0) {
        --boatRepeatCounter;
    } else {
        nextAttackState = AttackState::None;
    }
}

void GameMode_BR::updateRaidTimer() {
    if (Scene_Play::pref_wantedRaftGameStyle != RaftGameStyle::Survival || isPlayerUnarmed()) return;
    // This pause leaves timeUntilNextAttack untouched, and forced boats ignore it.
    if (extraRaftAttacksDisableTime > 0) {
        extraRaftAttacksDisableTime -= Time::delta();
        return;
    }
    timeUntilNextAttack -= Time::delta();
    // With the limit of boats reached the timer stays below zero, so the next update draws again.
    if (timeUntilNextAttack >= 0 || doNextAttackOnRaft()) return;
    const int enemies = Character::countTeamAlive(AITeam::Blues) + Character::countTeamAlive(AITeam::Zombies);
    // Integer ranges exclude their upper bound: with 3 enemies alive the wait is 90 to 149
    // seconds.
    timeUntilNextAttack = static_cast<float>(Random::range(60, 120) + 10 * enemies);
}

bool GameMode_BR::doNextAttackOnRaft() {
    const bool bySea = Random::range(0, 100) > 33;
    if (bySea && EnemyBoat::countBoats() >= getMaxActiveBoats()) return true;
    nextAttackState = bySea ? AttackState::WantToDoBoatAttack : AttackState::WantToDoParaAttack;
    return false;
}

bool GameMode_BR::doNextAttackOnRaft_enemyBoat(int maxAttepts) {
    if (!EnemyBoatsManager::Singleton) return true;
    const int crew = Random::range(1, 4) + countPlayerSpecialGunTypes();
    return EnemyBoatsManager::Singleton->doRandomBoatAttack(crew, determineOnlyPistols(), maxAttepts);
}

bool GameMode_BR::doNextAttackOnRaft_enemyPara() {
    // Obvious fault: without a local player there is nobody to drop above, so nothing is spawned.
    const auto player = localPlayer();
    if (!player) return false;
    const Vec3 offset{Random::range(-100, 100), 1000 + Random::range(-100, 100), Random::range(-100, 100)};
    const ItemType weapon = EnemyBoat::selectEnemyWeapon(determineOnlyPistols());
    AIManager::spawnAI(player->object()->position() + offset, AITeam::Blues, weapon, CharacterType::Brompels, true);
    showNotice("Enemy paratrooper in the sky!");
    return false;
}

void GameMode_BR::forceNextAttackBoat() {
    // Three calls before the first launch leave the counter at 2, which gives three boats.
    boatRepeatCounter = nextAttackState == AttackState::WantToDoBoatAttack ? boatRepeatCounter + 1 : 0;
    nextAttackState = AttackState::WantToDoBoatAttack;
}

void GameMode_BR::disableAttacksForSeconds(float v) {
    if (Singleton) Singleton->extraRaftAttacksDisableTime = v;
}

void GameMode_BR::onMapSavedOrLoaded() {
    currentDelayUntilNextSave = 0;
}

int GameMode_BR::getMaxActiveBoats() {
    // Integer division: 0 or 1 kinds allow one boat, 2 or 3 allow two, all 6 allow four.
    return 1 + countPlayerSpecialGunTypes() / 2;
}

int GameMode_BR::countPlayerSpecialGunTypes() {
    // Either rifle makes the same single kind, and flamer and bazooka count only with their
    // ammunition.
    const std::array kinds{carries(WP_HeavyMachineGun),
                           carries(WP_Flamer) && carries(Ammo_Flamer),
                           carries(WP_G36) || carries(WP_Ak47),
                           carries(WP_Sniper),
                           carries(WP_Shotgun),
                           carries(WP_Bazooka) && carries(Ammo_Rocket)};
    return static_cast<int>(std::ranges::count(kinds, true));
}

bool GameMode_BR::hasPlayerAnyBetterGunThanPistol() {
    return std::ranges::any_of(
        std::array{WP_HeavyMachineGun, WP_Flamer, WP_G36, WP_Ak47, WP_Sniper, WP_Shotgun, WP_Bazooka}, carries);
}

bool GameMode_BR::hasPlayerPistol() {
    return (carries(WP_Makarov) || carries(WP_Revolver)) && carried(Ammo_9mm) > 10;
}

bool GameMode_BR::hasPlayerVeryLowAmmo() {
    // All three must be low: 4 rockets alone are enough to make this false.
    return carried(Ammo_Rocket) < 4 && carried(Ammo_9mm) < 20 && carried(Ammo_Shotgun) < 10;
}

bool GameMode_BR::isPlayerUnarmed() {
    return hasPlayerVeryLowAmmo() || (!hasPlayerPistol() && !hasPlayerAnyBetterGunThanPistol());
}

bool GameMode_BR::determineOnlyPistols() {
    // With a better gun nothing is drawn; otherwise 74 draws of 100 give pistols only.
    return !hasPlayerAnyBetterGunThanPistol() && Random::range(0, 100) > 25;
}

}  // namespace skerry::game
