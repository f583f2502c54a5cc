/*
 * Plays the tools that gather things: floating items and the nets that catch them, the grappling
 * hook, the fishing rod, the torch and the limit on harvesting one object. Most tests give the
 * player a tool, throw it by script and then run the game until a state is reached, with a time
 * limit that turns a stuck state into a failure. Flotsam would disturb the counts of the hook
 * tests, so they empty the sea first and set single planks adrift by hand. The hook, the rod and
 * the flotsam hand what they gather to the inventory or hold it back, so a full backpack is the
 * recurring edge case.
 */
#include "game/building/buildable.h"
#include "game/items/floating_items_system.h"
#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/items/tools/fishing_rod.h"
#include "game/items/tools/harvestable_object_counter.h"
#include "game/items/tools/hook_logic.h"
#include "game/items/tools/torch.h"
#include "game/player/weapons/weapon.h"
#include "game/world/system_water.h"
#include "support/scripted_draws.h"
#include "support/test_base.h"

namespace skerry::game {
namespace {

Ref<ItemPickup> setAdrift(Vec3 position) {
    // The pickup alone would not drift. It has to be entered in the system's floating list, which
    // is what the sea moves along.
    const auto plank = ItemManager::Singleton->instantiateItemPickup(ItemType::Plank, position, 1, 0, -1);
    FloatingItemsSystem::Singleton->floating.push_back(plank);
    return plank;
}

void emptyTheSea() {
    ItemPickup::deleteAllItemPickups();
    // Deleting the pickups is not enough, since the next wave would bring new ones. A wait of 1000
    // seconds lies beyond the length of these tests.
    FloatingItemsSystem::Singleton->timeUntilNextItem = 1000;
}

TEST(Flotsam, DriftsUntilPausedOrCaught) {
    TestBase base;
    EXPECT_GE(FloatingItemsSystem::Singleton->floating.size(), 3U);
    emptyTheSea();
    base.building().addRaftBuildables();
    // The catcher stands in the path of the plank at x 10, while the one at x 20 has open water.
    // Both start at z -3, so the difference between them comes from the net alone.
    base.building().spawnOnGrid(BuildableType::Floor_Catcher, 5, 0, 0, 0, false, -1, false);
    const auto free = setAdrift({20, 0, -3});
    const auto caught = setAdrift({10, 0, -3});

    base.run(10);
    // Free drift is 5 units in 10 seconds, from -3 to 2. The caught plank would have come just as
    // far, so a z below 0 shows that it was stopped.
    EXPECT_NEAR(free->object()->position().z, 2, 0.05f);
    EXPECT_LT(caught->object()->position().z, 0);
    EXPECT_TRUE(caught->ownerNet);

    base.play("key I 0.1");
    const Vec3 paused = free->object()->position();
    base.run(1);
    // The positions are compared exactly, because a paused item must not move at all, not even by
    // a rounding error.
    EXPECT_EQ(free->object()->position(), paused);
}

TEST(Flotsam, DrawsAWaveAsItIsWritten) {
    // "place" stands for the draw across the current, whose range follows the base.
    const struct {
        ItemType drifting;
        // The first draw sets the size of the wave: 4 gives one item without offsets, 0 gives two
        // items and draws two offsets. Then each item draws its kind, place and turn, and the wait
        // until the next wave comes last.
        std::initializer_list<ScriptedDraws::Value> draws;
        std::vector<std::string> asked;
        std::size_t spawned;
    } cases[] = {
        // The one item in the middle of the current takes no draws for its offsets.
        {ItemType::Plank,
         {4, 0, 1.f, 10.f, 10.f},
         {"int [0, 5)", "int [0, 1)", "place", "float [0, 360]", "float [5, 30]"},
         1},
        // The place is drawn before it turns out that the item has no pickup to make.
        {ItemType::Zone, {4, 0, 1.f, 10.f}, {"int [0, 5)", "int [0, 1)", "place", "float [5, 30]"}, 0},
        {ItemType::Plank,
         {0, 0.75f, 0.75f, 0, 1.f, 10.f, 0, 1.f, 10.f, 10.f},
         {"int [0, 5)", "float [0.5, 1]", "float [0.5, 1]", "int [0, 1)", "place", "float [0, 360]", "int [0, 1)",
          "place", "float [0, 360]", "float [5, 30]"},
         2},
    };
    for (const auto& [drifting, script, asked, spawned] : cases) {
        TestBase base;
        emptyTheSea();
        FloatingItemsSystem& sea = *FloatingItemsSystem::Singleton;
        // With a single entry in the list, the draw for the kind is always "int [0, 1)", and its
        // answer can only be 0.
        sea.itemPrefabs = {drifting};
        // The step of 0.1 below is longer than this wait, so one call brings exactly one wave.
        sea.timeUntilNextItem = 0.05f;
        const std::size_t before = sea.floating.size();
        ScriptedDraws draws(script);
        sea.updateFloatingItems(0.1f);

        std::vector<std::string> seen = draws.asked();
        for (std::size_t i = 0; i < seen.size() && i < asked.size(); ++i) {
            // Only the range is forgiven, not the type: an int draw at this spot keeps its text
            // and fails the comparison. The loop ends at the shorter list, and a difference in
            // length is left for the check below.
            if (asked[i] == "place" && seen[i].starts_with("float [")) seen[i] = "place";
        }
        EXPECT_EQ(seen, asked) << nameOf(drifting);
        EXPECT_EQ(sea.floating.size() - before, spawned) << nameOf(drifting);
    }
}

TEST(GrapplingHook, TakesWhatItHookedOutOfTheWaterEvenWithoutRoom) {
    for (const bool hasRoom : {true, false}) {
        TestBase base;
        emptyTheSea();
        base.play("give WP_Harpoon\nhold WP_Harpoon\nface 90 12");
        if (!hasRoom) base.fillBackpack();
        const Ref<HookLogic> hook = base.player().curWeapon->get<HookLogic>();
        // A hook fresh in hand swings at the first click and flies at the next.
        base.play("tap Shoot\nwait 1.5\ntap Shoot");
        ASSERT_TRUE(base.runUntil([&] { return hook->_hookState == HookState::AtTarget; }, 3));
        EXPECT_TRUE(hook->bTargetWater);

        // The plank is put where the hook lies, so it is caught without having to drift there, and
        // the short limit of one second is enough.
        auto plank = setAdrift(flat(hook->object()->position()));
        ASSERT_TRUE(base.runUntil([&] { return plank->attachedToHook != nullptr; }, 1));
        // Shoot is held down until the hook is back in hand. It must be released afterwards, or
        // the finger would still be pressing for whatever comes next.
        base.play("finger 1 down Shoot");
        ASSERT_TRUE(base.runUntil([&] { return hook->_hookState == HookState::InHand; }, 20));
        base.play("finger 1 up Shoot");
        EXPECT_EQ(base.count(ItemType::Plank), hasRoom ? 1 : 0);
        // The plank's object is gone in both cases. Without room it is lost rather than put back
        // into the sea, unlike the harvest in the next test, which stays on the hook.
        EXPECT_FALSE(plank) << hasRoom;
        EXPECT_TRUE(hook->pickedUp.empty());
    }
}

TEST(GrapplingHook, KeepsARefusedHarvestForTheNextReturn) {
    TestBase base;
    emptyTheSea();
    base.spawn("{at: [10, 0, 0], tag: Tree, BoxCollider: {size: [1, 20, 20]}}");
    base.play("give WP_Harpoon\nhold WP_Harpoon\nface 90\nwait 0.2");
    base.fillBackpack();
    const Ref<HookLogic> hook = base.player().curWeapon->get<HookLogic>();
    {
        // Every draw at its low end: the harvest succeeds and yields wood.
        ScriptedDraws draws(ScriptedDraws::Ends::Low);
        base.play("tap Shoot\nwait 1.5\ntap Shoot");
        ASSERT_TRUE(base.runUntil([&] { return hook->_hookState == HookState::AtTarget; }, 3));
        base.play("expect \"You have harvested wood from tree!\"\nwait 0.2\ntap Shoot");
        ASSERT_TRUE(base.runUntil([&] { return hook->_hookState == HookState::InHand; }, 10));
    }
    base.run(0.2f);
    const auto onHook = [&] {
        int count = 0;
        for (const Ref<Object>& child : hook->object()->children()) {
            // Inactive children are passed over, so the sum holds just the pickups that are really
            // hanging there.
            if (const auto pickup = child->get<ItemPickup>(); pickup && child->isActiveSelf()) count += pickup->count;
        }
        return count;
    };
    EXPECT_EQ(base.count(ItemType::Plank), 0);
    EXPECT_EQ(onHook(), 1);

    // Freeing one slot and calling the return step directly shows that the wood is offered again
    // each time the hook comes back, without another cast. It must then leave the hook, or the
    // next return would hand it over twice.
    base.inventory().removeSlot(base.inventory().slots.back());
    hook->onHookPulledOut();
    EXPECT_EQ(base.count(ItemType::Plank), 1);
    EXPECT_EQ(onHook(), 0);
}

TEST(GrapplingHook, HarvestsATreeUntilItsCooldown) {
    TestBase base;
    emptyTheSea();
    base.spawn("{at: [10, 0, 0], tag: Tree, BoxCollider: {size: [1, 20, 20]}}");
    base.play("give WP_Harpoon\nhold WP_Harpoon\nface 90\nwait 0.2");
    const Ref<HookLogic> hook = base.player().curWeapon->get<HookLogic>();
    // Eight hits are allowed. Each cast begins by checking that no cooldown message is shown, so
    // the eighth must still have passed without one, and the ninth is the one that brings it up.
    for (int cast = 0; cast < 9; ++cast) {
        base.play("absent cooldown\ntap Shoot\nwait 1.5\ntap Shoot");
        ASSERT_TRUE(base.runUntil([&] { return hook->_hookState == HookState::AtTarget; }, 3));
        base.play("wait 0.2\ntap Shoot");
        ASSERT_TRUE(base.runUntil([&] { return hook->_hookState == HookState::InHand; }, 10));
        base.run(0.5f);
    }
    base.play("expect \"Harvestable cooldown\"");
    // What a hit yields is left to chance here, wood, leaves or nothing, so only the total over
    // the casts is checked.
    EXPECT_GT(base.count(ItemType::Plank) + base.count(ItemType::Leaves), 0);
}

TEST(FishingRod, CatchesOnlyAfterTheBite) {
    TestBase base;
    base.play("give FishingRod\nhold FishingRod\nface 90");
    const Ref<FishingRod> rod = base.player().curWeapon->get<FishingRod>();
    const auto fish = [&] { return base.count(ItemType::Fish) + base.count(ItemType::Fish2); };

    // The first round pulls too early and the second after the bite. The check at the top of the
    // second round is what proves that the early pull brought no fish.
    for (const auto pullWhen : {FishingRoadFloaterState::Waiting, FishingRoadFloaterState::CaughtByFishAndStopped}) {
        EXPECT_EQ(fish(), 0);
        base.play("wait 1\ntap Shoot");
        // There is no float before the first throw, so inst has to be tested before its state is
        // read.
        ASSERT_TRUE(base.runUntil([&] { return rod->inst && rod->inst->state == pullWhen; }, 15));
        base.play("tap Shoot");
        ASSERT_TRUE(base.runUntil([&] { return rod->inst->state != pullWhen; }, 1));
        // Only a bitten float comes back with a fish hanging on it.
        const auto hanging = [&] { return rod->inst->object()->children().size(); };
        EXPECT_EQ(hanging(), pullWhen == FishingRoadFloaterState::CaughtByFishAndStopped ? 1U : 0U);
        ASSERT_TRUE(base.runUntil([&] { return !rod->isFloaterThrown(); }, 5));
        // The float object outlives its return and is still read here. A fish left hanging on it
        // would show up again on the next throw.
        EXPECT_EQ(hanging(), 0U);
    }
    EXPECT_EQ(fish(), 1);
}

TEST(FishingRod, CongratulatesOnlyOnACatchThatFits) {
    TestBase base;
    base.play("give FishingRod\nhold FishingRod\nface 90");
    const Ref<FishingRod> rod = base.player().curWeapon->get<FishingRod>();
    base.fillBackpack();
    base.play("wait 1\ntap Shoot");
    ASSERT_TRUE(base.runUntil(
        [&] { return rod->inst && rod->inst->state == FishingRoadFloaterState::CaughtByFishAndStopped; }, 15));
    base.play("tap Shoot");
    ASSERT_TRUE(base.runUntil([&] { return !rod->isFloaterThrown(); }, 5));
    EXPECT_EQ(base.count(ItemType::Fish) + base.count(ItemType::Fish2), 0);
    // The bite was real but the fish found no room, so praise tied to the bite instead of to the
    // handing over would show up here.
    base.play("absent Congratulations");
}

TEST(FishingRod, StopsOnLandAndComesBackEmpty) {
    TestBase base;
    base.spawn("{at: [3, 0, 0], BoxCollider: {size: [1, 20, 20]}}");
    base.play("give FishingRod\nhold FishingRod\nface 90\nwait 1\ntap Shoot");
    const Ref<FishingRod> rod = base.player().curWeapon->get<FishingRod>();
    ASSERT_TRUE(
        base.runUntil([&] { return rod->inst && rod->inst->state == FishingRoadFloaterState::HitObstacle; }, 3));
    base.play("expect \"You can only fish in water.\"\nwait 2");
    // A float on land does not come back by itself. Two seconds later it still lies there, and
    // only the next tap brings it in.
    EXPECT_EQ(rod->inst->state, FishingRoadFloaterState::HitObstacle);
    base.play("tap Shoot");
    ASSERT_TRUE(base.runUntil([&] { return !rod->isFloaterThrown(); }, 5));
    EXPECT_EQ(base.count(ItemType::Fish) + base.count(ItemType::Fish2), 0);
}

TEST(Torch, LightsOnlyAFlameOfItsOwnAndDousesItUnderWater) {
    TestBase base;
    const float above = System_Water::getWaterLevel() + 5;
    // The doubled braces are escapes of the format call and come out as single ones. In this torch
    // the flame sits one level down, under Holder, where the torch does not look for it; in the
    // next one it is a direct child.
    const auto deep = base.spawn<Torch>(format(
        "{{at: [0, {}, 0], Torch: {{}}, children: [{{name: Holder, children: [{{name: Fire, active: false}}]}}]}}",
        above));
    const auto torch =
        base.spawn<Torch>(format("{{at: [0, {}, 0], Torch: {{}}, children: [{{name: Fire, active: false}}]}}", above));
    base.run(0.1f);
    deep->toggleTorch();
    torch->toggleTorch();
    base.run(0.1f);
    EXPECT_FALSE(deep->object()->findDescendant("Fire")->isActiveSelf());
    const Ref<Object> fire = torch->object()->findChild("Fire");
    EXPECT_TRUE(fire->isActiveSelf());

    // The torch goes from 5 above the water level to 5 below it.
    torch->object()->setPosition({0, above - 10, 0});
    base.run(0.1f);
    EXPECT_FALSE(fire->isActiveSelf());
    torch->toggleTorch();
    // Toggling does light the flame under water, and only the following update puts it out. The
    // state has to be read before the game runs on, or this moment is missed.
    EXPECT_TRUE(fire->isActiveSelf());
    base.run(0.1f);
    EXPECT_FALSE(fire->isActiveSelf());
}

TEST(HarvestableObjectCounter, LocksAfterEightHitsInAMinute) {
    TestWorld world;
    const Ref<Object> tree = world.spawn("{}");
    float cooldown = 0;
    // Seven hits followed by 61 seconds leave no trace. If they still counted, the first hit of
    // the second round would be the eighth and the next one would be refused, but all eight must
    // pass.
    for (const auto& [hits, thenWait] : {std::pair{7, 61.f}, {8, 5.f}}) {
        for (int hit = 0; hit < hits; ++hit) {
            world.run(0.5f);
            ASSERT_TRUE(HarvestableObjectCounter::canBeHitAgainWrapper(tree, cooldown)) << hit;
            HarvestableObjectCounter::recordHit(tree);
        }
        world.run(thenWait);
    }
    EXPECT_FALSE(HarvestableObjectCounter::canBeHitAgainWrapper(tree, cooldown));
    // The lock lasts 60 seconds from the last hit, and 5 of them have passed, so 55 remain. The
    // call reports the rest through its second argument.
    EXPECT_NEAR(cooldown, 55, 0.1f);
}

}  // namespace
}  // namespace skerry::game
