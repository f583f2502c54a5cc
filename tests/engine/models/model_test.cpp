/*
 * Checks the meshes that model descriptions turn into, by measuring them instead of comparing
 * vertex lists. Models hands out meshes by name, and a name may carry changes such as a scale or a
 * paint; spawning a model also gives child objects, renderers, colliders and bones. Volume serves
 * as the main gauge, since it goes wrong with holes and with triangles turned inside out. The last
 * tests cover faulty descriptions, which must throw a ContentError, and the game's own models,
 * which must not.
 */
#include "engine/models/model.h"

#include "engine/content/content.h"
#include "engine/physics/colliders.h"
#include "engine/render/renderer.h"
#include "support/test_world.h"

namespace skerry::engine {
namespace {

/// Comes out right only for a closed surface whose triangles all face outward.
float volumeOf(const Mesh& mesh) {
    // For a closed surface the sum is the same from whatever point it is taken. A point off the
    // axes keeps a missing face from going unnoticed, as a face whose plane runs through the point
    // adds nothing.
    const Vec3 anywhere(7, -5, 3);
    float volume = 0;
    for (const Mesh::Indices& indices : mesh.submeshes) {
        const auto corner = [&](size_t i) { return mesh.positions[indices[i]] - anywhere; };
        // Each triangle spans a tetrahedron with that point, and its signed volume is a sixth of
        // the triple product; the parts outside the shape cancel out.
        for (size_t i = 0; i < indices.size(); i += 3)
            volume += dot(corner(i), cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

bool isNear(Vec3 a, Vec3 b) {
    return distance(a, b) < 1e-3f;
}

TEST(Models, ShapesAreClosedFaceOutwardAndHaveTheirMeasures) {
    struct Case {
        const char* model;
        float volume;
        Vec3 size;
    };
    // Volumes follow from the sizes where the shape is simple: the pyramid is 2 x 2 x 3 / 3 = 4.
    // The last case mirrors the box in x, and a positive 12 shows that its triangles were turned
    // round to face outward again.
    const Case cases[] = {
        {"TestBox", 6, {1, 2, 3}},    {"TestCornerBox", 12, {2, 2, 3}},        {"TestGable", 4, {2, 1, 4}},
        {"TestPrism", 12, {3, 2, 2}}, {"TestPyramid", 4, {2, 2, 3}},           {"TestBevelledBox", 17.f / 3, {2, 2, 2}},
        {"TestBowl", 28, {4, 2, 4}},  {"TestBracket", 8, {2, 2, 3}},           {"TestBeam", 10, {4.6f, 5.2f, 1}},
        {"TestLoft", 40, {2, 4, 5}},  {"TestWall", 7.5f, {6, 3, 0.5f}},        {"TestStairs", 2.5f, {2, 1, 2}},
        {"TestFile", 1, {1, 2, 3}},   {"TestBox scale -1,1,2", 12, {1, 2, 6}},
    };
    TestWorld world;
    for (const Case& shape : cases) {
        const auto mesh = Models::mesh(shape.model);
        EXPECT_NEAR(volumeOf(*mesh), shape.volume, 1e-2f) << shape.model;
        EXPECT_PRED2(isNear, mesh->bounds().size(), shape.size) << shape.model;
    }
}

TEST(Models, NodesBecomeChildrenAndMirrorImagesSwapSides) {
    TestWorld world;
    const auto cart = world.spawn("{model: TestCart}");
    const auto left = cart->findChild("LeftArm"), right = cart->findChild("RightArm"), lid = cart->findChild("Lid");

    EXPECT_PRED2(isNear, right->position(), Vec3(2, 1, 0));
    // The mirroring is in the mesh itself: a scale of one here means that no negative scale is
    // left on the object.
    EXPECT_PRED2(isNear, right->localScale(), kOne);
    // Angles read back between 0 and 360, so -30 comes as 330; deltaAngle makes the two equal.
    EXPECT_NEAR(deltaAngle(0, right->angles().y), -30, 1e-2f);
    const Bounds leftBounds = left->get<MeshRenderer>()->bounds(), rightBounds = right->get<MeshRenderer>()->bounds();
    EXPECT_PRED2(isNear, rightBounds.center(), leftBounds.center() * Vec3(-1, 1, 1));
    EXPECT_EQ(right->get<MeshRenderer>()->materials, (std::vector{Material::find("Glass"), Material::standard()}));

    EXPECT_PRED2(isNear, lid->position(), Vec3(0, 3, 0));
    EXPECT_PRED2(isNear, lid->get<MeshRenderer>()->bounds().center(), Vec3(0, 3.5f, 0));
    // A child's mesh is also found by path, and it is the same mesh, not a second build.
    EXPECT_EQ(lid->get<MeshRenderer>()->mesh, Models::mesh("TestCart/Lid"));

    EXPECT_NEAR(volumeOf(*cart->get<MeshRenderer>()->mesh), 1, 1e-2f);
    // Drawn and solid shapes differ: the root draws a volume of 1 but collides with one of 65.
    EXPECT_NEAR(volumeOf(*cart->get<MeshCollider>()->mesh()), 65, 1e-2f);
}

TEST(Models, PaintReplacesOneColourInACopyOfItsOwn) {
    TestWorld world;
    EXPECT_EQ(Models::mesh("TestCart paint wood red")->colors[0], Color32(Content::color("red")));
    // The first vertex is wood, so painting iron must leave it as it was.
    EXPECT_EQ(Models::mesh("TestCart paint iron red")->colors[0], Color32(Content::color("wood")));
    // Asked for last, after two painted variants, to show that painting did not touch the plain
    // mesh.
    EXPECT_EQ(Models::mesh("TestCart")->colors[0], Color32(Content::color("wood")));
}

TEST(Models, SkinRestsWhereItWasModelledAndFollowsItsOwnSidesBones) {
    TestWorld world;
    const auto body = world.spawn<SkinnedMeshRenderer>("{model: TestTrousers}");
    // One bone is moved by a metre, so each vertex shows its share of that bone as the distance it
    // travels.
    body->object()->findDescendant("rig_RightLeg")->moveBy(kForward);

    const Mesh& mesh = *body->mesh;
    for (size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
        const Vec3 rest = mesh.positions[vertex];
        Vec3 posed;
        // Does the skinning by hand: the bind pose takes the vertex into the bone's space, the
        // bone's matrix brings it back to the world, and the weights blend the four results. With
        // unmoved bones that returns the rest position.
        for (int i = 0; i < 4; ++i) {
            const int bone = mesh.skin[vertex].bones[i];
            const Mat4 matrix = body->bones[bone]->worldMatrix() * mesh.bindPoses[bone];
            posed += mesh.skin[vertex].weights[i] * transformPoint(matrix, rest);
        }
        // The left side must stay put. On the right, a vertex at height 0.8 moves 0.25 m and one
        // at 0.2 the full metre.
        const float share = rest.x < 0 ? 0 : rest.y > 0.5f ? 0.25f : 1;
        ASSERT_PRED2(isNear, posed, rest + kForward * share);
    }
}

TEST(Models, FarMeshKeepsTheBulkWithFewerTriangles) {
    TestWorld world;
    const Model::Part& bush = Models::get("TestBush").parts[0];
    EXPECT_LT(bush.farMesh->triangleCount(), bush.mesh->triangleCount() / 2);
    // The far mesh may lose between 19 and 35 of the volume, so it is allowed to drop detail but
    // not the bulk.
    EXPECT_NEAR(volumeOf(*bush.farMesh), volumeOf(*bush.mesh) - 27, 8);
}

TEST(Models, FaultsNameTheFileAndTheProblem) {
    TestWorld world;
    for (auto [model, problem] : {std::pair{"TestMisspelt", "bevle"},
                                  {"TestShortOfNumbers", "not two"},
                                  {"TestEndless", "uses itself"},
                                  {"TestBoneless", "Tail"}}) {
        try {
            Models::get(model);
            ADD_FAILURE() << model << " was accepted";
        } catch (const ContentError& error) {
            // The colon after the file name stands for the position that follows it; the second
            // word must point to the fault.
            EXPECT_TRUE(contains(error.what(), "shapes.yaml:") && contains(error.what(), problem)) << error.what();
        }
    }
}

TEST(Models, EveryModelOfTheGameBuilds) {
    TestWorld world;
    for (const std::string& name : Models::names()) {
        // Some test models are broken on purpose, as the test above needs them.
        if (name.starts_with("Test")) continue;
        // Caught inside the loop, so that one bad model does not hide the next.
        try {
            Models::get(name);
        } catch (const ContentError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace
}  // namespace skerry::engine
