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

/// What stands in for the shared generator while a test gives its draws in advance. Each call is one draw of the kind
/// its name says, with the range exactly as the caller asked for it.
class DrawSource {
public:
    virtual ~DrawSource() = default;
    virtual int range(int min, int max) = 0;
    virtual float range(float min, float max) = 0;
    virtual Vec2 inUnitCircle() = 0;
    virtual Vec3 inUnitSphere() = 0;
    virtual Vec3 onUnitSphere() = 0;
    virtual Quat rotation() = 0;
};

/// The game's one shared generator. Whatever only decorates the picture draws from a stream of its own, so that a
/// seeded run gives the same result with and without a window.
class Random {
public:
    static void seed(std::uint64_t seed) { stream = RandomStream(seed); }
    /// Puts `source` in place of the seeded stream until it is called again with null; for tests alone.
    static void replace(DrawSource* source) { replacement = source; }

    /// From `min` up to but without `max`; `min` when they are equal.
    static int range(int min, int max) { return replacement ? replacement->range(min, max) : stream.range(min, max); }
    /// From `min` up to and with `max`.
    static float range(float min, float max) {
        return replacement ? replacement->range(min, max) : stream.range(min, max);
    }
    /// From 0 to 1, both ends included; one float draw.
    static float value() { return range(0.f, 1.f); }
    static Vec2 inUnitCircle() { return replacement ? replacement->inUnitCircle() : stream.inUnitCircle(); }
    static Vec3 inUnitSphere() { return replacement ? replacement->inUnitSphere() : stream.inUnitSphere(); }
    static Vec3 onUnitSphere() { return replacement ? replacement->onUnitSphere() : stream.onUnitSphere(); }
    static Quat rotation() { return replacement ? replacement->rotation() : stream.rotation(); }

    /// One element of a list that is not empty.
    template <class List>
    static decltype(auto) pick(List&& list) {
        return list[static_cast<std::size_t>(range(0, static_cast<int>(std::size(list))))];
    }

private:
    static inline RandomStream stream;
    static inline DrawSource* replacement = nullptr;
};

}  // namespace skerry::engine
