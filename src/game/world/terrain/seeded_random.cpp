/*
 * Draws repeatable numbers from 55 slots, each draw replacing one slot by its difference from
 * another. The constructor fills and mixes the slots; changing any step or its order changes every
 * later draw.
 */
#include "game/world/terrain/seeded_random.h"

#include <limits>
#include <stdexcept>

namespace skerry::game {
namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kGoldenSeed = 161803398;
constexpr int kLag = 55;

// Goes through unsigned because signed overflow is undefined.
constexpr std::int32_t wrappingMinus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// 3 - 5 gives -2, which becomes 2147483645.
constexpr std::int32_t modularMinus(std::int32_t a, std::int32_t b) {
    const std::int32_t difference = wrappingMinus(a, b);
    return difference < 0 ? difference + kModulus : difference;
}

}  // namespace

SeededRandom::SeededRandom(int seed) {
    // The sign is dropped, so seeds 7 and -7 draw alike.
    std::int32_t previous = wrappingMinus(kGoldenSeed, seed < 0 ? wrappingMinus(0, seed) : seed);
    std::int32_t next = 1;
    state[kLag] = previous;
    for (int i = 1; i < kLag; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are each filled once: 21, 42, 8 and so on.
        const int slot = 21 * i % kLag;
        state[slot] = next;
        next = modularMinus(previous, next);
        previous = state[slot];
    }
    for (int round = 0; round < 4; ++round)
        for (int i = 1; i <= kLag; ++i) state[i] = modularMinus(state[i], state[1 + (i + 30) % kLag]);
}

double SeededRandom::nextDouble() {
    inext = inext % kLag + 1;
    inextp = inextp % kLag + 1;
    state[inext] = modularMinus(state[inext], state[inextp]);
    return state[inext] * (1.0 / kModulus);
}

int SeededRandom::nextInt(int min, int max) {
    if (max < min) throw std::out_of_range("a random range ends before it starts");
    // Unsigned, so even the full int range fits.
    const auto span = static_cast<std::uint32_t>(wrappingMinus(max, min));
    if (span <= 1) return min;
    return static_cast<int>(min + static_cast<std::int64_t>(nextDouble() * span));
}

}  // namespace skerry::game
