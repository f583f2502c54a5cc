#pragma once

#include <cstdint>
#include <vector>

namespace skerry::engine {

inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Saw, Square, Noise, Rumble, Crackle };

/// Frequencies in hertz, spread evenly over a layer's length and joined by glides. An empty one is not applied.
using Sweep = std::vector<float>;

/// A slow periodic change of pitch or loudness.
struct Wobble {
    float rate = 0;   ///< In hertz.
    float depth = 0;  ///< As a fraction of the pitch or loudness.
};

/// One voice of a sound. Times are in seconds; docs/content/sounds.md explains each field.
struct SoundLayer {
    Wave wave = Wave::Sine;
    Sweep pitch{440};
    std::vector<float> partials{1};
    float gain = 1;
    float start = 0;
    float length = 0;  ///< 0 in a loop makes a steady bed that fills it.
    float attack = 0.001f;
    float hold = 0;
    float decay = 5;
    Sweep lowpass, highpass, bandpass;
    float resonance = 0.707f;
    Wobble vibrato, tremolo;
    float drive = 0;
    int repeat = 1;
    float every = 0;
    float fade = 1;
};

struct SoundRecipe {
    std::vector<SoundLayer> layers;
    float peak = 0.7f;  ///< The loudest sample of the result.
    float loop = 0;     ///< The seconds after which it repeats without a seam; 0 for a sound that ends.
    float drive = 0;
    float echo = 0;  ///< The level of the reverberation beside the dry sound.
    float echoLength = 0.6f;
    std::uint32_t seed = 1;

    /// In seconds.
    float length() const;
};

/// Mono samples at `kSampleRate`, the same ones on every call.
std::vector<float> synthesise(const SoundRecipe& recipe);

}  // namespace skerry::engine
