/*
 * Gives every kind of `Shape` the same three services: bounds, triangles near a region, and the
 * first hit of a ray. Each public function at the end picks the code for the shape at hand through
 * `std::visit`. Boxes and capsules are computed directly, meshes are handled in their own space
 * through their matrix, and the ground is read cell by cell from its height grid. Triangles are
 * wound so that they face outward, or upward on the ground, and rays that start inside a box or
 * capsule report no hit.
 */
#include "engine/physics/shapes.h"

#include "engine/physics/internal/geometry.h"
#include "engine/physics/internal/triangle_mesh.h"

namespace skerry::engine {
namespace {

void visitBox(const BoxShape& box, const TriangleVisitor& visit) {
    const glm::mat3 axes = mat3_cast(box.rotation);
    for (int axis = 0; axis < 3; ++axis) {
        const auto half = [&](int offset) { return axes[(axis + offset) % 3] * box.halfSize[(axis + offset) % 3]; };
        for (const float side : {-1.f, 1.f}) {
            const Vec3 middle = box.center + half(0) * side;
            // Turning `u` round with the side keeps the cross product of `u` and `v` pointing out
            // of the box. For the X faces it is +Y times +Z on the right and -Y times +Z on the
            // left.
            const Vec3 u = half(1) * side;
            const Vec3 v = half(2);
            visit({middle - u - v, middle + u - v, middle + u + v});
            visit({middle - u - v, middle + u + v, middle - u + v});
        }
    }
}

void visitCapsule(const CapsuleShape& capsule, const TriangleVisitor& visit) {
    constexpr int kSides = 8;
    // The first three rings lie around `from` and the last three around `to`. Latitude 0 appears
    // twice so that the step between those two rings forms the tube.
    constexpr std::array kLatitudes{-90.f, -45.f, 0.f, 0.f, 45.f, 90.f};
    // Equal ends have no direction to turn towards. The capsule is then a ball, and its tube has
    // no area.
    const Quat tilt = capsule.from == capsule.to ? kNoRotation : fromToRotation(kUp, capsule.to - capsule.from);
    const auto corner = [&](std::size_t ring, int side) {
        // Corners lie on the true surface, so the flat sides between them lie a little inside it:
        // with 8 sides, the middle of a tube face is at about 0.92 of the radius.
        const Vec3 outward = euler(-kLatitudes[ring], 360.f * static_cast<float>(side) / kSides, 0) * kForward;
        return (ring < kLatitudes.size() / 2 ? capsule.from : capsule.to) + tilt * outward * capsule.radius;
    };
    for (std::size_t ring = 0; ring + 1 < kLatitudes.size(); ++ring) {
        for (int side = 0; side < kSides; ++side) {
            visit({corner(ring, side), corner(ring, side + 1), corner(ring + 1, side + 1)});
            visit({corner(ring, side), corner(ring + 1, side + 1), corner(ring + 1, side)});
        }
    }
}

// A mirroring matrix reverses the winding, and swapping the last two corners turns the face
// outward again.
Triangle placed(const Triangle& local, const Mat4& matrix, bool mirrored) {
    return {transformPoint(matrix, local[0]), transformPoint(matrix, local[mirrored ? 2 : 1]),
            transformPoint(matrix, local[mirrored ? 1 : 2])};
}

void visitMesh(const MeshShape& shape, const Bounds& region, const TriangleVisitor& visit) {
    const float volume = determinant(glm::mat3(shape.matrix));
    // A matrix that flattens the mesh has no inverse, so the region cannot be brought into mesh
    // space and the whole mesh is visited.
    const Bounds local = volume == 0 ? shape.mesh->bounds() : region.transformed(inverse(shape.matrix));
    shape.mesh->visitWithin(local, [&](const Triangle& t) { visit(placed(t, shape.matrix, volume < 0)); });
}

Int2 cellAt(const GroundShape& ground, Vec3 point) {
    const Vec2 cell = floor(Vec2(point.x - ground.origin.x, point.z - ground.origin.z) / ground.grid->spacing);
    // A row of n samples has n - 1 cells, so the last index is n - 2. With 5 samples 2 m apart, x
    // = 9 gives cell 4, which is held to 3. Clamping before the conversion also keeps huge
    // coordinates out of the integer cast.
    return Int2(clamp(cell, Vec2(0), Vec2(ground.grid->samples - 2)));
}

template <class Visit>
void visitGround(const GroundShape& ground, const Bounds& region, const Visit& visit) {
    if (!region.intersects(ground.bounds)) return;
    const Int2 first = cellAt(ground, region.min);
    const Int2 last = cellAt(ground, region.max);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec3 low = ground.origin + ground.grid->point(x, z);
            const Vec3 right = ground.origin + ground.grid->point(x + 1, z);
            const Vec3 ahead = ground.origin + ground.grid->point(x, z + 1);
            const Vec3 high = ground.origin + ground.grid->point(x + 1, z + 1);
            const auto [bottom, top] = std::minmax({low.y, right.y, ahead.y, high.y});
            // Skips cells that lie wholly below or above the region, before any triangle is built.
            if (top < region.min.y || bottom > region.max.y) continue;
            visit(Triangle{low, ahead, high});
            visit(Triangle{low, high, right});
        }
    }
}

ShapeHit hitAt(const Ray& ray, float distance, Vec3 normal) {
    return {distance, ray.at(distance), normal, normal};
}

std::optional<ShapeHit> castAtBox(const BoxShape& box, const Ray& ray, float maxDistance) {
    const Quat back = conjugate(box.rotation);
    const Ray local{back * (ray.origin - box.center), back * ray.direction};
    // Only an origin more than 0.0001 behind every face counts as inside, so a ray that starts on
    // the surface can still hit.
    if (all(lessThan(abs(local.origin), box.halfSize - 1e-4f))) return std::nullopt;
    const auto inside = BoxProbe(local).within({-box.halfSize, box.halfSize}, maxDistance);
    if (!inside) return std::nullopt;

    const Vec3 landing = local.at(inside->enter);
    const Vec3 depth = box.halfSize - abs(landing);
    // The face that was hit is the one the landing point is closest to. For half sizes of 1 and a
    // landing at (1, 0.3, -0.5) the depths are 0, 0.7 and 0.5, which gives the X axis and, from
    // the sign, its positive side.
    const int axis = depth.x < std::min(depth.y, depth.z) ? 0 : depth.y < depth.z ? 1 : 2;
    // The landing is at 0 on this axis when the box has no thickness there; the normal then faces
    // against the ray.
    const float side = landing[axis] == 0 ? -signOf(local.direction[axis]) : signOf(landing[axis]);
    // A ray that starts on a face and runs along it or away from it has not entered the box.
    if (inside->enter == 0 && side * local.direction[axis] >= 0) return std::nullopt;
    Vec3 normal;
    normal[axis] = side;
    return hitAt(ray, inside->enter, box.rotation * normal);
}

std::optional<ShapeHit> castAtCapsule(const CapsuleShape& capsule, const Ray& ray, float maxDistance) {
    if (distance(ray.origin, closestOnSegment(ray.origin, capsule.from, capsule.to)) < capsule.radius) {
        return std::nullopt;
    }
    // The ray is cast as a ball of radius 0. The inside test has to come first, as this function
    // promises no hit from within.
    return castCapsule(capsule, {ray.origin, ray.origin, 0}, ray.direction, maxDistance);
}

std::optional<ShapeHit> castAtMesh(const MeshShape& shape, const Ray& ray, float maxDistance) {
    const glm::mat3 linear(shape.matrix);
    if (determinant(linear) == 0) return std::nullopt;
    const glm::mat3 back = inverse(linear);
    // The direction is deliberately not made a unit vector again, so distances along the local ray
    // equal those in the world. At a scale of 2, a gap of 10 m becomes 5, but the direction has
    // length 0.5 and the distance stays 10.
    const Ray local{back * (ray.origin - Vec3(shape.matrix[3])), back * ray.direction};
    // The margin gives a flat mesh some thickness for the box test.
    const auto inside = BoxProbe(local).within(grown(shape.mesh->bounds(), 0.01f), maxDistance);
    if (!inside) return std::nullopt;

    std::optional<ShapeHit> nearest;
    const auto test = [&](const Triangle& triangle) {
        const auto distance = rayToTriangle(local, triangle);
        if (!distance || *distance > (nearest ? nearest->distance : maxDistance)) return;
        // Normals need the transposed inverse, or uneven scale would tilt them away from the right
        // angle to their face.
        nearest = hitAt(ray, *distance, normalize(transpose(back) * normalOf(triangle)));
    };
    shape.mesh->visitAlong(local.at(inside->enter), local.at(inside->leave + 0.01f), std::cref(test));
    return nearest;
}

/// Walks the ray a cell's length at a time, so the first stride with a hit holds the nearest.
std::optional<ShapeHit> castAtGround(const GroundShape& ground, const Ray& ray, float maxDistance) {
    constexpr float kSlack = 0.01f;
    const auto inside = BoxProbe(ray).within(grown(ground.bounds, kSlack), maxDistance);
    if (!inside) return std::nullopt;
    const float cell = std::min(ground.grid->spacing.x, ground.grid->spacing.y);
    // Divides by the horizontal part of the direction, so that each stride crosses about one cell:
    // with 1 m cells and a part of 0.5 it is 2 m. The lower bound keeps a vertical ray from
    // dividing by zero.
    const float stride = cell / std::max(length(flat(ray.direction)), 1e-3f);

    std::optional<ShapeHit> nearest;
    for (float from = inside->enter; from <= inside->leave && !nearest; from += stride) {
        const float to = std::min(from + stride, inside->leave);
        const Bounds region = grown({min(ray.at(from), ray.at(to)), max(ray.at(from), ray.at(to))}, kSlack);
        visitGround(ground, region, [&](const Triangle& triangle) {
            const auto distance = rayToTriangle(ray, triangle);
            // Hits beyond `to` wait for a later stride, because a nearer triangle may lie in cells
            // that this region does not cover.
            if (distance && *distance <= (nearest ? nearest->distance : to)) {
                nearest = hitAt(ray, *distance, normalOf(triangle));
            }
        });
    }
    return nearest;
}

}  // namespace

Bounds boundsOf(const Shape& shape) {
    return std::visit(Overloaded{
                          [](NoShape) { return Bounds{}; },
                          [](const BoxShape& box) {
                              const glm::mat3 axes = mat3_cast(box.rotation);
                              // Adds up how far each half axis reaches along the world's axes. A
                              // box with half sizes of 1, turned 45 degrees about Y, reaches about
                              // 1.41 along X and Z.
                              const Vec3 reach = abs(axes[0]) * box.halfSize.x + abs(axes[1]) * box.halfSize.y +
                                                 abs(axes[2]) * box.halfSize.z;
                              return Bounds{box.center - reach, box.center + reach};
                          },
                          [](const CapsuleShape& c) { return grown({min(c.from, c.to), max(c.from, c.to)}, c.radius); },
                          [](const MeshShape& mesh) { return mesh.mesh->bounds().transformed(mesh.matrix); },
                          [](const GroundShape& ground) { return ground.bounds; },
                      },
                      shape);
}

// The region only narrows the search. Boxes and capsules ignore it and visit all their triangles,
// and the others may pass some that lie outside it, so `visit` must do its own exact test.
void forEachTriangle(const Shape& shape, const Bounds& region, const TriangleVisitor& visit) {
    std::visit(Overloaded{
                   [](NoShape) {},
                   [&](const BoxShape& box) { visitBox(box, visit); },
                   [&](const CapsuleShape& capsule) { visitCapsule(capsule, visit); },
                   [&](const MeshShape& mesh) { visitMesh(mesh, region, visit); },
                   [&](const GroundShape& ground) { visitGround(ground, region, visit); },
               },
               shape);
}

// Distances are in units of the ray's direction, so `maxDistance` is in metres only when the
// direction is a unit vector.
std::optional<ShapeHit> castRay(const Shape& shape, const Ray& ray, float maxDistance) {
    return std::visit(Overloaded{
                          [](NoShape) { return std::optional<ShapeHit>(); },
                          [&](const BoxShape& box) { return castAtBox(box, ray, maxDistance); },
                          [&](const CapsuleShape& capsule) { return castAtCapsule(capsule, ray, maxDistance); },
                          [&](const MeshShape& mesh) { return castAtMesh(mesh, ray, maxDistance); },
                          [&](const GroundShape& ground) { return castAtGround(ground, ray, maxDistance); },
                      },
                      shape);
}

}  // namespace skerry::engine
