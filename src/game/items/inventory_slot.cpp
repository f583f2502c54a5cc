/*
 * Decides when a slot has nothing left worth keeping, and adds up the pieces of a type across a
 * list of slots.
 */
#include "game/items/inventory_slot.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/player/weapons/weapon_manager.h"

namespace skerry::game {

bool InventorySlot::isSpent() const {
    const bool inWeaponSlot = slotType == SlotType::Weapon1 || slotType == SlotType::Weapon2 ||
                              slotType == SlotType::Weapon3 || slotType == SlotType::Weapon4;
    // Without a weapon manager no item is in the weapon table.
    const bool isWeapon = WeaponManager::Singleton && WeaponManager::Singleton->isWeapon(type);
    return count == 0 && !isWeapon && !inWeaponSlot;
}

int countItems(const SlotList& slots, ItemType type) {
    // Summed in 64 bits, because two huge stacks could overflow an `int`; the result is then held
    // between 0 and the largest `int`.
    std::int64_t total = 0;
    for (const SlotPtr& slot : slots) {
        if (slot->type == type) total += slot->count;
    }
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

}  // namespace skerry::game
