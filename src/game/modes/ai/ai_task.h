#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// What a bot is busy with. The numbers are saved.
SKERRY_ENUM(AITask, None = 0, FreeRoam = 1, InspectSound = 2, InspectEnemyPos = 3, ChaseAndAttackEnemy = 4,
            GoToCampSpot = 5, HoldPositionForever = 6, GoToGoalPoint = 7, FollowTheLeader = 8, GoToRandomTarget = 9,
            Parachute = 10, GoToPoint = 11, PassivePassenger = 12);

}  // namespace skerry::game
