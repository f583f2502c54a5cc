/*
 * Pins down the conventions that other code leans on: the handedness and order of rotations,
 * rounding, number text, and the ranges of random draws. Random has two sides here: RandomStream
 * is a generator of one's own, while the static Random functions share a state that seed resets. A
 * ScriptedDraws object takes over those static functions for as long as it lives, hands out listed
 * values or range ends, and reports a mismatch as a test failure.
 */
#include "engine/math/math.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/math/random.h"
#include "support/scripted_draws.h"

namespace skerry::engine {
namespace {

TEST(Math, RotationsAreLeftHandedWithPositivePitchLookingDown) {
    struct Case {
        Vec3 angles, from, to;
    };
    // The last case fixes the order, roll then pitch then yaw: right rolls to up, up pitches to
    // forward, and forward yaws back to right.
    for (const auto& [angles, from, to] : {Case{{0, 90, 0}, kForward, kRight}, Case{{90, 0, 0}, kForward, kDown},
                                           Case{{0, 0, 90}, kRight, kUp}, Case{{90, 90, 90}, kRight, kRight}}) {
        EXPECT_LT(distance(euler(angles) * from, to), 1e-5f) << angles.x << " " << angles.y << " " << angles.z;
    }
}

TEST(Math, AnglesAndLookRotationsReadBackAsTheSameRotation) {
    RandomStream random(3);
    for (int i = 0; i < 500; ++i) {
        // The first two rounds look straight down and straight up, where yaw and roll turn about
        // the same axis and angles are hardest to read back.
        const Quat rotation = i < 2 ? euler(i == 0 ? 90.f : -90.f, 30, 50) : random.rotation();
        const Vec3 angles = eulerOf(rotation);
        EXPECT_EQ(angles, clamp(angles, 0.f, 360.f));
        // Rotations are compared, not angles, because different angles can stand for one rotation.
        EXPECT_LT(angleBetween(euler(angles), rotation), 0.05f);
        EXPECT_LT(angleBetween(lookRotation(rotation * kForward, rotation * kUp), rotation), 0.05f);
    }
}

TEST(Math, DegenerateInputsGiveUsableResults) {
    EXPECT_EQ(normalized(kZero), kZero);
    EXPECT_EQ(lookRotation(kZero), kNoRotation);
    // Looking straight up leaves the usual up direction parallel to the view, so it cannot settle
    // the roll; the forward direction must still come out right.
    EXPECT_LT(distance(lookRotation(kUp) * kForward, kUp), 1e-5f);
    // Opposite directions have no single axis between them, so any perpendicular one will do.
    EXPECT_LT(distance(fromToRotation(kUp, kDown) * kUp, kDown), 1e-5f);
    // 1e20 does not fit an int, and a plain cast would be undefined; the result stops at the
    // largest int.
    EXPECT_EQ(floorToInt(1e20f), std::numeric_limits<int>::max());
}

TEST(Math, HalvesRoundToEvenAndFloatsPrintSevenDigits) {
    for (const auto& [value, whole] : {std::pair{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}})
        EXPECT_EQ(roundToInt(value), whole);
    for (const auto& [value, text] : {std::pair{0.1f, "0.1"}, {250.f, "250"}, {1.f / 3, "0.3333333"}, {-0.f, "0"}})
        EXPECT_EQ(toText(value), text);
}

TEST(Math, WholeDrawsCoverTheirRangeWithoutItsUpperBound) {
    RandomStream random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.range(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    // An empty range gives its lower bound instead of failing.
    EXPECT_EQ(random.range(5, 5), 5);
}

TEST(Math, ShapedDrawsKeepToTheirShapesAndReseedingRepeatsThem) {
    Random::seed(7);
    const float first = Random::range(-1.f, 1.f);
    float lowest = 1, highest = -1, farthest = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vec2 inCircle = Random::inUnitCircle();
        const Vec3 inSphere = Random::inUnitSphere();
        const Vec3 onSphere = Random::onUnitSphere();
        ASSERT_LE(length(inCircle), 1.f);
        ASSERT_LE(length(inSphere), 1.f);
        ASSERT_NEAR(length(onSphere), 1.f, 1e-5f);
        lowest = std::min(lowest, onSphere.y);
        highest = std::max(highest, onSphere.y);
        farthest = std::max(farthest, length(inCircle));
    }
    // On an evenly covered sphere y is below -0.99 for 0.5% of draws, about 10 in 2000, so the
    // limits show that the shapes are filled to their ends.
    EXPECT_LT(lowest, -0.99f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_GT(farthest, 0.99f);
    // The same seed must bring back the first value, even after thousands of draws in between.
    Random::seed(7);
    EXPECT_EQ(Random::range(-1.f, 1.f), first);
}

TEST(Math, ScriptedDrawsGiveTheirValuesAndLogEveryRange) {
    {
        ScriptedDraws draws{7, 0.25f, Vec3{0, 1, 0}};
        EXPECT_EQ(Random::range(0, 10), 7);
        EXPECT_EQ(Random::value(), 0.25f);
        EXPECT_EQ(Random::onUnitSphere(), kUp);
        EXPECT_EQ(draws.asked(), (std::vector<std::string>{"int [0, 10)", "float [0, 1]", "on sphere"}));
    }
    for (const auto ends : {ScriptedDraws::Ends::Low, ScriptedDraws::Ends::High}) {
        ScriptedDraws draws(ends);
        const bool low = ends == ScriptedDraws::Ends::Low;
        // The upper bound of a whole draw is excluded, so High gives 9 from [0, 10); a float draw
        // includes it and gives 0.2.
        EXPECT_EQ(Random::range(0, 10), low ? 0 : 9);
        EXPECT_EQ(Random::range(0.1f, 0.2f), low ? 0.1f : 0.2f);
        EXPECT_EQ(Random::range(3, 3), 3);
        EXPECT_NEAR(length(Random::inUnitSphere()), 1.f, 1e-6f);
    }
}

TEST(Math, ScriptedDrawsFailOnAnotherCountKindOrRange) {
    // The braces end the object's life inside the macro, because its destructor makes this
    // complaint about the unused 3.
    EXPECT_NONFATAL_FAILURE({ ScriptedDraws draws{3}; }, "never asked for");
    // The macro wants exactly one failure, so a refused value must not be reported again as never
    // asked for. Here 3 is the excluded bound of [0, 3).
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDraws draws{3};
            Random::range(0, 3);
        },
        "cannot give 3");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDraws draws{3};
            Random::range(0.f, 10.f);
        },
        "scripted as a int");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDraws draws{};
            Random::range(0, 10);
        },
        "was not scripted");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDraws draws{1.5f};
            Random::range(0.f, 1.f);
        },
        "cannot give 1.5");
}

}  // namespace
}  // namespace skerry::engine
