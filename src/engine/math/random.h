#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/math.h"

namespace skerry::engine {

/// A small generator that gives the same draws for one seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0);

    std::uint32_t next();
    /// From `min` up to but without `max`; `min` when they are equal.
    int range(int min, int max);
    /// From `min` up to and with `max`.
    float range(float min, float max);
    float value() { return range(0.f, 1.f); }
    Vec2 inUnitCircle();
    Vec3 inUnitSphere();
    Vec3 onUnitSphere();
    Quat rotation();

private:
    std::uint64_t state = 0;
};

/// The game's one shared generator. Whatever only decorates the picture draws from a stream of its own, so that a
/// seeded run gives the same result with and without a window.
class Random {
public:
    static void seed(std::uint64_t seed) { stream = RandomStream(seed); }

    static int range(int min, int max) { return stream.range(min, max); }
    static float range(float min, float max) { return stream.range(min, max); }
    static float value() { return stream.value(); }
    static Vec2 inUnitCircle() { return stream.inUnitCircle(); }
    static Vec3 inUnitSphere() { return stream.inUnitSphere(); }
    static Vec3 onUnitSphere() { return stream.onUnitSphere(); }
    static Quat rotation() { return stream.rotation(); }

    /// One element of a list that is not empty.
    template <class List>
    static decltype(auto) pick(List&& list) {
        return list[static_cast<std::size_t>(range(0, static_cast<int>(std::size(list))))];
    }

private:
    static inline RandomStream stream;
};

}  // namespace skerry::engine
