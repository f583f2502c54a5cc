/*
 * Runs bots through small scenes and reads back what they did: their task, enemy, position, draws
 * and loot. A test sets up a yard with a local player, places bots and markers by offset or world
 * position, then either steps the simulation until a condition holds or calls one method of the
 * bot or its manager directly. The game mode, the zone radius and the sight mask are static state
 * that outlives a single call, so they are set before the call that depends on them. Where chance
 * plays a part, scripted draws supply the values and also record which ranges were asked for and
 * in what order.
 */
#include "engine/navigation/nav_agent.h"
#include "game/characters/character_input.h"
#include "game/items/item_pickup.h"
#include "game/modes/ai/ai_markers.h"
#include "game/modes/round/game_zone.h"
#include "game/vehicles/vehicle.h"
#include "game/world/system_water.h"
#include "support/scripted_draws.h"
#include "yard.h"

namespace skerry::game {
namespace {

using enum AIGameMode;
using enum AITeam;

// The same two bots serve the whole table, so only the mode and the teams can change the answer.
// Two Reds, for example, spare each other in CoopZombies but fight in CoopZombiesSurvival.
TEST(Bot, AttacksByTheRulesOfTheMode) {
    struct Case {
        AIGameMode mode;
        AITeam own, other;
        bool attacksBot;
    };
    Yard yard;
    const auto bot = yard.addBot(20, 0);
    const auto other = yard.addBot(-20, 0);
    for (const auto [mode, own, otherTeam, attacks] : {Case{Deathmatch, None, None, true},
                                                       {Deathmatch, Zombies, Zombies, false},
                                                       {AllVsPlayer, Reds, Blues, false},
                                                       {TeamDeathMatch, Reds, Reds, false},
                                                       {TeamDeathMatch, Reds, Blues, true},
                                                       {ZombieTDM, Survivors, Survivors, false},
                                                       {CoopZombies, Reds, Reds, false},
                                                       {CoopZombiesSurvival, Reds, Reds, true},
                                                       {CoopZombiesSurvival, Zombies, Zombies, false},
                                                       {CoopZombiesSurvival, Reds, Zombies, true}}) {
        GameMode_Base::aiGameMode = mode;
        bot->ch->team = own;
        other->ch->team = otherTeam;
        // The message leaves out the bot's own team; the mode and the other's team are enough to
        // tell the rows apart.
        EXPECT_EQ(bot->shouldAttackOther(other->ch), attacks) << nameOf(mode) << " " << nameOf(otherTeam);
    }

    // The teams are still those of the last row, Reds and Zombies. In AllVsPlayer bots of
    // different teams spare each other, as the Reds and Blues row shows, but a bot that has the
    // player as its leader becomes a target, while it spares the leader itself.
    GameMode_Base::aiGameMode = AllVsPlayer;
    other->setLeader(localPlayer());
    EXPECT_TRUE(bot->shouldAttackOther(localPlayer()));
    EXPECT_TRUE(bot->shouldAttackOther(other->ch));
    EXPECT_FALSE(other->shouldAttackOther(localPlayer()));
}

// The bot starts 20 m away, since offsets of 12 and 16 make a 12-16-20 triangle, and must end 4 to
// 6 m from the player.
TEST(Bot, HitsAPlayerInViewAndClosesIn) {
    Yard yard(Deathmatch, "bots=0 difficulty=3");
    const auto bot = yard.addBot(12, 16);
    EXPECT_TRUE(yard.runUntil([] { return localPlayer()->health < 100; }, 4));
    // Set only once the first hit has been seen. The player then stays under fire for twelve
    // seconds and must outlive them, or the bot would have nobody left to close in on.
    localPlayer()->isImmortal = true;
    yard.run(12);
    EXPECT_NEAR(Yard::distanceToPlayer(*bot), 5, 1);
}

TEST(Bot, LeavesAStandingPlayerTimeToAnswerOnNormal) {
    using enum ItemType;
    Yard yard;
    for (const ItemType gun : {WP_Ak47, WP_G36, WP_HeavyMachineGun, WP_Enfield, WP_Makarov, WP_Revolver, WP_Sniper}) {
        // A new start for each gun, so that damage from the previous gun does not count against
        // this one.
        yard.start(AllVsPlayer, "bots=0 difficulty=2");
        yard.addBot(0, 15, AITeam::None, gun);
        // Without a first hit the survival check below would pass while proving nothing. The 2.4
        // seconds run from that hit, so the time the bot takes to notice the player and aim is not
        // part of them.
        ASSERT_TRUE(yard.runUntil([] { return localPlayer()->health < 100; }, 6)) << nameOf(gun);
        yard.run(2.4f);
        EXPECT_TRUE(localPlayer()->isAlive()) << nameOf(gun);
    }
}

TEST(Bot, OverlooksAPlayerBehindAWallOrItsBackUntilHeShootsIt) {
    Yard yard(AllVsPlayer);
    const auto walledOff = yard.addBot(0, -20);
    const auto turnedAway = yard.addBot(0, 20);
    // Turns the bot's back to the player, who stands at a lower z than it does.
    turnedAway->setAngles(kZero);
    yard.run(3);
    EXPECT_FALSE(walledOff->enemy);
    EXPECT_FALSE(turnedAway->enemy);

    localPlayer()->isImmortal = true;
    // The bot still cannot see the player, so the report of a hit that names him as its source is
    // the only thing that can set it off. It then has to come from 20 m to within 6 m.
    walledOff->onDamageTakenFrom(localPlayer(), 1, ItemType::WP_Ak47);
    EXPECT_TRUE(yard.runUntil([&] { return Yard::distanceToPlayer(*walledOff) < 6; }, 20));
}

TEST(Bot, GivesUpALostChaseLaterTheFartherItIsFromTheCamera) {
    Yard yard;
    // Outlasts the test, so the bots have only each other to chase.
    localPlayer()->remainingInvisibleModeTime = 1000;
    // The camera is by the player: the near pair looks at the full rate, the far one seven times more rarely.
    const auto nearHunter = yard.addBot(10, 32);
    const auto nearQuarry = yard.addBot(0, 30);
    const auto farHunter = yard.addBot(55, 50);
    const auto farQuarry = yard.addBot(50, 40);
    // A death on either side would end a chase for the wrong reason.
    for (const auto& bot : {nearHunter, nearQuarry, farHunter, farQuarry}) bot->ch->isImmortal = true;
    const auto isChasing = [](const CharacterAI& bot) { return bot.currentTask == AITask::ChaseAndAttackEnemy; };
    // Both chases must be running at the same moment, or the times at which they are given up
    // could not be compared.
    ASSERT_TRUE(yard.runUntil([&] { return isChasing(*nearHunter) && isChasing(*farHunter); }, 20));
    // The far hunter has to be after its own distant quarry, not one of the near pair.
    ASSERT_EQ(farHunter->enemy, farQuarry->ch);

    // Both quarries vanish together, so neither hunter gets a head start in losing its enemy.
    nearQuarry->ch->remainingInvisibleModeTime = farQuarry->ch->remainingInvisibleModeTime = 1000;
    EXPECT_TRUE(yard.runUntil([&] { return !isChasing(*nearHunter); }, 20));
    // Read at the moment the near hunter gives up, so it shows the order of the two events, not
    // how long the far chase lasts.
    EXPECT_TRUE(isChasing(*farHunter));
}

// Nobody is found where the enemy was last seen, yet the bot keeps him: each new activity sends it back into the chase
// and the inspection of that spot, until he shows himself again or dies.
TEST(Bot, KeepsALostEnemyAndStaysWhereItLastSawHim) {
    Yard yard;
    localPlayer()->remainingInvisibleModeTime = 1000;
    const auto hunter = yard.addBot(10, 32);
    const auto quarry = yard.addBot(0, 30);
    hunter->ch->isImmortal = quarry->ch->isImmortal = true;
    ASSERT_TRUE(yard.runUntil([&] { return hunter->enemy == quarry->ch; }, 4));

    quarry->ch->remainingInvisibleModeTime = 1000;
    // The bait: a random target well away from the quarry. If a new activity really led the hunter
    // off, it would arrive here.
    const auto place = yard.spawn("{at: [682, 30, 517], AI_RandomTarget: {}}");
    ASSERT_TRUE(yard.runUntil([&] { return hunter->currentTask == AITask::InspectEnemyPos; }, 20));
    // Copied now, because the checks at the end must show that the hunter's own record did not
    // move in the meantime.
    const Vec3 lastSeen = hunter->lastSeenEnemyPos;
    bool choseAgain = false;
    // The wait is expected to run out: the hunter must not come within 3 m of the bait in 40
    // seconds. The condition doubles as a probe that is evaluated along the way.
    ASSERT_FALSE(yard.runUntil(
        [&] {
            // Remembers that the task was seen even once. It gives way to the chase again, so a
            // look at the end could miss it.
            choseAgain = choseAgain || hunter->currentTask == AITask::GoToRandomTarget;
            return distance(hunter->object()->position(), place->position()) < 3;
        },
        40));
    EXPECT_TRUE(choseAgain) << "it chose a new activity after each inspection";
    EXPECT_EQ(hunter->enemy, quarry->ch);
    EXPECT_EQ(hunter->lastSeenEnemyPos, lastSeen);
    EXPECT_LT(length(flat(hunter->object()->position() - lastSeen)), 3);
    EXPECT_GT(distance(hunter->object()->position(), place->position()), 10);
}

TEST(Bot, HearsStepsBySpeedAndShotsByItsHearing) {
    Yard yard;
    const auto bot = yard.addBot(0, -15);
    // Clears the task first, because an InspectSound left from the previous noise would count as
    // hearing this one. No step runs between the noise and the check, so the manager must change
    // the task within the call.
    const auto hears = [&](auto makeNoise) {
        bot->currentTask = AITask::None;
        makeNoise(*System_AI::aiMgr);
        return bot->currentTask == AITask::InspectSound;
    };
    // The pair brackets the limit: steps at speed 6 go unnoticed and steps at 9 are heard.
    for (const auto [speed, heard] : {std::pair{6.f, false}, {9.f, true}}) {
        EXPECT_EQ(hears([&](AIManager& ai) { ai.OnCharacterWalking(localPlayer(), {}, speed); }), heard) << speed;
    }
    // The distance stays the same and only the bot's hearing changes, so the smallest scale that
    // catches this shot lies above 0.02 and at most at 0.03.
    for (const auto [hearing, heard] : {std::pair{0.02f, false}, {0.03f, true}}) {
        bot->hearingScale = hearing;
        EXPECT_EQ(hears([](AIManager& ai) { ai.OnCharacterShoot(localPlayer(), {}, nullptr); }), heard) << hearing;
    }
}

TEST(Bot, FollowsStaysAndWalksOnWhenDismissed) {
    Yard yard(TeamDeathMatch);
    yard.addBot(0, -12, Blues)->setEnabled(false);  // Behind the wall; it keeps the round going.
    const auto mate = yard.addBot(0, 25, Reds);
    // The interaction comes first, then the scripted tap on the answer; for the first order the
    // script reads: tap "Follow me" 1.
    const auto order = [&](std::string_view label) {
        mate->OnLocalPlayerInteraction();
        yard.play(format("tap \"{}\" 1", label));
    };
    ASSERT_TRUE(mate->GetState());
    order("Follow me");
    // The mate starts 25 m off and has to cover some 22 m in 7 seconds, a little over 3 m per
    // second.
    EXPECT_TRUE(yard.runUntil([&] { return Yard::distanceToPlayer(*mate) < 3; }, 7))
        << "only a sprint gets there in time";

    order("Stay here");
    // A goal for the mate's own team, 15 m from the player, that appears only after the order to
    // stay. A bot that ignored the order would walk to it during the ten seconds; the same goal
    // then shows that the dismissal sets it free.
    const Ref<Object> goal = yard.spawn("{at: [657, 30, 500], GoalPoint: {team: Reds}}");
    yard.run(10);
    EXPECT_LT(Yard::distanceToPlayer(*mate), 3);

    order("Dismiss");
    EXPECT_TRUE(yard.runUntil([&] { return distance(mate->object()->position(), goal->position()) < 3; }, 12));
    // Nobody may have hurt the player during the whole scene, neither the mate nor the disabled
    // opponent.
    EXPECT_EQ(localPlayer()->health, 100);
}

// The tick in which a bot drowns goes on past its death: its input is still reset and its sprint still counted down.
TEST(Bot, FinishesTheTickInWhichItDrowns) {
    Yard yard;
    const auto bot = yard.addBot(0, 20);
    // Puts the surface 10 m above the height of the yard's centre, well over the bot's head.
    System_Water::SetWaterLevel(Yard::kCenter.y + 10);
    // With one point of health left, the first damage from the water kills, so death falls within
    // the single step below. The sprint time and the forward input start above zero so that a
    // change in them is visible.
    bot->ch->health = 1;
    bot->remSprintTimeSeconds = 1;
    bot->ci->forwardMove = 1;
    yard.step();
    // If the bot were still alive, the two checks below would only describe an ordinary tick.
    ASSERT_FALSE(bot->ch->isAlive());
    EXPECT_LT(bot->remSprintTimeSeconds, 1);
    EXPECT_EQ(bot->ci->forwardMove, 0);
}

TEST(Bot, StandsStillInThePause) {
    Yard yard;
    yard.spawn("{at: [657, 30, 430], AI_RandomTarget: {}}");
    const auto bot = yard.addBot(0, -15);
    yard.run(2);
    // The bot must be walking before the pause, otherwise standing still would prove nothing.
    ASSERT_GT(length(bot->agent->velocity), 1);
    yard.togglePause();
    // One step for the pause to take hold before the place is noted. From then on the position
    // must stay exactly equal, without any drift.
    yard.step();
    const Vec3 place = bot->object()->position();
    yard.run(1);
    EXPECT_EQ(bot->object()->position(), place);
}

TEST(Bot, ReservesACampSpotUntilItDiesAndLeavesOnlyItsLootBehind) {
    Yard yard(AllVsPlayer);
    const auto spot = yard.spawn<AI_CampSpot>("{at: [657, 30, 460], AI_CampSpot: {}}");
    const auto first = yard.addBot(0, -20, None, ItemType::WP_Enfield);
    const auto second = yard.addBot(2, -20);
    // The first bot starts 5 m from the spot; its disabled movement is the sign that it has
    // settled there. The second finds the only spot reserved and is left without a task.
    EXPECT_TRUE(yard.runUntil([&] { return first->bMovementDisabled(); }, 8));
    EXPECT_EQ(second->currentTask, AITask::None);

    // Clears the ground so that the count below sees only what the dying bot leaves.
    ItemPickup::deleteAllItemPickups();
    // Read before the death, while the bot still holds the gun.
    const int clip = first->ch->getCurWewaponMaxClipCount();
    first->ch->applyDamage_offline(nullptr, 1000, ItemType::Zone);
    yard.step(2);
    // The death frees the spot, and within two steps the waiting bot has reserved it.
    EXPECT_EQ(spot->owner, second);
    // Exactly one rifle with a full clip: neither a second copy nor a gun with another count
    // passes.
    EXPECT_EQ(std::ranges::count_if(
                  findComponents<ItemPickup>(),
                  [&](const auto& item) { return item->itemType == ItemType::WP_Enfield && item->count == clip; }),
              1);

    // Removing the dead bot must take its helper objects along. The one agent and the one dummy
    // that remain belong to the second bot.
    first->object()->destroy();
    yard.step(2);
    EXPECT_EQ(findObjects("Agent").size(), 1u);
    EXPECT_EQ(findObjects("target_dummy").size(), 1u);
}

// Walking away does not release a reservation; only clearing the previous target or dying does.
// The table tries each way of leaving from a fresh start.
TEST(Bot, KeepsTheCampSpotThatItLeavesUntilItDies) {
    struct Case {
        std::string_view way;
        std::function<void(CharacterAI&)> leave;
        bool isFreedAtOnce;
    };
    const Case cases[] = {
        {"to a point", [](CharacterAI& bot) { bot.setupGoToPoint(Yard::kCenter + Vec3{0, 0, 30}); }, false},
        {"to a goal point", [](CharacterAI& bot) { bot.currentTask = AITask::None; }, false},
        {"by letting go", [](CharacterAI& bot) { bot.clearPrevTarget(); }, true},
    };
    Yard yard;
    for (const auto& [way, leave, isFreedAtOnce] : cases) {
        yard.start(AIGameMode::Deathmatch);
        localPlayer()->remainingInvisibleModeTime = 1000;
        const auto spot = yard.spawn<AI_CampSpot>("{at: [657, 30, 460], AI_CampSpot: {}}");
        const auto bot = yard.addBot(0, -20);
        // Puts the bot on the spot without the walk, so the reservation is in place before it
        // leaves.
        bot->teleportToCampSpot();
        ASSERT_EQ(spot->owner, bot) << way;
        // Added only after the bot has its spot. It gives the bot whose task is cleared somewhere
        // else to go.
        yard.spawn("{at: [657, 30, 520], GoalPoint: {}}");
        leave(*bot);
        yard.step();
        EXPECT_EQ(spot->owner == nullptr, isFreedAtOnce) << way;
        // Asks from a searcher's side: this is the only spot, so the search comes back empty
        // exactly as long as the spot is reserved.
        EXPECT_EQ(CharacterAI::getRandomCampSpot(AITeam::None, true) == nullptr, !isFreedAtOnce) << way;

        bot->ch->applyDamage_offline(nullptr, 1000, ItemType::Zone);
        yard.step();
        EXPECT_FALSE(spot->owner) << way;
    }
}

// The search starts at the drawn index, passes over spots that do not qualify and wraps around at
// the end. With start 1 and the second spot reserved for Blues, it skips index 1, then index 2
// outside the zone, and returns index 0.
TEST(Bot, TakesTheFirstFreeCampSpotOfItsTeamFromARandomStart) {
    struct Case {
        int start;
        bool isFirstTaken, isSecondBlue, isOutsideAllowed;
        int expected;  // -1 for none.
    };
    Yard yard;
    // With a radius of 30 the first two spots, 15 m from the player, lie inside the zone and the
    // third, 100 m away, lies outside. The step lets the new radius take effect.
    GameMode_BR::Singleton->zone_startRadius = 30;
    yard.step();
    const auto first = yard.spawn<AI_CampSpot>("{at: [657, 30, 470], AI_CampSpot: {}}");
    const auto second = yard.spawn<AI_CampSpot>("{at: [657, 30, 500], AI_CampSpot: {}}");
    const auto outside = yard.spawn<AI_CampSpot>("{at: [657, 30, 585], AI_CampSpot: {}}");
    // In the order in which they were spawned, because the drawn number and the expected value are
    // both indices into that order.
    const Ref<AI_CampSpot> spots[] = {first, second, outside};
    // Only a name to reserve a spot with: it never chooses one itself.
    const auto bot = AIManager::spawnAI(Yard::kCenter + Vec3{20, 0, 0}, AITeam::Reds);
    bot->setEnabled(false);
    for (const auto [start, isFirstTaken, isSecondBlue, isOutsideAllowed, expected] : {Case{0, false, false, false, 0},
                                                                                       {1, false, false, false, 1},
                                                                                       {1, true, false, false, 1},
                                                                                       {0, true, false, false, 1},
                                                                                       {1, false, true, false, 0},
                                                                                       {2, false, false, false, 0},
                                                                                       {2, false, false, true, 2},
                                                                                       {0, true, true, false, -1}}) {
        // The owner and the team restriction are written anew for each row, so no row inherits
        // them from the one before.
        first->owner = isFirstTaken ? bot : nullptr;
        second->bTeamSpecific = isSecondBlue;
        // Always Blues, yet it counts only while the spot is team-specific: in the rows without
        // that flag a Red still gets this spot.
        second->team = AITeam::Blues;
        ScriptedDraws draws{start};
        const auto found = CharacterAI::getRandomCampSpot(AITeam::Reds, !isOutsideAllowed);
        EXPECT_EQ(found, expected < 0 ? nullptr : spots[expected]) << start << isFirstTaken << isSecondBlue;
        // One draw over all three spots, whether or not they qualify. The rest of the search must
        // be free of chance.
        EXPECT_EQ(draws.asked(), std::vector<std::string>{"int [0, 3)"});
    }
}

TEST(Bot, SeesItsEnemyThroughTheHullOfTheVehicleHeSitsIn) {
    // Where the vehicle component sits relative to the collider that blocks the view: on the same
    // object, on its child, on its parent, or on an unrelated object.
    enum class Seat { OnTheHull, BelowTheHull, AboveTheHull, Elsewhere };
    struct Case {
        std::string_view layer;
        Seat seat;
        bool isSeen;
    };
    using enum Seat;
    // Both conditions must hold for the bot to see through: the hull is on the Vehicle layer and
    // it belongs to the vehicle the player sits in. The last two rows each break one of them.
    const Case cases[] = {
        {"Vehicle", OnTheHull, true},  {"Vehicle", BelowTheHull, true}, {"Vehicle", AboveTheHull, true},
        {"Default", OnTheHull, false}, {"Vehicle", Elsewhere, false},
    };
    Yard yard;
    for (const auto& [layer, seat, isSeen] : cases) {
        yard.start(AIGameMode::Deathmatch);
        const auto bot = yard.addBot(15, 0);
        // A wall 7 m east of the player, between him and the bot.
        const auto hull = yard.spawn(format("{{at: [664, 31, 485], layer: {}, BoxCollider: {{size: 2}}}}", layer));
        Ref<Object> holder = hull;
        if (seat == BelowTheHull) holder = Object::create("Body", hull);
        if (seat == AboveTheHull) {
            holder = Object::create("Frame");
            holder->setPosition(hull->position());
            hull->setParent(holder);
        }
        if (seat == Elsewhere) {
            holder = Object::create("Other");
            holder->setPosition(Yard::kCenter);
        }
        const auto ride = holder->add<Vehicle>();
        // The component only has to be found as the player's vehicle; it need not drive.
        ride->setEnabled(false);
        yard.step();

        // The ray must be able to hit both layers. Without Vehicle in the mask the hull would not
        // block at all, and the rows that expect sight would pass for the wrong reason.
        AIManager::aiCanSeeMask = Layers::mask({"Default", "Vehicle"});
        localPlayer()->currentVehicle = ride;
        // Everything but the ray must already allow sight, so that a false below can only come
        // from the hull.
        ASSERT_TRUE(bot->canSee_noRay(*localPlayer())) << layer << int(seat);
        EXPECT_EQ(bot->canSee_Ray(*localPlayer()), isSeen) << layer << int(seat);
        localPlayer()->currentVehicle = nullptr;
    }
}

TEST(Bot, GlidesFromOverTheSeaToDryGround) {
    Yard yard;
    // The start is 150 m to the side and 200 m up. The ground ends less than 90 m out on this
    // side, so the bot has to steer back while it sinks.
    const auto bot =
        AIManager::spawnAI(Yard::kCenter + Vec3{150, 200, 0}, None, ItemType::None, CharacterType::Brompels, true);
    yard.run(5);
    EXPECT_EQ(bot->currentTask, AITask::Parachute);
    ASSERT_TRUE(yard.runUntil([&] { return !bot->ch->isParachuting(); }, 20));
    // Landing is not enough: the agent must be on the navigation mesh and within half a metre of
    // the yard's height.
    EXPECT_TRUE(bot->agent->isOnMesh());
    EXPECT_NEAR(bot->object()->position().y, Yard::kCenter.y, 0.5f);
}

TEST(Bot, KeepsHeadingForARandomTargetThatItCannotReach) {
    Yard yard;
    localPlayer()->remainingInvisibleModeTime = 1000;
    const auto beyond = yard.spawn("{at: [747, 30, 485], AI_RandomTarget: {}}");  // Beyond the edge of the ground.
    const auto bot = yard.addBot(50, 0);
    // For these eight seconds the unreachable target is the only one, so the bot has to choose it.
    yard.run(8);
    // A target within reach appears later. If the bot ever gave up the first one, it would have 30
    // seconds to switch to this one.
    yard.spawn("{at: [657, 30, 505], AI_RandomTarget: {}}");
    yard.run(30);
    EXPECT_EQ(bot->currentTask, AITask::GoToRandomTarget);
    EXPECT_TRUE(bot->target_random && bot->target_random->object() == beyond.get());
}

TEST(Bot, WalksBackIntoTheSafeZone) {
    Yard yard;
    // The bot starts 40 m from the player, outside a zone of radius 30. The goal point beside it
    // lies outside too and would hold it there, while the random target lies inside.
    GameMode_BR::Singleton->zone_startRadius = 30;
    yard.spawn("{at: [657, 30, 440], GoalPoint: {}}");
    yard.spawn("{at: [657, 30, 470], AI_RandomTarget: {}}");
    const auto bot = yard.addBot(0, -40);
    EXPECT_TRUE(yard.runUntil([&] { return System_GameZone::isWithinGameZone(bot->object()->position()); }, 12));
}

TEST(Bot, ThinsADeathmatchOutLongBeforeTheZoneDoes) {
    TestGame game;
    // A whole match on a real map instead of a yard. The 31 bots and the player make 32
    // characters, so the 16 kills asked for below are half of them, within one minute.
    game.play("play map=FirstIsland bots=31\nimmortal\nwait 60");
    int kills = 0;
    for (const auto& ch : Character::chars) kills += ch->kills;
    EXPECT_GE(kills, 16);
}

TEST(Bot, DrawsItsHearingAndItsFieldOfViewByTheMode) {
    struct Case {
        AIGameMode mode;
        std::initializer_list<ScriptedDraws::Value> script;
        float hearing;
        std::vector<std::string> asked;
    };
    Yard yard;
    const auto bot = yard.addBot(20, 0);
    const std::string tenth = "int [0, 10)";
    const std::string scale = "float [0.1, 1]";
    // The values sit on both sides of each cut. A first draw of 6 gives the fixed 0.1, while 5
    // leads to a second draw for the scale. MazeGame adds one more draw: 3 keeps the result and 4
    // turns it into 0.
    for (const auto& [mode, script, hearing, asked] : {Case{Deathmatch, {6}, 0.1f, {tenth}},
                                                       {Deathmatch, {5, 0.5f}, 0.5f, {tenth, scale}},
                                                       {MazeGame, {6, 3}, 0.1f, {tenth, tenth}},
                                                       {MazeGame, {5, 0.5f, 4}, 0, {tenth, scale, tenth}}}) {
        GameMode_Base::aiGameMode = mode;
        ScriptedDraws draws(script);
        EXPECT_EQ(CharacterAI::drawHearingScale(), hearing) << nameOf(mode);
        EXPECT_EQ(draws.asked(), asked) << nameOf(mode);
    }

    struct View {
        AIGameMode mode;
        std::initializer_list<ScriptedDraws::Value> script;
        float degrees;
    };
    // Only the beach rows have a value scripted, and there 7 still gives the full circle while 8
    // halves it. The other two modes have a fixed angle and an empty script.
    for (const auto& [mode, script, degrees] :
         {View{DefendBeach, {8}, 180}, {DefendBeach, {7}, 360}, {TankAttack, {}, 360}, {Deathmatch, {}, 180}}) {
        GameMode_Base::aiGameMode = mode;
        ScriptedDraws draws(script);
        EXPECT_EQ(bot->drawFieldOfView(), degrees) << nameOf(mode);
    }
}

TEST(Bot, DropsLootByTheModeAndByWhoKilledIt) {
    using enum ItemType;
    using enum ScriptedDraws::Ends;
    struct Case {
        AIGameMode mode;
        CharacterType type;
        bool byPlayer;
        // Which end of its range each draw returns. "int [3, 7)" gives 6 at the high end and 3 at
        // the low end, which the ammunition turns into 150 and 75, or 25 for each unit drawn.
        ScriptedDraws::Ends ends;
        std::vector<std::string> asked;
        std::map<ItemType, int> dropped;
    };
    const std::string hundredth = "int [0, 100)", tenth = "int [0, 10)", pair = "int [1, 3)", sphere = "in sphere",
                      kind = "int [0, 4)";
    // The expected draws of the support follower in order: ammunition with its place, the places
    // of two gold bars, then a kind, a number and a place for each of three medicines. The high
    // end of "int [3, 9)" is 8, hence eight extras at the end.
    std::vector<std::string> supportExtras{hundredth, "int [3, 7)", sphere, sphere, sphere};
    for (int i = 0; i < 3; ++i) supportExtras.insert(supportExtras.end(), {tenth, pair, sphere});
    supportExtras.insert(supportExtras.end(), {hundredth, "int [3, 9)"});
    for (int i = 0; i < 8; ++i) supportExtras.insert(supportExtras.end(), {kind, sphere});

    for (const auto& [mode, type, byPlayer, ends, asked, dropped] : {
             // No ammunition, no reward; the arena's extra bandages; the extras go on and give two pills.
             Case{Arena,
                  CharacterType::AUTO_CHOOSE_SAME_AS_PLAYER,
                  true,
                  High,
                  {hundredth, hundredth, hundredth, tenth, tenth, pair, sphere, hundredth, "int [1, 3)", kind, sphere,
                   kind, sphere},
                  {{Bandage, 2}, {Pills, 2}}},
             // Ammunition, a first-aid kit and a gold bar for the player; no arena extra; the extras end.
             {Arena,
              CharacterType::AUTO_CHOOSE_SAME_AS_PLAYER,
              true,
              Low,
              {hundredth, "int [3, 7)", sphere, hundredth, tenth, pair, sphere, hundredth, sphere, tenth, hundredth},
              {{Ammo_9mm, 75}, {FirstAidKit, 1}, {GoldBar, 1}}},
             // The support follower: its ammunition is drawn for too, then two gold bars, three medicines, extras.
             {Deathmatch,
              CharacterType::Queen,
              false,
              High,
              supportExtras,
              {{Ammo_9mm, 150}, {GoldBar, 2}, {Bandage, 6}, {Pills, 8}}},
         }) {
        Yard yard(mode);
        const auto bot = AIManager::spawnAI(Yard::kCenter + Vec3{4, 0, 4}, AITeam::Reds, WP_Ak47, type);
        yard.step();
        {
            // Lives only around the death itself, so draws made by the next step do not enter the
            // record.
            ScriptedDraws draws(ends);
            bot->onCharacterDeath(byPlayer ? localPlayer() : nullptr);
            EXPECT_EQ(draws.asked(), asked) << nameOf(mode) << nameOf(type);
        }
        yard.step();
        std::map<ItemType, int> found;
        // The list can hold empty entries. The bot's own rifle is left out because the table lists
        // only the loot, and counts are added up per type, so eight single pills appear as 8.
        for (const auto& pickup : ItemPickup::netItems) {
            const bool isLoot = pickup && pickup->itemType != WP_Ak47 &&
                                distance(pickup->object()->position(), bot->object()->position()) < 3;
            if (isLoot) found[pickup->itemType] += pickup->count;
        }
        // Compares whole maps, so an item that nobody expected fails just like a missing one.
        EXPECT_EQ(found, dropped) << nameOf(mode) << nameOf(type);
    }
}

// On the beach the distant dead keep their guns in hand and leave only the one they held; an empty hand drops nothing
// but still uses up a pickup number.
TEST(Bot, DropsOnlyItsGunFarFromTheCameraOnTheBeach) {
    using enum AIGameMode;
    struct Case {
        AIGameMode mode;
        float metres;
        std::vector<ScriptedDraws::Value> script;
        bool armed, keepsGun;
        std::vector<std::string> asked;
    };
    const std::string tenth = "int [0, 10)", hundredth = "int [0, 100)";
    Yard yard;
    // At 40 m on the beach nothing is drawn. At 25 m one draw decides: 6 keeps the gun in hand,
    // while 5 goes on to the usual loot, whose first draw is 99 and whose next comes from the low
    // end because the script is used up. In Deathmatch the distance changes nothing.
    for (const auto& [mode, metres, script, armed, keepsGun, asked] : {
             Case{DefendBeach, 40, {}, true, true, {}},
             {DefendBeach, 25, {6}, true, true, {tenth}},
             {DefendBeach, 25, {5, 99}, true, false, {tenth, hundredth, hundredth}},
             {Deathmatch, 40, {99}, true, false, {hundredth, hundredth}},
             {DefendBeach, 40, {}, false, false, {}},
         }) {
        yard.start(mode);
        const auto bot = AIManager::spawnAI(Yard::kCenter + Vec3{metres, 0, 0}, AITeam::Reds, ItemType::WP_Ak47);
        // The gun is not in the hand right after the spawn, and both emptying the hand and
        // dropping the gun need it there.
        ASSERT_TRUE(yard.runUntil([&] { return bot->ch->curWeapon != nullptr; }, 3));
        if (!armed) bot->ch->immediatelyRemoveNextOrCurWeapon();
        const auto camera = cameraPosition();
        ASSERT_TRUE(camera);
        // The distance that counts is the one from the camera, not from the yard's centre, so the
        // bot is moved to exactly that far from it.
        bot->object()->setPosition(*camera + Vec3{metres, 0, 0});
        // The counter holds the number that the next pickup will get, which is how the drop is
        // found afterwards.
        const int netIdBefore = ItemPickup::netPickupIDCounter;
        {
            ScriptedDraws draws(script, ScriptedDraws::Ends::Low);
            bot->onCharacterDeath(nullptr);
            EXPECT_EQ(draws.asked(), asked) << nameOf(mode) << metres;
        }
        EXPECT_EQ(bot->ch->curWeapon != nullptr, keepsGun) << nameOf(mode) << metres;
        EXPECT_EQ(ItemPickup::netPickupIDCounter - netIdBefore, 1) << nameOf(mode) << metres;
        const auto made = std::ranges::count_if(findComponents<ItemPickup>(),
                                                [&](const auto& item) { return item->netPickupID == netIdBefore; });
        EXPECT_EQ(made, armed ? 1 : 0) << nameOf(mode) << metres;
    }
}

TEST(Bot, EveryTeamMateOfAShooterTakesItsChanceToHearTheShot) {
    Yard yard(TeamDeathMatch);
    localPlayer()->team = Reds;
    const auto shooter = yard.addBot(20, 0, Reds);
    const auto listener = yard.addBot(-20, 0, Reds);
    // Full hearing, so the 40 m between the two bots cannot be the reason for missing the shot.
    listener->hearingScale = 1;
    // The player's draw comes first, though he has no brain to heed the shot; a friend hears it 11 times in 100.
    for (const auto [playersDraw, listenersDraw, heard] : {std::tuple{0, 11, false}, {99, 10, true}}) {
        listener->currentTask = AITask::None;
        ScriptedDraws draws{playersDraw, listenersDraw};
        // Shoots again until both scripted values are used. The limit of 100 shots ends the loop
        // if the draws never come, and the comparison below then fails.
        for (int shot = 0; shot < 100 && draws.left() > 0; ++shot) {
            System_AI::aiMgr->OnCharacterShoot(shooter->ch, {}, nullptr);
        }
        EXPECT_EQ(draws.asked(), (std::vector<std::string>{"int [0, 100)", "int [0, 100)"}));
        EXPECT_EQ(listener->currentTask == AITask::InspectSound, heard) << listenersDraw;
    }
}

TEST(Bot, OnItsFirstParachuteTickGlidesTowardsTheOldLandingPointBeforeItLooksForANewOne) {
    Yard yard;
    const Vec3 drop = Yard::kCenter + Vec3{0, 100, 0};
    const auto bot =
        AIManager::spawnAI(drop, AITeam::None, ItemType::WP_Ak47, CharacterType::AUTO_CHOOSE_SAME_AS_PLAYER, true);
    ASSERT_TRUE(bot->ch->parachute);
    const Vec3 before = bot->object()->position();
    yard.step();
    ASSERT_EQ(bot->currentTask, AITask::Parachute);
    // The landing point starts at the world's origin, far off the yard.
    const Vec3 moved = bot->object()->position() - before;
    // A cosine above 0.99 allows a deviation of about 8 degrees from the line to the origin.
    EXPECT_GT(dot(normalized(moved), normalized(kZero - before)), 0.99f);
    yard.step();
    // Subtracting the first move leaves the second step alone. Its direction must differ from the
    // line to the origin by more than about 26 degrees, which shows that a new landing point has
    // been chosen.
    EXPECT_LT(dot(normalized(bot->object()->position() - before - moved), normalized(kZero - before)), 0.9f);
}

}  // namespace
}  // namespace skerry::game
