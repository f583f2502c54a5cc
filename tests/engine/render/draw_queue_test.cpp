/*
 * Spawns small worlds from text, gathers them through a camera and checks what would be drawn:
 * which items share a draw call, their order, their shadows, and the vertices of skins, terrain
 * and grass. The fixture's helpers all rest on one gather step that views the world as it stands,
 * so a test changes something and then asks again. Other tests go without the queue and check
 * grass meshes, terrain heights, material copies and particle lifetimes directly.
 */
#include "engine/render/draw_queue.h"

#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/quality.h"
#include "engine/render/terrain.h"
#include "engine/render/terrain_meshes.h"
#include "support/test_world.h"

namespace skerry::engine {
namespace {

/// A camera at the origin that looks along +z.
class DrawQueueTest : public testing::Test {
protected:
    Ref<MeshRenderer> cubeAt(float x, float z) {
        return world.spawn<MeshRenderer>(format("{{at: [{}, 0, {}], MeshRenderer: {{mesh: UnitCube}}}}", x, z));
    }

    // The span owns nothing and shows the queue as of this call, so a later change in the world
    // needs another gather before it counts.
    std::span<const DrawItem* const> gather() {
        View view(*camera, {1280, 720});
        view.aimShadows(normalized(Vec3(1, 1, 0)), Quality::current());
        queue.gather(view);
        return queue.visible();
    }

    // Counts the items that do not join the one just before them. The first has no neighbour and
    // opens a call by itself, so A, A, B gives 2, and an empty queue gives 0.
    int drawCalls() {
        const auto items = gather();
        int calls = 0;
        for (std::size_t i = 0; i < items.size(); ++i) calls += i == 0 || !items[i]->joins(*items[i - 1]);
        return calls;
    }

    /// The corners of the triangles as they would be drawn.
    std::vector<Vec3> drawnPoints() {
        std::vector<Vec3> points;
        // Indices of a pooled item count from its firstVertex, and pooled positions are taken as
        // they are. An item without a pool has its mesh's own positions, which its pose must first
        // move into the world.
        for (const DrawItem* item : gather())
            for (const std::uint32_t index : item->indices)
                points.push_back(item->pool ? item->pool->vertices.at(item->firstVertex + index).position
                                            : transformPoint(item->pose, item->mesh->positions.at(index)));
        return points;
    }

    Bounds drawnBounds() {
        Bounds box;
        for (const Vec3& point : drawnPoints()) box.include(point);
        return box;
    }

    // Declared before the camera, whose initializer spawns into it, and therefore also destroyed
    // after it.
    TestWorld world;
    Ref<Camera> camera = world.spawn<Camera>();
    DrawQueue queue;
};

TEST_F(DrawQueueTest, BatchedMeshesCanStillBeTintedMovedAndRemoved) {
    const std::array cubes{cubeAt(-2, 10), cubeAt(0, 10), cubeAt(2, 10)};
    cubes[1]->mesh = Mesh::unitQuad();
    EXPECT_EQ(drawCalls(), 1);

    // The tinted one leaves the shared call, but the other two must still end up side by side:
    // three items, two calls.
    cubes[1]->overrides.setColor("_Color", Color::red);
    EXPECT_EQ(drawCalls(), 2);

    cubes[2]->object()->setPosition({4, 0, 10});
    cubes[0]->object()->destroyNow();
    // What is left is the quad at x 0, which begins at -0.5, and the moved cube at 4, which ends
    // at 4.5. Stale batch data would still reach from -2.5 to 2.5.
    EXPECT_FLOAT_EQ(drawnBounds().min.x, -0.5f);
    EXPECT_FLOAT_EQ(drawnBounds().max.x, 4.5f);
}

TEST_F(DrawQueueTest, TheStaticBatchStartsOverWhenAScenesRenderersAreGone) {
    // As from one round to the next: the same world again, in a scene of its own that is then unloaded.
    const auto batchOfAWorld = [&] {
        Scenes::load("Additive_ProbeWindow", LoadMode::Additive);
        world.step();
        Scenes::setActive(*Scenes::find("Additive_ProbeWindow"));
        for (int x = -4; x <= 4; x += 2) cubeAt(static_cast<float>(x), 10);
        gather();
        Scenes::unload("Additive_ProbeWindow");
        world.step();
        // Read after the scene has gone but before another gather. If new cubes were appended to
        // the old batch, this size would grow with every round.
        return queue.staticBatch().size();
    };
    const auto first = batchOfAWorld();
    ASSERT_GT(first, 0u);
    for (int round = 0; round < 3; ++round) EXPECT_EQ(batchOfAWorld(), first);
}

TEST_F(DrawQueueTest, MovingMeshesAreInstancedWhateverTheirTint) {
    const std::array cubes{cubeAt(-2, 10), cubeAt(2, 10)};
    // The first gather sees the cubes at rest, and the move after it makes them moving meshes.
    // They then share a call despite their tints, which resting cubes do not.
    gather();
    for (const auto& cube : cubes) cube->object()->moveBy(kUp);
    cubes[0]->overrides.setColor("_Color", Color::red);
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_EQ(gather().size(), 2U);
}

TEST_F(DrawQueueTest, WhatIsOutOfSightIsLeftOutButMayStillCastAShadow) {
    cubeAt(0, 2000);
    cubeAt(0, 10)->setEnabled(false);
    cubeAt(0, 10)->object()->setLayer(8);
    camera->layers = ~layerBit(8);
    // About 67 degrees off the viewing axis: outside the picture, but its shadow may still fall
    // into it. The cubes before it are too far away, disabled or on a layer the camera leaves out.
    cubeAt(12, 5);
    EXPECT_TRUE(gather().empty());
    EXPECT_EQ(queue.shadowCasters().size(), 1U);
}

TEST_F(DrawQueueTest, AFarMeshCastsTheShadowOfANearOne) {
    const Ref<MeshRenderer> near = cubeAt(0, 5);
    near->farMesh = Mesh::unitQuad();
    near->farDistance = 20;
    const Ref<MeshRenderer> far = cubeAt(1, 60);
    far->farMesh = near->farMesh;
    far->farDistance = 20;
    gather();
    std::vector<std::size_t> seen;
    for (const DrawItem* item : queue.visible()) seen.push_back(item->indices.size());
    // The cube at 5 is within its farDistance of 20 and keeps 12 triangles, 36 indices. The one at
    // 60 is drawn as a quad, 6 indices.
    EXPECT_EQ(seen, (std::vector<std::size_t>{36, 6}));
    for (const DrawItem* item : queue.shadowCasters()) EXPECT_EQ(item->indices.size(), 6U);
    EXPECT_FALSE(queue.shadowCasters().empty());
}

TEST_F(DrawQueueTest, BlendedThingsComeLastFromFarToNear) {
    for (const float z : {10.f, 30.f, 20.f}) cubeAt(0, z)->setMaterial(Material::find("Glass"));
    cubeAt(0, 15);
    std::vector<float> distances;
    for (const DrawItem* item : gather()) distances.push_back(item->distance);
    // Distances run to the near face, half a unit before the centre. The opaque cube at 15 leads
    // although a glass one is closer; then the glass follows as 30, 20, 10, which is neither the
    // spawning order nor its reverse.
    EXPECT_EQ(distances, (std::vector{14.5f, 29.5f, 19.5f, 9.5f}));
}

TEST_F(DrawQueueTest, DetailGroupsHideSmallThingsUnlessForced) {
    const auto cube = cubeAt(0, 50);
    const auto group = cube->object()->add<DetailGroup>();
    group->cullBelow(0.01f);
    EXPECT_EQ(gather().size(), 1U);
    cube->object()->setPosition({0, 0, 120});
    EXPECT_TRUE(gather().empty());
    group->forcedLevel = 0;
    EXPECT_EQ(gather().size(), 1U);
}

TEST_F(DrawQueueTest, SkinFollowsBlendedBonesAndTakesItsTintWhereUnmasked) {
    auto mesh = std::make_shared<Mesh>();
    mesh->addTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    // The second vertex hangs half on each bone and the third wholly on the second bone. With
    // bones at z 10 and 14 they land at z 12 and 14.
    mesh->skin = {{}, {{0, 1}, {0.5f, 0.5f}}, {{1}, {1}}};
    mesh->colors[2].a = 0;
    mesh->bindPoses = {Mat4(1), Mat4(1)};
    for (const Color cloth : {Color::red, Color::blue}) {
        const auto skin = world.spawn<SkinnedMeshRenderer>();
        skin->mesh = mesh;
        skin->bones = {world.spawn("{at: [0, 0, 10]}"), world.spawn("{at: [0, 0, 14]}")};
        skin->overrides.setColor("_ClothColor", cloth);
    }
    // Besides counting, this gathers, which fills the scratch vertices read below: 0 to 2 belong
    // to the red skin, 3 to 5 to the blue one.
    EXPECT_EQ(drawCalls(), 1);
    const std::vector<Vertex>& vertices = queue.scratch().vertices;
    EXPECT_EQ(vertices[1].position, Vec3(0, 1, 12));
    EXPECT_EQ(vertices[2].position, Vec3(1, 0, 14));
    EXPECT_EQ(vertices[0].color, Color32(Color::red));
    EXPECT_EQ(vertices[2].color, Color32(Color::white));
    EXPECT_EQ(vertices[3].color, Color32(Color::blue));
}

TEST_F(DrawQueueTest, TerrainIsCoarserFromAfarAndFollowsEdits) {
    const auto terrain = world.spawn<Terrain>("{at: [-128, -10, 0]}");
    terrain->data = std::make_shared<TerrainData>();
    const std::size_t patchesNearby = gather().size();
    terrain->object()->setPosition({-128, -10, 600});
    EXPECT_GT(patchesNearby, 4U);
    EXPECT_EQ(gather().size(), 1U);

    terrain->data->at(33, 33) = 0.5f;
    terrain->data->markChanged();
    // Half of a height of 128 is 64, less the 10 by which the terrain lies below zero.
    EXPECT_FLOAT_EQ(drawnBounds().max.y, 54) << "a peak between the coarse samples must not vanish";
}

/// Flat ground with grass all over it, 32 metres square.
std::shared_ptr<TerrainData> meadow() {
    auto data = std::make_shared<TerrainData>(33);
    data->size = {32, 10, 32};
    data->grass.assign(static_cast<std::size_t>(data->splatResolution) * data->splatResolution, 1);
    return data;
}

/// The grass vertices well inside a square of ground, above its roots.
int bladesWithin(std::span<const Vec3> points, Vec2 low, Vec2 high) {
    // The corners are ground positions, so a Vec2's y is compared with the point's z.
    return static_cast<int>(std::ranges::count_if(
        points, [&](Vec3 p) { return p.y > 0.05f && p.x > low.x && p.x < high.x && p.z > low.y && p.z < high.y; }));
}

TEST(TerrainGrass, NoTuftIsRootedUnderACoverAndTheOthersStandAsBefore) {
    const auto data = meadow();
    const TerrainPatch whole{.stride = 2};
    const Mesh open = buildGrassMesh(*data, whole, 0.3f);
    const Bounds cover{{8, -1, 8}, {16, 1, 16}};
    const Mesh covered = buildGrassMesh(*data, whole, 0.3f, std::span(&cover, 1));

    // The counted square stays a metre inside the cover, because a tuft rooted just outside may
    // lean over its edge.
    EXPECT_GT(bladesWithin(open.positions, {9, 9}, {15, 15}), 50);
    EXPECT_EQ(bladesWithin(covered.positions, {9, 9}, {15, 15}), 0);
    EXPECT_EQ(bladesWithin(covered.positions, {17, 0}, {32, 32}), bladesWithin(open.positions, {17, 0}, {32, 32}));
    auto before = open.positions;
    const auto lexical = [](Vec3 a, Vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); };
    std::ranges::sort(before, lexical);
    // Every remaining point must equal a former one exactly, so leaving out a tuft must not shift
    // where the later ones are placed. Sorting makes the comparison independent of their order in
    // the mesh.
    for (const Vec3& point : covered.positions)
        ASSERT_TRUE(std::ranges::binary_search(before, point, lexical)) << "a tuft outside the cover moved";
}

TEST_F(DrawQueueTest, GrassLeavesTheGroundUnderACoverAndGrowsBackWhenItGoes) {
    const auto terrain = world.spawn<Terrain>("{at: [-16, 0, 0]}");
    terrain->data = meadow();
    terrain->grassDensity = 1;
    // The box to come covers x -4 to 4 and z 6 to 14. Counting half a metre inside that leaves out
    // the box's own corners, which are among the drawn points too.
    const auto grassUnderTheBox = [&] { return bladesWithin(drawnPoints(), {-3.5f, 6.5f}, {3.5f, 13.5f}); };
    const int grown = grassUnderTheBox();
    ASSERT_GT(grown, 0);

    const auto box = world.spawn("{at: [0, 0.5, 10], scale: [8, 1, 8], MeshRenderer: {mesh: UnitCube}}");
    box->add<GrassCover>();
    EXPECT_EQ(grassUnderTheBox(), 0);
    box->destroyNow();
    EXPECT_EQ(grassUnderTheBox(), grown);
}

// A station with a plant grown in it: the crown hangs high over the grass, and only its pot and stem stand in it.
TEST_F(DrawQueueTest, GrassGrowsUnderWhatACoverHoldsHighAboveIt) {
    const auto terrain = world.spawn<Terrain>("{at: [-16, 0, 0]}");
    terrain->data = meadow();
    terrain->grassDensity = 1;
    const auto underTheCrown = [&] { return bladesWithin(drawnPoints(), {-3.5f, 6.5f}, {-1.5f, 13.5f}); };
    const auto underThePot = [&] { return bladesWithin(drawnPoints(), {-0.5f, 9.5f}, {0.5f, 10.5f}); };
    const int crowned = underTheCrown();
    ASSERT_GT(crowned, 0);
    ASSERT_GT(underThePot(), 0);

    const auto pot = world.spawn("{at: [0, 1, 10], scale: [2, 2, 2], MeshRenderer: {mesh: UnitCube}}");
    // Parenting keeps the world pose, so the crown stays at y 4.5 to 5.5 and 8 wide although the
    // pot is scaled by 2.
    world.spawn("{at: [0, 5, 10], scale: [8, 1, 8], MeshRenderer: {mesh: UnitCube}}")->setParent(pot.get());
    pot->add<GrassCover>();
    EXPECT_EQ(underThePot(), 0);
    EXPECT_EQ(underTheCrown(), crowned);
}

TEST(TerrainData, HeightsLieOnTheDrawnTriangles) {
    TerrainData data(3);
    data.size = {2, 10, 2};
    data.at(1, 1) = 1;
    // Positions are shares of the whole size, so 0.25 is 0.5 metres, the middle of a cell. Here
    // the diagonal edge climbs from 0 to the peak of 10, giving 5; in the next cell it joins two
    // corners at 0, giving 0. Blending all four corners would give 2.5 both times.
    EXPECT_FLOAT_EQ(data.heightAt(0.25f, 0.25f), 5);
    EXPECT_FLOAT_EQ(data.heightAt(0.75f, 0.25f), 0);
    // Positions beyond the edge are clamped to it, here to a corner of height 0.
    EXPECT_FLOAT_EQ(data.heightAt(-1, 7), 0);
    // Each row climbs along x by 0.1 of 10 metres per metre, which is a slope of 45 degrees.
    data.heights = {0, 0.1f, 0.2f, 0, 0.1f, 0.2f, 0, 0.1f, 0.2f};
    EXPECT_NEAR(data.steepnessAt(0, 1), 45, 0.01f);
    EXPECT_LT(data.normalAt(0.5f, 0.5f).x, 0);
}

TEST(Renderer, CopiesASharedMaterialOnceForItself) {
    TestWorld world;
    const auto glass = Material::find("Glass");
    const auto first = world.spawn<MeshRenderer>("{MeshRenderer: {material: Glass}}");
    first->ownMaterial()->setColor(Color::red);
    EXPECT_EQ(first->ownMaterial()->name, "Glass (Instance)");
    EXPECT_NE(glass->color(), Color::red);

    // The copied renderer makes a material of its own as well, so blue must not reach the first
    // one.
    instantiate(first)->ownMaterial()->setColor(Color::blue);
    EXPECT_EQ(first->sharedMaterial()->color(), Color::red);
}

TEST(ParticleSystem, ABurstStartsWhereItWasPlacedAndRemovesItselfAfterItsChildren) {
    TestWorld world;
    const auto puff = world.spawn<ParticleSystem>(
        "{ParticleSystem: {burst: 5, life: 0.5, removeWhenDone: true}, children: [{ParticleSystem: {burst: 1, life: "
        "2}}]}");
    // Moved after spawning but before the first step, so a burst emitted at spawn would lie around
    // x 0 instead.
    puff->object()->setPosition({50, 0, 0});
    world.step();
    EXPECT_EQ(puff->particleCount(), 5);
    EXPECT_NEAR(puff->bounds().center().x, 50, 1);
    world.run(1);
    // The puff's own particles lived 0.5 seconds, but its child's last 2 and hold it back.
    ASSERT_TRUE(puff);
    world.run(1.2f);
    EXPECT_FALSE(puff);
}

TEST(ParticleSystem, ALoopKeepsItsRateUntilStopped) {
    TestWorld world;
    const auto smoke = world.spawn<ParticleSystem>("{ParticleSystem: {looping: true, rate: 20, life: 1}}");
    world.run(3);
    // At 20 a second, each living 1 second, births and deaths balance at about 20; without deaths
    // there would be 60 by now.
    EXPECT_NEAR(smoke->particleCount(), 20, 1);
    smoke->stop();
    world.run(1.1f);
    EXPECT_FALSE(smoke->isAlive());
}

}  // namespace
}  // namespace skerry::engine
