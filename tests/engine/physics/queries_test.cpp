/*
 * Checks what rays, swept spheres and overlap tests find in small scenes, and which touch
 * callbacks a moving or switched object causes. The query tests ask straight after a change,
 * without stepping the world, while the touch tests step it after each change so that the
 * callbacks can arrive. Witness joins what it hears into one string, so a single comparison covers
 * order, names and repeats.
 */
#include "engine/physics/rigidbody.h"
#include "engine/physics/test_yard.h"

namespace skerry::engine {
namespace {

constexpr Ray kAlongZ{{0, 5, 0}, kForward};

TEST(Queries, MeetEveryKindOfColliderAsScaledAndIgnoreItFromInside) {
    for (const char* collider : {"BoxCollider: {}", "SphereCollider: {}", "CapsuleCollider: {}",
                                 "MeshCollider: {mesh: UnitCube}", "MeshCollider: {mesh: UnitCube, convex: true}"}) {
        SCOPED_TRACE(collider);
        TestWorld world;
        // The scale of 4 makes the shape reach 2 m from its middle, so its near side is at z = 8.
        // The negative x also puts mirrored shapes, and mirrored mesh triangles, to the test.
        const auto target = world.spawn(format("{{at: [0, 5, 10], turn: 90, scale: [-4, 4, 4], {}}}", collider));

        const auto hit = Physics::raycast(kAlongZ);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object, target);
        EXPECT_NEAR(hit->distance, 8, 0.01f);
        EXPECT_NEAR(hit->normal.z, -1, 0.01f);
        EXPECT_NEAR(Physics::sphereCast(kAlongZ, 0.5f).value().distance, 7.5f, 0.01f);
        EXPECT_FALSE(Physics::raycast(kAlongZ, 7.9f));
        EXPECT_FALSE(Physics::raycast({{0, 5, 10}, kForward}));
        // The sphere reaches z = 8.3 and already overlaps the target at its start, which counts as
        // no hit, like the ray from inside above.
        EXPECT_FALSE(Physics::sphereCast({{0, 5, 7.8f}, kForward}, 0.5f));

        // The near side is 1 m from z = 7, so 1.1 reaches it and 0.9 does not.
        EXPECT_EQ(Physics::overlapSphere({0, 5, 7}, 1.1f).size(), 1u);
        EXPECT_EQ(Physics::overlapSphere({0, 5, 7}, 0.9f).size(), 0u);
        EXPECT_EQ(Physics::overlapBox({0, 5, 7}, Vec3(1.1f)).size(), 1u);
        EXPECT_EQ(Physics::overlapBox({0, 5, 7}, Vec3(0.9f)).size(), 0u);
    }
}

TEST(Queries, SeeWhatChangedEarlierInTheFrame) {
    TestWorld world;
    const auto holder = world.spawn("{children: [{at: [0, 5, 10], BoxCollider: {}}]}");
    // Gives -1 for a miss, which no real hit can have as its distance.
    const auto distance = [](LayerMask mask = kAllLayers) {
        return Physics::raycast(kAlongZ, 100, mask).value_or(RayHit{.distance = -1}).distance;
    };
    EXPECT_FLOAT_EQ(distance(), 9.5f);
    // The collider sits on the child, so moving the parent has to reach it: 10 + 20 - 0.5 = 29.5.
    // Tripling the child's size then brings its face to 30 - 1.5 = 28.5.
    holder->moveBy({0, 0, 20});
    EXPECT_FLOAT_EQ(distance(), 29.5f);
    holder->child(0)->setLocalScale(Vec3(3));
    EXPECT_FLOAT_EQ(distance(), 28.5f);
    holder->child(0)->setLayer(Layers::named("Rock"));
    EXPECT_EQ(distance(Layers::mask({"Default"})), -1);
    holder->setActive(false);
    EXPECT_EQ(distance(), -1);
}

TEST(Queries, ListHitsNearestFirstAndPassThroughHiddenTriggers) {
    TestWorld world;
    world.spawn("{name: Far, at: [0, 5, 30], BoxCollider: {}}");
    world.spawn("{name: Zone, at: [0, 5, 5], BoxCollider: {isTrigger: true}}");
    world.spawn("{name: Ladder, layer: Buildable, at: [0, 5, 10], BoxCollider: {isTrigger: true}}");
    std::string names;
    for (const RayHit& hit : Physics::raycastAll(kAlongZ)) names += hit.object->name;
    // Far was spawned first but comes last. Both Zone and Ladder are triggers; the one on the
    // Buildable layer is reported, the one on the default layer is passed through.
    EXPECT_EQ(names, "LadderFar");
}

TEST(Queries, FindTheSameGroundFromAboveAndAtASlant) {
    TestWorld world;
    addHills(3);
    RandomStream random(1);
    for (int i = 0; i < 200; ++i) {
        // The hills lie between heights 2 and 4. From 6, a ray that falls 0.4 for at most 1
        // sideways lands within 10 m, well before the edge at 32.
        const Vec3 eye{random.range(-20.f, 20.f), 6, random.range(-20.f, 20.f)};
        const auto slanted = Physics::raycast({eye, withY(random.onUnitSphere(), -0.4f)});
        ASSERT_TRUE(slanted);
        EXPECT_NEAR(Physics::raycast({withY(slanted->point, 2000), kDown}).value().point.y, slanted->point.y, 0.01f);
        // A metre under the surface and looking up, the ray meets the ground's back, which must
        // not count.
        EXPECT_FALSE(Physics::raycast({slanted->point + kDown, kUp}));
    }
}

TEST(Queries, FindHitBoxesWhereverTheirBonesHaveSwung) {
    TestWorld world;
    // At this scale the arm's joint is 1 m from the hips, but its sphere is centred 0.9 m back
    // towards them, at x = 0.1.
    const auto hips = world.spawn(R"({layer: Hitboxes, at: [0, 5, 10], scale: 0.01, Rigidbody: {isKinematic: true},
        SphereCollider: {radius: 10}, children: [{name: Arm, at: [100, 0, 0], Rigidbody: {isKinematic: true},
        SphereCollider: {center: [-90, 0, 0], radius: 10}}]})");
    EXPECT_EQ(Physics::raycast(kAlongZ).value().object, hips);

    hips->moveBy({50, 0, 0});
    // Half a turn swings the sphere to the joint's other side: 50 + 1 + 0.9 = 51.9.
    hips->child(0)->setLocalAngles({0, 180, 0});
    EXPECT_FALSE(Physics::raycast(kAlongZ));
    EXPECT_EQ(Physics::raycast({{51.9f, 5, 0}, kForward}).value().object->name, "Arm");
}

/// Writes down what it hears, leaving out the repeats of staying.
struct Witness : Component {
    // Marks entering a trigger with +, leaving it with -, and the start and end of a contact with
    // ( and ).
    std::string heard;
    int stays = 0;

    void onTriggerEnter(Collider& other) override { heard += "+" + other.object()->name; }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { heard += "-" + other.object()->name; }
    void onContactEnter(const Contact& contact) override { heard += "(" + contact.object->name; }
    void onContactExit(const Contact& contact) override { heard += ")" + contact.object->name; }
};

TEST(Touches, AreReportedWhateverMovesTheVisitor) {
    for (const char* visitor : {"layer: Items, BoxCollider: {}", "layer: Character, CharacterController: {}",
                                "Rigidbody: {isKinematic: true}, MeshCollider: {mesh: UnitCube}",
                                "Rigidbody: {useGravity: false}, SphereCollider: {}"}) {
        SCOPED_TRACE(visitor);
        TestWorld world;
        const auto net = world.spawn<Witness>(R"({Rigidbody: {isKinematic: true},
            children: [{name: Net, BoxCollider: {isTrigger: true, size: 4}}]})");
        const auto guest = world.spawn<Witness>(format("{{name: Guest, at: [9, 0, 0], {}}}", visitor));
        // The zone reaches x = 2, so the guest is outside, across its edge, in the middle and
        // outside again. Moving from 2.2 to 0 must not count as a second entry.
        for (const float x : {9.f, 2.2f, 0.f, 9.f}) {
            guest->object()->setPosition({x, 0, 0});
            world.step(3);
        }
        EXPECT_EQ(net->heard, "+Guest-Guest");
        EXPECT_EQ(guest->heard, "+Net-Net");
        EXPECT_GE(net->stays, 3);
    }
}

TEST(Touches, FollowEnablingAndTheLayerMatrix) {
    TestWorld world;
    const auto zone = world.spawn<Witness>("{layer: CaptureZone, BoxCollider: {isTrigger: true, size: 4}}");
    world.spawn("{name: Plank, layer: Items, BoxCollider: {}}");
    const auto body = world.spawn<SphereCollider>("{name: Player, layer: Character, SphereCollider: {enabled: false}}");
    // Nothing moves here: switching the collider on and off has to bring the entry and the exit.
    // The plank lies in the zone throughout and stays unheard because of its layer.
    for (const bool on : {false, true, false}) {
        body->setEnabled(on);
        world.step(2);
    }
    EXPECT_EQ(zone->heard, "+Player-Player");
}

TEST(Touches, ABoatMovedByItsPoseMeetsTheShore) {
    TestWorld world;
    addHills(0);
    const auto boat = world.spawn<Witness>("{at: [0, 4, 0], scale: 3, MeshCollider: {mesh: UnitCube}}");
    // The boat's bottom is 1.5 m below its position. At 4 it clears the hills, which rise to 1 at
    // most; at 1 it is at -0.5, under the ground of about 0.14 in the middle.
    for (const float y : {4.f, 1.f, 4.f}) {
        boat->object()->setPosition({0, y, 0});
        world.step(2);
    }
    EXPECT_EQ(boat->heard, "(Hills)Hills");
}

}  // namespace
}  // namespace skerry::engine
