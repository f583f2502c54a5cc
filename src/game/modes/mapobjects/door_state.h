/*
 * Lists the door states in the order of one full cycle.
 */
#pragma once

#include "game/prelude.h"

namespace skerry::game {

SKERRY_ENUM(DoorState, Closed, Opening, Open, Closing);

}  // namespace skerry::game
