/*
 * Manages the player's items as one flat list of slots, each holding an item type, a count and the
 * place it occupies, such as the backpack or a weapon position. Equipping therefore relabels a
 * slot and does not copy its contents elsewhere. Queries scan the list from the front, so its
 * order decides which slot is found or used up first. Operations that change it finish through
 * onInventoryModified, which prunes spent slots, tells the listeners and refreshes the building
 * displays.
 */
#include "game/items/system_inventory.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "game/building/build_system.h"
#include "game/building/constructing_system.h"
#include "game/items/system_items.h"
#include "game/modes/ai/ai_manager.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr int kBackpackSlots = 64;
constexpr int kRaftBackpackSlots = 140;
constexpr int kContainerSlots = 100000;

/// In the order in which an item tries them: every slot type but `Any` and `Backpack`, by number. `Fists` takes
/// nothing, and is tried all the same.
constexpr SlotType kEquipmentSlots[] = {SlotType::Head,       SlotType::Chest,   SlotType::Weapon1,
                                        SlotType::Weapon2,    SlotType::Weapon3, SlotType::Throwable,
                                        SlotType::Consumable, SlotType::Fists,   SlotType::Weapon4};

// Gives the earliest match in list order, or null.
template <class Predicate>
SlotPtr firstSlot(const SlotList& slots, Predicate matches) {
    const auto found = std::ranges::find_if(slots, [&](const SlotPtr& slot) { return matches(*slot); });
    return found == slots.end() ? nullptr : *found;
}

// This is about topping up a stack of the same type. With a maxStack of 10 and 7 in the slot, 3
// more fit and 4 do not. Subtracting from the maximum also avoids an overflow that adding a huge
// count could cause.
bool hasRoomFor(const InventorySlot& slot, ItemType type, int count) {
    const ItemInfo* info = System_Items::GetItemInfo(type);
    return info && slot.type == type && count <= info->maxStack - slot.count;
}

// An item without an ItemInfo fits nowhere, not even in the backpack, which otherwise takes every
// class.
bool canHold(SlotType slotType, ItemType item) {
    const ItemInfo* info = System_Items::GetItemInfo(item);
    return info && System_Inventory::canInventorySlotTypeContainItemOfClass(slotType, info->Class);
}

// Gives the info instead of a plain yes, because callers need the name for their messages.
const ItemInfo* equipableInfo(const InventorySlot& slot) {
    const ItemInfo* info = System_Items::GetItemInfo(slot.type);
    return info && System_Inventory::isItemEquipable(info->Class) ? info : nullptr;
}

}  // namespace

void System_Inventory::Load() {
    singleton = this;
}

bool System_Inventory::hasItemAnyCount(ItemType t) const {
    return firstSlot(slots, [t](const InventorySlot& slot) { return slot.type == t; }) != nullptr;
}

// A cost without entries is affordable.
bool System_Inventory::canBuy(const Cost& cost) const {
    return std::ranges::all_of(cost.stacks(), [this](ItemStack stack) { return hasFunds(stack.type, stack.count); });
}

SlotPtr System_Inventory::getInventorySlotOfSlotType(SlotType slotType) const {
    return firstSlot(slots, [slotType](const InventorySlot& slot) { return slot.slotType == slotType; });
}

SlotList System_Inventory::getAllInventorySlotsOfSlotType(SlotType slotType) const {
    SlotList found;
    std::ranges::copy_if(slots, std::back_inserter(found),
                         [&](const SlotPtr& slot) { return slot->slotType == slotType; });
    return found;
}

int System_Inventory::getInventorySlotCountWithSlotType(SlotType slotType) const {
    return static_cast<int>(std::ranges::count(slots, slotType, &InventorySlot::slotType));
}

// An occupied Head place has a limit of 1 and a use of 1, so asking for one more compares 1 with 2
// and fails.
bool System_Inventory::hasSlotTypeSpaceForSlotCount(SlotType type, int count) const {
    return getMaxSlotsForSlotType(type) >= count + getInventorySlotCountWithSlotType(type);
}

SlotPtr System_Inventory::findSlotWithSlotType(ItemType t, SlotType preferedSlotType) const {
    return firstSlot(slots,
                     [&](const InventorySlot& slot) { return slot.type == t && slot.slotType == preferedSlotType; });
}

SlotPtr System_Inventory::findFirstSlotThatHasRequiredSpace(ItemType t, int cnt) const {
    return firstSlot(slots, [&](const InventorySlot& slot) { return hasRoomFor(slot, t, cnt); });
}

SlotPtr System_Inventory::findFirstSlotWithSlotTypeThatHasRequiredSpace(ItemType t, int cnt,
                                                                        SlotType preferedSlotType) const {
    return firstSlot(slots, [&](const InventorySlot& slot) {
        return slot.slotType == preferedSlotType && hasRoomFor(slot, t, cnt);
    });
}

// This is a position and not a lasting identity: it shifts when an earlier slot is erased or a
// slot is moved to the end. A slot outside the list gives -1.
int System_Inventory::getSlotId(const SlotPtr& slot) const {
    const auto found = std::ranges::find(slots, slot);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

int System_Inventory::getSlotInSlotTypeId(const SlotPtr& slot, SlotType requiredSlotType) const {
    const auto found = std::ranges::find(slots, slot);
    if (found == slots.end()) return -1;
    // The range includes the slot itself, so numbering starts at 1. In the order Backpack, Head,
    // Backpack, the third slot is number 2 of the Backpack type.
    return static_cast<int>(std::ranges::count(slots.begin(), found + 1, requiredSlotType, &InventorySlot::slotType));
}

// Each equipment place holds a single slot, though that slot may be a whole stack.
int System_Inventory::getMaxSlotsForSlotType(SlotType slotType) {
    if (slotType == SlotType::Backpack) return AIManager::IsAnyRaftGameStyle() ? kRaftBackpackSlots : kBackpackSlots;
    return slotType == SlotType::Any ? kContainerSlots : 1;
}

bool System_Inventory::canInventorySlotTypeContainItemOfClass(SlotType slotType, ItemClass itemClass) {
    switch (slotType) {
        case SlotType::Any:
        case SlotType::Backpack: return true;
        case SlotType::Head: return itemClass == ItemClass::Helmet;
        case SlotType::Chest: return itemClass == ItemClass::Vest;
        case SlotType::Weapon1:
        case SlotType::Weapon2:
        case SlotType::Weapon3:
        case SlotType::Weapon4:
            return itemClass == ItemClass::Gun || itemClass == ItemClass::MeleeWeapon || itemClass == ItemClass::Bomb;
        case SlotType::Throwable: return itemClass == ItemClass::Throwable;
        case SlotType::Consumable: return itemClass == ItemClass::Consumable;
        // Fists ends up here, so nothing can be put into it.
        default: return false;
    }
}

bool System_Inventory::isItemUsable(ItemClass itemClass) {
    return itemClass == ItemClass::Consumable || itemClass == ItemClass::Any;
}

bool System_Inventory::isItemEquipable(ItemClass itemClass) {
    return itemClass != ItemClass::Standard && itemClass != ItemClass::Ammo;
}

// Checks the whole amount first, so a shortage takes nothing. The demand is then spread over the
// slots in list order: needing 4 from stacks of 3 and 5 leaves 0 and 4.
bool System_Inventory::takeFunds(ItemType reqType, int reqCnt) {
    if (!hasFunds(reqType, reqCnt)) return false;
    for (const SlotPtr& slot : slots) {
        if (slot->type != reqType || reqCnt <= 0) continue;
        const int taken = std::min(slot->count, reqCnt);
        slot->count -= taken;
        reqCnt -= taken;
    }
    // Must wait until the loop is over, since it erases spent slots from the list being walked.
    onInventoryModified();
    return true;
}

bool System_Inventory::takeFunds(const Cost& cost) {
    if (!canBuy(cost)) return false;
    // Each entry is a separate withdrawal, so a cost of two types notifies the listeners twice,
    // the first time with half of the price still unpaid.
    for (const auto [type, count] : cost.stacks()) takeFunds(type, count);
    return true;
}

void System_Inventory::removeAllItemsOfType(ItemType reqType) {
    for (const SlotPtr& slot : slots) {
        if (slot->type == reqType) slot->clear();
    }
    onInventoryModified();
}

// Empties the slot as well as unlisting it, and sends no deletion event, unlike
// deleteIventorySlot, which leaves the contents for the listeners to read.
bool System_Inventory::removeSlot(SlotPtr ss) {
    if (getSlotId(ss) < 0) return false;
    ss->clear();
    std::erase(slots, ss);
    onInventoryModified();
    return true;
}

// Negative counts become 0.
void System_Inventory::setInventorySlotItemCount(SlotPtr slot, int newCount) {
    slot->count = std::max(newCount, 0);
    onInventoryModified();
}

void System_Inventory::deleteIventorySlot(SlotPtr slot) {
    std::erase(slots, slot);
    onInventoryModified();
    Trigger_OnInventorySlotDeleted(slot);
}

void System_Inventory::deleteAllIventorySlots() {
    // Listeners run between removals and may change the list, so the loop tests for emptiness and
    // holds no iterator. The handle is copied first because a reference to the last element would
    // dangle after the pop. The general change event follows once, at the end.
    while (!slots.empty()) {
        const SlotPtr last = slots.back();
        slots.pop_back();
        Trigger_OnInventorySlotDeleted(last);
    }
    onInventoryModified();
}

bool System_Inventory::dropOneInventorySlot(SlotPtr slot) {
    if (slot->type == ItemType::None) return false;
    const int before = slot->count;
    decrementInventorySlotCount(slot);
    // The amount is measured from the slot itself, before and after, so listeners hear what really
    // left it.
    Trigger_OnInventorySlotDropped(slot, std::abs(before - slot->count));
    return true;
}

bool System_Inventory::dropAllInventorySlot(SlotPtr slot) {
    if (slot->type == ItemType::None) return false;
    // The count is already 0 when listeners get the slot, but its type is still set. They have to
    // take the number from the argument.
    Trigger_OnInventorySlotDropped(slot, std::abs(std::exchange(slot->count, 0)));
    std::erase(slots, slot);
    onInventoryModified();
    return true;
}

// An unknown item or one of an unusable class changes nothing and sends no event.
bool System_Inventory::useInventorySlot(SlotPtr slot) {
    const ItemInfo* info = System_Items::GetItemInfo(slot->type);
    if (!info || !isItemUsable(info->Class)) return false;
    decrementInventorySlotCount(slot);
    Trigger_OnInventorySlotUse(slot);
    return true;
}

// Sends the general change event but no deletion event per slot, in contrast to
// deleteAllIventorySlots.
void System_Inventory::clearAllSlotsBeforeReadingSave() {
    slots.clear();
    onInventoryModified();
}

// Takes the first place that accepts the item's class and is free. A gun finding Weapon1 occupied
// by another slot goes on to Weapon2. Nothing already equipped is pushed out.
void System_Inventory::equipInventorySlot(SlotPtr slot, bool hideNotifs) {
    const ItemInfo* info = equipableInfo(*slot);
    if (!info) return;
    for (const SlotType place : kEquipmentSlots) {
        if (!trySetInventorySlotType(slot, place)) continue;
        Trigger_OnInventorySlotEquipped(slot);
        if (!hideNotifs) System_UINotification::SafeShow(info->Name + " has been equipped!");
        return;
    }
    if (!hideNotifs)
        System_UINotification::SafeShow("You have no place in your equipment to equip " + info->Name + "!");
}

void System_Inventory::unequipInventorySlot(SlotPtr slot) {
    const ItemInfo* info = equipableInfo(*slot);
    if (!info) return;
    const bool moved = trySetInventorySlotType(slot, SlotType::Backpack);
    System_UINotification::SafeShow(moved ? info->Name + " has been unequipped!" : "Can not unequip " + info->Name);
}

// Exchanges the contents while both slots keep their places, so each place must accept the other's
// item: two helmets can trade between Head and Backpack, but a vest cannot go to Head. Without
// withExecute it is a mere test.
bool System_Inventory::canSwapInventorySlots(SlotPtr slot1, SlotPtr slot2, bool withExecute) {
    if (!slot1 || !slot2 || slot1 == slot2) return false;
    if (!canHold(slot2->slotType, slot1->type) || !canHold(slot1->slotType, slot2->type)) return false;
    if (withExecute) {
        std::swap(slot1->type, slot2->type);
        std::swap(slot1->count, slot2->count);
        onInventoryModified();
    }
    return true;
}

// Moves the whole slot, stack included, by changing its label. It fails for the place it already
// has, for an unsuitable class and for a full place.
bool System_Inventory::canInventorySlotChangeSlotTypeTo(SlotPtr slot1, SlotType newSlotType, bool withExecute) {
    if (slot1->slotType == newSlotType || !canHold(newSlotType, slot1->type)) return false;
    if (!hasSlotTypeSpaceForSlotCount(newSlotType, 1)) return false;
    if (withExecute) {
        slot1->slotType = newSlotType;
        // Puts the slot last among those of its new type: unequipped into a backpack of five, it
        // becomes number 6 there.
        moveInventorySlotToListEnd(slot1);
        onInventoryModified();
    }
    return true;
}

bool System_Inventory::trySetInventorySlotType(SlotPtr slot, SlotType newSlotType) {
    return canInventorySlotChangeSlotTypeTo(std::move(slot), newSlotType, true);
}

// The handle is taken by value, so it outlives the erasure and can be appended again.
void System_Inventory::moveInventorySlotToListEnd(SlotPtr slot) {
    std::erase(slots, slot);
    slots.push_back(std::move(slot));
}

// Pruning comes first so that listeners and displays do not see spent slots. Positions and
// iterators obtained before this call may no longer hold afterwards.
void System_Inventory::onInventoryModified() {
    removeEmptySlots();
    Trigger_OnInventoryModified();
    if (BuildSystem::Singleton) BuildSystem::refreshBuildingHUD();
    if (ConstructingSystem::Singleton) ConstructingSystem::refreshBuildingHUD();
}

void System_Inventory::removeEmptySlots() {
    std::erase_if(slots, [](const SlotPtr& slot) { return slot->isSpent(); });
}

void System_Inventory::Trigger_OnInventoryModified() {
    eventHandlers.notify(&IListener_Inventory::OnInventoryModified);
}

void System_Inventory::Trigger_OnInventorySlotDropped(SlotPtr slot, int droppedAmount) {
    eventHandlers.notify(&IListener_Inventory::OnInventorySlotDropped, slot, droppedAmount);
}

// By the time listeners hear of it the slot has left the list, so looking up its position gives
// -1.
void System_Inventory::Trigger_OnInventorySlotDeleted(SlotPtr slot) {
    eventHandlers.notify(&IListener_Inventory::OnInventorySlotDeleted, slot);
}

void System_Inventory::Trigger_OnInventorySlotUse(SlotPtr slot) {
    eventHandlers.notify(&IListener_Inventory::OnInventorySlotUse, slot);
}

void System_Inventory::Trigger_OnInventorySlotEquipped(SlotPtr slot) {
    eventHandlers.notify(&IListener_Inventory::OnInventorySlotEquipped, slot);
}

}  // namespace skerry::game
