/*
 * Drops, pushes, drives and breaks bodies in small worlds and compares them with simple mechanics
 * or with the height at which they should rest. A yard has a floor at y = 0 that a test may
 * destroy; Cart gathers a body and its wheels, and topple turns a standing animated human into a
 * limp one. Several tests demand a speed of exactly zero, which means that the body has gone to
 * sleep and not merely slowed down. Times passed to run are in seconds, while step counts frames
 * of 1/60 s.
 */
#include "engine/animation/animator.h"
#include "engine/physics/joints.h"
#include "engine/physics/test_yard.h"
#include "engine/physics/wheel_collider.h"

namespace skerry::engine {
namespace {

/// A body that has stood for a moment, and now goes limp with every limb moving at that velocity.
std::vector<Ref<Rigidbody>> topple(TestYard& yard, Vec3 push) {
    const auto human = yard.spawn("{use: HumanBody, turn: 30}");
    yard.run(0.3f);
    // The animator goes first, since bodies obey poses written to their objects and it would go on
    // moving the limbs.
    human->get<Animator>()->setEnabled(false);
    auto limbs = human->getAllInChildren<Rigidbody>();
    for (const auto& limb : limbs) {
        limb->object()->setLayer(Layers::named("Character"));
        limb->setKinematic(false);
        limb->setVelocity(push);
    }
    return limbs;
}

TEST(Bodies, ComeToRestOnTheGroundAndFallWhenItGoes) {
    TestYard yard;
    // The scale of 2 makes the unit cubes 2 high, so the table rests at y = 1. The trigger is 6
    // across in the world and touches the floor from the start; if it were solid, it would hold
    // the table at 3.
    const auto table = yard.spawn<Rigidbody>(R"({at: [0, 3, 0], scale: 2, Rigidbody: {}, children: [
        {at: [-1, 0, 0], BoxCollider: {}}, {at: [1, 0, 0], MeshCollider: {mesh: UnitCube}},
        {BoxCollider: {isTrigger: true, size: 3}}]})");
    yard.run(3);
    EXPECT_NEAR(table->object()->position().y, 1, 0.03f);
    EXPECT_EQ(table->velocity(), kZero);

    // The table is asleep by now, so it has to notice that its support is gone. A free fall of 1 s
    // is 4.9 m, which takes it well below -2.
    yard.floor->destroy();
    yard.run(1);
    EXPECT_LT(table->object()->position().y, -2);
}

TEST(Bodies, FallingSideBySideOrFarApartEachLandOnTheirOwnBlocks) {
    // Bodies near each other share their searches for scenery; those far apart cannot.
    constexpr std::array kPlaces{0.f, 0.8f, 30.f};
    TestYard yard;
    // Without the floor, a crate that misses its block has nothing else to land on.
    yard.floor->destroy();
    std::vector<Ref<Object>> crates;
    for (const float x : kPlaces) {
        yard.block({x, -0.5f, 0}, {1, 1, 1});
        crates.push_back(yard.spawn(format("{{at: [{}, 2, 0], Rigidbody: {{}}, BoxCollider: {{size: 0.5}}}}", x)));
    }
    yard.run(2);
    for (const auto& crate : crates) EXPECT_NEAR(crate->position().y, 0.25f, 0.05f) << crate->position().x;
}

TEST(Bodies, CollideColliderByColliderAsTheirLayersSay) {
    // The slab is scenery in the first round and a body in the second, and the layers must count
    // the same for both.
    for (const auto* underneath : {"BoxCollider: {size: [9, 1, 9]}", "BoxCollider: {size: [9, 1, 9]}, Rigidbody: {}"}) {
        TestYard yard;
        yard.spawn(format("{{at: [0, 0.5, 0], layer: Items, {}}}", underneath));
        // Only the upper box meets items, so the lower one sinks through to the floor.
        const auto stack = yard.spawn(R"({at: [0, 2, 0], Rigidbody: {freezeRotation: true}, children: [
            {layer: Vehicle, BoxCollider: {}}, {at: [0, 1.5, 0], layer: Items, BoxCollider: {}}]})");
        yard.run(2);
        // At 0.5 the lower box stands on the floor inside the slab. Had it met the slab, whose top
        // is at 1, the stack would stand at 1.5.
        EXPECT_NEAR(stack->position().y, 0.5f, 0.05f) << underneath;
    }
}

TEST(Bodies, ReachTheTerminalSpeedOfTheirDragAndAreShownWithoutJudder) {
    TestWorld world;
    const auto crate = world.spawn<Rigidbody>("{Rigidbody: {mass: 10, drag: 2}, BoxCollider: {}}");
    world.run(5);
    // Drag cancels gravity where speed x drag = 9.81, so at 4.905 m/s; the mass of 10 plays no
    // part.
    EXPECT_NEAR(crate->speed(), 9.81f / 2, 0.01f);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = crate->object()->position().y;
        world.step();
        // The shown position must drop by about 0.082 m in each frame. A frame without movement,
        // or with a double share, would be seen as judder and fails here.
        EXPECT_NEAR(before - crate->object()->position().y, crate->speed() / 60, 0.001f);
    }
}

TEST(Bodies, ASmallFastOneDoesNotPassThroughTheGround) {
    TestWorld world;
    addHills(0);
    std::vector<Ref<Object>> pebbles;
    for (int i = 0; i < 20; ++i) {
        // After nearly 60 m of fall a pebble does about 34 m/s, or 0.57 m a frame, almost three
        // times its own size, so checking just its end positions could miss the ground.
        pebbles.push_back(
            world.spawn(format("{{at: [{}, 60, 1], Rigidbody: {{}}, BoxCollider: {{size: 0.2}}}}", i - 10)));
    }
    world.run(6);
    for (const auto& pebble : pebbles) EXPECT_GT(pebble->position().y, -1);
}

TEST(Bodies, KeepAVelocityGivenWhileKinematicAndObeyPoseWrites) {
    TestWorld world;
    const auto body = world.spawn<Rigidbody>("{Rigidbody: {isKinematic: true, useGravity: false}, BoxCollider: {}}");
    body->setVelocity({2, 0, 0});
    world.run(1);
    // A kinematic body ignores its velocity but keeps it: the same 2 m/s carries it once it is set
    // free.
    EXPECT_EQ(body->object()->position(), kZero);

    body->setKinematic(false);
    world.run(1);
    // Moving the object moves the body without touching its velocity, so one second later it is at
    // 10 + 2 = 12.
    body->object()->setPosition({10, 5, 0});
    world.run(1);
    EXPECT_LT(distance(body->object()->position(), Vec3(12, 5, 0)), 0.05f);
}

TEST(Bodies, TurnUnderAnOffCentreForceUnlessFrozen) {
    for (const bool frozen : {false, true}) {
        TestWorld world;
        const auto body = world.spawn<Rigidbody>("{Rigidbody: {mass: 6, angularDrag: 0}, BoxCollider: {}}");
        body->freezeRotation = frozen;
        body->addForceAt({300, 0, 0}, {0, 0, 0.5f});
        world.step(3);
        // 300 N on 6 kg is 50 m/s², and a gain of 1 m/s means that the force acted for one physics
        // step of 0.02 s, though three frames ran. The torque is 300 x 0.5 = 150 and the cube's
        // inertia 6 / 6 = 1, so the spin is 150 x 0.02 = 3.
        EXPECT_NEAR(body->velocity().x, 1, 0.001f);
        EXPECT_NEAR(body->angularVelocity().y, frozen ? 0 : 3, 0.001f);
    }
}

// Sits on the same object as a joint and counts the breaks reported to it, so that a test can tell
// one report from none or several.
struct Mourner : Component {
    int breaks = 0;
    void onJointBreak(float) override { ++breaks; }
};

/// A box of a car on four bare wheels, its nose along +z.
struct Cart {
    Ref<Rigidbody> body;
    std::vector<Ref<WheelCollider>> wheels;

    // The pose applies to the body's root, which is level with the wheel mounts and not with the
    // box. A negative pitch lifts the nose.
    Cart(TestWorld& world, Vec3 at, float pitch = 0) {
        body = world.spawn<Rigidbody>(R"({Rigidbody: {mass: 1200}, children: [
            {at: [0, 0.2, 0], BoxCollider: {size: [1.8, 0.6, 4]}},
            {at: [-0.9, 0, 1.4], WheelCollider: {radius: 0.4}}, {at: [0.9, 0, 1.4], WheelCollider: {radius: 0.4}},
            {at: [-0.9, 0, -1.4], WheelCollider: {radius: 0.4}}, {at: [0.9, 0, -1.4], WheelCollider: {radius: 0.4}}]})");
        body->object()->setPose(at, euler(pitch, 0, 0));
        wheels = body->object()->getAllInChildren<WheelCollider>();
    }

    // Sets all three inputs at once, and they stay until the next call. Just the wheels mounted
    // ahead of the root steer; those behind get 0.
    void drive(float motor, float brake, float steer) {
        for (const auto& wheel : wheels) {
            wheel->motorTorque = motor;
            wheel->brakeTorque = brake;
            wheel->steerAngle = wheel->object()->localPosition().z > 0 ? steer : 0;
        }
    }
    float forwardSpeed() const { return dot(body->velocity(), body->object()->forward()); }
};

TEST(Wheels, CarryABodyThatAcceleratesTurnsBrakesAndHoldsOnASlope) {
    TestYard yard;
    Cart cart(yard, {0, 1, 0});
    yard.run(2);
    const float rideHeight = cart.body->object()->position().y;
    EXPECT_LT(cart.body->speed(), 0.02f);
    for (const auto& wheel : cart.wheels) EXPECT_TRUE(wheel->groundHit());

    cart.drive(400, 0, 0);
    yard.run(4);
    EXPECT_GT(cart.forwardSpeed(), 6);
    EXPECT_LT(std::abs(cart.body->object()->position().x), 0.2f);
    EXPECT_NEAR(cart.body->object()->position().y, rideHeight, 0.05f);
    // Metres per second over the wheel's girth of 2.51 m, times 60: at 6 m/s about 143 turns a
    // minute. Staying within a tenth of it shows that the wheel rolls and does not spin.
    const float rolling = cart.forwardSpeed() / (2 * kPi * 0.4f) * 60;
    EXPECT_NEAR(cart.wheels[0]->rpm(), rolling, rolling * 0.1f);
    EXPECT_NEAR(cart.wheels[0]->worldPosition().y, 0.4f, 0.05f);

    const float heading = cart.body->object()->angles().y;
    cart.drive(200, 0, 20);
    yard.run(2);
    // deltaAngle keeps the turn right even if the heading passes from 360 to 0.
    EXPECT_GT(deltaAngle(heading, cart.body->object()->angles().y), 30);
    EXPECT_NEAR(cart.body->object()->up().y, 1, 0.05f);

    cart.drive(0, 3000, 0);
    EXPECT_TRUE(yard.runUntil([&] { return cart.body->speed() < 0.05f; }, 3));

    TestYard hill;
    hill.ramp({0, 0, -10}, 20);
    // Starts 8 m up the slope and 0.8 m off its surface, tilted to match, so that all four wheels
    // meet it together.
    Cart parked(hill, euler(-20, 0, 0) * Vec3(0, 0.8f, 8) + Vec3(0, 0, -10), -20);
    parked.drive(0, 3000, 0);
    // The springs get a second to settle, so that what is measured after it is creeping alone.
    hill.run(1);
    const Vec3 settled = parked.body->object()->position();
    hill.run(5);
    EXPECT_LT(distance(parked.body->object()->position(), settled), 0.03f);
}

TEST(Joints, AHingeSwingsToItsLimitAndBreaksUnderTooMuchForce) {
    TestWorld world;
    // The box's centre is 0.5 to the side, so the hinge runs along the door's edge and the
    // object's own position must stay put as it swings.
    const auto door = world.spawn<Mourner>(R"({at: [3, 2, 0], Rigidbody: {mass: 20}, BoxCollider: {center: [0.5, 0, 0]},
        HingeJoint: {axis: [0, 1, 0], limits: [-10, 70]}})");
    for (int frame = 0; frame < 120; ++frame) {
        door->get<Rigidbody>()->addTorque({0, 40, 0});
        world.step();
    }
    EXPECT_NEAR(door->object()->angles().y, 70, 2);
    EXPECT_LT(distance(door->object()->position(), Vec3(3, 2, 0)), 0.02f);

    door->get<Joint>()->breakForce = 1500;
    world.run(0.5f);
    // The door's weight is about 196 N, far below 1500, so merely hanging there must not break the
    // joint.
    EXPECT_EQ(door->breaks, 0);
    door->get<Rigidbody>()->addForce({0, -5000, 0});
    world.run(0.5f);
    EXPECT_EQ(door->breaks, 1);
    // A broken joint removes itself. The door then drops at least 1.2 m in half a second, from 2
    // to below 1.
    EXPECT_FALSE(door->get<Joint>());
    EXPECT_LT(door->object()->position().y, 1);
}

TEST(Joints, ARagdollFallsAndComesToRestWithinThreeSecondsWithNoLimbStretched) {
    // How a body falls is chaotic, so it takes many falls to show that all of them end.
    for (int fall = 0; fall < 24; ++fall) {
        constexpr std::array kPushes{Vec3(0, 0, 0.3f), Vec3(4, 0, 0), Vec3(-2, 4, -5)};
        // Three kinds of push take turns, and the direction moves on by 15 degrees a fall, so the
        // 24 falls go once round the human.
        const Vec3 push = euler(0, 15.f * static_cast<float>(fall), 0) * kPushes[fall % kPushes.size()];
        TestYard yard;
        const auto human = yard.spawn("{use: HumanBody, turn: 30}");
        yard.run(0.3f);
        human->get<Animator>()->setEnabled(false);
        const auto limbs = human->getAllInChildren<Rigidbody>();
        for (const auto& limb : limbs) {
            limb->object()->setLayer(Layers::named("Character"));
            limb->setKinematic(false);
            limb->setVelocity(push);
        }
        yard.run(3);
        for (const auto& limb : limbs) {
            SCOPED_TRACE(format("{} in fall {}", limb->object()->name, fall));
            // Exactly zero: each limb has to be asleep, not just slow.
            EXPECT_EQ(limb->speed(), 0);
            EXPECT_NEAR(limb->worldCenterOfMass().y, 0.3f, 0.28f);
        }
        for (const auto& joint : human->getAllInChildren<Joint>()) {
            // The anchor is stored in the connected body's space; brought into the world, it must
            // meet the joint's own position, or the limb has been pulled out of its socket.
            const Vec3 socket = joint->connectedBody->object()->toWorldPoint(joint->connectedAnchor.value());
            EXPECT_LT(distance(socket, joint->object()->position()), 0.01f);
        }
    }
}

TEST(Joints, AFallenBodySleepsAsOneSoonAfterItLiesStillAndNeverInMidAir) {
    // Still enough that nobody could tell it from asleep.
    constexpr float kStillSpeed = 0.08f;
    constexpr float kStillSpin = 0.25f;
    constexpr float kLongestWait = 0.2f;
    // Tipped over, knocked down, and thrown straight up, to hang at the top for a moment.
    constexpr std::array kPushes{Vec3(0, 0, 0.3f), Vec3(3, 0, 0), Vec3(0, 3, 0), Vec3(0, 4, 0), Vec3(0, 5, 0)};
    for (int fall = 0; fall < 10; ++fall) {
        const Vec3 push = euler(0, 40.f * static_cast<float>(fall), 0) * kPushes[fall % kPushes.size()];
        SCOPED_TRACE(format("fall {}", fall));
        TestYard yard;
        const auto limbs = topple(yard, push);
        const auto all = [&](const auto& test) { return std::all_of(limbs.begin(), limbs.end(), test); };
        // Holds the last moment at which some limb still moved. It is pushed forward until all are
        // still, so the time since then is how long the body lay there awake.
        double stillSince = Time::preciseNow();
        const bool slept = yard.runUntil(
            [&] {
                // Tested before the clock is touched, and for all limbs together: one limb asleep
                // while another moves does not end the wait.
                if (all([](const auto& limb) { return limb->speed() == 0; })) return true;
                const bool still = all([&](const auto& limb) {
                    return limb->speed() < kStillSpeed && length(limb->angularVelocity()) < kStillSpin;
                });
                if (!still) stillSince = Time::preciseNow();
                return false;
            },
            4);
        ASSERT_TRUE(slept);
        EXPECT_LE(Time::preciseNow() - stillSince, kLongestWait);
        // A body thrown up is nearly still at the top of its flight. Asleep there, it would pass
        // the checks above, but its limbs would hang higher than this.
        for (const auto& limb : limbs) EXPECT_LT(limb->worldCenterOfMass().y, 0.6f) << limb->object()->name;
    }
}

}  // namespace
}  // namespace skerry::engine
