#pragma once

#include "game/core/system.h"
#include "game/modes/ai/ai_team.h"
#include "game/prelude.h"

namespace skerry::game {

/// Loads the round controller, starts the round once every system is ready, and places the local player.
class System_GameMode_BR : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_GameMode_BR> singleton;
    /// The side on which the player respawns online; `SkipTeam` for his own.
    static inline AITeam spawnOverrideTeam = AITeam::SkipTeam;

    void Load() override;
    void OnReady() override;

    static void setSpawnOverrideTeam(AITeam nt) { spawnOverrideTeam = nt; }
    /// Creates and places the local player, unless there is one.
    static void doCharacterSpawnIfNeeded();
    /// Places the player where the mode and the map want him, creating him if need be, and offline revives him.
    static void respawnPlayer();
    static void respawnPlayerForRaft() { respawnPlayer(); }
};

}  // namespace skerry::game
