/*
 * Tells which family the current mode belongs to by looking it up in short lists, and passes
 * recounts on to the running controller.
 */
#include "game/modes/round/game_mode_base.h"

#include <algorithm>

namespace skerry::game {

using enum AIGameMode;

bool GameMode_Base::isAnyMode(std::initializer_list<AIGameMode> modes) {
    return std::ranges::find(modes, aiGameMode) != modes.end();
}

bool GameMode_Base::isZombieGame() {
    return isAnyMode({Zombie1vsAll, ZombieTDM});
}

bool GameMode_Base::isCoopZombieGame() {
    return isAnyMode({CoopZombies, CoopZombiesSurvival});
}

bool GameMode_Base::isEveryoneUnitedAgainstPlayer() {
    return isAnyMode({AllVsPlayer, MazeGame, Arena, ParachutesAttack, SnipersAllVsPlayer, BaseBuilding});
}

void GameMode_Base::recount() {
    // Without a controller the request is dropped, so callers need no check.
    if (Singleton) Singleton->refreshPlayerCounts();
}

}  // namespace skerry::game
