#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// The only channel from a driver (the player, a bot, a remote player's puppet) to its character.
class CharacterInput : public Component {
public:
    float forwardMove = 0;  ///< -1 (backwards) to 1.
    float sideMove = 0;     ///< -1 (left) to 1.
    bool bAimScope = false;
    bool bAttack = false;
    bool bAim = false;
    float yaw = 0;    ///< The wanted heading of the body, in degrees.
    float pitch = 0;  ///< In degrees; positive looks down.
    bool bSprint = false;
    float camYaw = 0;  ///< The local player's camera yaw, in degrees.

    /// Sets the movement request from the heading of a world direction, relative to `yaw`.
    void setupMovingTowards(Vec3 dir);
};

}  // namespace skerry::game
