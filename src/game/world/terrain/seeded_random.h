#pragma once

#include <array>
#include <cstdint>

namespace skerry::game {

/// The subtractive generator behind every island. Saved bases and other players rely on its exact draws.
class SeededRandom {
public:
    explicit SeededRandom(int seed = 0);

    /// From 0 up to but without 1.
    double nextDouble();
    /// From `min` up to but without `max`. A range of one number or none gives `min` and uses no draw.
    /// Throws `std::out_of_range` when `max` is less than `min`.
    int nextInt(int min, int max);
    float nextFloat(float min, float max) { return (max - min) * static_cast<float>(nextDouble()) + min; }

private:
    std::array<std::int32_t, 56> state{};  ///< Index 0 is unused.
    int inext = 0;
    int inextp = 31;
};

/// Adds as 32-bit seeds do, wrapping round.
constexpr int addSeeds(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace skerry::game
