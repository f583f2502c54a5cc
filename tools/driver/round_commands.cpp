#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "game/characters/character.h"
#include "game/core/saves/data_system.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/scenes/system_maps.h"
#include "game/core/windows/system_load_screen.h"
#include "game/items/box_of_items.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/mode_support.h"
#include "game/modes/raids/air_drop_plane.h"
#include "game/modes/raids/enemy_boat.h"
#include "game/modes/round/game_mode_br.h"
#include "game/modes/round/game_zone.h"
#include "game/ui/windows/ui_load_screen.h"
#include "game/world/system_water.h"
#include "game/world/terrain/terrain_manager.h"
#include "game/world/terrain_generator_state.h"

namespace skerry {

using namespace game;

namespace {

/// By its number or its name.
template <class E>
E enumerator(const std::string& text) {
    const auto number = parseInt(text);
    const auto value = number ? std::optional(static_cast<E>(*number)) : enumFromName<E>(text);
    if (!value || !isDeclared(*value)) throw UsageError(format("unknown value \"{}\"", text));
    return *value;
}

/// A day: longer than any round runs, and small enough for the clock's minutes and seconds to be whole numbers.
constexpr float kLongestClock = 86400;
/// Characters that one kill command can take: more than a round ever holds.
constexpr int kMostCharacters = 1000;
/// Bots in one group: twice the largest fight the bench plays, far beyond what the play page offers.
constexpr int kMostBots = 128;

void requestRound(const Command& command) {
    command.allowOptions({"map", "mode", "bots", "team", "difficulty", "bazookas", "flamers"});
    const std::vector<std::string> bots = split(command.option("bots", "8,0") + ",0", ',');
    const auto groupA = parseInt(bots[0]);
    const auto groupB = parseInt(bots[1]);
    const auto counts = [](std::optional<int> group) { return group && *group >= 0 && *group <= kMostBots; };
    if (!counts(groupA) || !counts(groupB)) {
        throw UsageError(format("bots takes one or two numbers from 0 to {}, as in 12,12", kMostBots));
    }
    const std::string map = command.option("map", "FirstIsland");
    if (!System_Maps::isMapKnown(map)) throw CommandFailed(format("there is no map \"{}\"", map));

    Scene_Play::clearAllNewGamePrefs();
    Scene_Play::requestedMapName = map;
    DataSystem::chooseIsland(map);
    Scene_Play::prefs_singleplayer_gamemode_id = enumerator<AIGameMode>(command.option("mode", "0"));
    Scene_Play::prefs_singleplayer_opponents_team_a = *groupA;
    Scene_Play::prefs_singleplayer_opponents_team_b = *groupB;
    Scene_Play::prefs_singleplayer_gamemode_team_id = command.wholeOption("team", 0);
    Scene_Play::prefs_singleplayer_difficulity = command.wholeOption("difficulty", 1);
    Scene_Play::prefs_singleplayer_gamemode_allow_bazookas = command.wholeOption("bazookas", 0);
    Scene_Play::prefs_singleplayer_gamemode_allow_flamers = command.wholeOption("flamers", 0);
}

void playRound(Driver& driver, const Command& command) {
    requestRound(command);
    startRequestedGame();
    driver.step();
    const auto isRunning = [] {
        const bool hasGround =
            !TerrainManager::instance || TerrainGeneratorStateAccess::terState == TerrainGeneratorState::Ready;
        return localPlayer() && !Scenes::isLoading() && hasGround && !System_LoadScreen::IsLoadingScreenVisible();
    };
    driver.waitUntil(isRunning, 60, "the round to start");
    driver.step();
    // A map that builds itself in its first frames raises the loading screen again meanwhile.
    driver.waitUntil(isRunning, 60, "the map to be built");
}

/// Kills everybody meant, or only the first `most` of them.
void kill(const std::string& who, int most) {
    const auto isMeant = [&who](const Character& ch) {
        if (who == "player") return bool(ch.myPC);
        return !ch.myPC && (who == "bots" || ch.team == enumerator<AITeam>(who));
    };
    for (const auto& ch : std::vector(Character::chars)) {
        if (!ch->isAlive() || !isMeant(*ch) || most-- <= 0) continue;
        ch->isImmortal = false;
        // The rules spare the player some hits, and never let a single one kill him in good health.
        constexpr int kMostHits = 100;
        int hits = 0;
        while (hits < kMostHits && !ch->applyDamage_offline(nullptr, 1000000, ItemType::Zone)) ++hits;
    }
}

nlohmann::json toJson(Vec3 v) {
    return {v.x, v.y, v.z};
}

/// The round as the player meets it: the water, the safe zone, the game time, the planes overhead, the crates and the
/// raiding boats.
void describeRound(nlohmann::json& state) {
    state["round"] = nullptr;
    if (!GameMode_BR::Singleton) return;
    nlohmann::json zone = nullptr;
    if (const Ref<GameZone> gameZone = System_GameZone::gameZone) {
        zone = {{"centre", toJson(gameZone->object()->position())}, {"radius", gameZone->radius}};
    }
    nlohmann::json planes = nlohmann::json::array();
    for (const Ref<AirDropPlane>& plane : findComponents<AirDropPlane>()) {
        planes.push_back({{"position", toJson(plane->object()->position())}, {"mode", nameOf(plane->mode)}});
    }
    nlohmann::json crates = nlohmann::json::array();
    for (const Ref<BoxOfItems>& box : BoxOfItems::boxes) {
        if (box->cameFromAirDrop) crates.push_back({{"position", toJson(box->object()->position())}});
    }
    nlohmann::json boats = nlohmann::json::array();
    for (const Ref<EnemyBoat>& boat : EnemyBoat::allBoats) {
        if (!boat) continue;
        const auto aboard =
            std::ranges::count_if(boat->passengers, [](const auto& bot) { return bot && bot->ch->isAlive(); });
        boats.push_back(
            {{"position", toJson(boat->object()->position())}, {"state", nameOf(boat->state)}, {"crew", aboard}});
    }
    state["round"] = {{"mode", nameOf(GameMode_Base::aiGameMode)},
                      {"water", System_Water::getWaterLevel()},
                      {"zone", zone},
                      {"game_time", GameMode_BR::elapsedGameTime},
                      {"planes", planes},
                      {"crates", crates},
                      {"boats", boats}};
}

}  // namespace

void addRoundCommands(Driver& driver) {
    driver.addState(describeRound);
    driver.addCommand("play", [&driver](const Command& command) { playRound(driver, command); });
    driver.addCommand("clock", [](const Command& command) {
        const float seconds = command.number(0);
        if (seconds < 0 || seconds > kLongestClock) {
            throw UsageError(
                format("'clock' takes seconds from 0 to {}, not {}", toText(kLongestClock), command.word(0)));
        }
        GameMode_BR::timeLeft = seconds;
    });
    driver.addCommand("kill", [](const Command& command) {
        kill(command.word(0), command.wholeNumber(1, 0, kMostCharacters, static_cast<int>(Character::chars.size())));
    });
}

}  // namespace skerry
