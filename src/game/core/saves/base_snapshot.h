#pragma once

#include "game/core/saves/saved_base.h"

// Between the running world and what is stored of it. Both need the player and the systems of a play scene.

namespace skerry::game {

SavedBase captureBase();
/// Replaces the world by a stored one. Throws `DataError`, with the world half built, for a part or station that
/// cannot be made.
void restoreBase(const SavedBase& base);

}  // namespace skerry::game
