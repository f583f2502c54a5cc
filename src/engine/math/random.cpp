/*
 * Turns a 64-bit counter into repeatable draws. The other draws are built on `next`, so how many
 * calls are made, and in what order, decides what later calls give. The loops that reject points
 * use up a varying number of draws.
 */
#include "engine/math/random.h"

namespace skerry::engine {

RandomStream::RandomStream(std::uint64_t seed) : state(seed) {}

std::uint32_t RandomStream::next() {
    // A counter with an odd step, scrambled by two rounds of shift and multiply.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>(bits >> 32);
}

// Scales the 32-bit draw by the span and keeps the whole part: from 5 to 8, a draw of 0x80000000
// gives offset 1, so 6. With `max` below `min` it counts downwards.
int RandomStream::range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    const auto offset = static_cast<std::int64_t>(next() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float RandomStream::range(float min, float max) {
    // A float holds 24-bit integers exactly, so both ends can come up.
    constexpr std::uint32_t kSteps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(next() & kSteps) / static_cast<float>(kSteps));
}

Vec2 RandomStream::inUnitCircle() {
    while (true) {
        const Vec2 point{range(-1.f, 1.f), range(-1.f, 1.f)};
        if (lengthSquared(point) <= 1) return point;
    }
}

Vec3 RandomStream::inUnitSphere() {
    while (true) {
        const Vec3 point{range(-1.f, 1.f), range(-1.f, 1.f), range(-1.f, 1.f)};
        if (lengthSquared(point) <= 1) return point;
    }
}

Vec3 RandomStream::onUnitSphere() {
    while (true) {
        // `normalized` leaves zero as zero, which has no direction, so such a point is drawn
        // again.
        const Vec3 point = normalized(inUnitSphere());
        if (point != kZero) return point;
    }
}

Quat RandomStream::rotation() {
    const Quat aim = fromToRotation(kForward, onUnitSphere());
    return aim * rotationAbout(kForward, range(0.f, 360.f));
}

}  // namespace skerry::engine
