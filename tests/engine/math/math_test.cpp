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

}  // namespace
}  // namespace skerry::engine
