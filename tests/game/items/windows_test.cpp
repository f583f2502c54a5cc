/*
 * Plays the inventory, transfer, shop and extras windows and checks what they leave behind in the
 * slots, the gold, the chest and the texts on screen. Each test builds a TestBase or a TestGame
 * and drives it with script lines given to play(), in which key, tap and drag are the input and
 * expect and absent check the texts. Where a script cannot reach a detail, the test reads the
 * window's fields or calls its handlers through a singleton. The windows and the gold are reached
 * as shared state, so a test makes its game before it touches them.
 */
#include <algorithm>
#include <set>
#include <tuple>

#include "engine/platform/config.h"
#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "game/building/screens/ui_extras.h"
#include "game/characters/character.h"
#include "game/items/box_of_items.h"
#include "game/items/windows/ui_buy_items.h"
#include "game/items/windows/ui_inventory.h"
#include "game/items/windows/ui_item_box.h"
#include "game/layers.h"
#include "game/modules.h"
#include "game/ui/money/system_gold.h"
#include "game/ui/system_ui_items.h"
#include "game/ui/system_ui_notification.h"
#include "support/test_base.h"

namespace skerry::game {
namespace {

using enum ItemType;

/// From one control to another, each given by its text or name.
void dragTile(TestGame& game, std::string_view from, std::string_view to) {
    // The drag command takes fractions of the screen, so the positions in pixels are divided by
    // its size: x = 400 on a screen 800 wide becomes 0.5. A control that is not found makes
    // value() throw, which ends the test there.
    const Vec2 start = Ui::findControl(from).value() / Vec2(Screen::size);
    const Vec2 end = Ui::findControl(to).value() / Vec2(Screen::size);
    game.play(format("drag {} {} {} {} 0.3", start.x, start.y, end.x, end.y));
}

TEST(InventoryWindow, MovesItemsByDraggingAndByItsMenu) {
    TestBase base;
    base.play(R"(
        give Plank 250
        give Helmet_M88
        give WP_Ak47 7
        key I 0.1
        expect 1/12
        expect 200x
        expect 7/30)");
    // The pointer is kept across the drags. The checks below read the type of this same slot, so
    // they hold only if a move changes the slot itself and does not put a new one in its place.
    const SlotPtr helmet = base.inventory().getInventorySlotOfSlotType(SlotType::Head);

    dragTile(base, "ASSAULT HELMET", "WOOD");
    EXPECT_EQ(helmet->slotType, SlotType::Backpack);
    // The head place is empty by now and shows its own name, HEAD. Wood is no headgear, so the
    // drop must be refused and the place stay empty.
    dragTile(base, "WOOD", "HEAD");
    EXPECT_FALSE(base.inventory().getInventorySlotOfSlotType(SlotType::Head));
    dragTile(base, "ASSAULT HELMET", "HEAD");
    EXPECT_EQ(helmet->slotType, SlotType::Head);

    // A gun counts its rounds, so the AKM with 7 must not offer to drop one of them, while the
    // stack of wood offers to destroy one. The dropped gun then lies in the world and is picked up
    // again with Tab.
    base.play(R"(
        tap AKM
        absent "DROP ONE"
        tap DROP
        tap WOOD
        absent EQUIP
        tap "DESTROY ONE"
        tap Close
        face 0 30
        expect "PICK UP AKM" 2
        key Tab 0.1)");
    // 250 less the one destroyed: the refused drop on the head place has cost nothing. The gun
    // comes back from the ground with the 7 rounds that it was dropped with.
    EXPECT_EQ(base.count(Plank), 249);
    EXPECT_EQ(base.count(WP_Ak47), 7);
}

TEST(InventoryWindow, DimsWholeTilesAndDragsACopyThatStandsForNoSlot) {
    TestBase base;
    base.play("give Plank 12\ngive Helmet_M88\nkey I 0.1");
    UI_Inventory& window = *System_UIItems::singleton->ui_inventory;
    // Opacity is read from the group on the tile's object and not from a picture's colour, because
    // the two are set apart: a placeholder below has an opaque picture and a paler remembered
    // colour.
    const auto opacity = [](const UI_ItemBox& tile) { return tile.object()->get<OpacityGroup>()->opacity; };
    // Finds the equipment tile of a place. The result of the search is not compared with the end
    // of the list, so ask only for places that the window has a tile for.
    const auto tileOf = [&](SlotType place) {
        return *std::ranges::find(window.equipmentItems, place, &UI_ItemBox::slotType);
    };
    // The whole tile fades, so its texts with it. A placeholder keeps the template's look, which is that of an empty
    // place, and only remembers a paler colour.
    EXPECT_FLOAT_EQ(opacity(*tileOf(SlotType::Weapon1)), 0.6f);
    // Twelve planks and a helmet leave most of the backpack empty, so the last tile is a
    // placeholder.
    const UI_ItemBox& placeholder = *window.inventoryItems.back();
    EXPECT_FLOAT_EQ(opacity(placeholder), 1);
    EXPECT_FLOAT_EQ(placeholder.img_bg->color.a, 1);
    EXPECT_FLOAT_EQ(placeholder.originalColor.a, 0.35f);
    EXPECT_EQ(placeholder.txt_name->text, "EMPTY");
    EXPECT_FALSE(placeholder.img_picture->isEnabled());
    EXPECT_FALSE(placeholder.countBadge->isActive());

    // What the dragged copy should look like for each kind of tile. The copy's count is blank in
    // both rows, and only the equipment tile's copy keeps a slot.
    const struct {
        Ref<UI_ItemBox> tile;
        bool copyHasSlot;
        std::string count;
        float copyOpacity;
    } cases[] = {
        {window.inventoryItems.front(), false, "", 0.5f},
        // The copy of an equipment tile stands for its slot and is refreshed, which makes it opaque again.
        {tileOf(SlotType::Head), true, "", 1},
    };
    for (const auto& [tile, copyHasSlot, count, copyOpacity] : cases) {
        // The tile is shrunk a little before the drag so that the copy's scale means something: a
        // copy that took over the tile's scale would be at 0.97 and not at 1.
        tile->object()->setLocalScale(Vec3(0.97f));
        tile->OnBeginDrag(Vec2(100, 100));
        const Ref<UI_ItemBox> copy = tile->draggingItem;
        // An assertion and not an expectation, since the lines below read through the copy.
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->inventorySlot != nullptr, copyHasSlot) << tile->txt_name->text;
        EXPECT_EQ(copy->txt_num->text, count) << tile->txt_name->text;
        EXPECT_EQ(copy->object()->localScale(), Vec3(1));
        EXPECT_FLOAT_EQ(opacity(*copy), copyOpacity);
        EXPECT_TRUE(window.isDragging);
        // The drag is ended by hand, with no drop. It must be over before the next row, as
        // isDragging belongs to the window and not to the tile.
        tile->CleanupDraggingAfterDragging();
        EXPECT_FALSE(window.isDragging);
        EXPECT_FLOAT_EQ(tile->img_bg->color.a, 1);
    }

    // The menu opens where the finger is, hanging from it.
    const Vec2 finger = Ui::findControl("WOOD").value() + Vec2(7, -5);
    // The finger is 7 pixels right of the control's position and 5 below or above it, which is
    // more than the tolerance of 1 pixel in the checks. A menu that opened at the tile's own
    // position would therefore fail.
    const Vec2 at = finger / Vec2(Screen::size);
    // Down and up at one spot make a tap at that exact point, which the tap command, given only a
    // text, could not choose.
    base.play(format("finger 1 down {} {}\nfinger 1 up {} {}", at.x, at.y, at.x, at.y));
    ASSERT_TRUE(window.dropdownMenu->IsShowing);
    const Rect menu = Widget::of(*window.dropdownMenu->object()).screenRect();
    // The left edge is at the finger, and so is the edge at y + height, the one that the menu
    // hangs from.
    EXPECT_NEAR(menu.x, finger.x, 1);
    EXPECT_NEAR(menu.y + menu.height, finger.y, 1);

    // It lies in the window and goes with it; the window opens again without it.
    base.play("tap Close");
    // Both the object and the IsShowing flag are checked: a flag left set would let the window
    // come back with its old menu.
    EXPECT_FALSE(window.dropdownMenu->object()->isActive());
    base.play("key I 0.1");
    EXPECT_TRUE(window.isVisible);
    EXPECT_FALSE(window.dropdownMenu->IsShowing);
    EXPECT_FALSE(window.dropdownMenu->object()->isActive());
}

// The figure is put on its picture's layer once, when it is made; what is set up after that keeps its own layer.
TEST(InventoryWindow, ShowsTheWholeFigureAndLeavesItsLimbsTheirLayer) {
    TestBase base;
    base.play("key I 0.5");
    const Object& figure = *System_UIItems::singleton->ui_inventory->equipmentChrGO;
    const int picture = Layers::named("RenderTarget_Inventory");
    // Everything that draws must be on the picture's layer, or a part of the figure would be
    // missing from the picture. The part's name is added to the message to tell which one.
    for (const Ref<Renderer>& part : figure.getAllInChildren<Renderer>(true)) {
        EXPECT_EQ(part->object()->layer(), picture) << part->object()->name;
    }
    const Ref<Object> head = figure.findDescendant("bb_male_Head");
    ASSERT_TRUE(head);
    // The head bone is set up after the figure has got its layer. Giving the layer to the whole
    // tree once more at a later time would overwrite this one and fail here.
    EXPECT_EQ(head->layer(), Layer::Hitboxes);
}

// The figure is a picture: the round neither counts it nor lists it.
TEST(InventoryWindow, LeavesItsFigureOutOfTheRound) {
    TestGame game;
    // One bot and the player make two. Were the figure in the window counted as a character, the
    // round would show 3 alive or a total of 3.
    game.play(R"(
        play map=FirstIsland mode=0 bots=1,0
        immortal
        expect "ALIVE 2" 1
        key I 0.1
        expect 1/6 1)");
    // Checked while the window is still open, when the figure is there to be counted.
    EXPECT_EQ(Character::chars.size(), 2u);
    game.play(R"(
        tap Close
        expect "ALIVE 2" 1
        absent "TOTAL 3" 1)");
}

TEST(TransferWindow, MovesTheChosenAmount) {
    TestBase base;
    const auto chest = base.place<BoxOfItems>(Cn_Chest);
    base.play("give Nails 37");
    // The interaction is called directly, so the player need not be walked up to the chest and
    // turned to it.
    chest->OnLocalPlayerInteraction();
    // The amount starts at the whole stack, and Less takes one off: 37 - 1 = 36 go to the chest
    // and one nail stays. Taking the 36 back makes 37 again, so nothing is lost or doubled on the
    // way.
    base.play("tap NAILS\ntap Less\ntap \"MOVE TO CHEST\"");
    EXPECT_EQ(chest->calculateTotalItemCount(Nails), 36);
    base.play("tap 36x\ntap TAKE");
    EXPECT_EQ(base.count(Nails), 37);
}

TEST(Shop, TakesGoldOnlyForWhatIsDelivered) {
    TestBase base;
    // Of the 103 gold, 1 goes for the ammo and 100 for the first order of pistols, which leaves 2.
    // The second order is refused and must take neither gold nor add to the 16 counted below.
    System_Gold::GiveGold(103, 0);
    base.play(R"(
        key B 0.1
        tap AMMO
        expect "1 Gold"
        tap BUY
        expect "You have bought Ammo (Amount: 4)."
        tap PISTOL
        tap More
        tap BUY
        tap BUY
        expect "Not enough gold!" 10)");
    EXPECT_EQ(UI_BuyItems::singleton->allItems.size(), 53U);
    EXPECT_EQ(base.count(Ammo_9mm), 4);
    EXPECT_EQ(base.count(WP_Makarov), 16);
    EXPECT_EQ(System_Gold::GetGold(), 2);

    // With a full backpack, what could be paid for is refused for want of room; what could not, for want of gold.
    base.fillBackpack();
    // Two gold pay for wood, so only the room is lacking. For the pistol both room and gold are
    // lacking, and the message about gold shows that the gold is looked at first.
    base.play(R"(
        tap WOOD
        tap BUY
        expect "Your inventory is full!"
        tap PISTOL
        tap BUY
        expect "Not enough gold!")");
    // Neither refusal has taken anything.
    EXPECT_EQ(System_Gold::GetGold(), 2);

    // Typing what is no number leaves the amount and the field as they are; a number is taken and clamped.
    UI_BuyItems& shop = *UI_BuyItems::singleton;
    // The smallest amount that the shop accepts, which is at least 1 whatever the item's own
    // minimum says.
    const int least = std::max(shop.GetMinItemAmount(None), 1);
    const int before = shop.ItemShop_ItemAmount;
    // The first row is spelled out as a tuple because the others take their types from it, and its
    // last part must be a std::string to hold the results of to_string. It also has to come first,
    // since it expects the amount from before the loop. With a least amount of 1, "-3" becomes 1
    // and 9 stays 9.
    for (const auto& [typed, amount, field] : {std::tuple{"ab", before, std::string("ab")},
                                               {"-3", least, std::to_string(least)},
                                               {"9", std::max(9, least), std::to_string(std::max(9, least))}}) {
        // The text is put in the field first and the handler called after it, so that the field
        // can be seen to be rewritten: "-3" must give way to the clamped number, while "ab" stays.
        shop.ItemShop_Amount->setText(typed);
        shop.OnItemAmountChangedFromUI(typed);
        EXPECT_EQ(shop.ItemShop_ItemAmount, amount) << typed;
        EXPECT_EQ(shop.ItemShop_Amount->text(), field) << typed;
    }
}

TEST(Extras, ChargeOnlyForWhatHappens) {
    TestGame game;
    game.play("play map=Yard bots=1\nimmortal\nwait 1");
    UI_Extras& extras = *System_UIItems::singleton->ui_extras;
    // An assertion, since the next lines read the first and the last row and need the list not to
    // be empty.
    ASSERT_EQ(extras.uiExtrasList.size(), 34U);
    EXPECT_EQ(extras.uiExtrasList.front()->extra.title, "Call Support");
    EXPECT_EQ(extras.uiExtrasList.back()->extra.title, "Get War Helmet");
    // Far more than the five requests below can cost at 7 each, so a price of 0 is never due to
    // want of gold.
    System_Gold::GiveGold(1000, 0);

    // Buys an extra and returns how much gold went. The price of 7 comes from the request and not
    // from the window's own row, and one step is run before the gold is read again.
    const auto priceOf = [&](const char* id) {
        const int before = System_Gold::GetGold();
        extras.OnExtrasRequestBuy({.id = id, .value = 7});
        game.step();
        return before - System_Gold::GetGold();
    };
    EXPECT_EQ(priceOf("give_wood"), 7);
    EXPECT_EQ(TestBase::count(Plank), 10);
    EXPECT_EQ(priceOf("summon_queen"), 7);
    // The second request comes while the first queen is there. Nothing happens, so nothing is
    // charged.
    EXPECT_EQ(priceOf("summon_queen"), 0);
    // Without a tank to mend the player is told so, and has still paid.
    EXPECT_EQ(priceOf("repair_tank"), 7);
    EXPECT_EQ(System_UINotification::singleton->ui_notifications->txt_text->text, "Something went wrong!");
    TestBase::fillBackpack();
    // The loot strewn at the start may have given the player a gun of his own already.
    const int carried = TestBase::count(WP_Ak47);
    // The full backpack has no place for the gun, so the request costs nothing and the count stays
    // as it was.
    EXPECT_EQ(priceOf("give_akm"), 0);
    EXPECT_EQ(TestBase::count(WP_Ak47), carried);
}

TEST(Extras, SayWhatTheyHaveGiven) {
    TestGame game;
    game.play("play map=Yard bots=1\nimmortal\nwait 1");
    UI_Extras& extras = *System_UIItems::singleton->ui_extras;
    // The messages are compared to the letter, so "10 Wood!" and "10 wood!" are two different
    // rows. The machine gun is checked by the 300 rounds that come with it.
    const struct {
        const char* id;
        const char* message;
        ItemType item;
        int added;
    } cases[] = {
        {"give_machinegun", "You have received heavy machinegun and lot's of ammo!", Ammo_9mm, 300},
        {"give_10fish", "You have received the Fishes!", Fish, 10},
        {"give_wood", "You have received 10 Wood!", Plank, 10},
        {"give_rope", "You have received 10 Rope!", Rope, 10},
        {"get_wood", "You have received 10 wood!", Plank, 10},
        {"give_medkits", "You have received 5 first aid kits!", Bandage, 5},
        {"give_Helmet_RX7GP", "You have received the Biker Helmet!", Helmet_rx7gp, 1},
    };
    System_Gold::GiveGold(100, 0);
    for (const auto& [id, message, item, added] : cases) {
        SCOPED_TRACE(id);
        // Only the difference counts, because rows share items: give_wood and get_wood both add
        // planks, 10 and then 10 more.
        const int before = TestBase::count(item);
        extras.OnExtrasRequestBuy({.id = id, .value = 1});
        game.step();
        EXPECT_EQ(System_UINotification::singleton->ui_notifications->txt_text->text, message);
        EXPECT_EQ(TestBase::count(item) - before, added);
    }
}

/// The titles of the guns' rows, in the order of the window.
class ExtrasOfEdition : public testing::TestWithParam<std::pair<int, std::vector<std::string>>> {};

TEST_P(ExtrasOfEdition, NameTheGunsAsTheEditionDoes) {
    // The edition is set before the game is made, so that the game starts up with it.
    launchEdition = GetParam().first;
    TestGame game;
    game.play("play map=Yard bots=1\nimmortal\nwait 1");
    // The rows are picked by id, as the titles are what differs between editions. The set serves
    // only to look ids up; the order of the titles comes from the window's list.
    const std::set<std::string_view> guns{"give_akm",     "give_gkm",     "give_enfield", "give_machinegun",
                                          "give_bazooka", "give_flamer",  "give_shotgun", "give_sniper",
                                          "give_pistol",  "give_revolver"};
    std::vector<std::string> titles;
    for (const Ref<UI_ExtrasItem>& row : System_UIItems::singleton->ui_extras->uiExtrasList) {
        if (guns.contains(row->extra.id)) titles.push_back(row->extra.title);
    }
    // Comparing the whole lists checks the wording, the order and that none of the ten guns is
    // missing.
    EXPECT_EQ(titles, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Editions, ExtrasOfEdition,
    testing::Values(std::pair{0, std::vector<std::string>{"Get AKM", "Get GKM", "Get Rifle", "Get Heavy Machinegun",
                                                          "Get Bazooka", "Get Flamer", "Get Shotgun", "Get Sniper",
                                                          "Give Pistol", "Give Revolver"}},
                    std::pair{13,
                              std::vector<std::string>{"Get Fast Spelling Wand", "Get Quick Spelling Wand",
                                                       "Get Medium Range Wand", "Get Heavy Spelling Wand",
                                                       "Get Explosive Wand", "Get Flaming Wand", "Get Scatter Wand",
                                                       "Get Long Range Wand", "Give Slight Wand", "Give Light Wand"}}));

TEST(Extras, AVideoRowGrantsOnceAndOnlyForAFinishedVideo) {
    TestGame game;
    game.play("play map=Yard bots=1\nimmortal\nwait 1");
    UI_Extras& extras = *System_UIItems::singleton->ui_extras;
    // A video that does not finish is no result: the window waits on, and asks for no other.
    for (const auto& [answer, granted, waiting] :
         {std::tuple{"finished", true, false}, {"skipped", false, true}, {"finished", false, true}}) {
        SCOPED_TRACE(answer);
        // The answer that the next video gives. The rows build on each other, as one window lives
        // through all three: the skipped video leaves it busy, so the last request is ignored even
        // though its video would finish.
        Config::set("ads.answer", answer);
        const int before = TestBase::count(Ammo_9mm);
        // A value of 0 makes the row one that is paid with a video. The second request arrives
        // while the first is pending and must be ignored; if both counted, 600 rounds would come
        // and not 300.
        extras.OnExtrasRequestBuy({.id = "give_akm", .value = 0});
        extras.OnExtrasRequestBuy({.id = "give_akm", .value = 0});
        EXPECT_TRUE(extras.isBusy);
        // Long enough for the video's answer to arrive, so that isBusy afterwards is the lasting
        // state and not the wait itself.
        game.run(2.5f);
        EXPECT_EQ(extras.isBusy, waiting);
        EXPECT_EQ(TestBase::count(Ammo_9mm) - before, granted ? 300 : 0);
    }
}

TEST(Extras, AGoldRowShowsItsPriceAndIsPaidOnlyInFull) {
    TestGame game;
    game.play("play map=Yard bots=1\nimmortal\nwait 1");
    UI_Extras& extras = *System_UIItems::singleton->ui_extras;
    // A copy of the real platform, since the loop overwrites the device's own field.
    const Platform platform = Device::current().platform;
    for (const auto& [on, price] : {std::pair{platform, "250 Gold"}, {Platform::Android, "WATCH VID"}}) {
        Device::current().platform = on;
        extras.AddExtra({.title = "Heal Player", .id = "heal_player", .value = 250});
        // A new row is added at the end of the list. Its title is shown in capitals, and the same
        // value of 250 reads as a price or as an offer to watch a video, each with its own icon.
        const UI_ExtrasItem& row = *extras.uiExtrasList.back();
        EXPECT_EQ(row.title->text, "HEAL PLAYER");
        EXPECT_EQ(row.value->text, price);
        EXPECT_EQ(row.icoGold->isActiveSelf(), on != Platform::Android);
        EXPECT_EQ(row.icoWatch->isActiveSelf(), on == Platform::Android);
    }
    // Put back before anything is bought, so that the row is paid in gold, and so that later tests
    // do not run on the wrong platform.
    Device::current().platform = platform;

    const BuyableExtras heal = extras.uiExtrasList.back()->extra;
    // One short of the price: the request is refused and the 249 stay whole. One more makes
    // exactly 250, which is enough and leaves 0.
    System_Gold::GiveGold(249, 0);
    extras.OnExtrasRequestBuy(heal);
    game.play("expect \"Not enough gold!\"");
    EXPECT_EQ(System_Gold::GetGold(), 249);
    System_Gold::GiveGold(1, 0);
    extras.OnExtrasRequestBuy(heal);
    EXPECT_EQ(System_Gold::GetGold(), 0);
}

}  // namespace
}  // namespace skerry::game
