/*
 * Keeps enemies coming while a round is played, with one update method per kind of mode. Timed
 * rounds refill both teams up to their starting strength, arena and paratrooper modes send
 * numbered waves that grow, and co-op keeps a stream of zombies going below a limit.
 * arenaRestTimeLeft and arenaWaveCounter serve the arena, parachute and base-building updates
 * alike, so only one of these should run in a round. The free functions at the top turn a wave
 * number and the difficulty into team sizes, weapons and plane counts.
 */
#include <algorithm>
#include <array>

#include "game/characters/character.h"
#include "game/core/system_main.h"
#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/mapobjects/arena_door.h"
#include "game/modes/mapobjects/capture_flags.h"
#include "game/modes/mapobjects/spawn_point.h"
#include "game/modes/mode_support.h"
#include "game/modes/raids/air_drop_plane.h"
#include "game/modes/round/difficulty_manager.h"
#include "game/modes/round/game_mode_br.h"
#include "game/modes/round/system_game_mode_br.h"
#include "game/player/player_character.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"
#include "game/ui/money/ads_framework.h"
#include "game/ui/system_ui_notification.h"
#include "game/world/terrain/terrain_manager.h"
#include "game/world/terrain_generator_state.h"

namespace skerry::game {

namespace {

using enum AIGameMode;

constexpr float kLeastSecondsDead = 3;
constexpr float kLongestParatrooperFight = 180;

int byDifficulty(int easy, int medium, int hard) {
    if (DifficultyManager::difficulty == Difficulty::Easy) return easy;
    return DifficultyManager::difficulty == Difficulty::Medium ? medium : hard;
}

void topUp(AITeam team, int strength) {
    // The gap is measured once, before spawning. A team already at or above its strength gets
    // nobody.
    for (int missing = strength - Character::countTeamAlive(team); missing > 0; --missing) {
        AIManager::spawnAI(SpawnPoint::GetRandomSpawnPointForTeam(team), team);
    }
}

/// Planes count: the air-drop plane is a vehicle too.
bool isThereAnyVehicle() {
    return !findComponents<Vehicle>().empty();
}

int gatesForWave(int wave) {
    if (wave < 3) return 1;
    const int least = wave < 5 ? 1 : wave < 8 ? 2 : 3;
    // Waves 3 and 4 open 1 or 2 gates, waves 5 to 7 open 2 or 3, and later ones 3 or 4.
    return Random::range(least, least + 2);
}

/// Against a player who may sit in a tank there are more bots, fewer of them zombies, and most have bazookas.
void fillCage(ArenaDoor& gate, int wave, bool againstVehicles) {
    int count = wave + (PerArenaConfig::Singleton ? PerArenaConfig::Singleton->startEnemyCount : 0);
    if (againstVehicles) count += Random::range(0, 3);

    AITeam team = Random::pick(std::array{AITeam::Zombies, AITeam::Reds, AITeam::Blues});
    if (againstVehicles && team == AITeam::Zombies) {
        // Ten draws of 100 keep the zombies and 45 each go to Blues and Reds, so against vehicles
        // about one cage in thirty holds zombies.
        const int redraw = Random::range(0, 100);
        team = redraw < 10 ? AITeam::Zombies : redraw < 55 ? AITeam::Blues : AITeam::Reds;
    }

    WeaponClass weapons = wave == 1  ? WeaponClass::WP_Pistol
                          : wave < 4 ? WeaponClass::Rifle
                                     : WeaponClass::RandomWeaponClass;
    // 69 draws of 100 give bazookas, whatever the wave. For example, wave 2 with a start count of
    // 1 and one extra bot makes 4, and the bazookas raise that to 5.
    if (againstVehicles && Random::range(0, 100) >= 31) {
        weapons = WeaponClass::Bazooka;
        if (count < 5) ++count;
    }
    gate.startArenaSpawn(team, count, weapons);
}

// Stages 1 to 3 start from 1 plane, 4 to 6 from 1 or 2, 7 and 8 from 2 or 3, and later ones from 3
// to 5. Above Easy, one or two more come from stage 2 on, so stage 9 can reach 7.
int planesForStage(int stage) {
    int planes = 1;
    if (stage >= 9) {
        planes += Random::range(1, 3) + Random::range(1, 3);
    } else if (stage >= 7) {
        planes = Random::range(2, 4);
    } else if (stage >= 4) {
        planes = Random::range(1, 3);
    }
    if (stage > 1 && DifficultyManager::difficulty != Difficulty::Easy) planes += Random::range(1, 3);
    return planes;
}

int paratroopersPerPlane(int stage, int planes) {
    // The base strength is shared among the planes, rounded down but at least 1, while the extras
    // below are added to each plane. Medium, stage 5, 3 planes: 9 / 3 = 3, plus 1 or 2, gives 4 or
    // 5 men.
    int count = std::max(1, (byDifficulty(2, 4, 7) + stage) / planes);
    if (stage >= 3) count += Random::range(1, 3);
    if (stage >= 6) count += Random::range(0, 3);
    if (stage >= 8) count += Random::range(0, 3);
    return count;
}

struct ZombiePack {
    int size;
    float secondsUntilNext;
};

ZombiePack drawZombiePack() {
    const int draw = Random::range(0, 10);
    // Seven draws of ten give a single zombie; larger packs are rarer and followed by a longer
    // pause.
    if (draw < 7) return {1, 5};
    return draw < 9 ? ZombiePack{2, 15} : ZombiePack{4, 20};
}

}  // namespace

void GameMode_BR::updateTimedRound() {
    const auto player = localPlayer();
    const bool isPlayerAlive = player && player->isAlive();
    // Without a player object the time is left as it was, neither reset nor counted on.
    if (player) timeSincePlayerIsDead = isPlayerAlive ? 0 : timeSincePlayerIsDead + gameDelta();
    // Once the time is used up nothing below runs again, so the ending at the bottom happens once
    // and no more respawn waves come.
    if (timeLeft <= 0) return;

    timeLeft = std::max(0.f, timeLeft - gameDelta());
    const int seconds = static_cast<int>(timeLeft);
    // The counts are refreshed when the whole second changes, not on every update.
    if (std::exchange(prevTimeLeft, seconds) != seconds) refreshPlayerCounts();

    respawnWaveTimer -= gameDelta();
    // A player who has just died delays the wave for 3 seconds. The timer keeps running below zero
    // meanwhile, so the wave comes as soon as that is over.
    if (respawnWaveTimer < 0 && (isPlayerAlive || timeSincePlayerIsDead > kLeastSecondsDead)) {
        doRespawns();
        respawnWaveTimer = static_cast<float>(Random::range(1, isMode(TankAttack) ? 3 : 10));
    }
    if (timeLeft > 0) return;
    if (isMode(TankAttack)) {
        finishRoundAndShowSummary();
    } else {
        System_UINotification::SafeShow("Respawn is now disabled!");
    }
}

void GameMode_BR::doRespawns() {
    // Once every target is taken, neither side is refilled and the player does not come back
    // either.
    if (isMode(DefendBeach) && TriggerTargetZone::areAllTriggered()) return;
    if (isMode(TankAttack) && FlagOneTimeCapture::areAllTriggered()) return;
    topUp(AITeam::Reds, startCount_Reds);
    topUp(AITeam::Blues, startCount_Blues);

    if (const auto player = localPlayer(); player && !player->isAlive()) {
        AdsFramework::ShowInterstitial();
        System_GameMode_BR::respawnPlayer();
        if (const auto hud = System_HUD::hud()) hud->WaitAndShowDialogFreeGunAfterWhile();
    }
    refreshPlayerCounts();
}

void GameMode_BR::updateArenaGame() {
    // The rest runs only when the enemies are gone, so a long fight does not use it up.
    if (System_Main::isPaused() || !isOnlyPlayerOrQueenAlive()) return;
    if (arenaRestTimeLeft > 0) {
        arenaRestTimeLeft -= gameDelta();
    } else {
        startArenaWave();
    }
}

void GameMode_BR::startArenaWave() {
    const int wave = ++arenaWaveCounter;
    const bool againstVehicles = isThereAnyVehicle();
    removeZoneIfPresent();
    showNotice(format("Get ready! Wave: {}!", wave), 5);
    // This rest is for after the wave that starts now.
    arenaRestTimeLeft = static_cast<float>(Random::range(1, 10));

    const int wanted = gatesForWave(wave);
    const auto gates = ArenaDoor::getClosedArenaDoors();
    // Only closed gates can be used: a wave that wants 3 gates but finds 1 closed fills just that
    // one, and with none closed the wave only counts.
    const int count = std::min(wanted, static_cast<int>(gates.size()));
    for (int i = 0; i < count; ++i) fillCage(*gates[i], wave, againstVehicles);
}

void GameMode_BR::updateParachutesAttackGame() {
    const auto player = localPlayer();
    if (!player) return;
    arenaRestTimeLeft -= Time::delta();
    // The fight is not timed while the player is still in the air, even when the rest is over.
    if (arenaRestTimeLeft > 0 || PlayerCharacter::isUsingParachute()) return;
    extraTimeOfFightForParas += Time::delta();

    const Vec3 here = player->object()->position();
    // A few stragglers do not hold up the next stage: one nearby and nine within 300 are allowed.
    // After 180 seconds of fighting it comes anyway.
    const bool isQuiet = countAlivesExceptPlayerAndQueenWithinRadius(here, 60) <= 1 &&
                         countAlivesExceptPlayerAndQueenWithinRadius(here, 300) <= 9;
    if (isQuiet || extraTimeOfFightForParas > kLongestParatrooperFight) doNextParasAttack();
}

void GameMode_BR::updateBaseBuildingGame() {
    arenaRestTimeLeft -= Time::delta();
    if (arenaRestTimeLeft > 0) return;
    extraTimeOfFightForParas += Time::delta();
    if (countAlivesExceptPlayerAndQueen() <= 1 || extraTimeOfFightForParas > kLongestParatrooperFight) {
        doNextParasAttack();
        // Must follow doNextParasAttack, which sets its own rest of 30 to 60 seconds.
        arenaRestTimeLeft = 15;
    }
}

void GameMode_BR::doNextParasAttack() {
    const int stage = ++arenaWaveCounter;
    extraTimeOfFightForParas = 0;
    arenaRestTimeLeft = stage == 1 ? 30 : stage < 5 ? 45 : 60;

    // Obvious fault: the planes fly to the player, by the air-drop service; without either there is nothing to
    // aim at or to send, so the stage only counts on.
    const auto player = localPlayer();
    if (!player || !System_AirDrop::airDropMgr) return;
    const int planes = planesForStage(stage);
    for (int i = 0; i < planes; ++i) {
        const Vec3 target =
            player->object()->position() + Vec3{Random::range(-10.f, 10.f), 0, Random::range(-10.f, 10.f)};
        // The strength is drawn anew for each plane, so planes of one stage may carry different
        // numbers.
        System_AirDrop::airDropMgr->doAirDrop(target, 0, 0, AirDropMode::Enemies, paratroopersPerPlane(stage, planes));
    }
}

void GameMode_BR::updateCoopZombiesGame() {
    constexpr float kOutOfSight = 100;
    if (TerrainGeneratorStateAccess::isLoading()) return;
    const auto player = localPlayer();
    if (coopZombiesSpawnDelay > 0) {
        coopZombiesSpawnDelay -= Time::delta();
    } else if (Character::countTeamAlive(AITeam::Zombies) > byDifficulty(16, 24, 32)) {
        coopZombiesSpawnDelay = 1.5f;
    } else if (!player) {
        // Obvious fault: zombies come out of sight of the player, and without him there is nothing to measure that
        // by, so none comes before he is there.
    } else if (const auto point =
                   SpawnPoint::GetRandomAnySpawnPointFarFrom(player->object()->position(), kOutOfSight, 25)) {
        const ZombiePack pack = drawZombiePack();
        for (int i = 0; i < pack.size; ++i) AIManager::spawnAI(point->position(), AITeam::Zombies);
        coopZombiesSpawnDelay = pack.secondsUntilNext;
    } else {
        // No spawn point was far enough away, so look again soon; the player may have moved.
        coopZombiesSpawnDelay = 0.5f;
    }
}

void GameMode_BR::startCoopZombieGame() {
    Vec3 place;
    // The place is found first, so that no pickup is created when there is nowhere to put it.
    if (!TerrainManager::instance || !TerrainManager::instance->getRandomPointOnTerrain(kZero, 1000, 10000, place))
        return;
    const auto goal =
        ItemManager::Singleton ? ItemManager::Singleton->instantiateItemPickup(ItemType::Ammo_Shotgun) : nullptr;
    if (!goal) return;
    goal->object()->setPosition(place + kUp);
    goal->object()->name = "CelMisji";
}

}  // namespace skerry::game
