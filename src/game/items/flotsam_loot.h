#pragma once

#include <string>
#include <vector>

#include "game/items/item_type.h"

namespace skerry::game {

/// What a drifting barrel or box turns out to hold.
struct FlotsamLoot {
    static constexpr int kMostStacks = 5;

    std::vector<ItemStack> stacks;
    std::string text;  ///< For the player: "1 metal, 2 wood".

    static FlotsamLoot roll();
};

}  // namespace skerry::game
