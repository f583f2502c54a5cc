/*
 * Every on-screen or controller input has a code here, used both as a name and as a number.
 * InputBind::SetInput looks the name up once and keeps the number, with which read then indexes
 * System_InputAction::customInputs. Renaming a code therefore breaks bindings that give the old
 * name as text.
 */
#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// The slots that the on-screen controls write and the bindings read. Nothing writes the controller's yet.
SKERRY_ENUM(CustomInputCode, MFi_leftTrigger, MFi_rightTrigger, MFi_leftShoulder, MFi_rightShoulder, MFi_buttonA,
            MFi_buttonB, MFi_buttonX, MFi_buttonY, MFi_dpadAxisX, MFi_dpadAxisY, MFi_leftThumbstickAxisX,
            MFi_leftThumbstickAxisY, MFi_rightThumbstickAxisX, MFi_rightThumbstickAxisY, Touch_joystick1_X,
            Touch_joystick1_Y, Touch_joystick2_X, Touch_joystick2_Y, Touch_joystick3_X, Touch_joystick3_Y,
            Touch_joystick4_X, Touch_joystick4_Y, Touch_leftScreen_X, Touch_leftScreen_Y, Touch_rightScreen_X,
            Touch_rightScreen_Y, Touch_fullScreen_X, Touch_fullScreen_Y, Touch_buttonShoot, Touch_buttonReload,
            Touch_buttonToggleCrouch, Touch_buttonJump, Touch_buttonSprint, Touch_buttonInventory,
            Touch_buttonPauseMenu, Touch_buttonLeftWeapon, Touch_buttonRightWeapon, Touch_buttonUseConsumable,
            Touch_buttonThrow, Touch_buttonToggleAim, Touch_buttonUse, Touch_buttonCrafting, Touch_leftScreen_X_fixed,
            Touch_leftScreen_Y_fixed, Touch_buttonExitVehicle, Touch_buttonExtras, Touch_buttonUpgrades,
            Touch_NextBuildable, Touch_BackBuildable, Touch_RotateBuildable, Touch_toogleCamMode, Touch_buttonItemShop,
            Touch_buttonToggleFlashlight, Touch_buttonUseGrapple);

// The count comes from the last code, so a code added after Touch_buttonUseGrapple must take its
// place here. Numbered from zero, that last code is 53 and the count 54.
inline constexpr std::size_t kCustomInputCount = static_cast<std::size_t>(CustomInputCode::Touch_buttonUseGrapple) + 1;

}  // namespace skerry::game
