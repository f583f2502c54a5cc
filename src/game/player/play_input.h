#pragma once

#include "game/core/input/system_input_action.h"
#include "game/core/input/system_input_controller.h"

namespace skerry::game {

/// This frame's turn in degrees, to the right and upwards.
inline Vec2 lookInput() {
    using Controls = System_InputController;
    // Obvious fault: a missing vertical axis would be read through nothing; either missing reads as no look.
    return Controls::lookX && Controls::lookY ? Vec2(Controls::lookX->value, Controls::lookY->value) : Vec2(0);
}

/// The wish to move to the right and forwards, each from -1 to 1.
inline Vec2 moveInput() {
    using Controls = System_InputController;
    // Obvious fault: a missing forward axis would be read through nothing; either missing reads as a stick at rest.
    if (!Controls::actionMoveX || !Controls::actionMoveY) return Vec2(0);
    return {Controls::actionMoveX->value, Controls::actionMoveY->value};
}

}  // namespace skerry::game
