#pragma once

#include "game/prelude.h"

namespace skerry::game {

SKERRY_ENUM(TerrainGeneratorState, Off, Loading, Ready);

/// Whether an island is being generated. While it is `Loading`, everything that lives or falls holds still.
struct TerrainGeneratorStateAccess {
    static inline TerrainGeneratorState terState = TerrainGeneratorState::Off;

    static bool isLoading() { return terState == TerrainGeneratorState::Loading; }
};

}  // namespace skerry::game
