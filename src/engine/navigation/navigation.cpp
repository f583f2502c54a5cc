/*
 * Answers single questions on the mesh shared through `NavWorld`, which each call fetches anew.
 * Positions are first matched to the nearest ground, and one without ground in range gives an
 * empty, invalid or false answer.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/internal/nav_world.h"

namespace skerry::engine {

std::optional<Vec3> Navigation::nearestPoint(Vec3 position, float radius) {
    NavWorld& world = NavWorld::instance();
    const auto spot = world.mesh().nearest(position, radius);
    if (!spot) return std::nullopt;
    // Takes the height from `floorAt` where it finds a floor, and otherwise the mesh's own.
    return withY(spot->point, world.floorAt(spot->point).value_or(spot->point.y));
}

NavPath Navigation::findPath(Vec3 from, Vec3 to) {
    NavMesh& mesh = NavWorld::instance().mesh();
    const auto start = mesh.nearest(from, NavMesh::kSnapDistance);
    if (!start || !mesh.nearest(to, NavMesh::kSnapDistance)) return {};
    const NavRoute route = mesh.route(*start, to);
    if (route.status == PathStatus::Invalid) return {};

    // Detour fills a buffer of fixed size, so room is made beforehand: three polygons give 8
    // corners. `count` then trims the unused rest.
    NavPath path{route.status, std::vector<Vec3>(route.polygons.size() * 2 + 2)};
    int count = 0;
    mesh.query.findStraightPath(&start->point.x, &route.end.x, route.polygons.data(),
                                static_cast<int>(route.polygons.size()), &path.corners.front().x, nullptr, nullptr,
                                &count, static_cast<int>(path.corners.size()));
    path.corners.resize(static_cast<std::size_t>(count));
    return path;
}

bool Navigation::isReachable(Vec3 from, Vec3 to) {
    NavMesh& mesh = NavWorld::instance().mesh();
    const auto start = mesh.nearest(from, NavMesh::kSnapDistance);
    const auto end = mesh.nearest(to, NavMesh::kSnapDistance);
    // Compares the two polygons alone, without searching for a route.
    return start && end && mesh.areConnected(start->polygon, end->polygon);
}

}  // namespace skerry::engine
