/*
 * Parks a Jeep or a tank on a test yard, sets its controls by hand, runs simulated time on and
 * checks its speed, place and tilt. ProvingGround's park first lets the vehicle settle for two
 * seconds, so the times in the driving tests count from there. The later tests spawn components
 * from content text to check spawners, wrecking, tank AI, camera limits, joints, handling presets
 * and how a model is put together. A yard or world lives for one test or one loop pass, but
 * NetGame's state is static and outlives it.
 */
#include "engine/physics/colliders.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"
#include "game/net/net_game.h"
#include "game/vehicles/handling.h"
#include "game/vehicles/net_vehicle.h"
#include "game/vehicles/proving_ground.h"
#include "game/vehicles/vehicle_ai.h"
#include "support/scripted_draws.h"

namespace skerry::game {
namespace {

// Both names must be among the templates that ProvingGround gives its vehicle manager, or park has
// nothing to spawn.
constexpr std::array kVehicles{"Jeep1", "Tank"};

TEST(Driving, AcceleratesToItsTopSpeedBrakesReversesAndRollsToAStop) {
    for (const char* name : kVehicles) {
        SCOPED_TRACE(name);
        ProvingGround ground;
        const auto drive = ground.park(name);
        EXPECT_NEAR(drive->object()->position().y, 0, 0.05f);

        drive->setControls(1, 0);
        ground.run(10);
        EXPECT_NEAR(drive->GetSpeedKmh(), drive->handlingData->maxVelocity, 1);
        EXPECT_EQ(drive->currentGear, drive->handlingData->gears);
        EXPECT_NEAR(drive->object()->position().x, 0, 1);

        // Full reverse at top speed has to brake first, so the direction gets up to four seconds
        // to turn to -1. The speed in reverse still reads as a positive number.
        drive->setControls(-1, 0);
        EXPECT_TRUE(ground.runUntil([&] { return drive->GetMoveDirection() == -1; }, 4));
        ground.run(2);
        EXPECT_GT(drive->GetSpeedKmh(), 15);

        drive->setControls(0, 0);
        // The comparison with zero is exact: the vehicle must come to a real halt, not creep on at
        // a tiny speed.
        EXPECT_TRUE(ground.runUntil([&] { return drive->GetSpeedKmh() == 0; }, 5));
    }
}

TEST(Driving, StandsStillOnASlopeAndThenClimbsIt) {
    for (const char* name : kVehicles) {
        SCOPED_TRACE(name);
        ProvingGround ground;
        ground.ramp(kZero, 25);
        // Five metres up the slope: a pitch of -25 lifts forward, which gives y = 5 * sin 25 =
        // 2.11 and z = 5 * cos 25 = 4.53. Passing y = 7 later means climbing about 11.6 metres
        // along the ramp.
        const Vec3 place = euler(-25, 0, 0) * kForward * 5.f;
        const auto drive = ground.park(name, place, {-25, 0, 0});
        ground.run(20);
        EXPECT_LT(distance(drive->object()->position(), place), 0.15f);

        drive->setControls(1, 0);
        EXPECT_TRUE(ground.runUntil([&] { return drive->object()->position().y > 7; }, 8));
    }
}

TEST(Driving, StaysOnItsWheelsInAFullTurnAtFullSpeed) {
    for (const char* name : kVehicles) {
        SCOPED_TRACE(name);
        ProvingGround ground;
        const auto drive = ground.park(name);
        drive->setControls(1, 0);
        ground.run(8);
        drive->setControls(1, 1);
        ground.run(2);
        EXPECT_GT(deltaAngle(0, drive->object()->angles().y), 40);
        drive->setControls(1, -1);
        // runUntil returns false when its time runs out, so this demands six seconds without a
        // tilt past about 18 degrees (cos 18.2 = 0.95), just after the steering swings from one
        // lock to the other.
        EXPECT_FALSE(ground.runUntil([&] { return drive->object()->up().y < 0.95f; }, 6));
    }
}

TEST(Driving, CrossesRoughGroundAtFullThrottleAndEndsUpOnItsWheels) {
    for (const char* name : kVehicles) {
        SCOPED_TRACE(name);
        ProvingGround ground;
        addHills(-0.4f);
        const auto drive = ground.park(name, {0, 0, -50});
        drive->setControls(1, 0);
        EXPECT_TRUE(ground.runUntil([&] { return drive->object()->position().z > 45; }, 20));
        // Looks at the tilt at the end alone, where up to about 26 degrees passes; on the way over
        // the hills it may lean further.
        EXPECT_GT(drive->object()->up().y, 0.9f);
    }
}

TEST(Driving, TakesAKerbOnTerrainWithoutABounceAndStandsStillAfter) {
    // Scenery ground is triangles, whose contacts differ from a box floor's.
    HeightGrid grid{.samples = {201, 201}, .spacing = {0.5f, 0.5f}};
    for (int z = 0; z < grid.samples.y; ++z) {
        // Heights go in row by row, x fastest. Row 112 lies at 112 * 0.5 - 50 = 6 metres, so the
        // ground climbs 15 cm between z = 5.5 and z = 6 and stays up from there.
        for (int x = 0; x < grid.samples.x; ++x) grid.heights.push_back(z >= 112 ? 0.15f : 0);
    }
    struct Case {
        const char* name;
        float throttle;
        Vec3 start;
    };
    // The first two cases drive over the kerb from z = 0. The other two are set down on its edge
    // at z = 6 without throttle, where they have to stand quietly.
    for (const Case& test : {Case{"Jeep1", 0.3f, {0, 0.2f, 0}}, Case{"Tank", 0.3f, {0, 0.2f, 0}},
                             Case{"Jeep1", 0, {0, 0.2f, 6}}, Case{"Tank", 0, {0, 0.2f, 6}}}) {
        SCOPED_TRACE(testing::Message() << test.name << " at throttle " << test.throttle);
        ProvingGround ground;
        // Out of the way, so that the wheels meet the terrain's triangles and not the box.
        ground.floor->setPosition({0, -20, 0});
        ground.spawn("{}")->add<TerrainCollider>()->setHeights(grid, {-50, 0, -50});
        const auto drive = ground.park(test.name, test.start);
        drive->setControls(test.throttle, 0);
        // Takes falls as well as rises, through the absolute value. The drop from the start height
        // is over by now, as park has already run two seconds.
        float fastestRise = 0;
        float mostTilt = 1;
        for (int frame = 0; frame < 240; ++frame) {
            ground.step();
            fastestRise = std::max(fastestRise, std::abs(drive->rb->velocity().y));
            mostTilt = std::min(mostTilt, drive->object()->up().y);
        }
        EXPECT_LT(fastestRise, 1.2f);
        EXPECT_GT(mostTilt, 0.98f);
        // The cases without throttle straddle the edge, so their height is not checked.
        if (test.throttle > 0) EXPECT_NEAR(drive->object()->position().y, 0.15f, 0.05f);

        drive->setControls(0, 0);
        ground.run(6);
        const Vec3 parked = drive->object()->position();
        ground.run(5);
        EXPECT_LT(distance(drive->object()->position(), parked), 0.01f);
    }
}

TEST(Driving, TheHandbrakeSlidesAJeepAndItsMarksFade) {
    ProvingGround ground;
    const auto drive = ground.park("Jeep1");
    drive->setControls(1, 0);
    ground.run(5);
    drive->setControls(1, 1, 1);
    // The angle between where the Jeep moves and where it points: 0 when it rolls straight, 90
    // when it slides sideways. Flattening the velocity keeps the bounce of the springs out of it.
    const auto drift = [&] { return angleBetween(flat(drive->rb->velocity()), drive->object()->forward()); };
    EXPECT_TRUE(ground.runUntil([&] { return drift() > 35; }, 2));

    drive->setControls(0, 0);
    ground.run(5);
    // Proves that marks were made at all; without it the check ten seconds later would also pass
    // on a slide that left none.
    EXPECT_TRUE(findObject("SkidTrail"));
    ground.run(10);
    EXPECT_FALSE(findObject("SkidTrail"));
}

TEST(Driving, AStandingTankTurnsADegreeEachStep) {
    ProvingGround ground;
    const auto drive = ground.park("Tank");
    drive->setControls(0, 1);
    ground.run(2);
    // Physics makes 50 steps a second, so two seconds at one degree a step come to 100 degrees.
    EXPECT_NEAR(drive->object()->angles().y, 100, 3);
    EXPECT_LT(length(drive->object()->position()), 0.1f);
}

TEST(Driving, OnlineAVehicleHangsStillForItsFirstFiveSeconds) {
    ProvingGround ground;
    NetGame::state = NetGameState::Playing;
    NetGame::bVehiclesEnabled = true;
    // The state must be online before this spawn. park uses up two of the five seconds, so the
    // first check falls at 4.8 seconds and the second at 6.8, when a drop of three metres is long
    // over.
    const auto jeep = ground.park("Jeep1", {0, 3, 0});
    ground.run(2.8f);
    EXPECT_EQ(jeep->object()->position().y, 3);
    ground.run(2);
    EXPECT_LT(jeep->object()->position().y, 0.5f);
    // The state is static, so without this the tests that follow would run online. EXPECT goes on
    // after a failure, so the line is reached then too.
    NetGame::state = NetGameState::Offline;
}

TEST(Driving, ARemoteVehicleEasesToItsTarget) {
    ProvingGround ground;
    const auto drive = ground.park("Jeep1");
    const auto remote = drive->object()->add<NetVehicle>();
    remote->veh = drive->vehicle;
    remote->tgPos = {10, 5, 0};
    ground.run(0.1f);
    // A step covers a tenth of what is left, and 0.1 seconds hold five: 10 * (1 - 0.59) = 4.1
    // metres. The tolerance lets one step more (4.69) or less (3.44) pass.
    EXPECT_NEAR(drive->object()->position().x, 10 * (1 - std::pow(0.9f, 5.f)), 0.7f);
    ground.run(3);
    EXPECT_LT(distance(drive->object()->position(), remote->tgPos), 0.01f);
}

TEST(VehicleSpawner, WaitsForTheManagerAndHonoursChanceAndHealth) {
    // A plain yard, since ProvingGround would bring its manager along at once and the spawners
    // here must wait for theirs.
    TestYard yard;
    yard.spawn("{VehicleSpawner: {hasCustomHealth: true, customHealth: 500, networkedSpawnID: 7}}");
    yard.spawn("{VehicleSpawner: {hasChanceToSpawn: true, chanceToSpawn: 0}}");
    yard.spawn("{VehicleSpawner: {wantedName: Zeppelin}}");
    yard.run(1);
    yard.spawn("{VehicleManager: {loadVehicles: ['template:Tank']}}");
    yard.run(1);
    // Of the three spawners, the one with no chance and the one with an unknown name must yield
    // nothing. The next line needs the vehicle, hence ASSERT.
    ASSERT_EQ(Vehicle::allVehs.size(), 1u);
    EXPECT_EQ(Vehicle::findByNetVehicleID(7)->curHealth, 500);
}

TEST(VehicleSpawner, SpawnsUnlessItsDrawIsAboveItsChance) {
    struct Case {
        bool hasChance;
        std::initializer_list<ScriptedDraws::Value> draw;
        bool spawns;
    };
    // A draw equal to the chance of 0.3 still spawns and 0.31 does not. Without a chance no number
    // may be drawn, so that script is empty.
    for (const Case& c : {Case{true, {0.3f}, true}, Case{true, {0.31f}, false}, Case{false, {}, true}}) {
        ProvingGround ground;
        {
            // The block confines the script to the spawner's own draw; whatever is drawn after it,
            // while the vehicle appears, is not scripted.
            ScriptedDraws draws(c.draw);
            ground.spawn(format("{{VehicleSpawner: {{wantedName: Jeep1, hasChanceToSpawn: {}, chanceToSpawn: 0.3}}}}",
                                c.hasChance));
            ground.step();
            EXPECT_EQ(draws.asked(),
                      c.hasChance ? std::vector<std::string>{"float [0, 1]"} : std::vector<std::string>{});
        }
        ground.run(0.3f);
        EXPECT_EQ(Vehicle::allVehs.size(), c.spawns ? 1u : 0u) << c.hasChance;
    }
}

TEST(Vehicles, AWreckBlowsUpFiveTimesOnItsDrawsAndDropsItsWheels) {
    ProvingGround ground;
    const auto jeep = ground.park("Jeep1")->get<Vehicle>();
    std::vector<Ref<Object>> hubs;
    // Gathered before the damage, because the explosion empties the wheel list and the hubs could
    // not be reached through it afterwards.
    for (const VehicleWheel& wheel : jeep->wheels) hubs.push_back(wheel.collider->object());
    ASSERT_EQ(hubs.size(), 4u);
    std::vector<std::string> asked;
    {
        // Five pairs, one for a blast: the first number within [-1, 1], the second within [-0.5,
        // 0.5]. The comparison below fixes their order, ranges and count.
        ScriptedDraws draws{-1.f, 0.5f, 1.f, -0.5f, 0.f, 0.f, 0.25f, 0.1f, -0.75f, -0.1f};
        jeep->applyDamage_offline(nullptr, 250, ItemType::WP_Ak47);
        ground.run(3);
        asked = draws.asked();
    }
    std::vector<std::string> rounds;
    for (int round = 0; round < 5; ++round) rounds.insert(rounds.end(), {"float [-1, 1]", "float [-0.5, 0.5]"});
    EXPECT_EQ(asked, rounds);

    EXPECT_TRUE(jeep->wheels.empty());
    EXPECT_FALSE(jeep->getInChildren<WheelCollider>());
    for (const Ref<Object>& hub : hubs) {
        EXPECT_FALSE(hub->parent()) << hub->name;
        EXPECT_TRUE(hub->get<Rigidbody>()) << hub->name;
        // The mesh went to its visible wheel, so there is none to make a collider of.
        EXPECT_FALSE(hub->get<MeshCollider>()) << hub->name;
    }
}

TEST(TankAI, KeepsTheControlsItLastGaveUntilItHasAnEnemy) {
    struct Case {
        TankBehaviour behaviour;
        float throttle;
    };
    // With the default behaviour the throttle set below stays at 0.7, while the forcing one
    // replaces it with 0.4. Steering and handbrake stay untouched in both.
    for (const Case& c : {Case{TankBehaviour::DefaultTankBeh, 0.7f}, Case{TankBehaviour::TankForceForwarDRive, 0.4f}}) {
        ProvingGround ground;
        const auto physics = ground.park("Tank");
        const auto crew = physics->object()->add<VehicleAI>();
        crew->forcedBeh = c.behaviour;
        // Lets the AI start before the controls are set, so that what it does at its start cannot
        // pass for what it does later.
        ground.step();
        physics->setControls(0.7f, -1, 1);
        ground.step();
        EXPECT_FALSE(crew->enemy);
        EXPECT_FLOAT_EQ(physics->controlVertical, c.throttle);
        EXPECT_EQ(physics->controlHorizontal, -1);
        EXPECT_EQ(physics->controlHandbrake, 1);
    }
}

TEST(VehicleCameraFree, ContentSetsItsAnglesThroughTheirLimits) {
    struct Case {
        const char* angles;
        float pitch, yaw;
    };
    // Pitch stops at 89 either way. Yaw is wrapped: 725 loses two turns and gives 5, -90 gains one
    // and gives 270. The ends differ, as 360 becomes 0 but -360 becomes 360.
    for (const Case& c : {Case{"Pitch: 18, Yaw: -90", 18, 270}, Case{"Pitch: 120, Yaw: 725", 89, 5},
                          Case{"Pitch: -95, Yaw: 360", -89, 0}, Case{"Pitch: 0, Yaw: -360", 0, 360}}) {
        TestWorld world;
        const auto free = world.spawn<VehicleCameraFree>(format("{{VehicleCameraFree: {{{}}}}}", c.angles));
        EXPECT_FLOAT_EQ(free->Pitch(), c.pitch) << c.angles;
        EXPECT_NEAR(free->Yaw(), c.yaw, 1e-4f) << c.angles;
    }
}

TEST(VehicleBreakableJoint, HoldsForASecondAndThenTearsOffWithItsColliderOff) {
    TestWorld world;
    const auto flap = world.spawn<VehicleBreakableJoint>(R"({children: [{Rigidbody: {mass: 500}, BoxCollider: {},
        HingeJoint: {}, VehicleBreakableJoint: {}}]})");
    world.run(0.9f);
    EXPECT_TRUE(flap->object()->parent());
    world.run(0.3f);
    EXPECT_FALSE(flap->object()->parent());
    // It falls as it hung, with its collider off.
    EXPECT_FALSE(flap->get<BoxCollider>()->isEnabled());
}

TEST(Handling, ImportsAPresetAndKeepsWhatAPresetDoesNotName) {
    TestWorld world;
    const auto handling =
        world.spawn<Handling>("{PresetHandling: {chosenPreset: Offroad}, Handling: {externalHandling: self}}");
    EXPECT_EQ(handling->mass, 3000);
    EXPECT_EQ(handling->centreOfMass, Vec3(0, -0.75f, 0));
    EXPECT_EQ(handling->wheelMass, 1500);
    EXPECT_FLOAT_EQ(handling->suspensionDistance, 0.66f);

    const auto source = handling->get<PresetHandling>();
    // Applied in turn to the same Handling, so a value checked at the end comes from the last
    // preset that names it. The third is given by its number.
    for (const auto preset : {HandlingPreset::Bike, HandlingPreset::Sedan, HandlingPreset{8}}) {
        source->chosenPreset = preset;
        source->OnValidate();
    }
    EXPECT_EQ(handling->mass, 1600);
    EXPECT_EQ(handling->driveBias, 0);
    EXPECT_EQ(handling->wheelMass, 40);
}

TEST(Assembly, ReadsAModelByItsNodeNames) {
    TestWorld world;
    const auto manager = world.spawn<VehicleManager>("{VehicleManager: {}}");
    const auto model = manager->LoadVehicle(world.spawn(R"({Handling: {}, children: [
        {name: door_rr_dam}, {name: door_rr_ok, at: [1, 0, 0]}, {name: ped_backseat, at: [0.5, 0, -1]},
        {name: collisions_dummy, children: [{name: door_lf}]}, {name: body_vlo, MeshRenderer: {mesh: UnitCube}},
        {name: wheel_rear, MeshRenderer: {mesh: UnitCube}}]})"));
    const auto vehicle = model->get<Vehicle>();

    // The two door_rr nodes make one component, its intact and damaged halves. The door_lf below
    // collisions_dummy must not become a second.
    ASSERT_EQ(vehicle->components.size(), 1u);
    const VehicleComponent& door = *vehicle->components.front();
    EXPECT_EQ(door.name, "door_rr");
    EXPECT_EQ(door.side, VehicleComponentSide::Right);
    EXPECT_TRUE(door.ok->isActive() && !door.dam->isActive());
    EXPECT_EQ(door.ok->get<VehicleComponentInteraction>()->seat, 3);
    EXPECT_FALSE(model->findChild("body_vlo")->isActive());

    // The model has one back seat node, at x = 0.5. Seat 2 is its mirror image at x = -0.5, and
    // seat 4, which has no node, falls back to the origin.
    EXPECT_EQ(vehicle->GetSeatLocalPosition(2), Vec3(-0.5f, 0, -1));
    EXPECT_EQ(vehicle->GetSeatLocalPosition(4), kZero);
    // Seat 3 has its door at x = 1, and the place to stand is 0.9 metres further out. Seat 0 has
    // no door here and gets a point two metres above the origin.
    EXPECT_EQ(vehicle->GetNearVehiclePositionForSeat(3), Vec3(1.9f, 0, 0));
    EXPECT_EQ(vehicle->GetNearVehiclePositionForSeat(0), Vec3(0, 2, 0));

    const VehicleWheel& wheel = vehicle->wheels.at(0);
    EXPECT_TRUE(wheel.IsRear() && wheel.IsMid());
    // The wheel's mesh moves from the hub, which keeps the collider, to a visible wheel of its
    // own.
    EXPECT_TRUE(wheel.renderWheel->get<MeshRenderer>());
    EXPECT_FALSE(wheel.collider->get<MeshRenderer>());
}

}  // namespace
}  // namespace skerry::game
