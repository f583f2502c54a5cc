/*
 * Builds one small island map from text and checks that its ground, and the things placed on it,
 * come out where the text says. spawnMap makes the map with an optional area style and extra
 * entries, and placesOf brings found objects back into map coordinates. The ground tests set
 * physics rays and dropped boxes against the height field, while the placement tests set object
 * positions against ones worked out by hand.
 */
#include "engine/maps/ground.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "support/test_world.h"

namespace skerry::engine {
namespace {

// Must equal the "at" in spawnMap. Being far from the world's origin, it makes a mix-up of world
// and map coordinates show as an error of 100 or 200 m.
const Vec3 kMapOrigin(100, 0, 200);

// areaOptions lands inside the area line, before "sand"; rest is appended as further top-level
// keys, so it has to start at the left margin.
Ref<Object> spawnMap(TestWorld& world, std::string_view rest, std::string_view areaOptions = "") {
    return world.spawn(format(R"(
at: [100, 0, 200]
ground:
  - area 160,160 height -5 {} sand
  - island 0,0 50 height 2 edge 20
  - hill 20,20 20 height 10
  - noise height 1 size 9 above 2.5
  - paint grass above 1.5
  - road 5 -40,-11 40,-11 dirt
{})",
                              areaOptions, rest));
}

std::vector<Vec3> placesOf(std::string_view name) {
    std::vector<Vec3> places;
    for (const auto& object : findObjects(name)) places.push_back(object->position() - kMapOrigin);
    return places;
}

TEST(Ground, RaysMeetItWhereThingsArePlacedAndRoadsAreTagged) {
    for (std::string_view style : {"", "blocks .5 earth"}) {
        TestWorld world;
        const HeightField& field = *spawnMap(world, "", style)->get<Ground>()->field;
        const auto castDown = [](Vec2 point) {
            return Physics::raycast({kMapOrigin + Vec3(point.x, 50, point.y), kDown}, 100).value();
        };
        for (float along = -77.3f; along < 78; along += 2.9f) {
            const Vec2 point(along, along * 0.83f + 0.4f);
            EXPECT_NEAR(castDown(point).point.y, field.heightAt(point), 0.02f) << style << " at " << along;
        }
        // The island's 2 plus the hill's 10; the tolerance of 1 leaves room for the noise, which
        // has height 1 and applies above 2.5.
        EXPECT_NEAR(field.heightAt({20, 20}), 12, 1);
        // About 106 m from the centre, well beyond the island's 50 and its edge of 20, so the
        // area's own height must come back exactly.
        EXPECT_EQ(field.heightAt({-75, 75}), -5);
        // The road is 5 wide along z = -11, so it covers z from -13.5 to -8.5; the next point, at
        // z = 3, is clear of it.
        EXPECT_EQ(castDown({1, -10.5f}).collider->object()->tag, "Road");
        EXPECT_EQ(castDown({1, 3}).collider->object()->tag, "Terrain");
    }
}

TEST(Ground, HoldsUpAThinThingThatLandsFlatOnIt) {
    // A gun lying on its side, over a broad and nearly level triangle of the island's top.
    TestWorld world;
    spawnMap(world, "");
    const auto gun = world.spawn("{at: [83.8, 2.29, 153.1]}");
    gun->add<BoxCollider>()->setSize({0.28f, 0.2f, 0.89f});
    gun->add<Rigidbody>();
    world.run(2);
    // The top is at 2 and the box is 0.2 high, so its centre rests at 2.1. It was let go at 2.29,
    // a drop of 0.19.
    EXPECT_NEAR(gun->position().y, 2.1f, 0.05f);
}

TEST(Ground, HoldsUpThinThingsDroppedAllOverIt) {
    // Guns lying down, let go a little above the highest ground under them, on flats and slopes alike.
    TestWorld world;
    const HeightField& field = *spawnMap(world, "")->get<Ground>()->field;
    const Vec3 gun(0.28f, 0.2f, 0.89f);
    std::vector<Ref<Object>> things;
    for (float x = -60.3f; x < 60; x += 2.1f) {
        for (float z = -60.7f; z < 60; z += 2.3f) {
            float ground = -1000;
            // The centre and four corners of the box's footprint; the highest hit counts, since on
            // a slope the centre alone would let a corner start underground.
            for (const Vec2& corner : {Vec2(0), Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
                const Vec3 above = kMapOrigin + Vec3(x + corner.x * gun.x / 2, 50, z + corner.y * gun.z / 2);
                ground = std::max(ground, Physics::raycast({above, kDown}, 100).value().point.y);
            }
            // Half the box's height is 0.1, so 0.15 leaves 0.05 of air under it.
            const auto thing =
                world.spawn(format("{{at: [{}, {}, {}]}}", kMapOrigin.x + x, ground + 0.15f, kMapOrigin.z + z));
            thing->add<BoxCollider>()->setSize(gun);
            thing->add<Rigidbody>()->drag = 0.5f;
            things.push_back(thing);
        }
    }
    world.run(3);
    for (const auto& thing : things) {
        const Vec3 at = thing->position() - kMapOrigin;
        // The height field takes map coordinates, hence the subtraction above. A box that sank
        // through has its centre below the ground here.
        EXPECT_GT(at.y, field.heightAt({at.x, at.z})) << "at " << at.x << ", " << at.z;
    }
}

TEST(Ground, PaintedPiecesCoverItExactlyOnceAndFaceUp) {
    TestWorld world;
    float area = 0;
    for (const auto& piece : spawnMap(world, "")->getAllInChildren<MeshRenderer>()) {
        if (!piece->get<MeshCollider>()) continue;
        const Mesh& mesh = *piece->mesh;
        const auto corner = [&](size_t i) { return mesh.positions[mesh.submeshes[0][i]]; };
        // Half the y of the cross product is a triangle's area seen from above, positive if it
        // faces up. Gaps and downward faces lower the sum and overlaps raise it, so just one clean
        // cover gives 25,600.
        for (size_t i = 0; i < mesh.submeshes[0].size(); i += 3)
            area += cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)).y / 2;
    }
    EXPECT_NEAR(area, 160 * 160, 2);
}

TEST(Placement, RowsRingsPathsAndGroupsPutThingsWhereTheySay) {
    // A place of two numbers gets the ground's height, 2 here, and one of three brings its own y.
    // "around 2,90" turns (0, -30) about the map's centre to (-30, 0). "along 5" puts things in
    // the middle of each 5 m of the path: at 2.5, 7.5 and 12.5 m.
    const std::pair<const char*, std::vector<Vec3>> cases[] = {
        {"at -20,0 -20,9,5", {{-20, 2, 0}, {-20, 9, 5}}},
        {"at -20,0 repeat 2 3,0 repeat 2 0,4 lift 1", {{-20, 3, 0}, {-17, 3, 0}, {-20, 3, 4}, {-17, 3, 4}}},
        {"at 0,-30 around 2,90", {{0, 2, -30}, {-30, 2, 0}}},
        {"along 5 -30,0 -20,0 -20,5", {{-27.5f, 2, 0}, {-22.5f, 2, 0}, {-20, 2, 2.5f}}},
    };
    for (const auto& [options, expected] : cases) {
        TestWorld world;
        // The same options go to a prop and to a child object, which must agree on places and on
        // their order.
        spawnMap(world, format("props: [\"TestBox {0}\"]\nchildren: [{{name: Marker, place: \"{0}\"}}]", options));
        for (const char* name : {"TestBox", "Marker"}) {
            const std::vector<Vec3> places = placesOf(name);
            ASSERT_EQ(places.size(), expected.size()) << options;
            for (size_t i = 0; i < places.size(); ++i) EXPECT_LT(distance(places[i], expected[i]), 0.01f) << options;
        }
    }

    TestWorld world;
    spawnMap(world, R"(props: [{"group at -20,0 rot 90": ["TestBox at 0,1,5"]}])");
    // Turned by 90, the offset (0, 1, 5) becomes (5, 1, 0); added to the group's (-20, 2, 0) it
    // gives (-15, 3, 0).
    EXPECT_LT(distance(placesOf("TestBox").at(0), Vec3(-15, 3, 0)), 0.01f);
    EXPECT_NEAR(findObject("TestBox")->angles().y, 90, 0.01f);
}

TEST(Placement, ScatterKeepsOffRoadsSolidsAndItselfAndIsAlwaysTheSame) {
    const auto scatter = [] {
        TestWorld world;
        spawnMap(world, R"(props: ["TestCart at -20,15 scale 5", "TestBox scatter 150 in 0,0 80 above 1 apart 4"])");
        return placesOf("TestBox");
    };
    const std::vector<Vec3> places = scatter();
    ASSERT_EQ(places.size(), 150);
    for (Vec3 place : places) {
        EXPECT_GE(place.y, 1);
        EXPECT_FALSE(std::abs(place.x) < 40 && std::abs(place.z + 11) < 2.5f) << "on the road";
        EXPECT_FALSE(std::abs(place.x + 20) < 10 && std::abs(place.z - 15) < 10) << "in the cart";
        // Each place counts itself, so 1 means no neighbour; 3.99 rather than 4 forgives rounding.
        EXPECT_EQ(std::ranges::count_if(places, [&](Vec3 other) { return distance(other, place) < 3.99f; }), 1);
    }
    // Compared exactly, and from a fresh world, so the draws may not depend on what ran before.
    EXPECT_EQ(scatter(), places);
}

}  // namespace
}  // namespace skerry::engine
