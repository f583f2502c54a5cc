#pragma once

#include <initializer_list>

#include "game/modes/ai/ai_team.h"
#include "game/modes/round/ai_game_mode.h"
#include "game/prelude.h"

namespace skerry::game {

/// What the whole game may ask about the running round. The statics outlive it.
class GameMode_Base : public Component {
public:
    /// The mode before any offline round, and of every online one.
    static constexpr AIGameMode kInitialMode = AIGameMode::DefendBeach;

    static inline Ref<GameMode_Base> Singleton;
    static inline AIGameMode aiGameMode = kInitialMode;
    static inline AITeam playerTeam = AITeam::None;
    static inline AITeam otherTeam = AITeam::None;

    static bool isMode(AIGameMode mode) { return aiGameMode == mode; }
    static bool isAnyMode(std::initializer_list<AIGameMode> modes);
    /// The infection modes, not the cooperative ones.
    static bool isZombieGame();
    static bool isCoopZombieGame();
    static bool isEveryoneUnitedAgainstPlayer();

    /// To be called after anything that may change the count line or end the round.
    virtual void refreshPlayerCounts() {}
    /// The same on the running controller, if there is one.
    static void recount();
};

}  // namespace skerry::game
