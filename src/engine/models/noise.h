#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/math.h"

/// Randomness that depends on its arguments alone, so that content is the same on every run and every machine.
namespace skerry::engine::noise {

constexpr uint32_t mix(uint32_t seed, uint32_t value) {
    uint32_t bits = (seed ^ value * 0x9E3779B9u) + 0x7F4A7C15u;
    bits = (bits ^ bits >> 16) * 0x85EBCA6Bu;
    bits = (bits ^ bits >> 13) * 0xC2B2AE35u;
    return bits ^ bits >> 16;
}

constexpr uint32_t seedOf(std::string_view text) {
    uint32_t seed = 0;
    for (unsigned char letter : text) seed = mix(seed, letter);
    return seed;
}

/// The same for all points that round to the same multiple of `grain`.
inline uint32_t seedOf(Vec3 point, float grain) {
    const Int3 cell(glm::round(point / grain));
    return mix(mix(mix(0, cell.x), cell.y), cell.z);
}

/// A number from -1 to 1.
constexpr float signedUnit(uint32_t seed, uint32_t index) {
    return static_cast<float>(mix(seed, index) >> 8) / (1 << 23) - 1;
}

/// Rolling hills from -1 to 1, about one unit from crest to trough.
inline float smooth(uint32_t seed, Vec2 point) {
    const Vec2 cell = glm::floor(point);
    const Vec2 blend = glm::smoothstep(Vec2(0), Vec2(1), point - cell);
    const auto at = [&](int dx, int dy) {
        return signedUnit(mix(seed, static_cast<int>(cell.x) + dx), static_cast<int>(cell.y) + dy);
    };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), blend.x), glm::mix(at(0, 1), at(1, 1), blend.x), blend.y);
}

/// The same with finer detail on top.
inline float fractal(uint32_t seed, Vec2 point) {
    return 0.7f * smooth(seed, point) + 0.3f * smooth(seed + 1, point * 2.3f);
}

/// One number after another from a seed.
class Sequence {
public:
    explicit Sequence(uint32_t seed) : seed(seed) {}

    float between(float low, float high) { return low + (high - low) * (signedUnit(seed, drawn++) + 1) / 2; }
    size_t below(size_t count) { return mix(seed, drawn++) % count; }

private:
    uint32_t seed;
    uint32_t drawn = 0;
};

}  // namespace skerry::engine::noise
