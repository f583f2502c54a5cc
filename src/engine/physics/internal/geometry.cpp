/*
 * Finds the nearest points between segments and triangles, and where a ray meets a triangle.
 * `closestBetween` for a triangle first tries the face and then falls back on its three edges,
 * each solved as a pair of segments through `closestOnSegment`. The functions share no state, and
 * `kTiny` guards them against segments and triangles without a usable extent.
 */
#include "engine/physics/internal/geometry.h"

namespace skerry::engine {
namespace {

constexpr float kTiny = 1e-12f;

bool liesOver(const Triangle& t, Vec3 normal, Vec3 point) {
    // Each edge contributes a wall standing along the normal; a point on a wall counts as inside.
    return dot(cross(t[1] - t[0], point - t[0]), normal) >= 0 && dot(cross(t[2] - t[1], point - t[1]), normal) >= 0 &&
           dot(cross(t[0] - t[2], point - t[2]), normal) >= 0;
}

}  // namespace

Vec3 closestOnSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 span = to - from;
    // For a segment without length the dot product is 0, and `kTiny` turns 0 / 0 into 0, which
    // answers `from`.
    return lerp(from, to, dot(point - from, span) / std::max(lengthSquared(span), kTiny));
}

Closest closestBetween(Vec3 from, Vec3 to, Vec3 otherFrom, Vec3 otherTo) {
    // Start where the two endless lines are nearest; clamping to one segment and then the other settles it.
    const Vec3 span = to - from;
    const Vec3 otherSpan = otherTo - otherFrom;
    const Vec3 across = cross(span, otherSpan);
    const float skew = lengthSquared(across);
    const float along = skew > kTiny ? dot(cross(otherFrom - from, otherSpan), across) / skew : 0;
    const Vec3 onSecond = closestOnSegment(lerp(from, to, along), otherFrom, otherTo);
    return {closestOnSegment(onSecond, from, to), onSecond};
}

Closest closestBetween(Vec3 from, Vec3 to, const Triangle& triangle) {
    const Vec3 normal = normalOf(triangle);
    const float fromHeight = dot(from - triangle[0], normal);
    const float toHeight = dot(to - triangle[0], normal);
    const bool crosses = fromHeight * toHeight < 0;
    // Heights of 3 and -1 cross the plane at 3 / (3 + 1) = 0.75 of the way.
    const Vec3 lowest = crosses ? lerp(from, to, fromHeight / (fromHeight - toHeight))
                        : std::abs(fromHeight) <= std::abs(toHeight) ? from
                                                                     : to;
    const auto ontoFace = [&](Vec3 point) { return Closest{point, point - normal * dot(point - triangle[0], normal)}; };
    if (normal != kZero && liesOver(triangle, normal, lowest))
        return crosses ? Closest{lowest, lowest} : ontoFace(lowest);

    Closest best = closestBetween(from, to, triangle[2], triangle[0]);
    const auto consider = [&best](const Closest& other) {
        if (lengthSquared(other.gap()) < lengthSquared(best.gap())) best = other;
    };
    consider(closestBetween(from, to, triangle[0], triangle[1]));
    consider(closestBetween(from, to, triangle[1], triangle[2]));
    // The lowest point may lie beside the face while the other end is over it and nearer than any
    // edge, so both ends get their turn.
    for (const Vec3& end : {from, to}) {
        if (normal != kZero && liesOver(triangle, normal, end)) consider(ontoFace(end));
    }
    return best;
}

std::optional<float> rayToTriangle(const Ray& ray, const Triangle& triangle) {
    // A little slack keeps a ray from slipping between two neighbours.
    constexpr float kSlack = 1e-4f;
    const Vec3 first = triangle[1] - triangle[0];
    const Vec3 second = triangle[2] - triangle[0];
    const Vec3 perpendicular = cross(first, second);
    const float facing = -dot(ray.direction, perpendicular);
    // Only triangles facing the ray can be hit; those seen from behind, edge on or without area
    // drop out here.
    if (facing <= kTiny) return std::nullopt;

    const Vec3 offset = ray.origin - triangle[0];
    const float distance = dot(offset, perpendicular) / facing;
    if (distance < -kSlack) return std::nullopt;
    const Vec3 landing = offset + ray.direction * distance;
    const float area = lengthSquared(perpendicular);
    // `u` and `v` are the shares of the second and third corners: on (0, 0, 0), (1, 0, 0), (0, 1,
    // 0), a landing at (0.25, 0.5, 0) gives 0.25 and 0.5, and their sum of 0.75 lies inside.
    const float u = dot(cross(landing, second), perpendicular) / area;
    const float v = dot(cross(first, landing), perpendicular) / area;
    if (u < -kSlack || v < -kSlack || u + v > 1 + kSlack) return std::nullopt;
    return std::max(distance, 0.f);
}

}  // namespace skerry::engine
