/*
 * Spawns human bodies in a TestWorld, switches animation states on by their bool parameters, runs
 * frames at 60 a second and then reads layer states or bone directions. The tests pin down what
 * game code relies on: how long one-shots last, where the gun hand points once the spine is bent,
 * how far each kind of body leans, and that feet do not slide. Most cases build a fresh world, so
 * no state or pose carries over from the one before.
 */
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
    // At speed 2, one clip length of world time plays the clip twice over, so normalizedTime must
    // reach 2 instead of stopping at 1.
    world.run(Clip::find("Strike")->length);
    EXPECT_EQ(animator->currentState(kTorso).name, "MeleePunch");
    EXPECT_NEAR(animator->currentState(kTorso).normalizedTime, 2, 0.01f);

    // Playing the state that is already current rewinds it at once, with no frame in between. An
    // unknown name is reported by false.
    EXPECT_TRUE(animator->play("MeleePunch"));
    EXPECT_EQ(animator->currentState(kTorso).normalizedTime, 0);
    EXPECT_FALSE(animator->play("Cartwheel"));

    // Nothing here ends the flinch; its layer has to return to Unhurt by itself within the second.
    animator->crossFade("Hit_Front_Head", 0.1f, kFlinch);
    world.run(1);
    EXPECT_EQ(animator->currentState(kFlinch).name, "Unhurt");
}

// The weapon timers hide, show and fill as these end, so a longer clip leaves a gun in the air or a switch unfinished.
TEST(Animator, TheHumansOneShotsPlayThroughInTheTimeTheWeaponsAllowThem) {
    constexpr std::array kOneShots{
        std::tuple{"bTorsoRifleRaiseFromShoulderToLower", "RifleRaiseFromShoulderToLower", 0.8f},
        std::tuple{"bTorsoRiflePutBackToShoulderFromLower", "RiflePutBackToShoulderFromLower", 1.5f},
        std::tuple{"bTorsoPistolReload", "PistolReload", 1.f},
        std::tuple{"bTorsoRifleReload", "RifleReload", 1.f},
        std::tuple{"bTorsoThrow", "Throw", 0.5f},
        std::tuple{"bTorsoMeleePunch", "MeleePunch", 0.25f},
        std::tuple{"bTorsoMeleePunchMirrored", "MeleePunchMirrored", 0.25f},
        std::tuple{"bFishingThrow", "FishingThrow", 0.2f},
    };
    for (const auto& [parameter, state, seconds] : kOneShots) {
        TestWorld world;
        const auto animator = world.spawn<Animator>("{use: Human}");
        animator->setBool(parameter, true);
        int frames = 0;
        // The cap of 600 frames, ten seconds, turns a state that never passes its end into a
        // failed expectation instead of an endless loop.
        while (frames < 600 && !(animator->currentState(kTorso).normalizedTime > 1)) {
            world.step();
            ++frames;
        }
        EXPECT_EQ(animator->currentState(kTorso).name, state);
        // The tolerance is a frame and a half, since the end is only noticed on a whole frame. A
        // 0.25 second punch is 15 frames, so 14 to 16 pass and 17 fails.
        EXPECT_NEAR(static_cast<float>(frames) / 60, seconds, 1.5f / 60) << state;
    }
}

// The game twists and tips both spine bones after the animation, by these angles for each stance.
TEST(Animator, TheGunHandAimsStraightAheadOnceTheSpineIsBentWhateverTheLegsDo) {
    constexpr std::array kStances{
        std::tuple{"bUnarmedIdle", "bTorsoRifleAim", -25.f, -5.f},
        std::tuple{"bUnarmedRunForward", "bTorsoRifleAim", -25.f, -5.f},
        std::tuple{"bPistolStrafeLeft", "bTorsoPistolAim", -25.f, -5.f},
        std::tuple{"bSprintForward", "bTorsoPistolAim", -25.f, -5.f},
        std::tuple{"bUnarmedCrouchIdle", "bTorsoRifleAim", 5.f, -20.f},
        std::tuple{"bUnarmedCrouchIdle", "bTorsoPistolAim", 0.f, -15.f},
        std::tuple{"bCrouchWalkForward", "bTorsoRifleAim", -5.f, -10.f},
        std::tuple{"bCrouchStrafeLeft", "bTorsoRifleAim", -20.f, -5.f},
        std::tuple{"bCrouchStrafeRight", "bTorsoPistolAim", -25.f, 5.f},
    };
    for (const auto& [legs, arms, twist, pitch] : kStances) {
        TestWorld world;
        // Turned by 90 degrees the body faces along kRight, which is therefore straight ahead in
        // the check below.
        const auto animator = world.spawn<Animator>("{use: Human, turn: 90}");
        animator->setBool(legs, true);
        animator->setBool(arms, true);
        // Gives the change into the stance time to play out before the bones are bent and read.
        world.run(0.7f);
        for (const HumanBone spine : {HumanBone::Spine, HumanBone::UpperChest}) {
            const auto bone = animator->bone(spine);
            // Multiplying on the right bends the bone about its own axes, on top of the animated
            // pose. No frame runs between this and the check, so the animation cannot overwrite
            // it. Both bones get the full angle, so a twist of -25 adds up to roughly -50 at the
            // hand.
            bone->setLocalRotation(bone->localRotation() * euler(0, twist, pitch));
        }
        EXPECT_LT(angleBetween(-animator->bone(HumanBone::RightHand)->up(), kRight), 1) << legs << " " << arms;
    }
}

// A kind of body that the game bends otherwise leans as its state says for that kind, and as any other where it says
// nothing of that kind.
TEST(Animator, AKindLeansItsOwnWayWhereTheStateGivesItOne) {
    // Gives the heading of the spine in a fresh body. The first argument is pasted into the spawn
    // text as the Animator's own fields, and the second names the torso parameter to switch on.
    const auto spineYaw = [](std::string_view animator, const char* arms) {
        TestWorld world;
        const auto body = world.spawn<Animator>("{use: Human, Animator: " + std::string(animator) + "}");
        body->setBool("bUnarmedIdle", true);
        body->setBool(arms, true);
        world.run(0.7f);
        return yawOf(body->bone(HumanBone::Spine)->forward());
    };
    const float asLeaning = spineYaw("{}", "bTorsoMeleePunch");
    // The plain body's lean is the yardstick: it lies 50 degrees from the pose without a lean and
    // 25 from the one given for Brompels. Nobody is a kind the state does not mention, so it must
    // match the plain body.
    EXPECT_NEAR(deltaAngle(spineYaw("{leans: false}", "bTorsoMeleePunch"), asLeaning), 50, 1);
    EXPECT_NEAR(deltaAngle(spineYaw("{leanKind: Brompels}", "bTorsoMeleePunch"), asLeaning), 25, 1);
    EXPECT_NEAR(deltaAngle(spineYaw("{leanKind: Nobody}", "bTorsoMeleePunch"), asLeaning), 0, 0.1f);
    // Only a magician leans while he aims his wand.
    const float wand = spineYaw("{}", "bOneHandAimByEngine2");
    // Here the plain body matches the one that does not lean, so the 45 degrees below belong to
    // the Magician kind alone.
    EXPECT_NEAR(deltaAngle(spineYaw("{leans: false}", "bOneHandAimByEngine2"), wand), 0, 0.1f);
    EXPECT_NEAR(deltaAngle(wand, spineYaw("{leanKind: Magician}", "bOneHandAimByEngine2")), 45, 1);
}

// Bots aim by turning both spine bones until the barrel meets the target, so the rig must answer the right way round.
TEST(Animator, TheHumansSpineTwistsTheGunAboutItsYAndTipsItDownAboutItsZ) {
    // Each bend of 10 degrees is applied to two spine bones, so the barrel should move by 20 about
    // one axis and stay within 3 degrees about the other.
    for (const auto& [bend, rightward, downward] :
         {std::tuple{Vec3(0, 10, 0), 20.f, 0.f}, {Vec3(0, 0, 10), 0.f, 20.f}}) {
        TestWorld world;
        const auto animator = world.spawn<Animator>("{use: Human}");
        animator->setBool("bTorsoRifleAim", true);
        world.run(0.7f);
        const auto barrel = [&] { return -animator->bone(HumanBone::RightHand)->up(); };
        // Positive means downward: a unit direction with y of -0.5 dips by 30 degrees.
        const auto dip = [](Vec3 direction) { return -std::asin(direction.y) * kRadToDeg; };
        const Vec3 before = barrel();
        for (const HumanBone spine : {HumanBone::Spine, HumanBone::UpperChest}) {
            const auto bone = animator->bone(spine);
            bone->setLocalRotation(bone->localRotation() * euler(bend));
        }
        const Vec3 after = barrel();
        EXPECT_NEAR(deltaAngle(yawOf(before), yawOf(after)), rightward, 3) << bend.y;
        EXPECT_NEAR(dip(after) - dip(before), downward, 3) << bend.z;
    }
}

TEST(Animator, APlantedFootStaysPutAtAnyPaceAndBackwards) {
    for (const float pace : {4.f, 2.f, -4.f}) {
        TestWorld world;
        const auto animator = world.spawn<Animator>("{use: HumanBody}");
        const auto foot = animator->bone(HumanBone::LeftFoot);
        animator->setBool("bUnarmedRunForward", true);
        // Starting from infinity makes the test fail if the foot never comes near the ground,
        // because then no speed is recorded.
        float slowest = kInfinity;
        for (int frame = 0; frame < 180; ++frame) {
            const Vec3 before = foot->position();
            // The body is moved directly and the animator is told no speed, so the stride has to
            // follow the distance covered, in reverse for the negative pace.
            animator->object()->moveBy(kForward * pace / 60.f);
            world.step();
            // The first second is left out so the run can get going. Multiplying by 60 turns a
            // step per frame into speed per second; at pace 4 the slowest low foot must stay under
            // 0.4.
            if (frame > 60 && foot->position().y < 0.1f)
                slowest = std::min(slowest, std::abs(foot->position().z - before.z) * 60);
        }
        EXPECT_LT(slowest, 0.1f * std::abs(pace)) << pace;
    }
}

}  // namespace
}  // namespace skerry::engine
