/*
 * Command-line tool that synthesises sounds from their recipes, writes each as a WAV file into a
 * folder and prints its length, peak and loudness. Without names it exports the whole list of
 * sounds. The first failure ends the run with status 1, leaving the files already written; wrong
 * usage gives 2.
 */
#include <cmath>

#include "engine/audio/sound.h"
#include "engine/base/text.h"
#include "engine/platform/files.h"

using namespace skerry::engine;

namespace {

/// Mono, 16 bits.
Bytes toWav(const std::vector<float>& samples) {
    constexpr int kSampleSize = 2;
    constexpr int kFormatSize = 16;
    // What the RIFF size counts besides the samples: 4 bytes of "WAVE", 8 + 16 of the format chunk
    // and 8 of the data chunk's header.
    constexpr int kHeaderRest = 36;
    const std::int64_t dataSize = std::ssize(samples) * kSampleSize;
    ByteWriter out;
    out.bytes(asBytes("RIFF")).u32(kHeaderRest + dataSize).bytes(asBytes("WAVEfmt ")).u32(kFormatSize);
    out.u16(1).u16(1).u32(kSampleRate).u32(std::int64_t{kSampleRate} * kSampleSize).u16(kSampleSize).u16(16);
    out.bytes(asBytes("data")).u32(dataSize);
    // Full scale maps to 32767 on both sides, so -1 becomes -32767 and 0.5 becomes 16384 after
    // rounding.
    for (const float sample : samples) out.i16(std::lround(sample * 32767));
    return out.data();
}

// Mean power relative to full scale: a constant 0.5 has a mean square of 0.25, about -6 dB.
float decibels(const std::vector<float>& samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return static_cast<float>(10 * std::log10(energy / static_cast<double>(samples.size())));
}

void exportSound(const Sound& sound, const Path& folder) {
    const std::vector<float> samples = synthesise(sound.recipe);
    if (const std::error_code error = writeFile(folder / (sound.name + ".wav"), toWav(samples), DiskSync::Skip)) {
        throw std::system_error(error, folder.string());
    }
    fmt::print("{:28} {:5.2f} s   peak {:.2f}   {:5.1f} dB\n", sound.name, sound.length, sound.recipe.peak,
               decibels(samples));
}

}  // namespace

int main(int argc, char** argv) {
    // A leading dash is refused so that an option such as `--help` is not taken for a folder.
    if (argc < 2 || argv[1][0] == '-') {
        fmt::print(stderr, "usage: skerry-sounds FOLDER [NAME...]\n");
        return 2;
    }
    try {
        for (const std::string& name : argc > 2 ? std::vector<std::string>(argv + 2, argv + argc) : Sound::names()) {
            exportSound(*Sound::load(name), argv[1]);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "skerry-sounds: {}\n", error.what());
        return 1;
    }
}
