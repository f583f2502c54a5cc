/*
 * Walks a player-sized capsule over slopes, stairs, corners, hills and a moving platform, and
 * checks where it ends up and how calmly it rests. Stroll turns a wanted velocity into one
 * controller move and one world step a frame, and keeps the falling speed itself between calls.
 * Rider hears the controller's hits and takes a platform as its parent, which is how it gets
 * carried.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/test_yard.h"

namespace skerry::engine {
namespace {

/// Someone in the yard who moves the way the player does, in the player's capsule: 1.65 m tall, 0.25 m round.
class Stroll : public TestYard {
public:
    // Halved, the capsule's lower end sits 0.875 - 0.825 = 0.05 m above the object's position. The
    // child box, 1.5 m wide after scaling, surrounds the walker, so colliding with its own child
    // would hold it back.
    Ref<CharacterController> controller = spawn<CharacterController>(R"({layer: Character, scale: 0.5,
        CharacterController: {height: 3.3, radius: 0.5, center: [0, 1.75, 0], slopeLimit: 55},
        children: [{layer: Default, BoxCollider: {size: 3}}]})");
    int framesInTheAir = 0;

    Vec3 position() const { return controller->object()->position(); }

    void walk(Vec3 velocity, float seconds) {
        // Rounding makes the 1/60 s that restlessness passes exactly one frame, even if the
        // product lands just below 1.
        for (int frame = 0; frame < roundToInt(seconds * 60); ++frame) {
            // On the ground a steady 3 m/s keeps it pressed down; in the air the speed grows by
            // 0.5 a frame, which is 30 m/s².
            fallSpeed = controller->isGrounded() ? 3 : fallSpeed + 0.5f;
            controller->move(withY(velocity, -fallSpeed) / 60.f);
            framesInTheAir += controller->isGrounded() ? 0 : 1;
            step();
        }
    }

    /// How far it moves in a second more of the same.
    float restlessness(Vec3 velocity) {
        // Summed frame by frame, so jitter that ends where it began still counts.
        float travelled = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const Vec3 before = position();
            walk(velocity, 1 / 60.f);
            travelled += distance(before, position());
        }
        return travelled;
    }

private:
    float fallSpeed = 3;
};

TEST(CharacterController, ClimbsSlopesUpToItsLimitAndStandsStillOnThem) {
    for (const auto& [degrees, climbs] : {std::pair{20.f, true}, {50.f, true}, {60.f, false}, {85.f, false}}) {
        SCOPED_TRACE(degrees);
        Stroll stroll;
        stroll.ramp({0, 0, 1}, degrees);
        stroll.walk({0, 0, 4}, 2);
        EXPECT_EQ(stroll.position().y > 0.3f, climbs);
        EXPECT_TRUE(stroll.controller->isGrounded());
        EXPECT_LT(stroll.restlessness(climbs ? kZero : Vec3(0, 0, 4)), 0.005f);
    }
}

TEST(CharacterController, TakesLowStepsUpAndDownAtAnyPaceButNotHighOnes) {
    for (const auto& [rise, speed] : {std::pair{0.28f, 1.f}, {0.28f, 9.5f}, {0.15f, 4.f}, {0.45f, 4.f}}) {
        SCOPED_TRACE(format("{} m at {} m/s", rise, speed));
        Stroll stroll;
        // Block i has its front at z = 1 + 0.4 i and its top at rise * (i + 1), which makes four
        // stairs.
        for (const float i : {0.f, 1.f, 2.f, 3.f}) stroll.block({0, rise * (i + 0.5f), 11 + i * 0.4f}, {4, rise, 20});
        stroll.walk({0, 0, speed}, 5 / speed);
        EXPECT_NEAR(stroll.position().y, rise < 0.3f ? rise * 4 : 0, 0.01f);
        stroll.walk({0, 0, -speed}, 5 / speed);
        EXPECT_NEAR(stroll.position().y, 0, 0.01f);
        EXPECT_LT(stroll.framesInTheAir, 6);
    }
}

TEST(CharacterController, SlidesAlongAWallIntoACornerAndRestsThere) {
    for (const float opening : {30.f, 90.f, 140.f}) {
        SCOPED_TRACE(opening);
        Stroll stroll;
        // Both walls turn about x = 0.7, z = 6 and cross there, so they funnel a walker who starts
        // at x = 0 sideways into the corner.
        for (const float side : {-0.5f, 0.5f}) stroll.block({0.7f, 2, 6}, {0.1f, 4, 30})->setYaw(opening * side);
        stroll.walk({0, 0, 4}, 4);
        EXPECT_NEAR(stroll.position().x, 0.7f, 0.02f);
        EXPECT_LT(stroll.position().z, 6);
        EXPECT_LT(stroll.restlessness({0, 0, 4}), 0.005f);
    }
}

TEST(CharacterController, CrossesHillsFarFromTheOriginWithoutCatchingOrLeavingTheGround) {
    Stroll stroll;
    const Vec3 place{1500, 20, -1500};
    addHills(0)->setPosition(place);
    stroll.controller->object()->setPosition(place + Vec3(-25, 9, -20));
    // Lands it on the hills in one move, outside walk, so that the drop does not count as frames
    // in the air.
    stroll.controller->move({0, -20, 0});
    stroll.walk({7, 0, 6}, 6);
    EXPECT_GT(stroll.position().x - place.x, 13);
    EXPECT_NEAR(stroll.position().y, place.y, 1.2f);
    EXPECT_EQ(stroll.framesInTheAir, 0);
}

struct Rider : Component {
    Vec3 direction;
    void onControllerHit(const ControllerHit& hit) override {
        direction = hit.moveDirection;
        object()->setParent(hit.object->tag == "Platform" ? hit.object : nullptr);
    }
};

TEST(CharacterController, ALongMoveStopsAtAThinWallAndReportsIt) {
    Stroll stroll;
    const auto rider = stroll.controller->object()->add<Rider>();
    stroll.spawn("{at: [0, 1, 5], scale: 4, MeshCollider: {mesh: UnitQuad}}");
    stroll.step();
    stroll.controller->move({0, 0, 10});
    // The wall at 5, less the radius of 0.25 and the gap of 0.05. The velocity below comes from
    // these 4.7 m, not from the 10 asked for.
    EXPECT_NEAR(stroll.position().z, 4.7f, 0.01f);
    EXPECT_NEAR(stroll.controller->velocity().z, 4.7f * 60, 1);
    EXPECT_EQ(rider->direction, kForward);
}

TEST(CharacterController, RidesAPlatformAndGetsOutOfWhatItIsPutInto) {
    Stroll stroll;
    stroll.controller->object()->add<Rider>();
    const auto platform = stroll.block({0, 0, 0}, {4, 1, 4});
    platform->tag = "Platform";
    for (int frame = 0; frame < 100; ++frame) {
        stroll.walk(kZero, 1 / 60.f);
        platform->moveBy({0.05f, 0.03f, 0});
    }
    // It starts inside the platform, whose top is at 0.5, and must come out on it. A hundred moves
    // then add 5 across and 3 up; the tolerance is about one frame's travel.
    EXPECT_LT(distance(stroll.position(), Vec3(5, 3.5f, 0)), 0.06f);
}

}  // namespace
}  // namespace skerry::engine
