/*
 * Checks synthesised sounds sample by sample, and an AudioSource's clock, distance fading and
 * volume limits through a TestWorld. The clock is tested first without an audio device and then
 * with one, against the same expected times.
 */
#include "engine/audio/audio_source.h"
#include "support/test_world.h"

namespace skerry::engine {
namespace {

TEST(Sound, EveryRecipeIsAudibleAndEndsOrLoopsWithoutAClick) {
    TestWorld world;
    for (const std::string& name : Sound::names()) {
        const SoundRecipe& recipe = Sound::load(name)->recipe;
        const std::vector<float> samples = synthesise(recipe);
        float loudest = 0, steepest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            ASSERT_TRUE(std::isfinite(samples[i])) << name;
            loudest = std::max(loudest, std::abs(samples[i]));
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_NEAR(loudest, recipe.peak, 0.01f) << name;
        // A loop jumps from its last sample back to its first, and that jump may be no steeper
        // than the steepest step inside the sound. A sound that does not loop must end within 0.01
        // of silence.
        const float lastStep = samples.back() - (recipe.loop > 0 ? samples.front() : 0);
        EXPECT_LE(std::abs(lastStep), recipe.loop > 0 ? steepest : 0.01f) << name;
    }
}

TEST(AudioSource, KeepsTimeTheSameWithAndWithoutADevice) {
    TestWorld world;
    for (const bool hasDevice : {false, true}) {
        // The pass without a device has to come first, as nothing here closes the device again.
        if (hasDevice) Audio::openDevice();
        const auto source = world.spawn<AudioSource>("{AudioSource: {clip: wind, pitch: 2, playOnAwake: true}}");
        // A hundred overlapping one-shots must not disturb the clock of the source's own clip.
        for (int shot = 0; shot < 100; ++shot) source->playOneShot(Sound::load("metalHit"));
        world.run(1);
        EXPECT_NEAR(source->time(), 2, 0.01f);
        // At pitch 2, half the clip's length of world time plays a whole length, so the clip is
        // sure to end and its time rests at the length.
        world.run(source->clip->length / 2);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(source->time(), source->clip->length);

        source->loop = true;
        source->play();
        world.run(source->clip->length);
        EXPECT_TRUE(source->isPlaying());
        source->object()->setActive(false);
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST(AudioSource, FadesInALineWithDistance) {
    TestWorld world;
    const auto source = world.spawn<AudioSource>("{AudioSource: {minDistance: 10, maxDistance: 50}}");
    // Between 10 and 50 the share falls evenly: at 20 it is (50 - 20) / 40 = 0.75.
    for (const auto& [metres, share] : {std::pair{5.f, 1.f}, {20, 0.75f}, {80, 0}}) {
        EXPECT_FLOAT_EQ(source->audibilityAt(kRight * metres), share);
    }
    source->spatialBlend = 0;
    EXPECT_EQ(source->audibilityAt(kRight * 80.f), 1);
}

TEST(AudioSource, VolumesClampWhoeverSetsThem) {
    TestWorld world;
    EXPECT_EQ(world.spawn<AudioSource>("{AudioSource: {volume: 3}}")->volume(), 1);
    const auto source = world.spawn<AudioSource>();
    for (const auto& [given, kept] : {std::pair{-1.f, 0.f}, {0.4f, 0.4f}, {7, 1}}) {
        source->setVolume(given);
        EXPECT_EQ(source->volume(), kept) << given;
    }
}

}  // namespace
}  // namespace skerry::engine
