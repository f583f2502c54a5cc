#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// The rules of a round. Values 16 to 29 are reserved.
SKERRY_ENUM(AIGameMode, Deathmatch, AllVsPlayer, TeamDeathMatch, Zombie1vsAll, ZombieTDM, DefendBeach, MazeGame,
            DropOutGame, TankAttack, Arena, ParachutesAttack, SnipersAllVsPlayer, BaseBuilding, OceanSurvival,
            CoopZombies, CoopZombiesSurvival, SinglePlayerModeStub4, SinglePlayerModeStub5, SinglePlayerModeStub6,
            SinglePlayerModeStub7, SinglePlayerModeStub8, SinglePlayerModeStub9, SinglePlayerModeStu10,
            SinglePlayerModeStub11, SinglePlayerModeStub12, SinglePlayerModeStub13, SinglePlayerModeStub14,
            SinglePlayerModeStub15, SinglePlayerModeStub16, SinglePlayerModeStub17, MultiEndlessDeathMatch,
            MultiEndlessTeamDeathMatch, MaxGameModes);

/// `Survival` is a base that raiders attack, `Sandbox` the same in peace, and `None` any other game.
SKERRY_ENUM(RaftGameStyle, None, Survival, Sandbox);

}  // namespace skerry::game
