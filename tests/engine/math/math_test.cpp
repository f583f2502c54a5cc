#include "engine/math/math.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/math/random.h"

namespace skerry::engine {
namespace {

TEST(Math, RotationsAreLeftHandedWithPositivePitchLookingDown) {
    struct Case {
        Vec3 angles, from, to;
    };
    for (const auto& [angles, from, to] : {Case{{0, 90, 0}, kForward, kRight}, Case{{90, 0, 0}, kForward, kDown},
                                           Case{{0, 0, 90}, kRight, kUp}, Case{{90, 90, 90}, kRight, kRight}}) {
        EXPECT_LT(distance(euler(angles) * from, to), 1e-5f) << angles.x << " " << angles.y << " " << angles.z;
    }
}

TEST(Math, AnglesAndLookRotationsReadBackAsTheSameRotation) {
    RandomStream random(3);
    for (int i = 0; i < 500; ++i) {
        const Quat rotation = i < 2 ? euler(i == 0 ? 90.f : -90.f, 30, 50) : random.rotation();
        const Vec3 angles = eulerOf(rotation);
        EXPECT_EQ(angles, clamp(angles, 0.f, 360.f));
        EXPECT_LT(angleBetween(euler(angles), rotation), 0.05f);
        EXPECT_LT(angleBetween(lookRotation(rotation * kForward, rotation * kUp), rotation), 0.05f);
    }
}

TEST(Math, DegenerateInputsGiveUsableResults) {
    EXPECT_EQ(normalized(kZero), kZero);
    EXPECT_EQ(lookRotation(kZero), kNoRotation);
    EXPECT_LT(distance(lookRotation(kUp) * kForward, kUp), 1e-5f);
    EXPECT_LT(distance(fromToRotation(kUp, kDown) * kUp, kDown), 1e-5f);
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
    EXPECT_LT(lowest, -0.99f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_GT(farthest, 0.99f);
    Random::seed(7);
    EXPECT_EQ(Random::range(-1.f, 1.f), first);
}

}  // namespace
}  // namespace skerry::engine
