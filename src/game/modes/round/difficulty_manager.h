#pragma once

#include "game/prelude.h"

namespace skerry::game {

SKERRY_ENUM(Difficulty, Error, Easy, Medium, Hard);

/// How hard the bots of this round are.
class DifficultyManager {
public:
    static inline Difficulty difficulty = Difficulty::Error;

    /// The percentage of the bots' hits on the player that do not count.
    static int getChanceToSkipPlayerHit();
    static bool shouldSkipThisPlayerShot();
};

}  // namespace skerry::game
