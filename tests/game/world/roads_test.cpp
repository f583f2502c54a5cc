/*
 * Checks splines from their control points up to what is built from them, then the shaping and
 * lookup of the ground. Each test spawns its spline, terrain or road into its own TestWorld,
 * changes it through the public calls and compares the outcome with values worked out by hand.
 * Generated roads are probed with downward rays, so their colliders are tested along with their
 * meshes.
 */
#include "engine/physics/physics.h"
#include "game/world/roads/bezier_spline.h"
#include "game/world/terrain/terrain_manager.h"
#include "support/test_world.h"

namespace skerry::game {
namespace {

using Mode = BezierControlPointMode;

// Evenly spaced control points make the cubic linear in its parameter: the point at t is (105 * t,
// 0, 0).
constexpr std::string_view kStraight = "{BezierSpline: {points: [[0, 0, 0], [35, 0, 0], [70, 0, 0], [105, 0, 0]]}}";

// Point 3 is the joint of two curves, at (80, 0, 0), with points 2 and 4 as its handles. Moving
// point 2 to 5 m beside the joint leaves point 4 alone when Free, turns it opposite at its own
// length of 20 when Aligned, and copies the length of 5 as well when Mirrored.
TEST(BezierSpline, HandlesFollowTheirJointsMode) {
    TestWorld world;
    for (const auto& [mode, opposite] :
         {std::pair{Mode::Free, Vec3(100, 0, 0)}, {Mode::Aligned, Vec3(80, 0, 20)}, {Mode::Mirrored, Vec3(80, 0, 5)}}) {
        const auto spline = world.spawn<BezierSpline>();
        spline->Reset();
        spline->AddCurve_End();
        spline->SetControlPointMode(3, mode);
        spline->SetControlPoint(2, {80, 0, -5});
        EXPECT_EQ(spline->GetControlPoint(4), opposite);
        // The joint rises by 1 and must carry its handles along, whatever the mode.
        spline->SetControlPoint(3, {80, 1, 0});
        EXPECT_EQ(spline->GetControlPoint(4), opposite + kUp);
        spline->setLoop(true);
        EXPECT_EQ(spline->GetPoint(1), spline->GetPoint(0));
    }
}

TEST(BezierSpline, AnOpenSplineNeverEnforcesItsLastJointWhereverItsPointsEnd) {
    TestWorld world;
    const auto spline = world.spawn<BezierSpline>();
    // One curve and a point more: the last joint owns points 2 to 4.
    spline->SetPoints({{0, 0, 0}, {10, 0, 0}, {20, 0, 5}, {30, 0, 0}, {40, 0, 9}});
    spline->SetControlPointMode(3, Mode::Mirrored);
    EXPECT_EQ(spline->GetControlPoint(4), Vec3(40, 0, 9));
    spline->setLoop(true);
    spline->SetControlPointMode(3, Mode::Mirrored);
    // Closed, the joint mirrors point 2 through point 3: 2 * (30, 0, 0) - (20, 0, 5) = (40, 0,
    // -5).
    EXPECT_EQ(spline->GetControlPoint(4), Vec3(40, 0, -5));
}

TEST(BezierSpline, ShortAndEmptySplinesGiveSoundAnswers) {
    TestWorld world;
    const auto spline = world.spawn<BezierSpline>("{at: [0, 7, 0]}");
    // The object stands at height 7, so a plain zero shows that an empty spline's answer is not
    // moved to the object.
    EXPECT_EQ(spline->GetPoint(0.5f), kZero);
    EXPECT_EQ(spline->GetControlPoint(-1), kZero);
    EXPECT_TRUE(HeightMods::SamplesPath({}, 5).empty());
    // One sample is taken at 0 / 0 along the way, past every segment.
    EXPECT_EQ(HeightMods::SamplesPath(std::vector{kZero, Vec3(10, 0, 0)}, 1), std::vector{Vec3(10, 0, 0)});

    spline->SetPoints({{0, 0, 0}, {3.5f, 0, 0}, {7, 0, 0}, {10.5f, 0, 0}});
    EXPECT_EQ(spline->GetControlPointMode(2), Mode::Free);
    // Samples at 0, 1, ... 10 m fit into 10.5 m. An interval longer than the spline still gives
    // its start, in world space.
    EXPECT_EQ(spline->GetSampled_Interval(1).size(), 11U);
    EXPECT_EQ(spline->GetSampled_Interval(50), std::vector{Vec3(0, 7, 0)});
    // Three times the 3.5 m between control points. The parameter 2 lies past the end, and the
    // object's height must not leak into a direction.
    EXPECT_EQ(spline->GetVelocity(2), Vec3(10.5f, 0, 0));
}

TEST(BezierSpline, BuildsOneRoadWithItsWalkwayFacingUp) {
    TestWorld world;
    const auto spline = world.spawn<BezierSpline>(kStraight);
    spline->GenerateRoadAlongCurrentTerrain(true);
    spline->walkRight = true;
    // The second build must replace the first, or the object would have two children.
    spline->GenerateRoadAlongCurrentTerrain(true);
    ASSERT_EQ(spline->object()->childCount(), 1);
    const auto& submeshes = spline->getInChildren<MeshRenderer>()->mesh->submeshes;
    // A quad takes six indices, so the road has two quads and the walkway six.
    EXPECT_EQ(submeshes.at(0).size(), 2U * 6);
    EXPECT_EQ(submeshes.at(1).size(), 2U * 3 * 6);
    EXPECT_NEAR(Physics::raycast({{50, 9, 0}, kDown}).value().point.y, 0.2f, 1e-3f);
    EXPECT_NEAR(Physics::raycast({{50, 9, 7}, kDown}).value().point.y, 0.45f, 1e-3f);
    // Only walkRight was set, so the side at negative z stays bare.
    EXPECT_FALSE(Physics::raycast({{50, 9, -7}, kDown}));
}

TEST(BezierSpline, ReplacesTheObjectsBesideIt) {
    TestWorld world;
    const auto spline = world.spawn<BezierSpline>(kStraight);
    const auto row = spline->object()->add<ObjectAlongSpline>();
    row->prefab = world.spawn("{name: Post}");
    spline->InstanceObjectsAlongSpline();
    spline->InstanceObjectsAlongSpline();
    // The prefab is itself called Post, so ten copies make 11. Had the first run's row survived
    // the second, there would be 21.
    EXPECT_EQ(findObjects("Post").size(), 11U);
    EXPECT_LT(distance(spline->object()->findChild("ObjectAlongSpline0")->child(9)->position(), Vec3(95, 0, 5)), 0.01f);
    row->setEnabled(false);
    // A disabled row places nothing, yet its earlier objects must still go.
    spline->InstanceObjectsAlongSpline();
    EXPECT_EQ(spline->object()->childCount(), 0);
}

// Heights are fractions of the 10 m box, so the path point at y = 8 stands for 0.8. Sample (10, 8)
// lies 2 m from it, half the radius of 4. The linear pull there is 0.5, giving 0.6 - 0.4 * 0.5 =
// 0.4 towards the centre's 0.2, and the quadratic one is 1 - 0.5 * 0.5 = 0.75, giving 0.3. The
// average is taken over the 49 samples within the radius: 0.2 + 0.4 / 49.
TEST(HeightMods, EachModePullsAsItsNameSays) {
    TestWorld world;
    const auto terrain = world.spawn<Terrain>();
    terrain->data = std::make_shared<TerrainData>(17);
    terrain->data->size = {17, 10, 17};
    for (const auto& [mod, halfWayOut] : {std::pair{HeightMod::ForceMaxHeight, 1.f},
                                          {HeightMod::SnapToCenterH, 0.2f},
                                          {HeightMod::MoveToCenterH_FallofLinear, 0.4f},
                                          {HeightMod::MoveToCenterH_FallofQuadric, 0.3f},
                                          {HeightMod::MoveToAVGH_FallofLinear, 0.4f + 0.2f / 49},
                                          {HeightMod::MoveToGivePoint_FallofLinear, 0.7f}}) {
        std::ranges::fill(terrain->data->heights, 0.2f);
        terrain->data->at(10, 8) = 0.6f;
        HeightMods::smoothPath(*terrain, std::vector{Vec3(8, 8, 8)}, 4, mod);
        EXPECT_NEAR(terrain->data->at(10, 8), halfWayOut, 1e-4f) << nameOf(mod);
        // Five metres out is beyond the radius, so the height must be exactly as it was.
        EXPECT_EQ(terrain->data->at(13, 8), 0.2f);
    }

    // A point far above the ground pulls it there at full strength, and the top of the box stops it only afterwards.
    std::ranges::fill(terrain->data->heights, 0.2f);
    terrain->data->at(10, 8) = 0.6f;
    HeightMods::smoothPath(*terrain, std::vector{Vec3(8, 18, 8)}, 4, HeightMod::MoveToGivePoint_FallofLinear);
    EXPECT_EQ(terrain->data->at(8, 8), 1);
    // The target is 1.8, so half strength gives 0.6 + 1.2 * 0.5 = 1.2, cut to 1. Cutting the
    // target to 1 first would give only 0.8.
    EXPECT_EQ(terrain->data->at(10, 8), 1);
    EXPECT_NEAR(terrain->data->at(11, 8), 0.2f + 1.6f / 4, 1e-4f);

    EXPECT_EQ(HeightMods::projectPointOnTerrain({1, 9, 1}).y, 2);
    // A point above the 10 m box keeps its own height instead of dropping to the ground at 2.
    EXPECT_EQ(HeightMods::projectPointOnTerrain({1, 11, 1}).y, 11);
}

TEST(RoadGround, IsFoundDownToAThousandMetresBelowTheSea) {
    TestWorld world;
    // The box is 1 m high, so its top is half a metre above the depth. The deeper road is out of
    // reach and the height falls back to 0.
    for (const auto& [depth, found] : {std::pair{-990.f, -989.5f}, {-1010.f, 0.f}}) {
        const Ref<Object> road =
            world.spawn(format("{{name: RoadMesh, at: [3, {}, 4], BoxCollider: {{size: [4, 1, 4]}}}}", depth));
        world.step();
        EXPECT_EQ(TerrainManager::getPosAt(3, 4), Vec3(3, found, 4)) << depth;
        // Left in place, the first road would be found in the second case too.
        road->destroyNow();
    }
}

}  // namespace
}  // namespace skerry::game
