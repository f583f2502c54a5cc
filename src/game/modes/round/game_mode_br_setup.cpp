/*
 * Prepares an offline round from the single-player preferences: sides, starting bots, loot and
 * round timers. setupAIGame is the entry point, and its order matters, because the helpers hand
 * results on through static fields and the preferences themselves. The mode must be set before
 * sides are chosen, sides before bots are spawned, and bots before the start counts are taken.
 * Those counts and timers are what the round updates later work with.
 */
#include <array>

#include "game/characters/character.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/scenes/system_maps.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/ai/ai_markers.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/mapobjects/spawn_point.h"
#include "game/modes/mapobjects/spawn_zones.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/difficulty_manager.h"
#include "game/modes/round/game_mode_br.h"
#include "game/modes/round/map_rules.h"
#include "game/modes/round/system_game_mode_br.h"
#include "game/player/player_character.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {

namespace {

using enum AIGameMode;

constexpr float kBeachSeconds = 900;
constexpr float kTankBattleSeconds = 1800;
constexpr float kSecondsBeforeFirstParatroopers = 15;
constexpr int kCoopFriends = 3;

/// Brings the numbers of bots in the request into line with the map and the mode.
void settleOpponentCounts(AIGameMode mode) {
    // These are references, so the preferences themselves are overwritten, and spawnStartingBots
    // later reads the settled numbers from them. The co-op rule comes last and wins: even where a
    // map has set both groups to zero, three friends remain.
    int& groupA = Scene_Play::prefs_singleplayer_opponents_team_a;
    int& groupB = Scene_Play::prefs_singleplayer_opponents_team_b;
    if (isMap({"TankLand2"}) || mode == DropOutGame) groupA = groupB = 0;
    if (System_Maps::getCountTeamsForGameMode(mode).size() <= 1) groupB = 0;
    if (GameMode_Base::isCoopZombieGame()) {
        groupA = kCoopFriends;
        groupB = 0;
    }
}

void chooseSides() {
    const auto offer = [](AITeam first, AITeam second) {
        // Team id 1 takes the second side; any other value takes the first.
        const bool choseSecond = Scene_Play::prefs_singleplayer_gamemode_team_id == 1;
        GameMode_Base::playerTeam = choseSecond ? second : first;
        GameMode_Base::otherTeam = choseSecond ? first : second;
    };
    if (GameMode_Base::isAnyMode({TeamDeathMatch, DefendBeach, TankAttack})) {
        offer(AITeam::Reds, AITeam::Blues);
    } else if (GameMode_Base::isCoopZombieGame()) {
        offer(AITeam::Reds, AITeam::Zombies);
    } else if (GameMode_Base::isZombieGame()) {
        offer(AITeam::Survivors, AITeam::Zombies);
    } else {
        // These modes have no opposing side to choose, so otherTeam keeps its value.
        GameMode_Base::playerTeam = GameMode_Base::isMode(OceanSurvival) ? AITeam::Reds : AITeam::None;
    }
}

AITeam teamOfBot(bool isInFirstGroup) {
    // Zombies are listed twice, so half of the maze bots are zombies and a quarter each Reds and
    // Blues.
    constexpr std::array kMazeDwellers{AITeam::Reds, AITeam::Blues, AITeam::Zombies, AITeam::Zombies};
    switch (GameMode_Base::aiGameMode) {
        case TeamDeathMatch:
        case DefendBeach:
        case TankAttack: return isInFirstGroup ? AITeam::Reds : AITeam::Blues;
        case CoopZombies:
        case CoopZombiesSurvival: return AITeam::Reds;
        // Needs chooseSides to have run, since the bots take the side the player did not.
        case Zombie1vsAll: return GameMode_Base::otherTeam;
        case ZombieTDM: return isInFirstGroup ? AITeam::Zombies : AITeam::Survivors;
        case MazeGame: return Random::pick(kMazeDwellers);
        default: return AITeam::None;
    }
}

Ref<CharacterAI> spawnStartingBot(AITeam team) {
    if (GameMode_Base::isAnyMode({DefendBeach, TankAttack})) {
        return AIManager::spawnAI(SpawnPoint::GetRandomSpawnPointForTeam(team), team);
    }
    if (!GameMode_Base::isMode(MazeGame) && GameMode_BR::canUseParaZones()) {
        const Vec3 jump = ParachutingSpawnZone::getRandomSpawnInAnyZone();
        // Lowering each jump by 0 to 299 spreads the bots in height, so they do not all come down
        // together.
        return AIManager::spawnAI(jump + Vec3{0, -Random::range(0, 300), 0}, team, ItemType::None,
                                  CharacterType::Brompels, true);
    }
    return AIManager::spawnAI(RespawnZone::getRandomSpawnPoint_FarFromOthers(team), team);
}

void spawnStartingBots() {
    // Both modes bring in their enemies during play, by arena waves and by raids.
    if (GameMode_Base::isAnyMode({Arena, OceanSurvival})) return;
    const int groupA = Scene_Play::prefs_singleplayer_opponents_team_a;
    const int total = groupA + Scene_Play::prefs_singleplayer_opponents_team_b;
    // With groups of 3 and 4, bots 0 to 2 belong to the first group and bots 3 to 6 to the second.
    for (int i = 0; i < total; ++i) spawnStartingBot(teamOfBot(i < groupA));
}

void scatterStartingLoot() {
    if (GameMode_Base::isMode(Arena)) return;
    if (AIManager::IsAnyRaftGameStyle()) {
        // Raft games get materials only, without guns, ammunition or medicine.
        GameMode_BR::distributeRandomItemsSURVVIAL(Random::range(30, 60));
    } else {
        GameMode_BR::distributeRandomItems(isOpenWorldMap() ? Random::range(100, 200) : Random::range(30, 60));
    }
    if (GameMode_Base::isZombieGame()) GameMode_BR::distributeRandomAmmo(25, 3);
}

}  // namespace

void GameMode_BR::setupAIGame() {
    // In an online game nothing here runs, and the fields below keep their values.
    if (!isOfflineGame()) return;
    playerTeam = AITeam::None;
    aiGameMode = Scene_Play::prefs_singleplayer_gamemode_id;
    winningTeam = AITeam::None;
    DifficultyManager::difficulty = static_cast<Difficulty>(Scene_Play::prefs_singleplayer_difficulity);
    settleOpponentCounts(aiGameMode);
    Log::info("setuppAIGame: gamemode is {}", nameOf(aiGameMode));
    chooseSides();
    spawnStartingBots();
    if (isAnyMode({TeamDeathMatch, DefendBeach, TankAttack}) || isCoopZombieGame() || isZombieGame())
        PlayerCharacter::setTeam(playerTeam);
    scatterStartingLoot();
    // doRespawns refills both teams up to these numbers. Whatever the one-time markers spawn at
    // the end comes after the count and does not raise them.
    startCount_Reds = Character::countTeamAlive(AITeam::Reds);
    startCount_Blues = Character::countTeamAlive(AITeam::Blues);

    // The first stage waits for this rest; later rests are set by doNextParasAttack.
    if (isMode(ParachutesAttack)) arenaRestTimeLeft = kSecondsBeforeFirstParatroopers;
    if (isMode(TankAttack)) timeLeft = kTankBattleSeconds;
    if (isMode(DefendBeach)) {
        timeLeft = kBeachSeconds;
        teleportDefendersToTheirSpots();
        System_UINotification::SafeShow(
            "Attackers must capture all the three flags to win the match! Defenders must defend flags!");
    }
    executeOneTimeSpawns();
}

void GameMode_BR::teleportDefendersToTheirSpots() {
    for (const auto& ch : Character::chars) {
        // Blues are the defenders. Bots and the player are moved through their own components, so
        // both are tested.
        if (ch->team != AITeam::Blues) continue;
        if (ch->myAI) ch->myAI->teleportToCampSpot();
        if (ch->myPC) ch->myPC->teleportToCampSpot();
    }
}

void GameMode_BR::executeOneTimeSpawns() {
    for (const auto& marker : findComponents<AI_SpawnAIHereOnceAtRoundStart>()) marker->executeSpawn();
}

void GameMode_BR::forceEverybodyRespawn() {
    for (const auto& ch : Character::chars) {
        const Vec3 place = RespawnZone::getRandomSpawnPoint_FarFromOthers(ch->team);
        // A bot is moved through its AI, anyone else through the object. This only changes places;
        // respawnPlayer follows for the player.
        ch->myAI ? ch->myAI->setPosition(place) : ch->object()->setPosition(place);
    }
    System_GameMode_BR::respawnPlayer();
}

}  // namespace skerry::game
