/*
 * Synthesises a recipe into samples scaled to its peak. Each layer is made as a tone or noise,
 * filtered, shaped, driven and brought to its gain, then added to the mix once per repeat; drive,
 * echo and the final level apply to the whole mix. For loops, wobbles, beds, filters and echoes
 * are fitted so that the end runs into the beginning. All noise draws from one seeded generator,
 * so the order of layers and repeats affects the result.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

namespace skerry::engine {
namespace {

using Samples = std::vector<float>;

constexpr float kRate = kSampleRate;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr std::size_t kSweepStep = 16;  // Samples between two look-ups of a sweep; far too short to be heard.

std::size_t sampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}
float fraction(std::size_t index, std::size_t count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// A sweep's frequency at `t` from 0 to 1. It glides by octaves, as the ear hears pitch.
float frequencyAt(const Sweep& sweep, float t) {
    const float position = t * static_cast<float>(sweep.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    // Covers a sweep of one frequency and the very end, where there is no next point to glide to.
    if (index + 1 >= sweep.size()) return sweep.back();
    // Halfway from 200 to 800 this gives 400, one octave from each, and not the mean of 500.
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], position - static_cast<float>(index));
}

/// From -depth to depth, with a whole number of periods in `count` samples so that loops close.
float wobbleAt(Wobble wobble, std::size_t index, std::size_t count) {
    if (wobble.depth == 0) return 0;
    // A rate of 3.3 over 2 seconds makes 6.6 periods, rounded to 7.
    const float periods = std::max(1.f, std::round(wobble.rate * static_cast<float>(count) / kRate));
    return wobble.depth * std::sin(kTurn * periods * fraction(index, count));
}

/// Rounds off a jump of the wave at phase 0, which would otherwise alias.
float edgeCorrection(float phase, float step) {
    // Just before and just after the jump the corrected saw comes to 0, where the plain one leaps
    // from 1 to -1.
    if (phase < step) return -std::pow(phase / step - 1, 2.f);
    if (phase > 1 - step) return std::pow((phase - 1) / step + 1, 2.f);
    return 0;
}

float oscillate(Wave wave, float phase, float step) {
    const auto saw = [step](float at) { return 2 * at - 1 - edgeCorrection(at, step); };
    switch (wave) {
        // The shift by 0.75 makes it start at 0 and rise, as the sine does.
        case Wave::Triangle: return 4 * std::abs(std::fmod(phase + 0.75f, 1.f) - 0.5f) - 1;
        case Wave::Saw: return saw(phase);
        // Two saws half a period apart differ by 1 in the first half of the period and by -1 in
        // the second. Both carry their edge correction.
        case Wave::Square: return saw(std::fmod(phase + 0.5f, 1.f)) - saw(phase);
        default: return std::sin(kTurn * phase);
    }
}

/// Each sample's pitch, in periods.
Samples pitchSteps(const SoundLayer& layer, std::size_t count) {
    Samples steps(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Sample 0 is always looked up, so there is a previous step to copy for the others.
        steps[i] = i % kSweepStep != 0
                       ? steps[i - 1]
                       : frequencyAt(layer.pitch, fraction(i, count)) * (1 + wobbleAt(layer.vibrato, i, count)) / kRate;
    }
    return steps;
}

Samples tone(const SoundLayer& layer, std::size_t count, bool isBed) {
    const Samples steps = pitchSteps(layer, count);
    double periods = 0;
    for (const float step : steps) periods += step;

    Samples samples(count);
    float level = 1;
    // If a bed runs through 100.4 periods, its partial 1 is slowed by 100 / 100.4 to make exactly
    // 100. Each partial is rounded by itself and gets at least one period.
    for (const float partial : layer.partials) {
        // A bed is detuned a little, to end on the phase it began with.
        const double ratio = isBed ? std::max(1.0, std::round(periods * partial)) / periods : partial;
        double phase = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const auto step = static_cast<float>(steps[i] * ratio);
            // From half the sample rate up, a partial would alias, so it is left out while its
            // phase runs on.
            if (step < 0.5f) samples[i] += level * oscillate(layer.wave, static_cast<float>(phase), step);
            phase += steps[i] * ratio;
            phase -= std::floor(phase);
        }
        // Later partials are quieter: 1, 0.7, 0.49 and so on.
        level *= 0.7f;
    }
    return samples;
}

Samples noise(const SoundLayer& layer, std::size_t count, std::minstd_rand& random) {
    const auto draw = [&random] { return fraction(random(), std::minstd_rand::max()); };
    // For crackle, the pitch is the average number of grains per second, as each step serves as
    // the chance that a grain starts at that sample.
    const Samples grainChance = layer.wave == Wave::Crackle ? pitchSteps(layer, count) : Samples();
    Samples samples(count);
    float grain = 0;
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = 2 * draw() - 1;
        if (grainChance.empty()) continue;
        // A new grain gets a random level, which then falls by 1.5% a sample, to about 0.22 after
        // 100 samples.
        grain = draw() < grainChance[i] ? draw() : grain * 0.985f;
        samples[i] *= grain;
    }
    return samples;
}

enum class Band { Low, Middle, High };

/// A state-variable filter, which stays stable while its frequency moves. A loop goes through it twice, so that its
/// beginning has heard its end.
void filter(Samples& samples, Band band, const Sweep& sweep, float resonance, bool isLoop) {
    if (sweep.empty()) return;
    // A copy, because the second pass needs the unfiltered sound after the first has overwritten
    // the samples. The filter's state carries over between passes.
    const Samples input = samples;
    const float damping = 1 / resonance;
    float gain = 0, bandState = 0, lowState = 0;
    for (int pass = isLoop ? 2 : 1; pass > 0; --pass) {
        for (std::size_t i = 0; i < input.size(); ++i) {
            if (i % kSweepStep == 0) {
                // The tangent grows without bound towards half the sample rate, so the frequency
                // is held at 0.45 of the rate.
                gain = std::tan(kTurn / 2 * std::min(frequencyAt(sweep, fraction(i, input.size())) / kRate, 0.45f));
            }
            const float middle = (bandState + gain * (input[i] - lowState)) / (1 + gain * (gain + damping));
            const float low = lowState + gain * middle;
            bandState = 2 * middle - bandState;
            lowState = 2 * low - lowState;
            // The high band is what is left of the input without the low band and the damped
            // middle.
            samples[i] = band == Band::Low ? low : band == Band::Middle ? middle : input[i] - damping * middle - low;
        }
    }
}

void normalise(Samples& samples, float peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence stays silent instead of being divided by 0.
    if (loudest == 0) return;
    for (float& sample : samples) sample *= peak / loudest;
}

void saturate(Samples& samples, float drive) {
    if (drive <= 0) return;
    // Levelled first, so that the distortion depends on the drive alone. At a drive of 3 the
    // loudest sample becomes tanh(3), about 0.995, and one a third as loud still 0.76.
    normalise(samples, drive);
    for (float& sample : samples) sample = std::tanh(sample);
}

/// Rises, holds, then falls to exactly nothing.
float envelopeAt(const SoundLayer& layer, float seconds) {
    // With no attack this is never taken, so nothing is divided by 0.
    if (seconds < layer.attack) return seconds / layer.attack;
    const float fallStart = layer.attack + layer.hold;
    if (seconds <= fallStart) return 1;
    // With an attack of 0.1, a hold of 0.2 and a length of 1.3, t is 0.5 at 0.8 seconds; a decay
    // of 2 then gives about 0.18.
    const float t = (seconds - fallStart) / (layer.length - fallStart);
    return std::exp(-layer.decay * t) * (1 - t);
}

Samples renderLayer(const SoundLayer& layer, float loop, std::minstd_rand& random) {
    const bool isBed = layer.length == 0;
    const std::size_t count = sampleCount(isBed ? loop : layer.length);
    // Relies on the tonal waves coming before Noise in the enumeration.
    Samples samples = layer.wave < Wave::Noise ? tone(layer, count, isBed) : noise(layer, count, random);
    if (layer.wave == Wave::Rumble) filter(samples, Band::Low, {600}, 0.15f, isBed);
    filter(samples, Band::Low, layer.lowpass, layer.resonance, isBed);
    filter(samples, Band::High, layer.highpass, layer.resonance, isBed);
    filter(samples, Band::Middle, layer.bandpass, layer.resonance, isBed);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] *= 1 + wobbleAt(layer.tremolo, i, count);
        // A bed gets no envelope, as it has to join its own beginning at full level.
        if (!isBed) samples[i] *= envelopeAt(layer, static_cast<float>(i) / kRate);
    }
    saturate(samples, layer.drive);
    // Comes last, so the gain is the layer's peak whatever the filters and drive did to its level.
    normalise(samples, layer.gain);
    return samples;
}

/// What runs past the end of a loop comes round to its beginning.
void mixInto(Samples& mix, const Samples& samples, std::size_t offset, float level, bool isLoop) {
    for (std::size_t i = 0; i < samples.size() && (isLoop || offset + i < mix.size()); ++i) {
        // In a loop of 1000 samples, sample 150 of a layer at offset 900 lands at 50.
        mix[(offset + i) % mix.size()] += level * samples[i];
    }
}

/// Dull echoes at unrelated distances, each dying away over `seconds`.
void reverberate(Samples& mix, float level, float seconds, bool isLoop) {
    constexpr std::array<std::size_t, 6> kDelays{1051, 1327, 1613, 1949, 2383, 2957};
    constexpr float kSilence = 0.001f;
    constexpr float kBrightness = 0.35f;
    // Each delay line is fed from this copy, so it does not echo what the lines before it added.
    const Samples dry = mix;
    for (const std::size_t delay : kDelays) {
        // If the echo lasts ten times the delay, feedback is about 0.5, and ten rounds bring the
        // sound down to 0.001.
        const float feedback = std::pow(kSilence, fraction(delay, sampleCount(seconds)));
        Samples line(delay);
        float dulled = 0;
        // A loop first runs one whole cycle unheard, to fill the line with the echoes of the cycle
        // before.
        const std::size_t warmUp = isLoop ? dry.size() : 0;
        for (std::size_t i = 0; i < warmUp + dry.size(); ++i) {
            // The slot still holds what was written one delay ago, so it must be read before it is
            // overwritten. The smoothing makes high tones die away sooner with each round.
            dulled += kBrightness * (line[i % delay] - dulled);
            line[i % delay] = dry[i % dry.size()] + feedback * dulled;
            if (i >= warmUp) mix[i - warmUp] += level * dulled / 2;
        }
    }
}

}  // namespace

float SoundRecipe::length() const {
    if (loop > 0) return loop;
    float end = 0;
    for (const SoundLayer& layer : layers) {
        // A start of 0.5, three turns every 0.2 and a length of 0.4 end at 1.3.
        end = std::max(end, layer.start + static_cast<float>(layer.repeat - 1) * layer.every + layer.length);
    }
    return end + (echo > 0 ? echoLength : 0);
}

std::vector<float> synthesise(const SoundRecipe& recipe) {
    const bool isLoop = recipe.loop > 0;
    std::minstd_rand random(recipe.seed);
    Samples mix(sampleCount(recipe.length()));
    for (const SoundLayer& layer : recipe.layers) {
        float level = 1;
        for (int turn = 0; turn < layer.repeat; ++turn, level *= layer.fade) {
            const std::size_t offset = sampleCount(layer.start + static_cast<float>(turn) * layer.every);
            // Rendered anew for each turn, so repeated noise is never an exact copy.
            mixInto(mix, renderLayer(layer, recipe.loop, random), offset, level, isLoop);
        }
    }
    // Driven before the echo, so the echoes are not distorted together with the sound; the peak is
    // set last, since both change the level.
    saturate(mix, recipe.drive);
    if (recipe.echo > 0) reverberate(mix, recipe.echo, recipe.echoLength, isLoop);
    normalise(mix, recipe.peak);
    return mix;
}

}  // namespace skerry::engine
