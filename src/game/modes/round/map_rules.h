#pragma once

#include <initializer_list>
#include <string_view>

#include "game/modes/round/ai_game_mode.h"

namespace skerry::game {

// What rounds do differently on particular maps. All of it goes by the map that the play scene was asked for.

bool isMap(std::initializer_list<std::string_view> names);
/// The one map too large for the usual safe zone.
bool isOpenWorldMap();
bool isGeneratedIslandMap();
bool isCastleMap();
/// In metres.
float waterLevelOfMap(AIGameMode mode);

}  // namespace skerry::game
