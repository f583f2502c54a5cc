/*
 * Follows what comes at the player from outside in a round: planes with crates, bots or the player
 * aboard, boats with their crews, and the evacuation helicopter. A drop starts at
 * System_AirDrop::airDropMgr and is traced through the plane to its crate; a boat raid goes from
 * the draws and checks in GameMode_BR to EnemyBoatsManager and then through the boat's states. The
 * tests set timers directly on the shared GameMode_BR::Singleton and in static fields to bring on
 * or hold off an event, and several wait with runUntil, whose limit bounds how late the event may
 * come. ScriptedDraws fixes random choices and shows their order.
 */
#include "engine/navigation/nav_surface.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/windows/system_pause_menu.h"
#include "game/items/box_of_items.h"
#include "game/items/system_inventory.h"
#include "game/modes/raids/air_drop_box.h"
#include "game/modes/raids/air_drop_plane.h"
#include "game/modes/raids/enemy_boat.h"
#include "game/modes/raids/heli.h"
#include "game/world/system_water.h"
#include "support/scripted_draws.h"
#include "yard.h"

namespace skerry::game {
namespace {

TEST(AirDrop, PlaneFollowsFromTheStartTime) {
    struct Case {
        int startTime;
        float height, bearing;
        std::string_view model;
    };
    Yard yard;
    // The bearing is the start time taken as degrees and wrapped: 451 - 360 is 91, and 20000000
    // leaves 200, which is -160. A negative time has to work as well. The target is the origin, so
    // the plane's position gives its bearing directly.
    for (const auto [startTime, height, bearing, model] : {Case{0, 70, 0, "SupplyPlane"},
                                                           {451, 103, 91, "SupplyPlaneGrey"},
                                                           {-3, 79, -3, "SupplyPlaneGrey"},
                                                           {20000000, 86, -160, "SupplyPlane"}}) {
        const auto plane = System_AirDrop::airDropMgr->doAirDrop(kZero, 0, startTime, AirDropMode::Items, 1)->object();
        EXPECT_EQ(plane->position().y, height) << startTime;
        EXPECT_NEAR(yawOf(plane->position()), bearing, 0.01f) << startTime;
        EXPECT_EQ(plane->name, model) << startTime;
    }
}

TEST(AirDrop, CrateLandsSmokesAndOpensWhileThePlaneFliesOn) {
    Yard yard;
    // Holds off the round's own drop, so that the crate found below can only be the one asked for
    // here.
    GameMode_BR::Singleton->timeUntilNextAirDrop = 1000;
    const Vec3 target = Yard::kCenter + Vec3{5, 0, 5};
    const auto plane = System_AirDrop::airDropMgr->doAirDrop(target, 7, 0, AirDropMode::Items, 1);
    ASSERT_TRUE(yard.runUntil([&] { return plane->bDroppedCargo; }, 15));
    yard.step();
    const auto crate = findComponent<AirDropBox>();
    const auto smoke = crate->object()->findChild("WhiteSmoke");
    EXPECT_FALSE(smoke->isActive());

    ASSERT_TRUE(yard.runUntil([&] { return crate->bLanded; }, 15));
    EXPECT_LT(distance(crate->object()->position(), target), 0.2f);
    EXPECT_TRUE(smoke->isActive());
    // The number handed to doAirDrop has travelled with the plane and the crate to the box.
    EXPECT_EQ(crate->get<BoxOfItems>()->netBoxID, 7);
    const Vec3 passed = plane->object()->position();
    yard.run(40);
    // Checked before the plane is used again, as the reference would be empty if the plane had
    // been removed after its drop.
    ASSERT_TRUE(plane);
    EXPECT_GT(distance(plane->object()->position(), passed), 3000) << "straight on, until the map goes";
}

TEST(AirDrop, CrateKeepsItsClocksStillWhileTheGameIsPaused) {
    Yard yard;
    GameMode_BR::Singleton->timeUntilNextAirDrop = 1000;
    const auto plane = System_AirDrop::airDropMgr->doAirDrop(Yard::kCenter, 0, 0, AirDropMode::Items, 1);
    ASSERT_TRUE(yard.runUntil([&] { return plane->bDroppedCargo; }, 15));
    yard.run(1);
    const auto crate = findComponent<AirDropBox>();
    const float height = crate->object()->position().y;
    // Makes sure that the pause falls into the descent; on a crate already down the checks below
    // would prove nothing.
    ASSERT_GT(height, Yard::kCenter.y + 5);

    System_PauseMenu::ShowPauseMenu();
    // Longer than the 15 s a landing is allowed elsewhere, so the crate has had time to come down
    // when bLanded is read.
    yard.run(20);
    EXPECT_FALSE(crate->bLanded) << "it comes to rest, but takes note of it only when the game goes on";
    System_PauseMenu::HidePauseMenu();
    ASSERT_TRUE(yard.runUntil([&] { return crate->bLanded; }, 15));

    // Cut down to one second, so that the two seconds of pause would outlast it if the clock kept
    // running.
    crate->timeToSmokeRemovalSeconds = 1;
    const Ref<Object> chute = crate->chute;
    ASSERT_TRUE(chute);
    System_PauseMenu::ShowPauseMenu();
    // Lets the pause take hold before the height is noted, since the comparison after it is exact.
    yard.run(0.1f);
    const float chuteHeight = chute->position().y;
    yard.run(2);
    EXPECT_TRUE(crate->object()->findChild("WhiteSmoke")) << "the smoke's time waits for the game";
    EXPECT_EQ(chute->position().y, chuteHeight) << "and so does the parachute";
    System_PauseMenu::HidePauseMenu();
    // With the game going on, 1.5 s is more than the second that was left, so the smoke goes and
    // the parachute sinks.
    yard.run(1.5f);
    EXPECT_FALSE(crate->object()->findChild("WhiteSmoke"));
    EXPECT_LT(chute->position().y, chuteHeight - 5);
}

TEST(AirDrop, IsAnnouncedWithOrWithoutAPlaneButNotWhereNoneMayCome) {
    Yard yard;
    // Silence for 29 s and a message within the next two put the first drop at about half a
    // minute. The waits in the other two modes are measured against that.
    yard.play("wait 29\nabsent \"Airdrop is on the way!\"\nexpect \"Airdrop is on the way!\" 2");
    yard.start(AIGameMode::Deathmatch);
    yard.spawn("{RemoveAirDropsSystem: {}}");
    yard.play("wait 29\nabsent \"Airdrop is on the way!\"\nexpect \"Airdrop is on the way!\" 2");
    yard.start(AIGameMode::OceanSurvival);
    // Already past the time at which the other modes have announced theirs.
    yard.play("wait 32\nabsent \"Airdrop is on the way!\"");
    EXPECT_EQ(GameMode_BR::Singleton->doneAirDrops, 1) << "the clock still runs";
}

TEST(AirDrop, FarAwayPlaneDropsAllItsParatroopers) {
    Yard yard;
    const int before = Character::countAlivesExceptPlayer();
    // Out of earshot all along, the plane is silent: it must still drop every bot.
    const auto plane =
        System_AirDrop::airDropMgr->doAirDrop(Yard::kCenter + Vec3{3000, 0, 0}, 0, 0, AirDropMode::Enemies, 3);
    // The plane may be gone before the flag is looked at, so the reference is tested first;
    // reading the flag through an empty one must not happen.
    ASSERT_TRUE(yard.runUntil([&] { return !plane || plane->bDroppedCargo; }, 20));
    // Counted against the number before the drop, because the yard may already hold others.
    EXPECT_TRUE(yard.runUntil([&] { return Character::countAlivesExceptPlayer() == before + 3; }, 1));
}

TEST(AirDrop, FallingPlaneReleasesThePlayerAboveTheWater) {
    Yard yard;
    const auto plane = System_AirDrop::airDropMgr->doAirDrop(kZero, 0, 0, AirDropMode::Player, 0);
    localPlayer()->warpToVehicle(plane, 0);
    // The player must outlive the fall, or his position could not be checked afterwards.
    localPlayer()->isImmortal = true;
    ASSERT_TRUE(yard.runUntil([] { return !localPlayer()->isInVehicle(); }, 17));
    // The plane is already below 20 while the player is left at about 25 above the target: he is
    // put at a place of his own and not where the plane happens to be.
    EXPECT_LT(plane->object()->position().y, 20);
    EXPECT_LT(distance(localPlayer()->object()->position(), Vec3{0, 25.2f, 0}), 4);
}

TEST(Raids, ComeOnlyToAPlayerWithAGunAndRounds) {
    using enum ItemType;
    struct Case {
        std::vector<ItemStack> carried;
        bool unarmed;
        int boats;
    };
    Yard yard;
    // An Ak47 with 19 rounds is not enough, while the row with two rifles and 20 rounds is. For
    // the Revolver the line runs between 10 and 11 rounds of 9 mm, as the shells are the same in
    // both rows. A harpoon does not count, however many rounds lie beside it. A Bazooka brings a
    // second boat only in the row that has rockets for it.
    for (const auto& [carried, unarmed, boats] :
         {Case{{{WP_Harpoon, 1}, {Ammo_9mm, 50}}, true, 1},
          {{{WP_Ak47, 1}, {Ammo_9mm, 19}}, true, 1},
          {{{WP_Revolver, 1}, {Ammo_9mm, 10}, {Ammo_Shotgun, 10}}, true, 1},
          {{{WP_Revolver, 1}, {Ammo_9mm, 11}, {Ammo_Shotgun, 10}}, false, 1},
          {{{WP_Ak47, 1}, {WP_G36, 1}, {WP_Bazooka, 1}, {Ammo_9mm, 20}}, false, 1},
          {{{WP_Ak47, 1}, {WP_Bazooka, 1}, {Ammo_Rocket, 4}}, false, 2}}) {
        // Each row needs empty slots, or the guns and rounds of the rows before would add to its
        // own.
        System_Inventory::singleton->deleteAllIventorySlots();
        for (const auto [type, count] : carried) System_Inventory::singleton->addItem(type, count, true, true);
        EXPECT_EQ(GameMode_BR::isPlayerUnarmed(), unarmed) << nameOf(carried[0].type) << carried[1].count;
        EXPECT_EQ(GameMode_BR::getMaxActiveBoats(), boats) << nameOf(carried[0].type) << carried[1].count;
    }
}

// From 34 of a hundred up a raid comes by boat, else by parachute; a raid on an unarmed base is by pistols only
// from 26.
TEST(Raids, DrawTheirKindAndTheirGunsAboveTheirThresholds) {
    Yard yard(AIGameMode::OceanSurvival);
    const auto round = GameMode_BR::Singleton;
    for (const auto& [draw, byBoat, gunDraw, pistolsOnly] :
         {std::tuple{33, false, 25, false}, {34, true, 26, true}, {0, false, 99, true}, {99, true, 0, false}}) {
        // The script is used up in the order of the calls: the first value goes to the kind of
        // raid and the second to the guns, so the two calls below must not change places.
        ScriptedDraws draws{draw, gunDraw};
        // The row before may have left a boat raid pending, which would hide what this draw
        // decides.
        round->nextAttackState = GameMode_BR::AttackState::None;
        EXPECT_FALSE(round->doNextAttackOnRaft());
        EXPECT_EQ(round->nextAttackState == GameMode_BR::AttackState::WantToDoBoatAttack, byBoat) << draw;
        EXPECT_EQ(GameMode_BR::determineOnlyPistols(), pistolsOnly) << gunDraw;
        EXPECT_EQ(draws.asked(), (std::vector<std::string>{"int [0, 100)", "int [0, 100)"}));
    }
    // The last row draws 99 and so leaves a boat raid waiting; it is cleared before the yard goes.
    round->nextAttackState = GameMode_BR::AttackState::None;
}

TEST(Raids, ArmEachCrewMemberFromOneDrawOfAHundred) {
    using enum ItemType;
    struct Case {
        bool pistolsOnly;
        int draw;
        ItemType gun;
    };
    // Each pair of rows gives the first and the last draw of one gun, so that a shifted limit
    // fails on one side or the other. The shares are 10, 10, 20, 20, 10, 10, 10, 4, 3 and 3,
    // together 100. With pistols only, the Revolver has 0 to 50 and the Makarov the other 49.
    for (const auto [pistolsOnly, draw, gun] : {Case{false, 0, WP_Makarov},
                                                {false, 9, WP_Makarov},
                                                {false, 10, WP_Revolver},
                                                {false, 19, WP_Revolver},
                                                {false, 20, WP_G36},
                                                {false, 39, WP_G36},
                                                {false, 40, WP_Ak47},
                                                {false, 59, WP_Ak47},
                                                {false, 60, WP_Shotgun},
                                                {false, 69, WP_Shotgun},
                                                {false, 70, WP_Sniper},
                                                {false, 79, WP_Sniper},
                                                {false, 80, WP_HeavyMachineGun},
                                                {false, 89, WP_HeavyMachineGun},
                                                {false, 90, WP_Enfield},
                                                {false, 93, WP_Enfield},
                                                {false, 94, WP_Flamer},
                                                {false, 96, WP_Flamer},
                                                {false, 97, WP_Bazooka},
                                                {false, 99, WP_Bazooka},
                                                {true, 0, WP_Revolver},
                                                {true, 50, WP_Revolver},
                                                {true, 51, WP_Makarov},
                                                {true, 99, WP_Makarov}}) {
        ScriptedDraws draws{draw};
        EXPECT_EQ(EnemyBoat::selectEnemyWeapon(pistolsOnly), gun) << draw << (pistolsOnly ? " pistols only" : "");
        // One draw per gun: a second one would shift the values for whatever is drawn next.
        EXPECT_EQ(draws.asked(), std::vector<std::string>{"int [0, 100)"});
    }
}

// The yard has no boat lanes, so a boat raid waits there for good.
TEST(Raids, AWaitingRaidHoldsUpTheAutosaveAndTheRaidTimer) {
    using enum GameMode_BR::AttackState;
    Yard yard(AIGameMode::OceanSurvival);
    // A static setting that outlives this yard, which is why the end of the test puts it back.
    Scene_Play::pref_wantedRaftGameStyle = RaftGameStyle::Survival;
    // A rifle with 50 rounds makes the player count as armed, so that raids are meant for him at
    // all.
    System_Inventory::singleton->addItem(ItemType::WP_Ak47, 1, true, true);
    System_Inventory::singleton->addItem(ItemType::Ammo_9mm, 50, true, true);
    const auto round = GameMode_BR::Singleton;
    // While a raid waits, both clocks stand still at 299 and 50. With none waiting, the raid timer
    // falls by the two seconds to 48. The save clock runs upwards in spite of its name: it passes
    // 300 after one second, starts again and reads 1 after two.
    for (const auto [pending, saveDelayAfter, raidTimerAfter] :
         {std::tuple{WantToDoBoatAttack, 299.0f, 50.0f}, {None, 1.0f, 48.0f}}) {
        round->nextAttackState = pending;
        round->timeUntilNextAttack = 50;
        GameMode_BR::currentDelayUntilNextSave = 299;
        yard.run(2);
        EXPECT_EQ(round->nextAttackState, pending);
        EXPECT_NEAR(GameMode_BR::currentDelayUntilNextSave, saveDelayAfter, 0.1f) << (pending == None);
        EXPECT_NEAR(round->timeUntilNextAttack, raidTimerAfter, 0.1f) << (pending == None);
    }
    round->nextAttackState = None;
    Scene_Play::pref_wantedRaftGameStyle = RaftGameStyle::None;
}

TEST(Raids, BoatLandsItsCrewOnHighWaterAndSinksWhenDeserted) {
    Yard yard(AIGameMode::OceanSurvival);
    // The box is 2 high and centred 1 below its object, so the ground lies exactly at 24.6. The
    // surface is built on load, because the crew needs ground to walk on once it leaves the boat.
    yard.spawn(R"({at: [657, 24.6, 600], tag: Terrain, BoxCollider: {center: [0, -1, 0], size: [40, 2, 40]},
                   NavMeshSurface: {buildOnLoad: true}})");
    yard.play("immortal\nteleport 657 25 600\nwait 0.5");
    // The false result does not mean that no boat came: the next line finds it.
    ASSERT_FALSE(EnemyBoatsManager::startBoatAttack(Templates::get("RaidingBoat")->get<EnemyBoat>(), 3, true, 20));
    const auto boat = findComponent<EnemyBoat>();
    // Set down 40 m from the player and 20 m off the edge of the land, which ends at z = 620, to
    // spare the long way in.
    boat->object()->setPosition({657, 23.4f, 640});

    ASSERT_TRUE(yard.runUntil([&] { return boat->state == EnemyBoatState::Stopped; }, 8));
    EXPECT_NEAR(boat->object()->position().y, 23.6f, 0.2f);
    ASSERT_EQ(boat->passengers.size(), 3u);
    // Being within 8 m of the player stands for having left the boat and come ashore.
    const auto hasBoarded = [](const auto& bot) { return Yard::distanceToPlayer(*bot) < 8; };
    EXPECT_TRUE(yard.runUntil([&] { return std::ranges::all_of(boat->passengers, hasBoarded); }, 20));
    EXPECT_TRUE(yard.runUntil([&] { return boat->state == EnemyBoatState::Sinking; }, 2));
    // A deserted boat has to go on sinking and not fall back to Stopped, so its state is read once
    // more after a while.
    yard.run(3);
    EXPECT_EQ(boat->state, EnemyBoatState::Sinking);
}

TEST(Raids, BoatSetsOutLevelAndALittleOffAFairBearingAndStopsAgainAtANewKnock) {
    Yard yard(AIGameMode::OceanSurvival);
    const Vec3 player = localPlayer()->object()->position();
    {
        // Three values for the lane: a direction and two small offsets. Starting a raid may draw
        // more than that, which is left to the low ends and not checked here. The block ends the
        // script, so that what follows draws freely again.
        ScriptedDraws draws({Vec3{0, 0.6f, 0.8f}, 0.1f, -0.1f}, ScriptedDraws::Ends::Low);
        ASSERT_FALSE(EnemyBoatsManager::startBoatAttack(Templates::get("RaidingBoat")->get<EnemyBoat>(), 0, true, 1));
        const std::vector<std::string> lane{"on sphere", "float [-0.1, 0.1]", "float [-0.1, 0.1]"};
        ASSERT_GE(draws.asked().size(), 3u);
        EXPECT_EQ(std::vector(draws.asked().begin(), draws.asked().begin() + 3), lane);
    }
    const auto boat = findComponent<EnemyBoat>();
    // The drawn direction loses its height, which leaves (0, 0, 0.8). The offsets of 0.1 and -0.1
    // turn that into (0.1, 0, 0.7) before it is brought to length 1.
    const Vec3 bearing = normalized(Vec3{0.1f, 0, 0.7f});
    const Vec3 start = withY(player, 0) + bearing * viewDistance();
    // The boat starts as far from the player as the view reaches, with its origin 0.8 below the
    // water's surface.
    EXPECT_LT(distance(boat->object()->position(), withY(start, System_Water::getWaterLevel() - 0.8f)), 0.01f);

    // Nobody aboard, it stops at once; a knock afterwards stops it again, once the knock's time is up.
    yard.step();
    ASSERT_EQ(boat->state, EnemyBoatState::Stopped);
    // Forced by hand, so that a return to Stopped can be seen. The 0.5 s are not up after the
    // first 0.3 s, but they are after the second.
    boat->state = EnemyBoatState::Sinking;
    boat->timeUntilStop = 0.5f;
    yard.run(0.3f);
    EXPECT_EQ(boat->state, EnemyBoatState::Sinking);
    yard.run(0.3f);
    EXPECT_EQ(boat->state, EnemyBoatState::Stopped);
}

TEST(Raids, StoppedBoatLinksEachSideFromItsLowerCorner) {
    Yard yard;
    const Vec3 at = Yard::kCenter + Vec3{0, 20, 0};
    // A hull 0.2 m wide and 2 m long, in a pen whose walls every edge test reaches.
    for (const auto [x, z, width, length] : {std::array{-1.5f, 0.f, 0.2f, 6.f}, std::array{1.5f, 0.f, 0.2f, 6.f},
                                             std::array{0.f, -2.5f, 6.f, 0.2f}, std::array{0.f, 2.5f, 6.f, 0.2f}}) {
        yard.spawn(format("{{at: [{}, {}, {}], BoxCollider: {{size: [{}, 6, {}]}}}}", at.x + x, at.y, at.z + z, width,
                          length));
    }
    const auto boat = yard.spawn<EnemyBoat>(
        format("{{at: [{}, {}, {}], BoxCollider: {{size: [0.2, 1, 2]}}, EnemyBoat: {{}}}}", at.x, at.y, at.z));
    // Already at its target, the boat stops in its first step, and that is when the links are
    // made.
    boat->target = at;
    yard.step();
    ASSERT_EQ(boat->state, EnemyBoatState::Stopped);

    const auto links = boat->object()->getAll<NavLink>();
    // One link for each short end and nine for each long side: 2 m in steps of 0.25 m are eight
    // gaps with nine starting points.
    ASSERT_EQ(links.size(), 2u + 2u * 9u);
    const auto expectLink = [&](std::size_t i, Vec3 start) {
        EXPECT_LT(distance(links[i]->startPoint, start), 0.01f)
            << i << ' ' << links[i]->startPoint.x << ' ' << links[i]->startPoint.z;
    };
    // The two ends come first, each from its corner at the lower x. Then the long sides take
    // turns, so links 2 and 3 share z = -1, link 4 is a step farther on, and the last one, 19, is
    // at z = 1.
    expectLink(0, {-0.1f, 1, -1});
    expectLink(1, {-0.1f, 1, 1});
    expectLink(2, {-0.1f, 1, -1});
    expectLink(3, {0.1f, 1, -1});
    expectLink(4, {-0.1f, 1, -0.75f});
    expectLink(19, {0.1f, 1, 1});
    // The pen's wall is 0.2 thick around z = -2.5, so its near face is at -2.4, and there the link
    // ends.
    EXPECT_LT(distance(links[0]->endPoint, {-0.1f, 0.72f, -2.4f}), 0.05f)
        << links[0]->endPoint.y << ' ' << links[0]->endPoint.z;
}

TEST(Heli, WaitsInactiveOrPausedAndOtherwiseFliesInAndLowersItsRope) {
    Yard yard;
    yard.spawn("{EvacuationHeliManager: {pfb_heli: \"template:EvacuationHeli\"}}");
    yard.step();
    // The helicopter is asked for after this call, and it is there but switched off, high up and
    // 300 m out.
    EvacuationHeliManager::onWorldTerrainLoaded();
    const auto heli = Heli::Singleton;
    EXPECT_FALSE(heli->object()->isActive());
    EXPECT_LT(distance(heli->object()->position(), Yard::kCenter + Vec3{0, 60, 300}), 0.5f);

    heli->object()->setActive(true);
    // It has to be under way before the pause, or standing still would prove nothing.
    yard.run(2);
    System_PauseMenu::ShowPauseMenu();
    yard.run(0.1f);
    const Vec3 paused = heli->object()->position();
    yard.run(2);
    EXPECT_EQ(heli->object()->position(), paused) << "it waits while the game is paused";
    System_PauseMenu::HidePauseMenu();
    yard.run(10);
    EXPECT_TRUE(heli->hasStartedEvacuation);
    // The flag tells that the evacuation is in progress, not that there has been one: it goes back
    // to false once the helicopter is close to its target.
    EXPECT_TRUE(yard.runUntil([&] { return !heli->hasStartedEvacuation; }, 5));
    EXPECT_LT(distance(heli->object()->position(), heli->tg), 2.1f);
}

}  // namespace
}  // namespace skerry::game
