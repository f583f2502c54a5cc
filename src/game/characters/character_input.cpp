/*
 * Turns a direction's heading into forward and side input of combined length 1, ignoring its
 * magnitude.
 */
#include "game/characters/character_input.h"

namespace skerry::game {

void CharacterInput::setupMovingTowards(Vec3 dir) {
    const float relativeHeading = (yawOf(dir) - yaw) * kDegToRad;
    forwardMove = -std::cos(relativeHeading);
    sideMove = -std::sin(relativeHeading);
}

}  // namespace skerry::game
