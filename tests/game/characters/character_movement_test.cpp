/*
 * Drives characters through simulated time on a test range and checks where they end up, which
 * state they are in and what they lose. A test writes the input fields or calls the character
 * directly, lets time pass with run, step or runUntil, and then reads position, state or health.
 * Input stays as it was last written, so it carries on into later phases of a test until something
 * overwrites it. Where one case could disturb the next, the range is built anew inside the loop.
 */
#include "game/building/buildable.h"
#include "game/world/system_water.h"
#include "support/test_range.h"

namespace skerry::game {
namespace {

TEST(CharacterMovement, CoversTheGroundThatItsGaitAllows) {
    struct Case {
        const char* gait;
        float forward, side;
        bool sprint, aim, crouch;
        Vec3 expected;
    };
    TestRange range;
    for (const Case& c :
         {Case{"run", 1, 0, false, false, false, {0, 0, 8}}, Case{"sprint", 1, 0, true, false, false, {0, 0, 19}},
          Case{"aim", 1, 0, false, true, false, {0, 0, 4}}, Case{"crouch", -1, 0, false, false, true, {0, 0, -4}},
          Case{"strafe", 0, 1, false, false, false, {5.2f, 0, 0}}}) {
        // The player is not put back between cases, so each distance counts from where the last
        // case ended. Over two seconds 8 m means 4 m/s, 19 m means 9.5 and the strafe's 5.2 m
        // means 2.6.
        const Vec3 start = range.playerPosition();
        range.inp->forwardMove = c.forward;
        range.inp->sideMove = c.side;
        range.inp->bSprint = c.sprint;
        range.inp->bAim = c.aim;
        range.player->bCrouch = c.crouch;
        range.run(2);
        EXPECT_LT(distance(range.playerPosition() - start, c.expected), 0.2f) << c.gait;
    }
}

TEST(CharacterMovement, ExhaustionForbidsSprintingForThreeSeconds) {
    TestRange range;
    range.inp->bSprint = true;
    // The button stays down throughout. Sprinting must end between 8.8 and 9.2 s and return
    // between 11.8 and 12.2 s, without a release in between.
    range.run(8.8f);
    EXPECT_TRUE(range.player->isSprinting());
    range.run(0.4f);
    EXPECT_FALSE(range.player->isSprinting());
    range.run(2.6f);
    EXPECT_FALSE(range.player->isSprinting());
    range.run(0.4f);
    EXPECT_TRUE(range.player->isSprinting());
}

TEST(CharacterMovement, JumpsAMetreAndCannotSteerInTheAir) {
    TestRange range;
    range.player->onButtonJump();
    // This frame puts him in the air before the input arrives; given earlier, it could still move
    // him from the ground and z would leave 0.
    range.step();
    range.inp->forwardMove = 1;
    range.run(0.25f);
    EXPECT_NEAR(range.playerPosition().y, 1.03f, 0.1f);
    EXPECT_NEAR(range.playerPosition().z, 0, 0.01f);
    EXPECT_EQ(range.player->ca->state, CharacterState::InAir);
}

TEST(CharacterMovement, TakesAKerbAndASteepRampButNotALedgeOrACliff) {
    struct Case {
        const char* obstacle;
        bool climbs;
    };
    // The two level boxes are centred at ground level, so half the height shows: 0.56 gives a 0.28
    // m kerb, 1.2 a 0.6 m ledge. Their near face is at z = 2, and an unhindered run reaches 8, so
    // z > 4 tells climbing from being stopped.
    for (const auto [obstacle, climbs] :
         {Case{"{at: [0, 0, 12], BoxCollider: {size: [9, 0.56, 20]}}", true},
          Case{"{at: [0, 0, 12], BoxCollider: {size: [9, 1.2, 20]}}", false},
          Case{"{at: [0, 0, 2], turn: [-50, 0, 0], BoxCollider: {size: [9, 0.1, 40]}}", true},
          Case{"{at: [0, 0, 2], turn: [-60, 0, 0], BoxCollider: {size: [9, 0.1, 40]}}", false}}) {
        TestRange range;
        range.spawn(obstacle);
        range.inp->forwardMove = 1;
        range.run(2);
        EXPECT_EQ(range.playerPosition().z > 4, climbs) << obstacle;
        EXPECT_TRUE(range.player->bOnGround) << obstacle;
    }
}

TEST(CharacterMovement, ClimbsALadderAndStepsOffItsTop) {
    TestRange range;
    range.spawn("{at: [0, 1.5, 3], BoxCollider: {size: [4, 3, 4]}}");
    const Ref<Object> ladder = range.spawn(
        "{at: [0, 1.5, 0.9], scale: [1, 3, 0.2], layer: Buildable, MeshRenderer: {mesh: UnitQuad},"
        " BoxCollider: {size: [1, 1.2, 3], isTrigger: true}}");
    const Ref<Buildable> part = ladder->add<Buildable>();
    part->type = BuildableType::Ladder;
    // Climbing still works with the part disabled, so finding a ladder must not depend on the
    // component being enabled.
    part->setEnabled(false);
    range.inp->forwardMove = 1;
    EXPECT_TRUE(range.runUntil([&] { return range.player->ca->state == CharacterState::ClimbLadder; }, 1));
    // Height is taken one frame into the climb, so that the 0.25 s at 4 m/s give the full 1 m.
    range.step();
    const float foot = range.playerPosition().y;
    range.run(0.25f);
    EXPECT_NEAR(range.playerPosition().y - foot, 1, 0.05f) << "four metres a second";
    EXPECT_TRUE(range.runUntil([&] { return range.playerPosition().z > 2; }, 2));
    EXPECT_NEAR(range.playerPosition().y, 3, 0.15f);
}

TEST(CharacterMovement, OnlyBackingDownAtALaddersFootStepsOffIt) {
    struct Case {
        float forwardMove;
        float sideMove;
        bool stepsOff;
    };
    for (const auto& [forwardMove, sideMove, stepsOff] :
         {Case{-1, 0, true}, Case{-0.5f, 0.5f, true}, Case{1, 0, false}, Case{0, 1, false}}) {
        TestRange range;
        int lines = 0;
        const int receiver =
            Log::addReceiver([&](const LogLine& line) { lines += line.message == "Ladder get out down?"; });
        // It arrives at the ladder standing, with the input already given.
        range.inp->forwardMove = forwardMove;
        range.inp->sideMove = sideMove;
        const Ref<Object> ladder =
            range.spawn("{at: [0, 1.5, 0], layer: Buildable, BoxCollider: {size: [3, 3, 3], isTrigger: true}}");
        ladder->add<Buildable>()->type = BuildableType::Ladder;
        ladder->get<Buildable>()->setEnabled(false);
        range.step(3);
        // The receiver holds a reference to lines, and a failing ASSERT_TRUE returns from the test
        // at once, so it is removed before the checks.
        Log::removeReceiver(receiver);
        ASSERT_TRUE(range.player->activeLadder) << forwardMove << ", " << sideMove;
        EXPECT_EQ(range.player->bLadderGetOutDown, stepsOff) << forwardMove << ", " << sideMove;
        EXPECT_EQ(lines > 0, stepsOff) << forwardMove << ", " << sideMove;
    }
}

TEST(CharacterMovement, OnlyThePlayersUpgradeResetsTheStaminaCapacity) {
    TestRange range;
    const Ref<Character> bot = range.dummy({0, 0, 4});
    range.player->myPC->upgrade_stamina = 5;
    struct Case {
        Ref<Character> ch;
        float expected;
    };
    // The 7 is a marker: a bot, having no myPC, must keep it, while the player's is overwritten
    // with 10.5.
    for (const auto& [ch, expected] : {Case{range.player, 10.5f}, Case{bot, 7}}) {
        ch->maxSprintTime = 10;
        ch->maxSprintTimeWithUpgrades = 7;
        ch->updateMaxSprintTime();
        EXPECT_FLOAT_EQ(ch->maxSprintTimeWithUpgrades, expected) << (ch->myPC ? "player" : "bot");
    }
}

TEST(CharacterMovement, FloatsWithoutDrowningButDrownsWhenDiving) {
    TestRange range;
    DifficultyManager::difficulty = Difficulty::Easy;
    Core::LoadSystem<System_Water>();
    range.step(2);
    System_Water::SetWaterLevel(10);
    range.player->object()->setPosition({0, 9, 0});
    range.run(20);
    EXPECT_NEAR(range.playerPosition().y, 8.8f, 0.02f);
    EXPECT_EQ(range.player->ca->state, CharacterState::Swimming);
    EXPECT_EQ(range.player->health, 100);

    range.player->object()->setPosition({0, 4, 0});
    range.run(14.5f);
    EXPECT_EQ(range.player->health, 100);
    ASSERT_TRUE(range.runUntil([&] { return range.player->health < 100; }, 1));
    // On the easy side every frame costs a whole point, unless the difficulty lets that frame off.
    for (int frame = 0; frame < 10; ++frame) {
        const float before = range.player->health;
        range.step();
        const float loss = before - range.player->health;
        EXPECT_TRUE(loss == 0 || loss == 1) << loss;
    }
    // The first loss left at most 99, so 94 or less means that at least five of these ten frames
    // cost a point.
    EXPECT_LE(range.player->health, 99 - 5);

    // Air is only above the depth at which a swimmer floats: held a little under it, he stays there and drowns.
    range.player->health = 100;
    range.player->object()->setPosition({0, 9, 0});
    // One frame at 9, above the floating depth of 8.8, gives him air, so the 14.5 s below start
    // from a full breath.
    range.step();
    range.player->object()->setPosition({0, 8.795f, 0});
    range.run(14.5f);
    EXPECT_EQ(range.player->health, 100);
    EXPECT_TRUE(range.runUntil([&] { return range.player->health < 100; }, 1));
    EXPECT_LT(range.playerPosition().y, 8.8f);
}

TEST(CharacterMovement, ARespawnUnderAParachuteForgetsTheFallAndLands) {
    TestRange range;
    range.player->object()->setPosition({0, 150, 0});
    range.run(2);
    range.player->myPC->respawnAt(0, 20, 0, false, true);
    range.inp->sideMove = 1;
    range.run(2);
    // Two seconds under the parachute take only 3 m, which he could not manage with the speed of
    // the earlier fall.
    EXPECT_NEAR(range.playerPosition().y, 17, 0.3f);
    EXPECT_NEAR(range.player->object()->angles().y, 90, 2);
    EXPECT_TRUE(range.runUntil([&] { return !range.player->isParachuting(); }, 5));
    EXPECT_NEAR(range.playerPosition().y, 0, 0.1f);
}

TEST(CharacterMovement, TheGroundProbeReachesTwoMetresBelowTheFeet) {
    TestRange range;
    for (const auto& [depth, found] : {std::pair{1.95f, GroundType::Road}, {2.05f, GroundType::None}}) {
        // A slab whose top lies that far below a standing character, far from the range's own ground.
        const Vec3 feet{50, 30, 50};
        const Ref<Object> slab = range.spawn(
            format("{{at: [50, {}, 50], tag: Road, BoxCollider: {{size: [2, 0.5, 2]}}}}", feet.y - depth - 0.25f));
        const Ref<Character> standing = range.dummy(feet);
        standing->object()->setPosition(feet);
        EXPECT_EQ(standing->detectGroundType(true), found) << depth << " m down";
        // Both go at once, before the next pass: a slab left 1.95 m down would be found again in
        // the 2.05 m case.
        standing->object()->destroyNow();
        slab->destroyNow();
    }
}

TEST(CharacterMovement, FlyingStaysBelowTheCeilingAndEndsInAFall) {
    TestRange range;
    range.player->object()->setPosition({0, 195, 0});
    // A negative pitch looks up, so flying forward climbs from 195 m until the ceiling at 200
    // holds him.
    range.player->myPC->camPitch = -60;
    range.player->enableFlyingMode(1);
    range.player->enableFlyingMode(2);
    range.inp->forwardMove = 1;
    range.run(2.9f);
    EXPECT_NEAR(range.playerPosition().y, 200, 0.3f);
    range.run(2);
    EXPECT_LT(range.playerPosition().y, 180);
}

}  // namespace
}  // namespace skerry::game
