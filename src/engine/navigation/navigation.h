#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace skerry::engine {

enum class PathStatus { Complete, Partial, Invalid };

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners;  ///< A partial path ends at the nearest point to the goal that can be reached.
};

/// Questions to the walkable ground. All built surfaces form one mesh: where they meet it is continuous, and what
/// stands on one blocks the other.
class Navigation {
public:
    /// The nearest walkable point within `radius`.
    static std::optional<Vec3> nearestPoint(Vec3 position, float radius);
    /// Invalid when either end is more than a few metres from walkable ground.
    static NavPath findPath(Vec3 from, Vec3 to);
    /// Whether `findPath` would be complete, at a small part of its cost.
    static bool isReachable(Vec3 from, Vec3 to);
};

}  // namespace skerry::engine
