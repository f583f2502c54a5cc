/*
 * Checks how items move between the player's backpack, equipment, chests, crafting and flotsam,
 * and how food and drink run down. The tests that need a running game build their own TestBase and
 * act on it either by calling the systems directly or by playing short scripts that press keys and
 * look for messages. Systems such as System_Inventory and System_Crafting are reached through
 * singletons or static members, so a TestBase has to exist before they are used. Random results
 * are pinned with ScriptedDraws, which hands out listed values and records the range of each draw,
 * so the order of draws in the game code is part of what is checked.
 */
#include <array>
#include <set>
#include <tuple>

#include "game/items/box_of_items.h"
#include "game/items/flotsam_loot.h"
#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/items/system_crafting.h"
#include "game/items/system_items.h"
#include "game/player/life_functions.h"
#include "game/ui/money/system_gold.h"
#include "support/scripted_draws.h"
#include "support/test_base.h"

namespace skerry::game {
namespace {

using enum ItemType;

// Slot order is kept, so a test can see how an amount was split and where the parts lie, not just
// their total. A slot with count 0 still gives an entry.
std::vector<int> countsOf(const SlotList& slots) {
    std::vector<int> counts;
    for (const SlotPtr& slot : slots) counts.push_back(slot->count);
    return counts;
}

TEST(Items, HaveRecordsAndPrices) {
    TestBase base;
    // No item has these numbers. The lookup has to answer with something false for them, even for
    // values like -1 and 5000 that are simply cast to the enum.
    for (const int number : {-1, 0, 32, 70, 78, 5000})
        EXPECT_FALSE(System_Items::GetItemInfo(static_cast<ItemType>(number))) << number;
    for (auto [type, gold] :
         {std::pair{WP_Ak47, 250.f}, {Helmet_Bust, 150.f}, {WP_Shotgun, 15.f}, {Nails, 4.f}, {ItemType::Torch, 28.f}}) {
        EXPECT_FLOAT_EQ(System_Items::getGoldValue(type), gold) << nameOf(type);
    }
    for (const ItemType type : enumValues<ItemType>()) {
        // An item with a record needs a pickup unless it is a station, Zone or WP_Turret1. A new
        // item that gets a record but no pickup fails here under its own name.
        const bool isCarried =
            System_Items::GetItemInfo(type) && !isStationItem(type) && type != Zone && type != WP_Turret1;
        if (isCarried) EXPECT_TRUE(ItemManager::Singleton->findPickupForItemType(type)) << nameOf(type);
    }
}

TEST(Inventory, StacksOnlyWhereTheWholeAmountFits) {
    TestBase base;
    // A stack holds 200. The 390 become 200 and 190; 20 more would make 210, so they open a third
    // slot instead of being split; the last 10 fit the second slot exactly and fill it.
    for (const int wood : {390, 20, 10}) ASSERT_TRUE(base.inventory().addItem(Plank, wood));
    EXPECT_EQ(countsOf(base.inventory().slots), (std::vector{200, 200, 20}));
    // The slots hold 420 in all. Asking for 421 must take nothing, or the next call would start
    // from smaller stacks.
    EXPECT_FALSE(base.inventory().takeFunds(Plank, 421));
    // Taking 250 uses up the first 200 and then 50 of the second stack, leaving 150. The emptied
    // slot disappears, so two entries remain.
    EXPECT_TRUE(base.inventory().takeFunds(Plank, 250));
    EXPECT_EQ(countsOf(base.inventory().slots), (std::vector{150, 20}));
}

TEST(Inventory, AddsAllOrNothing) {
    TestBase base;
    System_Inventory& inventory = base.inventory();
    inventory.addItem(Plank, 150);
    base.fillBackpack();
    // With the backpack filled, giving up the last slot leaves one free place beside the 150
    // planks, and the refusals below depend on there being just that one.
    inventory.deleteIventorySlot(inventory.slots.back());

    // The 201 pieces would need a second slot. A count of 0 is refused for a bandage, although
    // guns and armour are accepted with 0 in the tests below.
    for (const auto& [type, count] : {ItemStack{Scrap, 201}, {Barrel, 1}, {Cn_Bed, 1}, {Bandage, 0}, {Fists, 1}}) {
        EXPECT_FALSE(inventory.canFit(type, count)) << nameOf(type);
        if (type != Barrel) EXPECT_FALSE(inventory.addItem(type, count)) << nameOf(type);
    }
    EXPECT_EQ(base.count(Plank), 150);
    // This fits only if both kinds of room are used: 200 planks go into the free place and 50 top
    // up the stack of 150. That gives 400, two full stacks, and leaves no place for the rope that
    // follows.
    EXPECT_TRUE(inventory.addItem(Plank, 250));
    EXPECT_EQ(base.count(Plank), 400);

    const Ref<ItemPickup> rope = ItemManager::Singleton->instantiateItemPickup(Rope);
    EXPECT_FALSE(rope->handToPlayer());
    // Gold is paid into System_Gold and takes no slot, so it is accepted with the same full
    // backpack that just refused the rope.
    const Ref<ItemPickup> gold = ItemManager::Singleton->instantiateItemPickup(GoldBar, kZero, 10, 0, -1);
    EXPECT_TRUE(gold->handToPlayer());
    EXPECT_EQ(System_Gold::GetGold(), 10);
}

TEST(Inventory, EquipsIntoFreePlacesAndKeepsEmptyGuns) {
    TestBase base;
    System_Inventory& inventory = base.inventory();
    // Four guns fill the four weapon places in the order they are added, so the fifth, WP_Makarov,
    // is the one that ends up in the backpack.
    for (const ItemType gun : {WP_Ak47, WP_G36, WP_Sniper, WP_Shotgun, WP_Makarov}) inventory.addItem(gun, 0);
    EXPECT_EQ(inventory.getInventorySlotOfSlotType(SlotType::Weapon4)->type, WP_Shotgun);
    const SlotPtr pistol = inventory.getInventorySlotOfSlotType(SlotType::Backpack);
    inventory.equipInventorySlot(pistol, false);
    base.play("expect \"You have no place in your equipment to equip Pistol!\"");

    // A weapon slot that is emptied stays in its place with no item, and so keeps the place taken.
    inventory.removeAllItemsOfType(WP_G36);
    const SlotPtr emptied = inventory.getInventorySlotOfSlotType(SlotType::Weapon2);
    ASSERT_TRUE(emptied);
    EXPECT_EQ(emptied->type, None);
    inventory.equipInventorySlot(pistol, false);
    EXPECT_EQ(pistol->slotType, SlotType::Backpack);

    inventory.addItem(Plank, 1);
    // The slot at the back is the plank just added. Swapping it with the gun would put wood into a
    // weapon place, so the swap as a whole is refused.
    EXPECT_FALSE(inventory.trySwapInventorySlots(inventory.getInventorySlotOfSlotType(SlotType::Weapon1),
                                                 inventory.slots.back()));

    // The last piece dropped: what the weapon table lists keeps its slot, anything else goes.
    for (const auto [item, place, keeps] :
         {std::tuple{Grenade, SlotType::Throwable, true}, {Bandage, SlotType::Consumable, false}}) {
        inventory.addItem(item, 1);
        inventory.dropOneInventorySlot(inventory.getInventorySlotOfSlotType(place));
        // The grenade's slot is still found after its last piece is gone, because this query
        // accepts a count of 0. The bandage's slot no longer exists.
        EXPECT_EQ(inventory.hasItemAnyCount(item), keeps) << nameOf(item);
    }

    // A weapon slot removed as a whole, as into a chest, leaves its place free.
    EXPECT_TRUE(inventory.removeSlot(inventory.getInventorySlotOfSlotType(SlotType::Weapon1)));
    EXPECT_FALSE(inventory.getInventorySlotOfSlotType(SlotType::Weapon1));
    inventory.equipInventorySlot(pistol, true);
    EXPECT_EQ(pistol->slotType, SlotType::Weapon1);
}

// A piece of nothing is still offered to the equipment, and the tidying then lets it go again.
TEST(Inventory, OffersEvenAnEmptyPieceToTheEquipment) {
    // Records which items are reported as equipped, in order. It is declared before the TestBase
    // and therefore outlives it, so events raised while the base is torn down cannot reach a dead
    // object.
    struct Equipped : Referent, IListener_Inventory {
        std::vector<ItemType> items;
        void OnInventoryModified() override {}
        void OnInventorySlotEquipped(SlotPtr slot) override { items.push_back(slot->type); }
    } equipped;
    TestBase base;
    System_Inventory::eventHandlers.AddHandler(&equipped);
    for (const ItemType item : {Helmet_Spartan, Vest1}) EXPECT_TRUE(base.inventory().addItem(item, 0)) << nameOf(item);
    // The handler list is static and was given the address of a local, so the listener has to be
    // taken out before the test ends. The checks before this line are EXPECT rather than ASSERT,
    // so a failure cannot skip it.
    System_Inventory::eventHandlers.RemoveHandler(&equipped);
    EXPECT_EQ(equipped.items, (std::vector{Helmet_Spartan, Vest1}));
    EXPECT_TRUE(base.inventory().slots.empty());
}

TEST(FlotsamLoot, AlwaysHoldsWoodAndSomethingElse) {
    std::set<ItemType> seen;
    // The rolls are random, so many are needed for rare rows to turn up. With 15 equally likely
    // rows, 2000 rolls miss a given one with a chance far below one in a billion.
    for (int i = 0; i < 2000; ++i) {
        const FlotsamLoot loot = FlotsamLoot::roll();
        ASSERT_LE(std::ssize(loot.stacks), FlotsamLoot::kMostStacks);
        ASSERT_TRUE(contains(loot.text, "1 wood") || contains(loot.text, "2 wood")) << loot.text;
        if (contains(loot.text, "revolver")) ASSERT_TRUE(loot.text.starts_with(" revolver, 1 metal, ")) << loot.text;
        for (const ItemStack stack : loot.stacks) seen.insert(stack.type);
    }
    EXPECT_EQ(seen.size(), 15U);
}

TEST(FlotsamLoot, DrawsEachRowAsItIsWritten) {
    const struct {
        // Values are handed out in this order: the row, the amount of wood, then whatever the row
        // asks for. In the first case 10 picks the row, 2 is the wood, the next 2 the water and 0
        // the bandages, although wood is listed last in the result.
        std::initializer_list<ScriptedDraws::Value> draws;
        std::vector<std::string> asked;
        std::vector<ItemStack> stacks;
        std::string text;
    } cases[] = {
        // Water, then a bandage draw that can only be 0; no real find, so a piece of metal.
        {{10, 2, 2, 0},
         {"int [0, 15)", "int [1, 3)", "int [0, 3)", "int [0, 1)"},
         {{BottleOfWater, 2}, {Scrap, 1}, {Plank, 2}},
         "2 water bottles, 1 metal, 2 wood"},
        // The revolver takes no draw of its own, and is listed without a count.
        {{11, 1},
         {"int [0, 15)", "int [1, 3)"},
         {{WP_Revolver, 1}, {Scrap, 1}, {Plank, 1}},
         " revolver, 1 metal, 1 wood"},
        // A blank draw counts as a find; the metal after it always gives 1.
        {{5, 2, 1, 1},
         {"int [0, 15)", "int [1, 3)", "int [1, 3)", "int [1, 2)"},
         {{Scrap, 1}, {Plank, 2}},
         "1 metal, 2 wood"},
        // Fish comes last, with its own draw for the kind: 6 or more is the tench.
        {{6, 1, 2, 6},
         {"int [0, 15)", "int [1, 3)", "int [1, 3)", "int [0, 10)"},
         {{Plank, 1}, {Fish, 2}},
         "1 wood, 2 fish"},
        {{6, 1, 1, 5},
         {"int [0, 15)", "int [1, 3)", "int [1, 3)", "int [0, 10)"},
         {{Plank, 1}, {Fish2, 1}},
         "1 wood, 1 fish"},
    };
    for (const auto& [script, asked, stacks, text] : cases) {
        ScriptedDraws draws(script);
        const FlotsamLoot loot = FlotsamLoot::roll();
        // Comparing the recorded ranges catches a draw that was added, dropped or moved even when
        // the resulting loot happens to be the same.
        EXPECT_EQ(draws.asked(), asked) << text;
        EXPECT_EQ(loot.stacks, stacks) << text;
        EXPECT_EQ(loot.text, text);
    }
}

TEST(Crafting, KeepsTheIngredientsUnlessThePieceFits) {
    TestBase base;
    System_Crafting& crafting = *System_Crafting::singleton;
    base.inventory().addItem(Leaves, 3);
    base.fillBackpack();
    // Rope uses two leaves. One of the three would stay behind and keep its slot, so there is no
    // place for the rope, and the leaves must not be spent.
    EXPECT_FALSE(crafting.CraftItem(Rope));
    EXPECT_EQ(base.count(Leaves), 3);

    // With two leaves left, crafting empties their slot and the rope takes it. Room therefore has
    // to be judged as it will be once the ingredients are gone.
    base.inventory().takeFunds(Leaves, 1);
    EXPECT_TRUE(crafting.CraftItem(Rope));
    EXPECT_EQ(base.count(Rope), 1);
    EXPECT_FALSE(crafting.CraftItem(Rope));
}

TEST(Crafting, TellsWhatWasMadeByItsReadableName) {
    const struct {
        ItemType type;
        bool made;
        const char* message;
    } cases[] = {
        {Stone, false, "Stone is not craftable."},
        {WP_Harpoon, true, "Successfully crafted Harpoon. You can find it in your Inventory."},
        {FishingRod, true, "Successfully crafted Fishing Rod. You can find it in your Inventory."},
    };
    for (const auto& [type, made, message] : cases) {
        TestBase base;
        base.inventory().addItems(std::array<ItemStack, 3>{{{Rope, 2}, {Plank, 2}, {Scrap, 2}}});
        EXPECT_EQ(System_Crafting::singleton->CraftItem(type), made) << message;
        EXPECT_EQ(base.count(type), made ? 1 : 0) << message;
        base.play(std::string("expect \"") + message + "\"");
    }
}

TEST(Chest, SplitsStacksAndLosesNothing) {
    TestBase base;
    System_Inventory& inventory = base.inventory();
    const auto chest = base.place<BoxOfItems>(Cn_Chest);
    inventory.addItem(Plank, 250);
    inventory.addItem(WP_Ak47, 0);
    // One piece is asked for, but the gun itself carries a count of 0, and the chest keeps that 0
    // as its first entry.
    ASSERT_TRUE(chest->tryAddItem(inventory.getInventorySlotOfSlotType(SlotType::Weapon1), WP_Ak47, 1));
    ASSERT_TRUE(chest->tryAddItem(inventory.slots.front(), Plank, 250));
    // A chest stack holds 100 planks, not 200 as in the backpack, so 250 become 100, 100 and 50.
    EXPECT_EQ(countsOf(chest->items), (std::vector{0, 100, 100, 50}));
    // The last stack has room for 50, and the other 1600 are 16 free places of 100 each.
    EXPECT_EQ(chest->calculateAvailablePlaceFor(Plank), 1650);

    // The first plank stack is named, yet the 180 left lie as 100 and 80, not as 30, 100 and 50.
    // The amount comes out of the chest's planks as a whole, and the rest stays packed.
    ASSERT_TRUE(chest->tryTakeItem(chest->items[1], Plank, 70));
    EXPECT_EQ(countsOf(chest->items), (std::vector{0, 100, 80}));

    base.fillBackpack();
    // The player already holds 70 planks, so 180 more would make 250, which is 50 over a stack,
    // and no slot is free. Nothing may leave the chest in part.
    EXPECT_FALSE(chest->tryTakeItem(chest->items[1], Plank, 180));
    EXPECT_FALSE(chest->tryTakeItem(chest->items[0], WP_Ak47, 1));
    EXPECT_EQ(countsOf(chest->items), (std::vector{0, 100, 80}));
}

TEST(Chest, FillsACrateDrawByDraw) {
    TestBase base;
    const auto crate = base.place<BoxOfItems>(Cn_Chest);
    crate->items.clear();
    // Two supplies: the bazooka comes alone and draws nothing more; 9 mm rounds come in tens.
    ScriptedDraws draws{2, 3, 0, 7};
    crate->setupRandomContents();
    // The number of supplies is drawn first, then each supply draws its kind and, where it comes
    // in amounts, its size: 7 tens make the 70 rounds.
    EXPECT_EQ(draws.asked(), (std::vector<std::string>{"int [2, 5)", "int [0, 17)", "int [0, 17)", "int [5, 15)"}));
    ASSERT_EQ(crate->items.size(), 2U);
    EXPECT_EQ(crate->items[0]->type, WP_Bazooka);
    EXPECT_EQ(countsOf(crate->items), (std::vector{1, 70}));
}

TEST(LifeFunctions, DrainHurtAndAreRefilled) {
    TestBase base;
    PlayerLifeFunctionsSystem& life = *PlayerLifeFunctionsSystem::Singleton;
    life.food.set(50);
    life.drink.set(0.05f);
    base.play("wait 4\nexpect \"You are very thirsty.\"");
    // Four seconds cost 0.2 food, a rate of 0.05 a second. The drink set above is nearly gone from
    // the start, so it runs out within the wait and health begins to fall.
    EXPECT_NEAR(life.food.cur, 49.8f, 0.01f);
    EXPECT_LT(base.player().health, 95);

    base.inventory().addItem(DrinkableWaterMug, 1);
    base.play("key F 0.1");
    EXPECT_NEAR(life.drink.cur, 40, 0.1f);
    // Drinking turns the full mug into an empty one, which does not stay in the consumable slot,
    // so the second press of F finds nothing to use.
    EXPECT_EQ(base.count(EmptyMug), 1);
    base.play("key F 0.1\nexpect \"YOUR CONSUMABLE SLOT IS EMPTY!\"");
}

}  // namespace
}  // namespace skerry::game
