#pragma once

#include <optional>

#include "engine/physics/shapes.h"

namespace skerry::engine {

/// The nearest pair of points of two things.
struct Closest {
    Vec3 onFirst;
    Vec3 onSecond;

    Vec3 gap() const { return onFirst - onSecond; }
};

/// A stretch of a ray, as distances from its origin.
struct Stretch {
    float enter = 0;
    float leave = 0;
};

/// Zero for a triangle without area.
inline Vec3 normalOf(const Triangle& t) {
    const Vec3 perpendicular = cross(t[1] - t[0], t[2] - t[0]);
    return perpendicular == kZero ? kZero : normalize(perpendicular);
}

Vec3 closestOnSegment(Vec3 point, Vec3 from, Vec3 to);
Closest closestBetween(Vec3 from, Vec3 to, Vec3 otherFrom, Vec3 otherTo);
Closest closestBetween(Vec3 from, Vec3 to, const Triangle& triangle);
/// How many lengths of its direction a ray runs to the front of a triangle.
std::optional<float> rayToTriangle(const Ray& ray, const Triangle& triangle);

/// A ray made ready to be tested against many boxes.
class BoxProbe {
public:
    explicit BoxProbe(const Ray& ray) : origin(ray.origin) {
        constexpr float kHuge = 1e20f;
        for (int axis = 0; axis < 3; ++axis) {
            slowness[axis] = ray.direction[axis] == 0 ? kHuge : 1 / ray.direction[axis];
        }
    }

    /// The part of the first `maxDistance` of the ray that lies in the box.
    std::optional<Stretch> within(const Bounds& box, float maxDistance) const {
        Stretch inside{0, maxDistance};
        for (int axis = 0; axis < 3; ++axis) {
            const float toMin = (box.min[axis] - origin[axis]) * slowness[axis];
            const float toMax = (box.max[axis] - origin[axis]) * slowness[axis];
            inside.enter = std::max(inside.enter, std::min(toMin, toMax));
            inside.leave = std::min(inside.leave, std::max(toMin, toMax));
        }
        return inside.enter <= inside.leave ? std::optional(inside) : std::nullopt;
    }

private:
    Vec3 origin;
    Vec3 slowness;
};

}  // namespace skerry::engine
