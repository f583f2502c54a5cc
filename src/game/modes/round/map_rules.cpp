/*
 * Compares the map name that the play scene was asked for with fixed lists, and picks a round's
 * water height by the first rule that fits: edition, generated island, table, then mode.
 */
#include "game/modes/round/map_rules.h"

#include <algorithm>
#include <array>

#include "game/core/scenes/scene_play.h"
#include "game/modes/mode_support.h"

namespace skerry::game {

namespace {

struct MapWater {
    std::string_view map;
    float level;
};

constexpr float kUsualWaterLevel = 24.2f;
constexpr std::array kWaterLevels{
    MapWater{"Fyndle1", -5},     MapWater{"Arena4", -10}, MapWater{"TankLand2", -56.1f}, MapWater{"TankLand3", 51.1f},
    MapWater{"FirstIsland", 15}, MapWater{"Ocean", 0},    MapWater{"WorldTest", 30},
};

}  // namespace

bool isMap(std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, Scene_Play::requestedMapName) != names.end();
}

bool isOpenWorldMap() {
    return isMap({"WorldTest"});
}

bool isGeneratedIslandMap() {
    return isMap({"RandomIsland", "DoubleIsland", "RandomIsland_Zembra"});
}

bool isCastleMap() {
    return isMap({"MagicCastle", "MagicCastle2", "MagicCastle3"});
}

float waterLevelOfMap(AIGameMode mode) {
    // The edition outranks the table: FirstIsland gets 50 here, not its usual 15.
    if (isUnderwaterEdition()) return isMap({"FirstIsland"}) ? 50 : 220;
    if (isGeneratedIslandMap()) return 0;
    for (const auto& [map, level] : kWaterLevels) {
        if (isMap({map})) return level;
    }
    // Reached only by maps without a row in the table: Arena4 keeps -10 in a MazeGame, while an
    // unlisted map gets 40.
    if (mode == AIGameMode::DropOutGame) return -10;
    return mode == AIGameMode::MazeGame ? 40 : kUsualWaterLevel;
}

}  // namespace skerry::game
