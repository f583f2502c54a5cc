#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// A character's side. The numbers are saved. `SkipTeam` is no side: it marks a choice that was not made.
SKERRY_ENUM(AITeam, None = 0, Blues = 1, Reds = 2, Zombies = 3, Survivors = 4, SkipTeam = 5);

}  // namespace skerry::game
