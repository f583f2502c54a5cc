#include "game/items/inventory_slot.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/items/system_items.h"

namespace skerry::game {

bool InventorySlot::isSpent() const {
    return type == ItemType::None || (count <= 0 && !System_Items::isGunOrMelee(type));
}

int countItems(const SlotList& slots, ItemType type) {
    std::int64_t total = 0;
    for (const SlotPtr& slot : slots) {
        if (slot->type == type) total += slot->count;
    }
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

}  // namespace skerry::game
