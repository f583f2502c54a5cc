// Capsules against everything, from exact closest points: a character controller must not tremble.

#include "engine/physics/internal/bullet.h"
#include "engine/physics/internal/geometry.h"
#include "engine/physics/shapes.h"

namespace skerry::engine {
namespace {

constexpr float kTouch = 1e-4f;  ///< Metres.
/// A move that closes in on a surface by less than this part of its length only grazes it.
constexpr float kGrazing = 1e-3f;

/// The gap between two convex things shrinks ever more slowly as one moves in a line, so advancing until the gap would
/// be gone at its present rate never overshoots. `closestAt` gives the closest points after a given offset.
template <class ClosestAt>
std::optional<ShapeHit> advance(const ClosestAt& closestAt, float reach, Vec3 direction, float maxDistance) {
    constexpr int kMaxRounds = 24;
    float travelled = 0;
    for (int round = 0; travelled <= maxDistance; ++round) {
        const Closest closest = closestAt(direction * travelled);
        const float gap = length(closest.gap());
        const Vec3 normal = gap > 0 ? closest.gap() / gap : -direction;
        const float closing = -dot(normal, direction);
        if (closing < kGrazing) break;
        if (gap - reach < kTouch || round == kMaxRounds) return ShapeHit{travelled, closest.onSecond, normal, normal};
        travelled += (gap - reach) / closing;
    }
    return std::nullopt;
}

/// Far from the origin a float is too coarse for `kTouch`, so the work is done around the capsule.
Triangle seenFrom(Vec3 origin, const Triangle& t) {
    return {t[0] - origin, t[1] - origin, t[2] - origin};
}

std::optional<ShapeHit> castAtCapsule(const CapsuleShape& target, const CapsuleShape& capsule, Vec3 direction,
                                      float maxDistance) {
    const Vec3 span = capsule.to - capsule.from;
    const auto closestAt = [&](Vec3 offset) {
        return closestBetween(offset, offset + span, target.from - capsule.from, target.to - capsule.from);
    };
    auto hit = advance(closestAt, capsule.radius + target.radius, direction, maxDistance);
    if (hit) hit->point += capsule.from + hit->normal * target.radius;
    return hit;
}

std::optional<Penetration> penetrationOf(const Closest& closest, float reach, float tolerance) {
    const float gap = length(closest.gap());
    if (gap > reach + tolerance) return std::nullopt;
    return Penetration{closest.onSecond, gap > 0 ? closest.gap() / gap : kUp, reach - gap};
}

bool isInside(const BoxShape& box, Vec3 point) {
    return all(lessThanEqual(abs(conjugate(box.rotation) * (point - box.center)), box.halfSize));
}

std::optional<Penetration> capsuleInCapsule(const CapsuleShape& capsule, const CapsuleShape& other, float tolerance) {
    auto found = penetrationOf(closestBetween(capsule.from, capsule.to, other.from, other.to),
                               capsule.radius + other.radius, tolerance);
    if (found) found->point += found->normal * other.radius;
    return found;
}

std::optional<Penetration> capsuleInFaces(const CapsuleShape& capsule, const Shape& shape, float tolerance) {
    const Vec3 span = capsule.to - capsule.from;
    std::optional<Penetration> deepest;
    forEachTriangle(shape, grown(boundsOf(capsule), tolerance), [&](const Triangle& inWorld) {
        const Triangle triangle = seenFrom(capsule.from, inWorld);
        const Vec3 face = normalOf(triangle);
        const auto [lowEnd, highEnd] = std::minmax({dot(-triangle[0], face), dot(span - triangle[0], face)});
        if (highEnd <= 0 || lowEnd > capsule.radius + tolerance) return;

        const Closest closest = closestBetween(kZero, span, triangle);
        const auto found = closest.gap() == kZero ? Penetration{closest.onSecond, face, capsule.radius - lowEnd}
                                                  : penetrationOf(closest, capsule.radius, tolerance);
        if (found && (!deepest || found->depth > deepest->depth)) deepest = found;
    });
    if (deepest) deepest->point += capsule.from;
    return deepest;
}

std::optional<Penetration> capsuleIn(const CapsuleShape& capsule, const Shape& shape, float tolerance) {
    if (const auto* other = std::get_if<CapsuleShape>(&shape)) return capsuleInCapsule(capsule, *other, tolerance);
    const auto found = capsuleInFaces(capsule, shape, tolerance);

    // Once the capsule's core is in a solid, the nearest face no longer shows the shortest way out.
    const auto* box = std::get_if<BoxShape>(&shape);
    const auto* mesh = std::get_if<MeshShape>(&shape);
    const bool pierced = found && found->depth >= capsule.radius;
    const bool buried = box ? pierced || isInside(*box, capsule.from) : mesh && mesh->convex && (pierced || !found);
    return buried ? bulletPenetration(capsule, shape, tolerance) : found;
}

}  // namespace

std::optional<ShapeHit> castCapsule(const Shape& shape, const CapsuleShape& capsule, Vec3 direction,
                                    float maxDistance) {
    if (const auto* target = std::get_if<CapsuleShape>(&shape)) {
        return castAtCapsule(*target, capsule, direction, maxDistance);
    }
    const Bounds start = boundsOf(capsule);
    const Bounds goal = boundsOf(shape);
    float limit = std::min(maxDistance, distance(start.center(), goal.center()) + length(start.size() + goal.size()));
    Bounds swept = start;
    swept.include({start.min + direction * limit, start.max + direction * limit});

    const Vec3 span = capsule.to - capsule.from;
    std::optional<ShapeHit> nearest;
    forEachTriangle(shape, swept, [&](const Triangle& inWorld) {
        const Triangle triangle = seenFrom(capsule.from, inWorld);
        const Vec3 face = normalOf(triangle);
        if (dot(face, direction) > -kGrazing) return;
        const auto closestAt = [&](Vec3 offset) { return closestBetween(offset, offset + span, triangle); };
        auto hit = advance(closestAt, capsule.radius, direction, limit + kTouch);
        if (!hit) return;

        // Of two faces that share the edge that was met, the one that looks more against the move is the one meant.
        const bool sameSpot = nearest && hit->distance > limit - kTouch;
        if (sameSpot && dot(face, direction) >= dot(nearest->faceNormal, direction)) return;
        limit = std::min(limit, hit->distance);
        nearest = ShapeHit{limit, hit->point + capsule.from, hit->normal, face};
    });
    return nearest;
}

std::optional<Penetration> penetration(const Shape& first, const Shape& second, float tolerance) {
    if (const auto* capsule = std::get_if<CapsuleShape>(&first)) return capsuleIn(*capsule, second, tolerance);
    if (const auto* capsule = std::get_if<CapsuleShape>(&second)) {
        auto found = capsuleIn(*capsule, first, tolerance);
        if (found) found->normal = -found->normal;
        return found;
    }
    return bulletPenetration(first, second, tolerance);
}

}  // namespace skerry::engine
