#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// What a character's hands are doing.
SKERRY_ENUM(CharWeaponState, NoWeapon, Raise, Idle, Aim, Lower, ThrowGrenade, Reload, Melee, MeleeMirrored,
            FishingThrow, HookThrow);

/// The animation of the whole body.
SKERRY_ENUM(CharacterState, UnarmedIdle, UnarmedCrouchIdle, UnarmedRunForward, UnarmedCrouchForward, PistolStrafeRight,
            PistolStrafeLeft, InAir, SprintForward, CrouchStrafeLeft, CrouchStrafeRight, SittingIdle, Burning, Swimming,
            ClimbLadder, CustomAnimStart, CustomAnim1, CustomAnim2, CustomAnim3, CustomAnim4, CustomAnim5, CustomAnim6,
            CustomAnim7, CustomAnim8, CustomAnim9, MaxCharacterStates);

/// The animation of the upper body, played over that of the whole body.
SKERRY_ENUM(CharacterTorsoState, Unarmed, RifleIdle, RifleAim, RifleReload, RifleRaiseFromShoulderToLowerHold,
            RiflePutBackToShoulderFromLower, PistolIdle, PistolAim, PistolReload, Throw, MeleePunch, MeleePunchMirrored,
            UnarmedRunForward, ScaryWalk, FishingThrow, TorchLeft, TorsoProneShoot, MaxCharacterTorsoStates);

}  // namespace skerry::game
