/*
 * Puts items into the player's slots so that a request to addItem or addItems goes in whole or not
 * at all. It is first played through on a copy of the slots, the Rehearsal, and only when that
 * succeeds does store change the real ones and report it. Station items and loot turn into lists
 * of stacks that go through addItems, so addItem and addItems call each other. The rehearsal must
 * follow the same stacking rules as store, or a granted addition could run out of room.
 */
#include <algorithm>

#include "game/building/constructable.h"
#include "game/building/constructing_system.h"
#include "game/core/edition.h"
#include "game/items/flotsam_loot.h"
#include "game/items/item_manager.h"
#include "game/items/system_inventory.h"
#include "game/items/system_items.h"
#include "game/ui/money/system_gold.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr float kGoldSoundVolume = 0.25f;

bool holdsLoot(ItemType type) {
    return type == ItemType::Barrel || type == ItemType::FloatingWoodenBox;
}

Ref<Constructable> stationFor(ItemType type) {
    return ConstructingSystem::Singleton ? ConstructingSystem::Singleton->getPrefabForItemType(type) : nullptr;
}

/// A copy of the inventory on which additions are tried out.
class Rehearsal {
public:
    explicit Rehearsal(const SlotList& real) {
        for (const SlotPtr& slot : real) slots.push_back(*slot);
    }

    // Runs before addAll, so that slots emptied by the price are free for the goods. Paying 30
    // wood from slots of 20 and 50 leaves 0 and 40.
    void take(ItemStack stack) {
        for (InventorySlot& slot : slots) {
            const int taken = slot.type == stack.type ? std::min(slot.count, stack.count) : 0;
            slot.count -= taken;
            stack.count -= taken;
        }
        std::erase_if(slots, [](const InventorySlot& slot) { return slot.isSpent(); });
    }

    // The stacks share one copy, so each finds only the room that the earlier ones left. It stops
    // at the first that does not fit, with the copy half filled.
    bool addAll(std::span<const ItemStack> stacks) {
        return std::ranges::all_of(stacks, [this](ItemStack stack) { return add(stack); });
    }

private:
    bool add(ItemStack stack) {
        // Obvious fault: a negative count would make a slot that holds less than nothing.
        if (stack.count < 0 || (stack.type == ItemType::WP_Harpoon && isEdition(8))) return false;
        if (stack.type == ItemType::GoldBar) return stack.count > 0;
        if (holdsLoot(stack.type)) return freeSlots() >= FlotsamLoot::kMostStacks;
        // Station items have records too, so this has to come before the record is used; otherwise
        // the station itself would be rehearsed instead of its materials.
        if (const auto station = stationFor(stack.type)) return addAll(station->stacks(stack.count));

        const ItemInfo* info = System_Items::GetItemInfo(stack.type);
        if (!info) return false;
        if (info->isNonStackable) return openSlot(stack);
        return stack.count > 0 && addPieces(stack, info->maxStack);
    }

    // With a maxStack of 200, 450 pieces open two full slots, and the last 50 go into the first
    // slot with room for all of them, or into a new one. The remainder is not spread: two slots of
    // 190 cannot take 20 between them.
    bool addPieces(ItemStack stack, int maxStack) {
        for (; stack.count > maxStack; stack.count -= maxStack) {
            if (!openSlot({stack.type, maxStack})) return false;
        }
        const auto roomy = std::ranges::find_if(slots, [&](const InventorySlot& slot) {
            return slot.type == stack.type && stack.count <= maxStack - slot.count;
        });
        if (roomy == slots.end()) return openSlot(stack);
        roomy->count += stack.count;
        return true;
    }

    bool openSlot(ItemStack stack) {
        if (freeSlots() <= 0) return false;
        slots.push_back({.count = stack.count, .type = stack.type, .slotType = SlotType::Backpack});
        return true;
    }

    // Equipped slots use no backpack room. The result can be negative, since addSlotRaw ignores
    // the limit, which is why openSlot tests for <= 0.
    int freeSlots() const {
        const auto used = std::ranges::count(slots, SlotType::Backpack, &InventorySlot::slotType);
        return System_Inventory::getMaxSlotsForSlotType(SlotType::Backpack) - static_cast<int>(used);
    }

    std::vector<InventorySlot> slots;
};

}  // namespace

bool System_Inventory::addItem(ItemType t, int cnt, bool /*doNotShowNotif*/, bool doNotTryAutoEquip) {
    const ItemInfo* info = System_Items::GetItemInfo(t);
    if (t == ItemType::None || (cnt == 0 && info && !info->isNonStackable)) return false;
    if (t == ItemType::GoldBar) {
        // Obvious fault: a negative count would take gold away.
        if (cnt > 0) System_Gold::GiveGold(cnt, kGoldSoundVolume);
        return false;
    }
    if (t == ItemType::WP_Harpoon && isEdition(8)) return false;
    if (holdsLoot(t)) return openLoot(t);
    if (const auto station = stationFor(t)) return addItems(station->stacks(cnt));
    if (!info) {
        Log::info("System_Inventory::AddItem: item {} has no item info!", nameOf(t));
        return false;
    }
    if (ItemManager::Singleton && !ItemManager::Singleton->findPickupForItemType(t)) {
        Log::info("[WARNING] System_Inventory::AddItem: item {} has no item in ItemManager!", nameOf(t));
    }
    // Obvious fault: pieces finding no room would be lost while the addition reports success; all is refused.
    if (!canFit(t, cnt)) return false;
    store({t, cnt}, !doNotTryAutoEquip);
    return true;
}

bool System_Inventory::receiveItem(ItemType t, int cnt) {
    return addItem(t, cnt) || (t == ItemType::GoldBar && cnt > 0);
}

bool System_Inventory::addItems(std::span<const ItemStack> stacks) {
    // Obvious fault: materials or loot finding no room would be lost while reported as given; all or nothing.
    if (!canFit(stacks)) return false;
    // The answers are not read: canFit has accepted the whole list, and gold answers false even
    // when it is paid out.
    for (const auto [type, count] : stacks) addItem(type, count);
    return true;
}

bool System_Inventory::canFit(ItemType t, int cnt) const {
    const ItemStack stack{t, cnt};
    return canFit({&stack, 1});
}

bool System_Inventory::canFit(std::span<const ItemStack> stacks, const Cost& paying) const {
    Rehearsal rehearsal(slots);
    for (const ItemStack price : paying.stacks()) rehearsal.take(price);
    return rehearsal.addAll(stacks);
}

SlotPtr System_Inventory::createSlot(ItemType t, SlotType preferedSlotType) {
    return slots.emplace_back(makeSlot(t, 0, preferedSlotType));
}

void System_Inventory::addSlotRaw(ItemType type, SlotType slotType, int count) {
    createSlot(type, slotType)->count = count;
    onInventoryModified();
}

bool System_Inventory::openLoot(ItemType container) {
    // The loot is rolled before its room is checked, so this can succeed with fewer free slots
    // than canFit demands. A refused roll is discarded.
    const FlotsamLoot loot = FlotsamLoot::roll();
    if (!addItems(loot.stacks)) return false;
    const char* name = container == ItemType::Barrel ? "barrel" : "box";
    System_UINotification::SafeShow(format("Picked up {} with {}!!", name, loot.text));
    return true;
}

// Expects a type with a record and a stack that canFit has accepted. The count is raised before
// the rest recurses and before onInventoryModified, since a new slot starts at 0 and the tidying
// removes empty slots.
void System_Inventory::store(ItemStack stack, bool autoEquip) {
    const ItemInfo& info = *System_Items::GetItemInfo(stack.type);
    SlotPtr slot = info.isNonStackable ? nullptr : findFirstSlotThatHasRequiredSpace(stack.type, stack.count);
    if (!slot) slot = createSlot(stack.type, SlotType::Backpack);

    const int stored = info.isNonStackable ? stack.count : std::min(stack.count, info.maxStack);
    slot->count += stored;
    if (stored < stack.count) store({stack.type, stack.count - stored}, true);

    onInventoryModified();
    if (autoEquip) equipInventorySlot(slot, true);
}

}  // namespace skerry::game
