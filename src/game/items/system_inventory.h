#pragma once

#include <span>
#include <vector>

#include "game/core/event_handlers.h"
#include "game/core/system.h"
#include "game/items/cost.h"
#include "game/items/inventory_slot.h"

namespace skerry::game {

/// Everything the local player carries, wears and holds, as one list of slots. Equipping an item only changes the slot
/// type of its slot. An operation that answers false has changed nothing.
class System_Inventory : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_Inventory> singleton;
    static inline EventHandlers<IListener_Inventory> eventHandlers;
    /// What the player is told when something does not fit.
    static constexpr const char* kNoRoomMessage = "Your inventory is full!";

    SlotList slots;

    void Load() override;

    /// @name What it holds
    /// @{
    int getItemCount(ItemType t) const { return countItems(slots, t); }
    bool hasItem(ItemType t, int cnt) const { return getItemCount(t) >= cnt; }
    bool hasFunds(ItemType reqType, int reqCnt) const { return hasItem(reqType, reqCnt); }
    /// True for a gun with an empty clip too.
    bool hasItemAnyCount(ItemType t) const;
    bool canBuy(const Cost& cost) const;
    /// The first slot there, or null.
    SlotPtr getInventorySlotOfSlotType(SlotType slotType) const;
    SlotList getAllInventorySlotsOfSlotType(SlotType slotType) const;
    int getInventorySlotCountWithSlotType(SlotType slotType) const;
    bool hasSlotTypeSpaceForSlotCount(SlotType type, int count) const;
    SlotPtr findSlotWithSlotType(ItemType t, SlotType preferedSlotType) const;
    SlotPtr findFirstSlotThatHasRequiredSpace(ItemType t, int cnt) const;
    SlotPtr findFirstSlotWithSlotTypeThatHasRequiredSpace(ItemType t, int cnt, SlotType preferedSlotType) const;
    /// -1 when the slot is not in the list.
    int getSlotId(const SlotPtr& slot) const;
    /// The slot's place among those of that slot type, counted from 1; -1 when it is not in the list.
    int getSlotInSlotTypeId(const SlotPtr& slot, SlotType requiredSlotType) const;
    /// @}

    /// @name The rules of the slots
    /// @{
    static int getMaxSlotsForSlotType(SlotType slotType);
    static bool canInventorySlotTypeContainItemOfClass(SlotType slotType, ItemClass itemClass);
    static bool isItemUsable(ItemClass itemClass);
    static bool isItemEquipable(ItemClass itemClass);
    /// @}

    /// @name Adding (system_inventory_adding.cpp)
    /// @{
    /// Adds all of it or nothing. A station item gives its materials and a barrel or box its loot. `GoldBar` pays out
    /// gold and still answers false, as nothing entered the inventory: see `receiveItem`.
    bool addItem(ItemType t, int cnt, bool doNotShowNotif = false, bool doNotTryAutoEquip = false);
    /// Like `addItem`, but answers whether the player got it, gold included. For whoever must then let go of the item.
    bool receiveItem(ItemType t, int cnt);
    /// Adds all the stacks, or none when they do not fit together.
    bool addItems(std::span<const ItemStack> stacks);
    /// Whether `receiveItem` would succeed. A barrel or box needs room for the largest loot.
    bool canFit(ItemType t, int cnt) const;
    /// Whether the stacks fit together, once `paying` has been taken out.
    bool canFit(std::span<const ItemStack> stacks, const Cost& paying = {}) const;
    /// Appends a slot of count 0 without telling anybody.
    SlotPtr createSlot(ItemType t, SlotType preferedSlotType);
    /// Appends a slot exactly as given, whatever the rules say.
    void addSlotRaw(ItemType type, SlotType slotType, int count);
    /// @}

    /// @name Taking
    /// @{
    bool takeFunds(ItemType reqType, int reqCnt);
    bool takeFunds(const Cost& cost);
    void removeAllItemsOfType(ItemType reqType);
    bool removeSlot(SlotPtr ss);
    void setInventorySlotItemCount(SlotPtr slot, int newCount);
    void incrementInventorySlotCount(SlotPtr slot) { setInventorySlotItemCount(slot, slot->count + 1); }
    void decrementInventorySlotCount(SlotPtr slot) { setInventorySlotItemCount(slot, slot->count - 1); }
    void deleteIventorySlot(SlotPtr slot);
    void deleteAllIventorySlots();
    bool dropOneInventorySlot(SlotPtr slot);
    bool dropAllInventorySlot(SlotPtr slot);
    bool useInventorySlot(SlotPtr slot);
    /// Empties the list without the events of the single slots.
    void clearAllSlotsBeforeReadingSave();
    /// @}

    /// @name Moving between the backpack and the equipment
    /// @{
    void equipInventorySlot(SlotPtr slot, bool hideNotifs);
    void unequipInventorySlot(SlotPtr slot);
    bool canSwapInventorySlots(SlotPtr slot1, SlotPtr slot2, bool withExecute);
    bool trySwapInventorySlots(SlotPtr slot1, SlotPtr slot2) { return canSwapInventorySlots(slot1, slot2, true); }
    bool canInventorySlotChangeSlotTypeTo(SlotPtr slot1, SlotType newSlotType, bool withExecute);
    bool trySetInventorySlotType(SlotPtr slot, SlotType newSlotType);
    void moveInventorySlotToListEnd(SlotPtr slot);
    /// @}

    /// To be called after changing a slot directly: tidies the list and tells the listeners.
    void onInventoryModified();
    void removeEmptySlots();

    static void Trigger_OnInventoryModified();
    static void Trigger_OnInventorySlotDropped(SlotPtr slot, int droppedAmount);
    static void Trigger_OnInventorySlotDeleted(SlotPtr slot);
    static void Trigger_OnInventorySlotUse(SlotPtr slot);
    static void Trigger_OnInventorySlotEquipped(SlotPtr slot);

private:
    bool openLoot(ItemType container);
    void store(ItemStack stack, bool autoEquip);
};

}  // namespace skerry::game
