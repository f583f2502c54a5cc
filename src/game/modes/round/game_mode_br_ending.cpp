/*
 * Writes the count line on the HUD, decides when an offline round is over and words its summary. A
 * recount renews the line, runs the end test and, if that passes, schedules the summary for 3
 * seconds later. The test for two-sided modes leaves the winner in a static that the verdict reads
 * afterwards. Title, countdown and player table go to the summary window, and if there is none
 * these steps do nothing.
 */
#include <algorithm>

#include "game/characters/character.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/mapobjects/capture_flags.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/falling_tiles.h"
#include "game/modes/round/game_mode_br.h"
#include "game/modes/round/game_summary.h"
#include "game/player/player_character.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/ui_hud.h"

namespace skerry::game {

namespace {

using enum AIGameMode;

constexpr float kSecondsUntilSummary = 3;
constexpr float kSecondsUntilNextRound = 15;

int alive(AITeam team) {
    return Character::countTeamAlive(team);
}

bool isPlayerAlive() {
    return localPlayer() && localPlayer()->isAlive();
}

// Not the opposite of the test above: without a local player both are false, so a missing player
// is not taken for a dead one.
bool isPlayerDead() {
    return localPlayer() && !localPlayer()->isAlive();
}

std::string clockText(float seconds) {
    const int whole = static_cast<int>(seconds);
    const int rest = whole % 60;
    // Pads the seconds to two digits: 125.7 becomes 125 whole seconds and reads "2:05".
    return format("{}:{}{}", whole / 60, rest <= 9 ? "0" : "", rest);
}

std::string teamsLine() {
    return format("{} RED   {} BLUE   {} DEAD", alive(AITeam::Reds), alive(AITeam::Blues), Character::countDeads());
}

// Serves both kinds of flag, which need nothing in common but the two static counters.
template <class Flag>
std::string flagsLine() {
    return format("    {}/{} FLAGS   {} TIMELEFT", Flag::getTriggeredCount(), Flag::getTotalCounter(),
                  clockText(GameMode_BR::timeLeft));
}

/// Empty for the modes that leave the wording to the HUD.
std::string countLine(int stage) {
    switch (GameMode_Base::aiGameMode) {
        case OceanSurvival:
            return format("{} TEAM   {} ENEMIES   {} ZOMBIES   {} DEAD",
                          Character::countTeamAliveExceptPlayer(AITeam::Reds), alive(AITeam::Blues),
                          alive(AITeam::Zombies), Character::countDeads());
        case Zombie1vsAll:
        case ZombieTDM:
            return format("{} SURVIVORS   {} ZOMBIES   {} DEAD", alive(AITeam::Survivors), alive(AITeam::Zombies),
                          Character::countDeads());
        case TeamDeathMatch: return teamsLine();
        case DefendBeach: return teamsLine() + flagsLine<TriggerTargetZone>();
        case TankAttack: return flagsLine<FlagOneTimeCapture>();
        case Arena:
        case ParachutesAttack:
        case BaseBuilding:
            return format("STAGE {}     KILLS {}    ALIVE ENEMIES {}   TIME {}", stage, PlayerCharacter::getKillCount(),
                          Character::countAlivesExceptPlayerOrQueen(), clockText(GameMode_BR::elapsedGameTime));
        default: return "";
    }
}

/// Whether either side is wiped out; if so, notes the winner.
bool isDecidedBetween(AITeam one, AITeam other) {
    const bool oneStands = alive(one) > 0;
    const bool otherStands = alive(other) > 0;
    if (oneStands && otherStands) return false;
    // If both sides are gone the winner is None, and the team verdict adds nothing to the title.
    GameMode_BR::winningTeam = oneStands ? one : otherStands ? other : AITeam::None;
    return true;
}

std::string_view verdict() {
    if (GameMode_Base::isMode(TankAttack)) {
        return GameMode_BR::timeLeft <= 0 ? " - TIMEOUT" : " - YOU WON!";
    }
    if (GameMode_Base::isMode(DropOutGame)) return " - YOU LOST";
    // Ambiguous: the verdict names only "all flag zones are captured", while the zones' own rule has every caller
    // pair that with "a zone exists"; this follows that rule as written, as the end test does.
    if (GameMode_Base::isMode(DefendBeach))
        return TriggerTargetZone::areAllCaptured() ? " - ATTACKERS WON" : " - DEFENDERS WON";
    // The personal win is tested before the side's: a player who outlives the rest in Zombie1vsAll
    // reads "YOU WON" and not the name of his side.
    if (GameMode_Base::isAnyMode({AllVsPlayer, SnipersAllVsPlayer, Zombie1vsAll, Deathmatch}) &&
        GameMode_BR::isOnlyPlayerOrQueenAlive()) {
        return " - YOU WON";
    }
    switch (GameMode_BR::winningTeam) {
        case AITeam::Survivors: return " - SURVIVORS WINS";
        case AITeam::Zombies: return " - ZOMBIES WINS";
        case AITeam::Reds: return " - RED WIN";
        case AITeam::Blues: return " - BLUE WIN";
        default: return "";
    }
}

}  // namespace

void GameMode_BR::refreshPlayerCounts() {
    if (!isOfflineGame()) return;
    showCountLine();
    // The verdict is worded when the delayed call runs, not here, so it goes by the counts of that
    // later moment.
    if (checkEndGameCondition()) callAfter(kSecondsUntilSummary, &GameMode_BR::finishRoundAndShowSummary);
}

void GameMode_BR::showCountLine() const {
    if (const std::string line = countLine(arenaWaveCounter); !line.empty()) {
        System_HUD::SetPlayerNum(line);
    } else if (const auto hud = System_HUD::hud()) {
        hud->UpdatePlayerNum(Character::countAlives(), Character::countDeads(),
                             static_cast<int>(Character::chars.size()), 0);
    }
}

bool GameMode_BR::checkEndGameCondition() {
    // The last rule below would take a map with nobody else on it as won, so nothing is decided in
    // the first 5 seconds or with fewer than two characters.
    if (isMode(OceanSurvival) || elapsedGameTime < kShortestRound || Character::chars.size() < 2) return false;
    if (isMode(TankAttack)) return FlagOneTimeCapture::areAllCaptured();
    // A staged round ends by the player's death alone; an empty field is just a gap between waves.
    if (isStagedMode()) return isPlayerDead();
    if (isCoopZombieGame()) return false;
    // Once the tiles have ended the round, this test stays out of it. Until then the mode falls
    // through to the last rule.
    if (isMode(DropOutGame) && TileThink::bShownFinish) return false;
    // Capturing the flags ends the round at once, while a clock at zero ends it only when no Red
    // is left alive.
    if (isMode(DefendBeach)) return TriggerTargetZone::areAllCaptured() || (timeLeft <= 0 && alive(AITeam::Reds) == 0);
    if (isMode(TeamDeathMatch)) return isDecidedBetween(AITeam::Reds, AITeam::Blues);
    if (isZombieGame()) return isDecidedBetween(AITeam::Zombies, AITeam::Survivors);
    // The remaining modes, Deathmatch and MazeGame among them, end when the player is dead or has
    // no living opponent; his followers do not count as opponents.
    return countAlivesExceptPlayerAndQueen() == 0 || isPlayerDead();
}

void GameMode_BR::finishRoundAndShowSummary() {
    // In these two modes a living player wins by the map's own rule.
    if (isAnyMode({DropOutGame, MazeGame}) && isPlayerAlive()) return;
    if (isMode(Deathmatch))
        Log::info("Character.countAlivesExceptPlayerOrQueen()={}", countAlivesExceptPlayerAndQueen());
    showSummary(format("ROUND FINISHED{}", verdict()), kSecondsUntilNextRound);
}

void GameMode_BR::showSummary(std::string_view title, float secondsUntilNextRound) {
    const auto summary = System_GameSummary::summary();
    if (!summary) return;
    // Recounts can schedule this more than once. Show tells whether this call opened the window,
    // and the table is sent only then.
    const bool opened = summary->Show(title);
    summary->StartRoundEndTimer(secondsUntilNextRound);
    if (opened) SendSummaryPlayerList();
}

void GameMode_BR::SendSummaryPlayerList() {
    std::vector<PlayerSummary> rows;
    for (const auto& ch : Character::chars) {
        // In the Arena the table lists just the player, not the bots of the waves.
        if (!ch || (isMode(Arena) && !ch->myPC)) continue;
        rows.push_back(
            {.nickname = ch->getNickName(), .kills = ch->kills, .rank = ch->rank, .bLocalPlayer = bool(ch->myPC)});
    }
    if (const auto summary = System_GameSummary::summary()) summary->OnGameSummaryPlayerListReceived(std::move(rows));
}

bool GameMode_BR::isOnlyPlayerAlive() {
    // Followers count here, so a player with one living companion fails this test but can pass the
    // next one.
    return isPlayerAlive() && Character::countAlives() == 1;
}

bool GameMode_BR::isOnlyPlayerOrQueenAlive() {
    return isPlayerAlive() && countAlivesExceptPlayerAndQueen() == 0;
}

int GameMode_BR::countAlivesExceptPlayerAndQueen() {
    return Character::countAlivesExceptPlayerOrQueen();
}

int GameMode_BR::countAlivesExceptPlayerAndQueenWithinRadius(Vec3 basePos, float baseRad) {
    return static_cast<int>(std::ranges::count_if(Character::chars, [&](const auto& ch) {
        // A bot with a leader is taken to be on the player's side, whoever that leader is.
        const bool isOnPlayersSide = ch->myPC || (ch->myAI && ch->myAI->myLeader);
        return !isOnPlayersSide && ch->isAlive() && distance(ch->object()->position(), basePos) <= baseRad;
    }));
}

}  // namespace skerry::game
