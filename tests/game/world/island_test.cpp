/*
 * Generates islands from fixed seeds and compares them with recorded numbers, since saved bases
 * and online peers depend on the same ground, trees and rocks. The random generator and the noise
 * are checked first, then whole islands, their roads and houses, and last trees, billboards and
 * settling bodies. IslandTest's generate replaces the island and waits for loading to end, and
 * generateLevel wraps it for a numbered level. Much of the terrain's state is static, so the order
 * of islands within a test matters.
 */
#include "engine/content/content.h"
#include "engine/navigation/navigation.h"
#include "engine/platform/application.h"
#include "engine/render/light.h"
#include "game/core/edition.h"
#include "game/core/scenes/scene_play.h"
#include "game/modes/mapobjects/spawn_point.h"
#include "game/modes/round/game_mode_base.h"
#include "game/world/roads/bezier_spline.h"
#include "game/world/settling.h"
#include "game/world/terrain/noise.h"
#include "game/world/terrain/terrain_grid_cell.h"
#include "game/world/terrain/terrain_manager.h"
#include "game/world/trees.h"
#include "seascape.h"
#include "support/scripted_draws.h"

namespace skerry::game {
namespace {

class IslandTest : public testing::Test {
protected:
    // The mode is static, so setting it here undoes what an earlier test of this fixture chose.
    // Tests that need another set it before they generate.
    IslandTest() { GameMode_Base::aiGameMode = AIGameMode::OceanSurvival; }

    /// Replaces the island, if there is one.
    TerrainManager& generate(std::string_view description = "{use: Island}") {
        // Two steps let the old island go and clear the static instance before a new one claims
        // it. References from an earlier call are dead after this.
        if (TerrainManager::instance) TerrainManager::instance->object()->destroy();
        world.step(2);
        const auto manager = world.spawn<TerrainManager>(description);
        world.step();
        // Without this check, the wait below could end at once on a generation that had not yet
        // begun.
        EXPECT_TRUE(TerrainGeneratorStateAccess::isLoading());
        EXPECT_TRUE(world.runUntil([] { return !TerrainGeneratorStateAccess::isLoading(); }, 5));
        world.step();
        return *manager;
    }

    TerrainManager& generateLevel(int level, int seed, std::string_view description = "{use: Island}") {
        // Type 1 makes the level and seed count. It goes back to 0 once the island is ready, so
        // that a later plain generate builds the offline island again.
        CurrentProjectType::type = 1;
        Scene_Play::pref_randomTerrainPellgrimLevel = level;
        Scene_Play::pref_randomTerrainPellgrimSeed = seed;
        TerrainManager& manager = generate(description);
        CurrentProjectType::type = 0;
        return manager;
    }

    /// Of what is solid, which leaves the bushes out.
    static std::vector<Vec3> placesOf(std::string_view tag) {
        std::vector<Vec3> places;
        for (const Ref<Object>& object : TerrainManager::instance->staticTerrainParent->children())
            for (const Ref<Object>& thing : object->children())
                if (thing->tag == tag && thing->get<Collider>()) places.push_back(thing->position());
        return places;
    }

    /// Changes if any tree or rock is added, lost or moved.
    static std::string fingerprint() {
        std::string text;
        for (const std::string_view tag : {"Tree", "Rock"}) {
            glm::dvec3 sum;
            for (const Vec3& place : placesOf(tag)) sum += glm::dvec3(place);
            // Sums do not depend on the order of the objects. Rounding to whole metres keeps float
            // noise out of the text, and height is not part of it.
            text += format("{} {} at {:.0f} {:.0f}; ", placesOf(tag).size(), tag, sum.x, sum.z);
        }
        return text;
    }

    Seascape world;
};

TEST(SeededRandom, DrawsOnlyWhenThereIsAChoice) {
    SeededRandom random(213);
    // The upper end is exclusive, so 5 to 6 leaves one value and 7 to 7 an empty range that
    // returns its start. Neither may use up a draw, which the next comparison shows: the first
    // double still equals that of a fresh generator. It also shows that the sign of the seed does
    // not count.
    EXPECT_EQ(random.nextInt(5, 6), 5);
    EXPECT_EQ(random.nextInt(7, 7), 7);
    EXPECT_EQ(random.nextDouble(), SeededRandom(-213).nextDouble());
    EXPECT_THROW(random.nextInt(1, 0), std::out_of_range);
}

// Worked out from the generator's definition apart from this code, not read back from it: peers and saved bases need
// exactly these numbers.
TEST(SeededRandom, DrawsTheSameNumbersOnEveryMachine) {
    SeededRandom offline(213);
    for (const double expected : {0.0016774209224048168, 0.8799234083294512, 0.22888127259392352})
        EXPECT_EQ(offline.nextDouble(), expected);
    EXPECT_EQ(SeededRandom(-7).nextDouble(), 0.04519863335657801);
    SeededRandom online(0);
    for (const int expected : {920, 256, 999, 151, 121}) EXPECT_EQ(online.nextInt(0, 1000), expected);

    const PerlinNoise noise(5);
    const std::array<std::pair<glm::dvec3, double>, 3> samples{{{{0.3, 0, -1.7}, 0.2649191743290253},
                                                                {{-12.25, 0, 7.5}, 0.03545577272108258},
                                                                {{3.1, 2.2, -0.6}, 0.07275991329640118}}};
    // Allows a few units in the last place, unlike the exact comparisons of the raw draws above.
    for (const auto& [at, expected] : samples) EXPECT_DOUBLE_EQ(noise.Noise(at.x, at.y, at.z), expected);
}

TEST(Noise, IsZeroOnTheLatticeAndUnbrokenAcrossIt) {
    const auto noise = std::make_shared<PerlinNoise>(5);
    EXPECT_EQ(noise->Noise(-3, 2, 7), 0);
    // Guards against noise that is zero everywhere, which would pass the lattice check.
    EXPECT_NE(noise->Noise(-0.25, 0, 0.5), 0);
    // Two points a hair to either side of x = 0 must agree, or the ground would show a step where
    // the coordinates change sign.
    EXPECT_NEAR(noise->Noise(-1e-9, 0, 0.5), noise->Noise(1e-9, 1e-9, 0.5), 1e-7);

    const auto top = std::make_shared<AddConstantToNoise>(std::make_shared<INoise>(), 1);
    // The point (9, 0, 12) is 15 from the middle, halfway between the radii 10 and 20, so the
    // height is halfway down from 1 to -1. An island without spheres, on the next line, is -1 even
    // in the middle.
    EXPECT_EQ(IslandCircular(top, 10, 20).Noise(9, 0, 12), 0);
    EXPECT_EQ(IslandMultiSphere(top, 10, 20, {}).Noise(0, 0, 0), -1);
    EXPECT_EQ(TestRiverPostProcess(top).Noise(67.5, 0, 5000), 0);
}

TEST(TerrainGridCell, MapsAShareLinearlyBetweenItsEnds) {
    struct Case {
        float f, fs, fe, share;
    };
    // Between the ends the share is linear: (0.375 - 0.25) / 0.25 = 0.5, and outside it stops at 0
    // or 1. When the end is not above the start it becomes a step: 0 up to the start, 1 beyond it.
    for (const auto& [f, fs, fe, share] :
         {Case{0.1f, 0.25f, 0.5f, 0}, Case{0.375f, 0.25f, 0.5f, 0.5f}, Case{0.6f, 0.25f, 0.5f, 1},
          Case{0.5f, 0.25f, 0.25f, 1}, Case{0.25f, 0.25f, 0.25f, 0}, Case{0.5f, 1, 0, 0}, Case{2, 1, 0, 1}})
        EXPECT_FLOAT_EQ(TerrainGridCell::mappedFracLinear(f, fs, fe), share) << f << " from " << fs << " to " << fe;
}

TEST(TerrainGridCell, FindsItsGroundDownToAThousandMetresBelowTheSea) {
    TestWorld world;
    const Ref<TerrainGridCell> cell = world.spawn<TerrainGridCell>();
    // The box is one metre high, so its top is half a metre above its centre: -989.5. Ground at
    // -1010 is out of reach and the height falls back to 0.
    for (const auto& [depth, found] : {std::pair{-990.f, -989.5f}, {-1010.f, 0.f}}) {
        const Ref<Object> ground = world.spawn(
            format("{{name: Deep, at: [3, {}, 4], Terrain: {{}}, BoxCollider: {{size: [4, 1, 4]}}}}", depth));
        world.step();
        EXPECT_EQ(cell->getPosAt(3, 4), Vec3(3, found, 4)) << depth;
        // Gone at once, or the next pass would find this shallower ground in place of its own.
        ground->destroyNow();
    }
}

TEST_F(IslandTest, TheOfflineIslandIsTheOneThatSavedBasesStandOn) {
    Scene_Play::pref_prefered_seed = 99;
    world.camera->setPosition({1500, 80, 0});
    TerrainManager& island = generate();
    EXPECT_EQ(island.terrainMaxHeight, 16);
    EXPECT_NEAR(island.lvl_islandSizeScale, 0.46398f, 1e-5f);
    // Matches the third double expected of seed 213 above, 0.228881, times a million. The
    // preferred seed of 99 does not show in it.
    EXPECT_EQ(island.lvl_seed, 228881);
    EXPECT_EQ(island.lvl_hillScale, 7);
    EXPECT_EQ(island.lvl_modulatorHillScale, 14);
    EXPECT_EQ(island.ter.size(), 21U);
    EXPECT_EQ(island.ter.front()->object()->name, "Cell_0_0");
    EXPECT_NEAR(TerrainManager::getPosAt(-44, 12).y, 8, 0.1f);
    EXPECT_NEAR(TerrainManager::getPosAt(0, 0).y, -0.4f, 0.05f);
    EXPECT_NEAR(castFromTheSky(700, 100, kAllLayers & ~layerBit(4)).value().point.y, -8, 0.01f);
    // Sixteen ruins stand on a circle of 30 metres around one spot; distance is taken without
    // height, as the ground under them varies.
    EXPECT_EQ(std::ranges::count_if(
                  findTagged("Ruins"),
                  [](const Ref<Object>& ruin) {
                      return std::abs(TerrainManager::DistanceXZ(ruin->position(), {-67.2f, 0, 22.8f}) - 30) < 0.1f;
                  }),
              16);
    EXPECT_EQ(fingerprint(), "15 Tree at -1 -243; 124 Rock at 20191 -18772; ");
    EXPECT_TRUE(findComponents<SpawnPoint>().empty());

    // Must also reach terrains that exist already, not just those generated later.
    System_Settings::SetGrass(0);
    for (const Ref<Terrain>& terrain : Terrain::active()) {
        EXPECT_FALSE(terrain->drawsFoliage);
        // Generated ground is not the tagged ground of the prepared maps.
        EXPECT_EQ(terrain->object()->tag, "");
    }
}

TEST_F(IslandTest, ANumberedLevelLeavesItsForcedRocksAndGemsToTheIslandsAfterIt) {
    generate();
    // Kept for comparison: the same call after a numbered level has to give another number of
    // rocks, because the forced five per patch stay behind in static fields.
    const size_t atollRocks = placesOf("Rock").size();
    EXPECT_EQ(TerrainManager::forcedRocksPerPatch, 0);
    EXPECT_EQ(generateLevel(4, 246).ter.size(), 9U);
    // The trees stand as near their spots as on the island before it.
    EXPECT_EQ(fingerprint(), "19 Tree at 92 564; 117 Rock at 17823 -14998; ");
    EXPECT_EQ(TerrainManager::lvl_gemsCount, 20);
    generate();
    EXPECT_EQ(TerrainManager::forcedRocksPerPatch, 5);
    EXPECT_EQ(TerrainManager::lvl_gemsCount, 20);
    EXPECT_EQ(TerrainManager::treeMaxRandomLocalOffset, 2);
    EXPECT_NE(placesOf("Rock").size(), atollRocks);
    EXPECT_EQ(fingerprint(), "12 Tree at 285 -809; 118 Rock at 18192 -14806; ");

    TerrainManager::instance->object()->destroy();
    world.step(2);
    // The reverse of generate: with no new island to follow, the instance, the terrains and the
    // loading state must all be cleared.
    EXPECT_FALSE(TerrainManager::instance);
    EXPECT_TRUE(Terrain::active().empty());
    EXPECT_EQ(TerrainGeneratorStateAccess::terState, TerrainGeneratorState::Off);
}

TEST_F(IslandTest, TeamsStartOnOppositeDryShoresThatAPathJoins) {
    // Set before generating, because the spawn points are placed along with the island.
    GameMode_Base::aiGameMode = AIGameMode::TeamDeathMatch;
    generateLevel(9, 123);
    const auto& blues = SpawnPoint::dict[AITeam::Blues];
    const auto& reds = SpawnPoint::dict[AITeam::Reds];
    // ASSERT, as the lines below take the first and last point of both lists.
    ASSERT_EQ(blues.size(), 101U);
    ASSERT_EQ(reds.size(), 101U);
    EXPECT_LT(blues.back()->position().x, reds.back()->position().x);
    EXPECT_EQ(Navigation::findPath(blues.front()->position(), reds.front()->position()).status, PathStatus::Complete);
    for (const Ref<SpawnPoint>& marker : findComponents<SpawnPoint>()) EXPECT_GT(marker->position().y, -0.2f);
}

TEST_F(IslandTest, ADrownedIslandIsStillMadeReadyAndItsRoadAndHouseFallBackToTheMiddle) {
    GameMode_Base::aiGameMode = AIGameMode::Deathmatch;
    // Far above the ground, so no dry place exists. Generation must still finish, which generate
    // itself checks, and it must place no spawn points.
    System_Water::SetWaterLevel(100);
    TerrainManager& island = generate(
        "{use: Island, TerrainManager: {pfb_anySpawn: 'template:FreeSpawnPoint'}, "
        "HousePrefabsList: {list: ['template:IslandHouse']}}");
    EXPECT_TRUE(findComponents<SpawnPoint>().empty());
    EXPECT_EQ(island.findNearEdgePosition(), kZero);

    // A height of -1 everywhere, so neither the road nor the house can find a place. The road
    // keeps its usual 122 points, but all of them at the origin.
    island.hNoise = std::make_shared<AddConstantToNoise>(std::make_shared<INoise>(), -1);
    island.addRoads();
    island.addHouse();
    EXPECT_EQ(island.savedRoads.at(0), std::vector<Vec3>(122, kZero));
    EXPECT_EQ(flat(island.houses.at(0)->position()), kZero);
}

TEST_F(IslandTest, ARoadClearsItsWayAndHousesKeepOffIt) {
    TerrainManager& island = generateLevel(9, 123);
    // Roads come first, because the house looks for a place that keeps its distance from them.
    island.addRoads();
    island.addHouse();
    const std::vector<Vec3>& road = island.savedRoads.at(0);
    EXPECT_EQ(road.size(), 122U);
    const auto hit = castFromTheSky(road[3].x, road[3].z, layerBit(0));
    EXPECT_EQ(hit.value().object->tag, "Road");
    // Rocks have to keep more than twice as far from the road as trees do.
    for (const auto& [tag, margin] : {std::pair{"Tree", 4.f}, {"Rock", 9.f}})
        for (const Vec3& place : placesOf(tag)) EXPECT_FALSE(island.isRoadWithinDist(place, margin)) << tag;
    for (const Vec3& tree : placesOf("Tree")) EXPECT_GT(tree.y, 1);

    const Vec3 house = island.houses.at(0)->position();
    EXPECT_FALSE(island.isRoadWithinDist(house, 8));
    // The ground three metres to the side is level with the house, within 10 cm.
    EXPECT_NEAR(HeightMods::projectPointOnTerrain(house + kRight * 3.f).y, house.y, 0.1f);

    // The manager shares the trees' tag; a road across it takes only the trees.
    const Vec3 here = island.object()->position();
    const Ref<Object> tree = world.spawn(format("{{tag: Tree, at: [{}, 0, {}]}}", here.x + 1, here.z));
    // Twenty metres of path centred on the manager, with the tree one metre from that centre and
    // so well inside the margin of 4.
    const std::array across{here - kRight * 10.f, here + kRight * 10.f};
    TerrainManager::removeObjectsAlongPath(across, 4, "Tree");
    EXPECT_TRUE(TerrainManager::instance);
    EXPECT_FALSE(tree);
}

TEST(SmartTree, SwitchesAtHalfTheFogAfterFiveMetresOfTravel) {
    Seascape world;
    Environment::current().fogEnd = 200;
    const auto tree = world.spawn<SmartTree>("{use: IslandPalm, at: [0, 10, 102]}");
    world.spawn<BillboardsManager>();
    world.camera->setYaw(30);
    world.step(3);
    ASSERT_TRUE(tree->fInst);
    // A billboard turns its face against the camera's view: 30 + 180 = 210.
    EXPECT_NEAR(tree->fInst->angles().y, 210, 0.01f);
    // The tree is at z = 102 and half the fog is 100. At z = 4 it is 98 away, but the camera has
    // not yet travelled five metres, so it stays far. At 5 it switches. At 1 it is 101 away after
    // four metres and stays near. At -1, six metres from the last switch, it goes far again.
    for (const auto& [z, detailed] : {std::pair{4.f, false}, {5.f, true}, {1.f, true}, {-1.f, false}}) {
        world.camera->setPosition({0, 10, z});
        world.step();
        EXPECT_EQ(tree->far, !detailed) << z;
        // The old model must leave as the new one comes, or both would be drawn.
        EXPECT_EQ(tree->object()->childCount(), 1);
        EXPECT_EQ(tree->object()->child(0)->name, detailed ? "IslandPalmNear" : "IslandPalmFar");
    }
}

TEST(BillboardYOriented, TurnsEveryEnabledBillboardWhenTheCameraTurns) {
    Seascape world;
    world.spawn<BillboardsManager>();
    const auto hidden = world.spawn<BillboardYOriented>();
    const auto disabled = world.spawn<BillboardYOriented>();
    world.step(2);
    // An inactive object with an enabled billboard is still turned, to 40 + 180 = 220. The
    // disabled billboard keeps the 180 it had before the camera moved.
    hidden->object()->setActive(false);
    disabled->setEnabled(false);
    world.camera->setYaw(40);
    world.step();
    EXPECT_NEAR(hidden->object()->angles().y, 220, 0.01f);
    EXPECT_NEAR(disabled->object()->angles().y, 180, 0.01f);
}

TEST(TreeToBillboard, WritesTheModelOnAClearBackground) {
    Seascape world;
    world.spawn("{TreeToBillboard: {objectToRender: Pine}, children: [{name: Pine, at: [0, 50, 0], model: Pine}]}");
    world.run(0.5f);
    std::optional<Bitmap> picture;
    for (const auto& file : std::filesystem::directory_iterator(Content::root().parent_path())) {
        if (!file.path().filename().string().starts_with("Pine_billboard_")) continue;
        picture = Bitmap::load(file);
        // The picture lands beside the content folder, so it is removed here; left there, it could
        // satisfy a later run that wrote nothing.
        std::filesystem::remove(file);
    }
    ASSERT_TRUE(picture);
    // The middle shows the tree and is opaque, while a spot near the edge must be fully
    // transparent.
    EXPECT_EQ(picture->at(64, 64).a, 255);
    EXPECT_EQ(picture->at(4, 120).a, 0);
}

TEST(Settling, OnlyWhatHasComeToRestLosesItsPhysics) {
    TestWorld world;
    world.spawn("{BoxCollider: {size: [5, 1, 5]}}");
    const auto drop = [&](int x) {
        return world.spawn(
            format("{{at: [{}, 2, 0], BoxCollider: {{}}, Rigidbody: {{}}, RemoveRigidBodyAfterFall: {{}}}}", x));
    };
    // Lands on the slab, whose top is at 0.5, and rests with its centre at 1. The next one drops
    // at x = 20, far past the slab's edge at 2.5, and is still falling at the end.
    const Ref<Object> landing = drop(0);
    const Ref<Object> falling = drop(20);
    const Ref<Object> bodiless = world.spawn("{BoxCollider: {}, at: [-20, 0, 0], RemoveRigidBodyAfterFall: {}}");
    world.run(3);
    EXPECT_TRUE(landing->components().empty());
    EXPECT_NEAR(landing->position().y, 1, 0.1f);
    EXPECT_TRUE(falling->get<Rigidbody>());
    // With no body to wait for, it still goes from two components to one.
    EXPECT_EQ(bodiless->components().size(), 1U);
}

TEST(Settling, RestoredThingsWaitForTheTerrain) {
    TestWorld world;
    ScriptedDraws draws{0.5f};
    const auto body = world.spawn<Rigidbody>("{BoxCollider: {}, Rigidbody: {}, EnablePhysicsWhenTerrainIsReady: {}}");
    EXPECT_EQ(draws.asked(), std::vector<std::string>{"float [0, 8]"});
    // Longer than the largest delay that could be drawn, 8 seconds, so time alone must not let the
    // body go.
    world.run(10);
    TerrainGeneratorStateAccess::terState = TerrainGeneratorState::Ready;
    world.run(1.4f);
    EXPECT_EQ(body->object()->position(), kZero);
    // Falling a metre takes about 0.45 seconds, so the body must have been let go between 1.4 and
    // roughly 1.95 seconds after the terrain was ready.
    world.run(1);
    EXPECT_LT(body->object()->position().y, -1);
}

}  // namespace
}  // namespace skerry::game
