/*
 * Lets the player trade with boxes of items, each a list of slots, and keeps a shared list of the
 * boxes that have started. A transfer first checks that one side has the pieces and the other has
 * room, and only then changes either list. Offline a box moves the pieces itself and refreshes the
 * transfer window; online it sends a request instead. Guns and melee weapons move as whole slots,
 * since a gun's count is its rounds and not a number of pieces.
 */
#include "game/items/box_of_items.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/renderer.h"
#include "game/building/constructable.h"
#include "game/building/constructing_system.h"
#include "game/characters/character.h"
#include "game/core/interaction/system_interaction.h"
#include "game/items/system_inventory.h"
#include "game/items/system_items.h"
#include "game/modes/round/game_mode_base.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"
#include "game/ui/system_ui_items.h"

namespace skerry::game {
namespace {

// Both limits have to be passed before a crate goes: after 61 seconds it stays while the player is
// 99 away, and goes at 101.
constexpr float kCrateStaysSeconds = 60;
constexpr float kCrateStaysWithin = 100;

/// `times` a number from `least` up to but without `beyond`; a `beyond` of `least` gives `least` without a draw. For a
/// gun that is the rounds in its clip.
struct Supply {
    ItemType type;
    int least;
    int beyond;
    int times = 1;
};

// A draw takes one row, so a type with two rows, such as Ammo_9mm, turns up twice as often. Its
// rows give 50 to 140 rounds in steps of ten.
constexpr Supply kAirDropSupplies[] = {
    {ItemType::Ammo_9mm, 5, 15, 10}, {ItemType::FirstAidKit, 1, 3},
    {ItemType::Bandage, 1, 5},       {ItemType::WP_Bazooka, 1, 1},
    {ItemType::Ammo_Rocket, 2, 15},  {ItemType::WP_Ak47, 13, 28},
    {ItemType::Pills, 1, 5},         {ItemType::Ammo_9mm, 5, 15, 10},
    {ItemType::ColaDrink, 1, 4},     {ItemType::Adrenaline, 1, 4},
    {ItemType::BottleOfWater, 1, 4}, {ItemType::WP_Revolver, 5, 8},
    {ItemType::WP_Makarov, 5, 8},    {ItemType::WP_Ak47, 5, 30},
    {ItemType::WP_G36, 5, 30},       {ItemType::WP_HeavyMachineGun, 5, 30},
    {ItemType::EnergyDrink, 1, 5},
};

System_Inventory& inventory() {
    return *System_Inventory::singleton;
}

}  // namespace

// Counts each slot not held by another type as usable, the free ones included. With 20 slots of
// 100, 18 of them held by other types and 150 pieces of `t` here, the room is 100 * 2 - 150 = 50.
// As `addItem` ignores both limits, the result can be negative.
int ItemContainer::calculateAvailablePlaceFor(ItemType t) const {
    const auto otherSlots = std::ranges::count_if(items, [t](const SlotPtr& slot) { return slot->type != t; });
    return maxItemsPerSlot * (maxSize - static_cast<int>(otherSlots)) - calculateTotalItemCount(t);
}

// A new slot joins the list with a count of 0, so the caller has to fill it.
SlotPtr ItemContainer::registerSlot(ItemType t) {
    for (const SlotPtr& slot : items) {
        if (slot->type == t && slot->count < maxItemsPerSlot) return slot;
    }
    return std::ssize(items) < maxSize ? items.emplace_back(makeSlot(t, 0)) : nullptr;
}

void ItemContainer::removeEmptySlots() {
    std::erase_if(items, [](const SlotPtr& slot) {
        // Obvious fault: a gun with an empty clip would vanish from the chest; it stays, as in the inventory.
        return slot->type == ItemType::None || (slot->count == 0 && !System_Items::isGunOrMelee(slot->type));
    });
}

bool ItemContainer::canStore(ItemType t, int count) const {
    return inventory().hasItem(t, count) && calculateAvailablePlaceFor(t) >= count;
}

// Fills started stacks before new ones: with 100 to a slot, 250 pieces beside a stack of 60 go in
// as 40, 100, 100 and 10.
void ItemContainer::moveFromInventory(ItemType t, int count) {
    int stored = 0;
    while (stored < count) {
        const SlotPtr slot = registerSlot(t);
        if (!slot) break;
        const int pieces = std::min(count - stored, maxItemsPerSlot - slot->count);
        slot->count += pieces;
        stored += pieces;
    }
    // Only what found a place is charged, so the rest stays with the player if the container fills
    // up midway.
    inventory().takeFunds(t, stored);
}

void ItemContainer::removePieces(ItemType t, int count) {
    // Taking 50 from stacks of 100 and 30 empties the last and leaves 80 in the first. Erasing
    // waits until after the loop, as it would invalidate the iterators.
    for (auto slot = items.rbegin(); slot != items.rend() && count > 0; ++slot) {
        InventorySlot& stack = **slot;
        if (stack.type != t) continue;
        const int taken = std::min(stack.count, count);
        count -= taken;
        stack.count -= taken;
        // This also sets the type to `None`, without which `removeEmptySlots` would keep a gun's
        // slot with a count of 0.
        if (stack.count == 0) stack.clear();
    }
    removeEmptySlots();
}

void BoxOfItems::describe(Fields<BoxOfItems>& fields) {
    fields.add("dtm", &BoxOfItems::dtm)
        .add("cameFromAirDrop", &BoxOfItems::cameFromAirDrop)
        .add("bSetRandomContentsOnStart", &BoxOfItems::bSetRandomContentsOnStart)
        .add("boxUITitle", &BoxOfItems::boxUITitle)
        .add("maxItemsPerSlot", &BoxOfItems::maxItemsPerSlot)
        .add("maxSize", &BoxOfItems::maxSize);
}

void BoxOfItems::onStart() {
    boxes.emplace_back(this);
    System_Interaction::RegisterInteraction(this);
    mr = get<MeshRenderer>();
    // Online a draw made here would differ from the contents the server holds.
    if (bSetRandomContentsOnStart && !NetGame::isOnline()) setupRandomContents();
    if (!get<NavObstacle>()) object()->add<NavObstacle>()->carving = true;
}

void BoxOfItems::onUpdate() {
    if (!cameFromAirDrop) return;
    totalTimeOfExistence += Time::delta();
    const Ref<PlayerCharacter> player = PlayerCharacter::Singleton;
    // Without a player there is no distance to measure, so even an old crate stays.
    if (totalTimeOfExistence <= kCrateStaysSeconds || !player) return;
    const float apart = distanceSquared(player->object()->position(), object()->position());
    if (apart > kCrateStaysWithin * kCrateStaysWithin) object()->destroy();
}

void BoxOfItems::onDestroy() {
    // Undoes what `onStart` registered; otherwise `findBoxForID` would go on to read a box that is
    // gone.
    std::erase(boxes, this);
    System_Interaction::UnregisterInteraction(this);
}

Ref<BoxOfItems> BoxOfItems::findBoxForID(int netBoxIndex) {
    for (const Ref<BoxOfItems>& box : boxes) {
        if (box->netBoxID == netBoxIndex) return box;
    }
    return nullptr;
}

void BoxOfItems::setupRandomContents() {
    // The upper bound is left out: 4 to 7 draws in the arena, 2 to 4 elsewhere. Each becomes a
    // slot of its own, even when a type repeats.
    const int draws = GameMode_Base::isMode(AIGameMode::Arena) ? Random::range(4, 8) : Random::range(2, 5);
    for (int i = 0; i < draws; ++i) {
        const Supply& supply = Random::pick(kAirDropSupplies);
        const int drawn = supply.beyond == supply.least ? supply.least : Random::range(supply.least, supply.beyond);
        addItem(supply.type, supply.times * drawn);
    }
}

void BoxOfItems::setContents(SlotList contents) {
    items = std::move(contents);
    System_UIItems::RefreshTradingTraderItems();
}

void BoxOfItems::writeTo(std::vector<ItemStack>& contents) const {
    for (const SlotPtr& slot : items) contents.push_back({slot->type, slot->count});
}

void BoxOfItems::readFrom(std::span<const ItemStack> contents) {
    const Ref<ConstructingSystem> constructing = ConstructingSystem::Singleton;
    for (const auto [type, count] : contents) {
        if (type == ItemType::None) {
            Log::info("chest::readFrom: someone tried to instance the ItemType.None");
        } else if (const auto station = constructing ? constructing->getPrefabForItemType(type) : nullptr) {
            // A station that takes 4 planks, stored twice, comes back as 8 planks. Each material
            // gets its own slot.
            for (const ItemStack material : station->stacks(count)) addItem(material.type, material.count);
        } else {
            addItem(type, count);
        }
    }
}

bool BoxOfItems::tryAddItem(SlotPtr srcSlot, ItemType t, int count) {
    if (System_Items::isGunOrMelee(t)) return tryAddWeapon(srcSlot, t);
    if (!canStore(t, count)) return false;
    if (NetGame::isOnline()) {
        // The pieces leave the inventory along with the request, so the player cannot spend them a
        // second time meanwhile.
        inventory().takeFunds(t, count);
        NetGame::onLocalPlayerTryAddItemToChest(this, t, count);
        // False says that the list here has not changed, not that the request was refused.
        return false;
    }
    moveFromInventory(t, count);
    System_UIItems::RefreshTradingTraderItems();
    return true;
}

bool BoxOfItems::tryAddWeapon(const SlotPtr& srcSlot, ItemType t) {
    if (!inventory().hasItemAnyCount(t)) return false;
    // Obvious fault: a slot no longer in the inventory would be copied into the chest and so doubled.
    if (inventory().getSlotId(srcSlot) < 0) return false;
    if (NetGame::isOnline()) {
        NetGame::onLocalPlayerTryAddItemToChest(this, srcSlot->type, srcSlot->count);
    } else if (std::ssize(items) < maxSize) {
        // A new slot is made instead of sharing `srcSlot`, so a `slotType` such as Weapon2 does
        // not follow the gun into the chest.
        addItem(srcSlot->type, srcSlot->count);
    } else {
        // Leaving before `removeSlot` keeps the weapon with the player when the chest is full.
        return false;
    }
    inventory().removeSlot(srcSlot);
    System_UIItems::RefreshTradingTraderItems();
    return true;
}

bool BoxOfItems::tryTakeItem(SlotPtr slot, ItemType t, int count) {
    const bool wholeSlot = System_Items::isGunOrMelee(t);
    if (wholeSlot) count = slot->count;
    if (calculateTotalItemCount(t) < count) return false;
    // Obvious fault: what finds no room in the inventory would leave the box and be lost; it stays.
    if (!inventory().canFit(t, count)) return false;
    // Nothing moves yet, unlike in `tryAddItem`, where the inventory is charged at once.
    if (NetGame::isOnline()) {
        NetGame::onLocalPlayerTryTakeItemFromChest(this, t, count);
        return false;
    }
    if (wholeSlot) {
        // Slots are compared by pointer, so of two revolvers with 5 rounds each only the chosen
        // one goes.
        std::erase(items, slot);
        removeEmptySlots();
    } else {
        removePieces(t, count);
    }
    inventory().addItem(t, count);
    System_UIItems::RefreshTradingTraderItems();
    return true;
}

Ref<Object> BoxOfItems::GetTarget() {
    return object();
}

Vec3 BoxOfItems::GetInteractionablePosition() {
    // `mr` is null before `onStart` and on a box without a mesh renderer; a point a little above
    // the origin then stands in.
    return mr ? mr->bounds().center() : object()->position() + kUp * 0.8f;
}

InteractionIconType BoxOfItems::GetInteractionIcoType() {
    return cameFromAirDrop ? InteractionIconType::Airdrop : InteractionIconType::Chest;
}

bool BoxOfItems::GetState() {
    return !PlayerCharacter::Singleton || !PlayerCharacter::Singleton->ch->isZombie();
}

void BoxOfItems::OnLocalPlayerInteraction() {
    // Set before both calls, so whatever they run already finds this box here.
    lastOpenBox = this;
    NetGame::onBoxOpened(this);
    System_UIItems::ShowTrading(this);
}

void TradingTest::onStart() {
    constexpr int kDraws = 15;
    for (int i = 0; i < kDraws; ++i) {
        const auto type = static_cast<ItemType>(Random::range(0, static_cast<int>(ItemType::TotalItemsCount)));
        const int count = Random::range(1, 10);
        if (type == ItemType::None) {
            Log::info("SetChestState: someone tried to instance the ItemType.None");
        } else {
            addItem(type, count);
        }
    }
}

void TradingTest::onUpdate() {
    if (Input::wasPressed(Key::T)) System_UIItems::ShowTrading(this);
}

bool TradingTest::tryAddItem(SlotPtr, ItemType t, int count) {
    // Checked first, because `moveFromInventory` would otherwise store just a part of the count.
    if (!canStore(t, count)) return false;
    moveFromInventory(t, count);
    return true;
}

bool TradingTest::tryTakeItem(SlotPtr, ItemType t, int count) {
    if (calculateTotalItemCount(t) < count) return false;
    // Obvious fault: what finds no room in the inventory would leave the box and be lost; it stays.
    if (!inventory().canFit(t, count)) return false;
    removePieces(t, count);
    inventory().addItem(t, count);
    return true;
}

}  // namespace skerry::game
