/*
 * Checks the objects a map can hold: spawn points and zones, doors and gates, flags, markers,
 * checkpoints, tank lines, props and the 3D navigation grid. Tests of an object by itself build a
 * bare TestWorld, while those that need a player, bots or a running mode use a Yard and drive it
 * with lines of play script. Objects are spawned from inline descriptions, time moves on by step,
 * run or runUntil, and the outcome is read from the object or from static state such as
 * SpawnPoint::dict. Where a table of cases is used, the expected values stand in the same row as
 * the input.
 */
#include <algorithm>
#include <tuple>

#include "game/modes/mapobjects/arena_door.h"
#include "game/modes/mapobjects/capture_flags.h"
#include "game/modes/mapobjects/door.h"
#include "game/modes/mapobjects/frontline_tanks_spawn.h"
#include "game/modes/mapobjects/nav_3d.h"
#include "game/modes/mapobjects/props.h"
#include "game/modes/mapobjects/sliding_gate.h"
#include "game/modes/mapobjects/spawn_point.h"
#include "game/modes/mapobjects/spawn_zones.h"
#include "game/vehicles/vehicle.h"
#include "support/scripted_draws.h"
#include "yard.h"

namespace skerry::game {
namespace {

TEST(SpawnPoint, LookUpsSkipInactivePointsAndFollowTeamChanges) {
    TestWorld world;
    const auto near = world.spawn<SpawnPoint>("{at: [10, 0, 0], SpawnPoint: {team: Reds}}");
    const auto far = world.spawn<SpawnPoint>("{at: [200, 0, 0], SpawnPoint: {team: Reds}}");
    EXPECT_EQ(SpawnPoint::GetNearestSpawnPointForTeam(kZero, AITeam::Reds).x, 10);
    // The object is switched off, not destroyed, so the look-up itself has to pass over it: the
    // answer moves from x = 10 to x = 200.
    near->object()->setActive(false);
    EXPECT_EQ(SpawnPoint::GetNearestSpawnPointForTeam(kZero, AITeam::Reds).x, 200);

    // This takes the last active point away from the Reds. The look-up by team then answers kZero,
    // so a caller cannot tell "no point" from a point at the origin.
    far->setSpawnpointTeam(AITeam::None);
    EXPECT_EQ(SpawnPoint::GetRandomSpawnPointForTeam(AITeam::Reds), kZero);
    // The second argument acts as a least distance: the point 200 m away passes a limit of 100 and
    // fails one of 300. Its having no team does not matter to this look-up.
    EXPECT_EQ(SpawnPoint::GetRandomAnySpawnPointFarFrom(kZero, 100, 25), far);
    EXPECT_FALSE(SpawnPoint::GetRandomAnySpawnPointFarFrom(kZero, 300, 25));
}

TEST(SpawnPoint, IsLiftedWhenMadeAndIsNotLookedForAmongNone) {
    TestWorld world;
    const auto point = world.spawn<SpawnPoint>("{at: [10, 0, 0], SpawnPoint: {team: Reds}}");
    EXPECT_EQ(point->position(), (Vec3{10, 1, 0})) << "no ground to settle on yet";
    // No step has run since the spawn, and the point is not offered although it stands 10 m away,
    // beyond the limit of 1. The empty list of requests proves that the look-up gave up before
    // drawing, instead of drawing from an empty range.
    ScriptedDraws draws{};
    EXPECT_FALSE(SpawnPoint::GetRandomAnySpawnPointFarFrom(kZero, 1, 25));
    EXPECT_TRUE(draws.asked().empty());
}

TEST(RespawnZone, PrefersTerrainAndStartsHighAboveIt) {
    TestWorld world;
    world.spawn("{at: [0, 5, 0], scale: [100, 10, 100], RespawnZone: {}}");
    world.spawn("{at: [30, 0, 0], tag: Terrain, BoxCollider: {size: [30, 1, 100]}}");
    // The place is random, so it is tried ten times. The terrain box is 30 wide around x = 30 and
    // so begins at x = 15; a zone that took no notice of it could pass once by luck, but hardly
    // ten times.
    for (int i = 0; i < 10; ++i) {
        const Vec3 place = RespawnZone::getRandomSpawnPoint_FarFromOthers(AITeam::None);
        EXPECT_GE(place.x, 15);
        EXPECT_EQ(place.y, 30);
    }
}

// A gate finishes only once it has gone past its distance, and the last step is cut to what was left.
TEST(ArenaDoor, FinishesItsTravelOnlyPastItsDistance) {
    using enum DoorState;
    // The first three members set the gate up, and the last three are what advance must return and
    // leave behind.
    struct Case {
        DoorState state;
        float traveled, seconds;
        float step, traveledAfter;
        DoorState after;
    };
    // At speed 10 a tenth of a second is a step of 1 on a way of 2. From 1 the gate arrives at
    // exactly 2 and is still Opening; the next call finds nothing left, moves 0, clears traveled
    // and turns to Open. Closing from 1.5 leaves 0.5 to go, and a whole second from 0 would be 10
    // but is cut to 2. The last row shows that a gate at rest stays put.
    for (const auto [state, traveled, seconds, step, traveledAfter, after] : {Case{Opening, 0, 0.1f, 1, 1, Opening},
                                                                              {Opening, 1, 0.1f, 1, 2, Opening},
                                                                              {Opening, 2, 0.1f, 0, 0, Open},
                                                                              {Closing, 1.5f, 0.1f, 0.5f, 0, Closed},
                                                                              {Closing, 0, 1, 2, 0, Closed},
                                                                              {Open, 0, 1, 0, 0, Open}}) {
        SlidingGate gate{.state = state, .moveDistance = 2, .moveSpeed = 10, .traveled = traveled};
        EXPECT_NEAR(gate.advance(seconds), step, 1e-5f) << traveled;
        EXPECT_NEAR(gate.traveled, traveledAfter, 1e-5f) << traveled;
        EXPECT_EQ(gate.state, after) << traveled;
    }
}

// Its progress is kept when it is turned back, so it moves only the rest of its distance the other way.
TEST(ArenaDoor, TurnedBackHalfWayMovesOnlyTheRestOfItsDistance) {
    TestWorld world;
    const auto gate = world.spawn<ArenaDoor>("{use: ArenaCage}");
    world.step();
    gate->onNetCommand(ElementParm::EP_MoveCommand_Open);
    // Short enough to catch the gate on its way. Opening lowers it, so the depth is the negated
    // height.
    world.run(0.05f);
    const float sunk = -gate->object()->position().y;
    EXPECT_NEAR(sunk, 0.5f, 0.1f);
    gate->onNetCommand(ElementParm::EP_MoveCommand_Close);
    EXPECT_NEAR(gate->traveled, sunk, 0.001f);
    world.run(1);
    EXPECT_EQ(gate->state, DoorState::Closed);
    // From -sunk the gate climbs what its kept progress leaves, moveDistance - sunk, which adds up
    // to moveDistance - 2 * sunk. Having sunk 0.5, it ends at moveDistance - 1.
    EXPECT_NEAR(gate->object()->position().y, gate->moveDistance - 2 * sunk, 0.001f);
    // Closing a closed gate must not set it moving again.
    gate->onNetCommand(ElementParm::EP_MoveCommand_Close);
    EXPECT_EQ(gate->state, DoorState::Closed);
}

TEST(Door, SwingsForThePlayerAndForAPassingBot) {
    Yard yard(AIGameMode::AllVsPlayer);
    const auto door = yard.spawn<Door>("{use: HouseDoor, at: [657, 30, 460]}");
    yard.step();
    EXPECT_EQ(door->GetHint(), "OPEN");
    door->OnLocalPlayerInteraction();
    yard.run(1);
    // A press one second into the swing does not turn the door back: 0.2 s later it stands at its
    // full 90 degrees and offers to close.
    door->OnLocalPlayerInteraction();
    EXPECT_FALSE(door->GetState());
    yard.run(0.2f);
    EXPECT_EQ(door->GetHint(), "CLOSE");
    EXPECT_NEAR(door->object()->localAngles().y, 90, 0.01f);
    door->OnLocalPlayerInteraction();
    yard.run(2.1f);
    // The bot's part below waits for the door to be no longer closed, so it would pass at once if
    // the door were not shut first.
    ASSERT_TRUE(door->isClosed());

    yard.addBot(0, -30)->setupGoToPoint({657, 30, 470});
    EXPECT_TRUE(yard.runUntil([&] { return !door->isClosed(); }, 3));
}

// The capturer's team gets the area's points as they are: an area that has not opened yet serves nobody until the
// flag before it falls.
TEST(CaptureFlag, TakenOutOfTurnGivesItsCapturerAnAreaThatIsStillClosed) {
    Yard yard(AIGameMode::TankAttack);
    yard.spawn("{at: [610, 30, 440], SpawnPoint: {team: Reds}}");
    yard.spawn("{use: TankFlag, at: [700, 30, 440], with: {first: true}}");
    yard.spawn("{use: TankFlag, at: [657, 30, 510]}");
    // At z = 500 the player is 10 m from the flag at 510 and takes nothing in two seconds. At 502,
    // 8 m away, the flag falls, so its reach lies between the two.
    yard.play("teleport 657 30 500\nwait 2\nexpect \"0/2 FLAGS\"\nteleport 657 30 502\nexpect \"1/2 FLAGS\" 2");
    // Four points are listed under the Reds and yet none is served: being on a team's list is not
    // enough for a point to be handed out.
    EXPECT_EQ(SpawnPoint::GetRandomSpawnPointForTeam(AITeam::Reds), kZero);
    EXPECT_EQ(SpawnPoint::dict[AITeam::Reds].size(), 4u);
}

TEST(CaptureFlag, OnTheBeachFallsToAnAttackingPlayerOnly) {
    Yard yard;
    // Same place and same wait for both teams: for team 1 the count stays at 0/1, while team 0
    // takes the lone flag, which ends the round. The yard is started afresh for each, so nothing
    // carries over from the first round.
    for (const auto [team, line] : {std::pair{1, "0/1 FLAGS"}, {0, "ROUND FINISHED - ATTACKERS WON"}}) {
        yard.start(AIGameMode::DefendBeach, format("bots=0,1 team={}", team));
        GameMode_BR::elapsedGameTime = 5;
        yard.spawn("{use: BeachFlag, at: [657, 30, 500]}");
        yard.play(format("teleport 657 30 499\nwait 3.5\nexpect \"{}\"", line));
    }
}

TEST(SpawnMarker, FiresOnceForThePlayerOrTheCamera) {
    Yard yard(AIGameMode::AllVsPlayer);
    // The trigger finds its Guard by name among its own children. The box is 4 m wide around z =
    // 500, so it spans 498 to 502.
    yard.spawn(R"({at: [657, 30, 500], layer: SpawnTrigger, BoxCollider: {size: 4, isTrigger: true},
        TriggerOneTimeSpawn: {toSpawn: [Guard]},
        children: [{name: Guard, at: [0, 0, -30], AI_SpawnHereOnTrigger: {wantedTeam: Blues, bDisableMovement: true}}]})");
    yard.spawn("{AI_Manager_SpawnHereOnDrawDistance: {}}");
    const auto inSight = yard.spawn("{at: [657, 30, 440], AI_SpawnHereOnDrawDistance: {wantedTeam: Reds}}");
    const auto beyond = yard.spawn("{at: [657, 30, 4000], AI_SpawnHereOnDrawDistance: {wantedTeam: Reds}}");
    yard.run(1);
    // The guard must wait for the trigger. His marker is there from the start but has nobody to
    // show yet.
    EXPECT_EQ(Character::countTeamAlive(AITeam::Blues), 0);

    // In, out to z = 485 and in again: the second entry must not bring a second guard, hence the
    // count of exactly one below.
    yard.play("teleport 657 30 500\nwait 1\nteleport 657 30 485\nwait 1\nteleport 657 30 500\nwait 1");
    EXPECT_EQ(Character::countTeamAlive(AITeam::Reds), 1);
    // A marker that has fired is gone, which empties its reference; the one about 3.5 km off has
    // not fired and is still there.
    EXPECT_TRUE(!inSight && beyond);
    ASSERT_EQ(Character::countTeamAlive(AITeam::Blues), 1);
    EXPECT_TRUE(Character::getAliveCharsAIsFromTeam(AITeam::Blues)[0]->myAI->bMovementDisabled());
}

TEST(Checkpoint, WaitsUntilNoDefenderIsNearAndThenTakesTheRespawns) {
    Yard yard(AIGameMode::TankAttack);
    // A flag still to take, or the battle would be over and bring nobody back.
    yard.spawn("{use: TankFlag, at: [700, 30, 540]}");
    yard.addBot(0, -20, AITeam::Blues);
    const auto checkpoint = yard.spawn("{use: Checkpoint, at: [657, 30, 495]}");
    // The player stays at this spot, 10 m from the checkpoint, until the bots are killed. What
    // changes between the refusal here and the success below is therefore the defender's death,
    // not the distance.
    yard.play("teleport 657 30 485\nwait 2");
    EXPECT_FALSE(SmartPlayerRespawnPoint::currentlyActive);

    yard.play("kill bots\nexpect \"Checkpoint reached!\" 1\nkill player\nwait 6");
    EXPECT_TRUE(localPlayer()->isAlive());
    // The checkpoint took effect while the player was alive; its use shows only after a death,
    // when he comes back within half a metre of it.
    EXPECT_LT(distance(localPlayer()->object()->position(), checkpoint->position()), 0.5f);
}

TEST(Frontline, SpreadsItsFirstWaveOverItsLine) {
    Yard yard(AIGameMode::TankAttack);
    const auto line = yard.spawn<FrontlineTanksSpawn>("{use: Frontline, at: [657, 30, 520], with: {length: 10}}");
    yard.run(1.1f);
    // A line of length 10 gets three places, and the first wave puts one tank on each.
    ASSERT_EQ(line->spawnPoints.size(), 3u);
    for (const auto& place : line->spawnPoints) EXPECT_EQ(place.timesUsed, 1);
    EXPECT_EQ(std::ranges::count(Vehicle::allVehs, 10, &Vehicle::startHealth), 3);

    // No place takes another tank before every place has had one, within a wave and across waves.
    for (const auto& [wave, lowest, highest] : {std::tuple{&FrontlineTanksSpawn::do2SpawnsHealth400, 1, 2},
                                                {&FrontlineTanksSpawn::do6SpawnsHealth400, 3, 4}}) {
        ((*line).*wave)();
        // Three uses and two more make five over three places, so 1 to 2 each. Six more make
        // eleven, which is 3, 4 and 4. A wider gap between least and most would mean that a place
        // was favoured.
        const auto [least, most] = std::ranges::minmax(line->spawnPoints, {}, &TankSpawnPt::timesUsed);
        EXPECT_EQ(least.timesUsed, lowest);
        EXPECT_EQ(most.timesUsed, highest);
    }
    yard.step();
    // Two and six tanks from the waves above. The first three started with a health of 10 and are
    // not counted.
    EXPECT_EQ(std::ranges::count(Vehicle::allVehs, 400, &Vehicle::startHealth), 8);
}

TEST(Props, GateRisesForTheCameraPlatformShuttlesAndBarrelHurts) {
    Yard yard;
    const auto nearGate = yard.spawn("{use: SensingGate, at: [667, 30, 485]}");
    const auto farGate = yard.spawn("{use: SensingGate, at: [697, 30, 485]}");
    const auto platform = yard.spawn("{use: MovingPlatform, at: [640, 30, 485], with: {seconds: 2}}");
    yard.run(3);
    EXPECT_NEAR(nearGate->position().y, 34, 0.01f);
    // Compared exactly, since a gate that senses nobody must not move at all, whereas the near one
    // is given a tolerance around its raised height.
    EXPECT_EQ(farGate->position().y, 30);
    EXPECT_NEAR(platform->position().y, 31, 0.1f);

    const auto barrel = yard.spawn<BarrelExplosive>("{use: ExplosiveBarrel, at: [657, 30, 465]}");
    const auto bystander = yard.addBot(0, -26);
    barrel->explodeBarrel(localPlayer());
    yard.step();
    // One step is enough for the barrel to be destroyed, which its emptied reference shows.
    EXPECT_FALSE(barrel);
    EXPECT_LT(bystander->ch->health, 100);
}

TEST(Nav3D, PrefersShortHopsAndKnowsWhenThereIsNoWay) {
    TestWorld world;
    const auto search = world.spawn<Nav3D>();
    for (const int x : {0, 4, 8, 30, 34}) {
        // The order of the nodes matters: the links below and the expected path name cells by
        // their index here.
        search->nodes.push_back(
            world.spawn<GridCell>(format("{{at: [{}, 0, 0], layer: Rock, SphereCollider: {{}}}}", x)));
    }
    const auto& cells = search->nodes;
    // The direct link from 0 to 2 is 8 m long and the way through 1 is 4 + 4 m, so by length alone
    // the two would tie. Cells 3 and 4 form an island without a link to the rest.
    for (const auto [a, b] : {std::pair{0, 2}, {0, 1}, {1, 2}, {3, 4}}) cells[a]->connectTo(*cells[b]);

    // Neither end lies on a cell's centre: -3 is taken to the cell at 0, and 9 to the one at 8.
    EXPECT_EQ(search->search(Vec3{-3, 0, 0}, Vec3{9, 0, 0}), (Nav3D::Path{cells[0], cells[1], cells[2]}));
    EXPECT_TRUE(search->search(cells[0], cells[4]).empty());
    // The last cell stands at x = 34, which leaves the goal 166 m from any of them. That gives an
    // empty path, just as an unlinked island does.
    EXPECT_TRUE(search->search(kZero, Vec3{200, 0, 0}).empty());
}

// A rock on the grid's layer within 32 m keeps the look-up from reaching out to 64 m.
TEST(Nav3D, FindsTheNearestCellWithinTheNearerReachThatHoldsAnyColliderOfTheGrid) {
    struct Case {
        bool rockNearby;
        float probeX;
        bool found;
    };
    // From 40 the cell at 0 is found by the wider reach, unless the rock at 60, only 20 m off, has
    // already ended the search with no cell in hand. From 70 the cell is beyond 64 m, and from 20
    // the nearer reach is enough.
    for (const auto [rockNearby, probeX, found] :
         {Case{false, 40, true}, {true, 40, false}, {false, 70, false}, {false, 20, true}}) {
        TestWorld world;
        const auto cell = world.spawn<GridCell>("{at: [0, 0, 0], layer: Rock, SphereCollider: {}}");
        // A second cell 6 m farther off, so that the look-up has to choose the nearer and cannot
        // just return whatever it meets.
        world.spawn<GridCell>("{at: [-6, 0, 0], layer: Rock, SphereCollider: {}}");
        if (rockNearby) world.spawn("{at: [60, 0, 0], layer: Rock, SphereCollider: {}}");
        world.step();
        EXPECT_EQ(Nav3D::findCell(Vec3{probeX, 0, 0}), found ? cell : nullptr) << rockNearby << probeX;
    }
}

TEST(Nav3D, TheWalkerGoesRoundTheCornerToTheCameraAndWaitsWhereNoWayLeads) {
    TestWorld world;
    const auto search = world.spawn<Nav3D>();
    // An L of three cells, and two cells apart from it.
    for (const auto [x, y] : {std::pair{0, 0}, {0, 10}, {10, 10}, {40, 0}, {44, 0}}) {
        search->nodes.push_back(
            world.spawn<GridCell>(format("{{at: [{}, {}, 0], layer: Rock, SphereCollider: {{}}}}", x, y)));
    }
    const auto& cells = search->nodes;
    for (const auto [a, b] : {std::pair{0, 1}, {1, 2}, {3, 4}}) cells[a]->connectTo(*cells[b]);
    // One metre above the last cell of the L, so that cell is the walker's goal.
    const auto camera = world.spawn("{at: [10, 11, 0], tag: MainCamera, Camera: {}}");
    const auto walker = world.spawn("{at: [0, 0, 0], NavTester1: {speed: 5}}");

    float widestBeforeTheCorner = 0;
    // The way is 10 m up and 10 m across, 4 s at a speed of 5, and the frames have to cover that.
    for (int frame = 0; frame < 300; ++frame) {
        world.step();
        const Vec3 at = walker->position();
        // Up to the corner at y = 10 the way runs along x = 0, so any sideways drift below it
        // means a short cut. The last 0.1 m is left out, as the walker may turn a little before
        // the cell's centre.
        if (at.y < 9.9f) widestBeforeTheCorner = std::max(widestBeforeTheCorner, std::abs(at.x));
    }
    EXPECT_LT(distance(walker->position(), cells[2]->pos()), 0.1f);
    EXPECT_LT(widestBeforeTheCorner, 0.01f) << "it cut the corner";

    // The camera is now between the two cells apart. The walker must stay at the last cell it
    // could reach and not head straight for it.
    camera->setPosition({42, 1, 0});
    world.run(2);
    EXPECT_LT(distance(walker->position(), cells[2]->pos()), 0.1f);
}

}  // namespace
}  // namespace skerry::game
