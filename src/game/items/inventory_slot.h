#pragma once

#include <memory>
#include <vector>

#include "game/items/item_type.h"

namespace skerry::game {

/// One stack in the inventory or in a container.
struct InventorySlot {
    int count = 0;  ///< For a gun, the rounds in its clip.
    ItemType type = ItemType::None;
    SlotType slotType = SlotType::Any;

    void clear() {
        count = 0;
        type = ItemType::None;
    }
    /// Whether the inventory lets it go: a count of 0, unless it is a weapon of the weapon table (a gun with an empty
    /// clip) or lies in a weapon slot, which it keeps even once it holds nothing.
    bool isSpent() const;
};

/// Slots are shared with the tiles that show them, and stay readable after they have left their list.
using SlotPtr = std::shared_ptr<InventorySlot>;
using SlotList = std::vector<SlotPtr>;

inline SlotPtr makeSlot(ItemType type, int count, SlotType slotType = SlotType::Any) {
    return std::make_shared<InventorySlot>(InventorySlot{.count = count, .type = type, .slotType = slotType});
}

/// The pieces of one item in all the slots together.
int countItems(const SlotList& slots, ItemType type);

/// Hears what happens in the player's inventory.
class IListener_Inventory {
public:
    virtual ~IListener_Inventory() = default;

    virtual void OnInventoryModified() = 0;
    virtual void OnInventorySlotDropped(SlotPtr /*slot*/, int /*droppedAmount*/) {}
    virtual void OnInventorySlotDeleted(SlotPtr /*slot*/) {}
    virtual void OnInventorySlotUse(SlotPtr /*slot*/) {}
    virtual void OnInventorySlotEquipped(SlotPtr /*slot*/) {}
};

}  // namespace skerry::game
