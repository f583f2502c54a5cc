#include "game/items/cost.h"

#include <cstdint>
#include <limits>

namespace skerry::game {

std::vector<ItemStack> Cost::stacks(int times) const {
    std::vector<ItemStack> list;
    for (std::size_t i = 0; i < reqTypes.size(); ++i) {
        // `times` may come from a file or a server.
        const auto count =
            std::clamp<std::int64_t>(std::int64_t{reqCnts.at(i)} * times, 0, std::numeric_limits<int>::max());
        list.push_back({reqTypes[i], static_cast<int>(count)});
    }
    return list;
}

}  // namespace skerry::game
