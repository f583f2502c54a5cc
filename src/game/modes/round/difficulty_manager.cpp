/*
 * Rolls whether a shot at the player is skipped, with Error counted like Easy at 60 percent.
 */
#include "game/modes/round/difficulty_manager.h"

namespace skerry::game {

int DifficultyManager::getChanceToSkipPlayerHit() {
    if (difficulty == Difficulty::Hard) return 0;
    return difficulty == Difficulty::Medium ? 20 : 60;
}

bool DifficultyManager::shouldSkipThisPlayerShot() {
    return Random::range(0, 101) < getChanceToSkipPlayerHit();
}

}  // namespace skerry::game
