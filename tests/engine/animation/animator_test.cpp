#include "engine/animation/animator.h"

#include "support/test_world.h"

namespace skerry::engine {
namespace {

constexpr int kTorso = 1;
constexpr int kFlinch = 2;

TEST(Animator, AOneShotRunsPastItsEndAtTheAnimatorsSpeedAndCanBeRestarted) {
    TestWorld world;
    const auto animator = world.spawn<Animator>("{use: HumanBody}");
    animator->setBool("bTorsoMeleePunch", true);
    animator->speed = 2;
    world.run(Clip::find("Strike")->length);
    EXPECT_EQ(animator->currentState(kTorso).name, "MeleePunch");
    EXPECT_NEAR(animator->currentState(kTorso).normalizedTime, 2, 0.01f);

    EXPECT_TRUE(animator->play("MeleePunch"));
    EXPECT_EQ(animator->currentState(kTorso).normalizedTime, 0);
    EXPECT_FALSE(animator->play("Cartwheel"));

    animator->crossFade("Hit_Front_Head", 0.1f, kFlinch);
    world.run(1);
    EXPECT_EQ(animator->currentState(kFlinch).name, "Unhurt");
}

TEST(Animator, TheGunHandAimsStraightAheadWhateverTheLegsDo) {
    for (const char* legs : {"bUnarmedIdle", "bUnarmedRunForward", "bPistolStrafeLeft", "bUnarmedCrouchIdle"}) {
        TestWorld world;
        const auto animator = world.spawn<Animator>("{use: HumanBody, turn: 90}");
        animator->setBool(legs, true);
        animator->setBool("bTorsoRifleAim", true);
        world.run(0.7f);
        EXPECT_LT(angleBetween(-animator->bone(HumanBone::RightHand)->up(), kRight), 1) << legs;
    }
}

TEST(Animator, APlantedFootStaysPutAtAnyPaceAndBackwards) {
    for (const float pace : {4.f, 2.f, -4.f}) {
        TestWorld world;
        const auto animator = world.spawn<Animator>("{use: HumanBody}");
        const auto foot = animator->bone(HumanBone::LeftFoot);
        animator->setBool("bUnarmedRunForward", true);
        float slowest = kInfinity;
        for (int frame = 0; frame < 180; ++frame) {
            const Vec3 before = foot->position();
            animator->object()->moveBy(kForward * pace / 60.f);
            world.step();
            if (frame > 60 && foot->position().y < 0.1f)
                slowest = std::min(slowest, std::abs(foot->position().z - before.z) * 60);
        }
        EXPECT_LT(slowest, 0.1f * std::abs(pace)) << pace;
    }
}

}  // namespace
}  // namespace skerry::engine
