/*
 * Places stations in a test base and calls their interaction handlers and events directly, then
 * checks their state, the inventory and the messages shown. A station reaches the state under test
 * through a net event, through readFrom with a saved state, or by letting game time run. Where
 * chance plays a part, ScriptedDraws hands out chosen numbers and records the range of each
 * question, which fixes both the ranges and the order of the draws. It therefore has to be alive
 * around the call that draws.
 */
#include "engine/ui/graphics.h"
#include "game/building/constructable.h"
#include "game/building/screens/ui_sleep.h"
#include "game/building/stations/bed_script.h"
#include "game/building/stations/cooker.h"
#include "game/building/stations/palm_box.h"
#include "game/building/stations/seed_box.h"
#include "game/building/stations/standing_torch_script.h"
#include "game/building/stations/water_purifier.h"
#include "game/ui/money/system_gold.h"
#include "game/ui/system_ui_notification.h"
#include "game/world/system_time_of_day.h"
#include "support/scripted_draws.h"
#include "support/test_base.h"

namespace skerry::game {
namespace {

using enum ItemType;

TEST(Stations, AFullInventoryLosesTheHarvestButNotAHitsCount) {
    TestBase base;
    const auto cooker = base.place<Cooker>(Cn_Cooker);
    const auto purifier = base.place<WaterPurifier>(Cn_WaterPurifier);
    const auto seedBox = base.place<SeedBox>(Cn_SeedBox);
    const auto palmBox = base.place<PalmBox>(Cn_PalmBox, {-2, 0.2f, 2});
    // Each station is put into its finished state by an event or a saved state, so no cooking or
    // growing time has to run first.
    cooker->netEventCookerReadey(Fish);
    purifier->netEventPurifierReady();
    seedBox->netEventSeedboxSlotFinished(1);
    palmBox->readFrom({.state = PalmBoxState::Ready, .axeHitsLeftToDestroyTree = 2});

    base.fillBackpack();
    // The reference turns false once its object is destroyed, which is how the removal of the old
    // meal is seen after the next start.
    const Ref<Object> food = cooker->cookingObj;
    cooker->OnLocalPlayerInteraction();
    purifier->OnLocalPlayerInteraction();
    seedBox->OnLocalPlayerInteraction();
    palmBox->onAxeHit(true);
    base.play("expect \"Your inventory is full!\"");
    EXPECT_EQ(cooker->state, CookerState::Empty);
    EXPECT_TRUE(food && food->isActiveSelf());  // until the next start
    EXPECT_EQ(purifier->state, WaterPurifierState::Empty);
    EXPECT_EQ(seedBox->getFreeSlots(), 3);
    // The hit is counted though its yield found no room: 2 becomes 1. The other three stations
    // likewise give up their harvest and are empty again.
    EXPECT_EQ(palmBox->axeHitsLeftToDestroyTree, 1);
    EXPECT_EQ(palmBox->state, PalmBoxState::Ready);

    base.inventory().deleteAllIventorySlots();
    base.play("give Fish 1");
    cooker->tryStartCooking(Fish);
    base.step();
    EXPECT_FALSE(food);
    palmBox->onAxeHit(true);
    EXPECT_GT(base.count(Plank) + base.count(Leaves), 0);
    EXPECT_EQ(palmBox->GetHint(), "Plant palm tree");
    for (const ItemType given : {Fish_Cooked, DrinkableWaterMug, Potato}) EXPECT_EQ(base.count(given), 0);
}

TEST(Stations, PlantersGrowInTheirTime) {
    TestBase base;
    const auto seedBox = base.place<SeedBox>(Cn_SeedBox);
    const auto palmBox = base.place<PalmBox>(Cn_PalmBox, {-2, 0.2f, 2});
    base.play("give Potato 1\ngive Seeds 1");
    // One potato allows one planting. The second use finds none and must not take the palm's Seeds
    // instead, which leaves 2 of the 3 slots free.
    for (int use = 0; use < 2; ++use) seedBox->OnLocalPlayerInteraction();
    palmBox->OnLocalPlayerInteraction();
    // The valid slots are 0 to 2. Numbers outside that range must be ignored rather than used as
    // an index.
    for (const int slot : {-1, 3, 255}) seedBox->get<Constructable>()->netEventSeedboxSlotStarted(slot, 1);
    EXPECT_EQ(seedBox->GetHint(), "Plant potato (2 slots left)");

    // Both plants draw at least 180 seconds, with at most 240 for the potato and 300 for the palm.
    // So nothing is ripe at 179, and both are at 179 + 122 = 301. Until then the axe takes no hit
    // off the palm's 15.
    base.run(179);
    palmBox->onAxeHit(true);
    EXPECT_EQ(seedBox->getReadySlotCount(), 0);
    EXPECT_EQ(palmBox->axeHitsLeftToDestroyTree, 15);
    base.run(122);
    EXPECT_EQ(seedBox->slots[0].inst->localScale(), kOne);
    EXPECT_EQ(palmBox->object()->child(0)->localScale(), Vec3(2));

    // The plants stand on their own, and go with their box.
    const Ref<Object> plant = seedBox->slots[0].inst;
    EXPECT_FALSE(plant->parent());
    seedBox->object()->destroy();
    base.run(0.1f);
    EXPECT_FALSE(plant);
}

TEST(Stations, APlantDrawsItsGrowingTimeAndThenItsTurn) {
    TestBase base;
    const auto seedBox = base.place<SeedBox>(Cn_SeedBox);
    {
        // The values are handed out in order: 200 as the growing time, then 359 as the turn in
        // degrees, the highest that the range allows.
        ScriptedDraws draws{200.f, 359};
        seedBox->addSeed(Potato, false);
        EXPECT_EQ(draws.asked(), (std::vector<std::string>{"float [180, 240]", "int [0, 360)"}));
    }
    EXPECT_EQ(seedBox->slots[0].totalTime, 200);
    EXPECT_EQ(seedBox->slots[0].inst->rotation(), euler(0, 359, 0));
    {
        // The server's times then stand in for the drawn one.
        ScriptedDraws draws{230.f, 0};
        seedBox->netEventSeedboxSlotStarted(1, 40);
    }
    EXPECT_EQ(seedBox->slots[1].totalTime, SeedBox::getMultiGrowTime());
    EXPECT_EQ(seedBox->slots[1].timeLeft, 40);
}

TEST(Stations, ASeedBoxReadFromTheSaveGrowsOnFromItsTimes) {
    // The scale is the part of the time that has passed: with 150 of 200 seconds left it is 1 -
    // 150 / 200 = 0.25. A total of 0 would make that a division by zero, so such a plant has to
    // count as fully grown.
    const struct {
        PlantRecord stored;
        float scale;
    } cases[] = {
        {{.type = Potato, .timeLeft = 0, .totalTime = 200}, 1},
        {{.type = Potato, .timeLeft = 150, .totalTime = 200}, 0.25f},
        {{.type = Potato, .timeLeft = 10, .totalTime = 0}, 1},
    };
    TestBase base;
    for (const auto& [stored, scale] : cases) {
        const auto seedBox = base.place<SeedBox>(Cn_SeedBox);
        seedBox->readFrom({stored, {}, {}});
        const SeedBoxSlot& slot = seedBox->slots[0];
        // The frame that it is read in counts.
        EXPECT_FLOAT_EQ(slot.timeLeft, stored.timeLeft - Time::delta());
        EXPECT_NEAR(slot.inst->localScale().x, scale, 0.01f) << stored.timeLeft;
        EXPECT_EQ(slot.scales, slot.inst->localScale());
        EXPECT_FALSE(seedBox->slots[1].inst);
        seedBox->object()->destroy();
        base.step();
    }
}

TEST(Stations, AnAxeHitOnAGrownPalmDrawsWhatItGivesAndTellsOfIt) {
    // The first draw picks the kind, 1 for leaves and 0 for wood, and the second picks the amount
    // from a range that depends on it: 1 to 2 leaves or 1 to 5 wood. So with 5 hits left, a draw
    // of 0 and then 5 gives 5 planks and leaves 4 hits. With 1 hit left the palm is destroyed and
    // the box is empty again.
    const struct {
        int hitsLeft;
        int leaves, count;
        const char* message;
        ItemType given;
    } cases[] = {
        {5, 1, 1, "You've harvested 1 leaves from the tree.", Leaves},
        {5, 1, 2, "You've harvested 2 leaves from the tree.", Leaves},
        {5, 0, 1, "You've harvested 1 wood from the tree.", Plank},
        {5, 0, 5, "You've harvested 5 woods from the tree.", Plank},
        {1, 0, 3, "You've harvested 3 woods from the tree, and you have destroyed the tree.", Plank},
    };
    TestBase base;
    const auto palmBox = base.place<PalmBox>(Cn_PalmBox, {-2, 0.2f, 2});
    for (const auto& [hitsLeft, leaves, count, message, given] : cases) {
        SCOPED_TRACE(message);
        palmBox->readFrom({.state = PalmBoxState::Ready, .axeHitsLeftToDestroyTree = hitsLeft});
        base.inventory().deleteAllIventorySlots();
        ScriptedDraws draws{leaves, count};
        palmBox->onAxeHit(true);
        EXPECT_EQ(draws.asked(), (std::vector<std::string>{"int [0, 2)", leaves ? "int [1, 3)" : "int [1, 6)"}));
        EXPECT_EQ(System_UINotification::singleton->ui_notifications->txt_text->text, message);
        EXPECT_EQ(base.count(given), count);
        EXPECT_EQ(palmBox->axeHitsLeftToDestroyTree, hitsLeft - 1);
        EXPECT_EQ(palmBox->state, hitsLeft == 1 ? PalmBoxState::Empty : PalmBoxState::Ready);
    }
    // A growing palm takes no hit, and draws nothing.
    palmBox->readFrom({.state = PalmBoxState::Growing, .axeHitsLeftToDestroyTree = 15, .totalGrowTime = 200});
    ScriptedDraws none{};
    palmBox->onAxeHit(true);
    EXPECT_EQ(palmBox->axeHitsLeftToDestroyTree, 15);
}

TEST(Stations, PlantingAPalmDrawsItsTimeAndLeavesTheTimeGrownAsItWas) {
    TestBase base;
    const auto palmBox = base.place<PalmBox>(Cn_PalmBox, {-2, 0.2f, 2});
    palmBox->readFrom({.state = PalmBoxState::Empty, .axeHitsLeftToDestroyTree = 0, .nowGrowTime = 60});
    base.play("give Seeds 1");
    {
        ScriptedDraws draws{200.f};
        palmBox->OnLocalPlayerInteraction();
        EXPECT_EQ(draws.asked(), (std::vector<std::string>{"float [180, 300]"}));
    }
    EXPECT_EQ(palmBox->state, PalmBoxState::Growing);
    EXPECT_EQ(palmBox->totalGrowTime, 200);
    EXPECT_EQ(palmBox->nowGrowTime, 60);
    EXPECT_EQ(palmBox->axeHitsLeftToDestroyTree, PalmBox::DEFAULT_PALM_AXE_HITS);
    base.step();
    // 60 of 200 seconds is 0.3 of the way and a grown palm has scale 2, so the scale is 0.6. Had
    // planting reset the time grown, the palm would start near 0.
    EXPECT_NEAR(palmBox->object()->child(0)->localScale().x, 0.6f, 0.01f);
}

TEST(Stations, TheTorchSwitchesWhenTheClockHasPassedDuskOrDawnSinceItsLastLook) {
    // A look switches the torch only if dusk or dawn lies between the last hour seen and this one;
    // otherwise a torch switched by hand stays as it is, as from 20 to 23. The rows put dusk after
    // 18.5 and no later than 19, and dawn after 5 and no later than 7. When both are passed at
    // once, dawn has the last word.
    const struct {
        float from, to;
        bool litByHand, expected;
    } cases[] = {
        {17, 19, false, true},
        {5, 7, true, false},
        {11, 13, true, true},
        {20, 23, false, false},
        // Past midnight the hour is below both, so dawn is only seen from a look before it.
        {22, 7, true, true},
        {17, 2, false, false},
        {19, 5, false, false},
        // From before dawn to after dusk it is lit and put out at the same look.
        {0, 19, true, false},
        {18, 18.5f, false, false},
    };
    TestBase base;
    const auto torch = base.place<StandingTorchScript>(Cn_StandingTorch);
    const auto checkAt = [&](float hour) {
        System_TimeOfDay::sky()->hour = hour;
        torch->UpdateLightStateByTime();
    };
    for (const auto& [from, to, litByHand, expected] : cases) {
        // The first look sets the hour that the second is compared with. The hand setting has to
        // come after it, since that look may switch the torch itself.
        checkAt(from);
        torch->setEnabled(litByHand);
        checkAt(to);
        EXPECT_EQ(torch->isLit(), expected) << from << " to " << to;
    }
}

TEST(Stations, SleepCostsAGoldAnHour) {
    TestBase base;
    base.place<BedScript>(Cn_Bed)->OnLocalPlayerInteraction();
    base.play("tap \"-1 Gold\"\nexpect \"Not enough gold!\"");

    System_Gold::GiveGold(10, 0);
    base.player().setHealth(50);
    System_TimeOfDay::sky()->hour = 22.75f;
    UI_Sleep::singleton->OnSleepingTimeSliderChanged(0.31f);
    base.play("tap \"-8 Gold\"");
    // From 22.75 to 6 is 7.25 hours across midnight, paid as 8: gold falls from 10 to 2, and
    // health rises by the same 8, from 50 to 58.
    EXPECT_NEAR(System_TimeOfDay::sky()->hour, 6, 0.05f);
    EXPECT_EQ(System_Gold::GetGold(), 2);
    EXPECT_EQ(base.player().health, 58);
    EXPECT_FALSE(UI_Sleep::IsSleepWindowVisible());
}

}  // namespace
}  // namespace skerry::game
