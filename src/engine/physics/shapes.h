#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/math/math.h"

// The solids that physics and navigation work on, all in world space.

namespace skerry::engine {

class TriangleMesh;

/// Clockwise seen from outside.
using Triangle = std::array<Vec3, 3>;
using TriangleVisitor = std::function<void(const Triangle&)>;

/// Ground heights in metres on a grid that runs from its origin along +x and +z. Each cell is split from its lowest
/// corner (x, z) to its highest (x + 1, z + 1).
struct HeightGrid {
    Int2 samples;                ///< Along x and z; at least 2 each.
    Vec2 spacing{1};             ///< Metres between samples.
    std::vector<float> heights;  ///< `samples.x` to a row.

    Vec3 point(int x, int z) const {
        return {
            static_cast<float>(x) * spacing.x,
            heights[static_cast<std::size_t>(z) * static_cast<std::size_t>(samples.x) + static_cast<std::size_t>(x)],
            static_cast<float>(z) * spacing.y};
    }
};

struct BoxShape {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
};

/// A sphere when its ends coincide.
struct CapsuleShape {
    Vec3 from;
    Vec3 to;
    float radius = 0;
};

struct MeshShape {
    std::shared_ptr<const TriangleMesh> mesh;
    Mat4 matrix;
    bool convex = false;
};

struct GroundShape {
    std::shared_ptr<const HeightGrid> grid;
    Vec3 origin;
    Bounds bounds;
};

/// Nothing, for a collider that has no mesh yet.
struct NoShape {};

using Shape = std::variant<NoShape, BoxShape, CapsuleShape, MeshShape, GroundShape>;

/// Joins one lambda for each kind of shape, for `std::visit`.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

/// Where something moving first meets a shape.
struct ShapeHit {
    float distance = 0;
    Vec3 point;
    Vec3 normal;      ///< Away from the shape.
    Vec3 faceNormal;  ///< Of the face that was met; differs from `normal` where a round thing meets an edge.
};

/// The deepest point of an overlap.
struct Penetration {
    Vec3 point;
    Vec3 normal;      ///< The way out for the first shape.
    float depth = 0;  ///< Negative across a gap.
};

inline Bounds grown(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}

Bounds boundsOf(const Shape& shape);
/// Visits at least the triangles that reach into `region`. Round shapes are approximated. Safe from several threads.
void forEachTriangle(const Shape& shape, const Bounds& region, const TriangleVisitor& visit);
/// `ray.direction` is a unit vector. A ray sees neither the inside of a solid nor the back of a face.
std::optional<ShapeHit> castRay(const Shape& shape, const Ray& ray, float maxDistance);
/// Moves a capsule along the unit vector `direction`. One that starts in touch is stopped only if it moves inward.
std::optional<ShapeHit> castCapsule(const Shape& shape, const CapsuleShape& capsule, Vec3 direction, float maxDistance);
/// Nothing when the shapes are more than `tolerance` apart.
std::optional<Penetration> penetration(const Shape& first, const Shape& second, float tolerance = 0);

}  // namespace skerry::engine
