#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// The kinds of character model. The numbers are stored in the preferences.
SKERRY_ENUM(CharacterType, Default = 0, Brompels = 1, Queen = 2, Blocky = 3, SciFi = 4, Bunny = 5, Plombus = 6,
            PallidorDarkWitch = 7, PallidorSoldierHead1 = 8, PallidorSoldierHead2 = 9, PallidorSoldierHead3 = 10,
            PallidorSoldierHead4 = 11, Magican1 = 12, Magican2 = 13, Magican3 = 14, FyndleCharacter = 15,
            AUTO_CHOOSE_SAME_AS_PLAYER = 254);

}  // namespace skerry::game
