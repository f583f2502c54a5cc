#pragma once

#include <algorithm>
#include <vector>

#include "game/items/item_type.h"

namespace skerry::game {

/// What it takes to craft, build or place something.
struct Cost {
    std::vector<ItemType> reqTypes;
    std::vector<int> reqCnts;  ///< How many of each of `reqTypes`.

    /// The two lists as pairs, for that many of the thing.
    std::vector<ItemStack> stacks(int times = 1) const;
};

}  // namespace skerry::game
