/*
 * Gathers surfaces, links and obstacles and turns them into one recipe per tile when the mesh is
 * next wanted. Calls that change something store it and set isStale; mesh() sees the flag and runs
 * rebuild(), which has missing sources submitted, reads the link points, settles the obstacles and
 * hands the recipes to NavMesh::update. Obstacles are followed over time: a hole is cut once its
 * obstacle has come to rest, and closed when it moves on.
 */
#include "engine/navigation/internal/nav_world.h"

#include "engine/physics/physics.h"

namespace skerry::engine {
namespace {

// Metres.
constexpr float kFloorSearch = 0.7f;
constexpr float kHoleMargin = 0.3f;
constexpr float kHeadroom = 1.5f;
constexpr float kSteppableHeight = 0.3f;
constexpr float kNoticeableMove = 0.1f;
/// Nobody walks farther from the origin, however large a sea bed is.
constexpr float kEdgeOfTheWorld = 4000;

constexpr float kSecondsToSettle = 0.5f;

// The hole takes in floors from kHeadroom below the obstacle to a little under its top. A crate 1
// m high centred at y = 0.5 gives bottom -1.5 and top 0.7: the ground at 0 is cut, the lid at 1 is
// not. A slab 0.2 m high on the same ground gives top -0.1, so the ground stays whole and one
// steps over it.
NavHole holeOf(const NavObstacle& obstacle) {
    const Object& object = *obstacle.object();
    const bool isBox = obstacle.form == NavObstacle::Form::Box;
    const Vec3 size = isBox ? obstacle.size : Vec3(obstacle.radius * 2, obstacle.height, obstacle.radius * 2);
    const BoxShape box{object.toWorldPoint(obstacle.center), object.rotation(), abs(size * object.worldScale()) / 2.f};

    // The upright box around it that is turned the same way.
    const Vec3 level = std::abs(object.right().y) < 0.7f ? object.right() : object.forward();
    const Quat heading = euler(0, yawOf(level), 0);
    // The box is centred on zero here, so the maximum of its bounds is also its half extent.
    const Vec3 half = boundsOf(BoxShape{kZero, conjugate(heading) * box.rotation, box.halfSize}).max;
    const auto corner = [&](float x, float z) { return box.center + heading * (Vec3(x, 0, z) * (half + kHoleMargin)); };
    return {.outline = {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)},
            .bottom = box.center.y - half.y - kHeadroom,
            .top = box.center.y + half.y - kSteppableHeight};
}

// The corners carry the height of the box centre, so rising or sinking counts as a move too.
bool isAboutTheSame(const NavHole& a, const NavHole& b) {
    return std::equal(a.outline.begin(), a.outline.end(), b.outline.begin(),
                      [](Vec3 p, Vec3 q) { return distance(p, q) < kNoticeableMove; });
}

// Floor, not truncation: x = -1 belongs to tile -1, not to tile 0. The y of the result holds the
// tile's z.
Int2 tileAt(Vec3 point) {
    return Int2(floor(clamp(Vec2(point.x, point.z), -kEdgeOfTheWorld, kEdgeOfTheWorld) / kNavTileSize));
}

template <class Visit>
void forEachTileShapedBy(const Bounds& bounds, const Visit& visit) {
    // Widened by the border, because a tile also reads what lies just outside it: a box from x =
    // 10 to 31.5 reaches 32.5 and so visits tiles 0 and 1.
    const Int2 first = tileAt(bounds.min - kNavTileBorder);
    const Int2 last = tileAt(bounds.max + kNavTileBorder);
    for (int x = first.x; x <= last.x; ++x) {
        for (int z = first.y; z <= last.y; ++z) visit(std::pair{x, z});
    }
}

}  // namespace

NavWorld& NavWorld::instance() {
    // Never destroyed, as objects may outlive any static.
    static auto* world = new NavWorld;
    return *world;
}

NavMesh& NavWorld::mesh() {
    if (isStale) rebuild();
    return tiles;
}

std::optional<float> NavWorld::floorAt(Vec3 point) const {
    // The ray starts 0.7 m above the point and ends as far below it. floorLayers dates from the
    // last rebuild.
    const auto hit = Physics::raycast({point + kUp * kFloorSearch, kDown}, 2 * kFloorSearch, floorLayers);
    return hit && !hit->collider->isTrigger() ? std::optional(hit->point.y) : std::nullopt;
}

NavWorld::Surface& NavWorld::recordOf(NavSurface& surface) {
    isStale = true;
    const auto known = std::find_if(surfaces.begin(), surfaces.end(), [&](auto& s) { return s.component == &surface; });
    return known != surfaces.end() ? *known : surfaces.emplace_back(Surface{&surface});
}

void NavWorld::setSources(NavSurface& surface, std::vector<NavSource> sources, LayerMask layers) {
    recordOf(surface) = {&surface, std::move(sources), layers};
}

void NavWorld::buildWhenNeeded(NavSurface& surface) {
    recordOf(surface).sources.reset();
}

void NavWorld::remove(const NavSurface& surface) {
    isStale |= std::erase_if(surfaces, [&](const Surface& s) { return s.component == &surface; }) > 0;
    // With the last surface gone there is nothing to build, only memory to give back.
    if (surfaces.empty()) mesh();
}

void NavWorld::touch(NavLink& link) {
    // A fresh Link has no jump, which makes rebuild() read the end points again.
    const auto known = std::find_if(links.begin(), links.end(), [&](const Link& l) { return l.component == &link; });
    (known != links.end() ? *known : links.emplace_back()) = {&link};
    isStale = true;
}

void NavWorld::remove(const NavLink& link) {
    isStale |= std::erase_if(links, [&](const Link& l) { return l.component == &link; }) > 0;
}

void NavWorld::add(NavObstacle& obstacle) {
    // Starts as if already settled, so the first follow() cuts its hole without the half second of
    // waiting.
    obstacles.push_back({.component = &obstacle, .secondsAtRest = kSecondsToSettle});
}

void NavWorld::remove(const NavObstacle& obstacle) {
    const auto known =
        std::find_if(obstacles.begin(), obstacles.end(), [&](auto& o) { return o.component == &obstacle; });
    isStale |= known->hole.has_value();
    obstacles.erase(known);
}

void NavWorld::followObstacles(float seconds) {
    for (Obstacle& obstacle : obstacles) follow(obstacle, seconds);
}

void NavWorld::follow(Obstacle& obstacle, float seconds) {
    const bool hadHole = obstacle.hole.has_value();
    if (obstacle.component->carving) {
        const NavHole now = holeOf(*obstacle.component);
        // Compared with the resting place, not with the last frame, so a slow drift adds up: at 4
        // cm a frame, the third frame is 12 cm away and counts as a move.
        const bool moved = obstacle.restingPlace && !isAboutTheSame(now, *obstacle.restingPlace);
        if (moved || !obstacle.restingPlace) obstacle.restingPlace = now;
        obstacle.secondsAtRest = moved ? 0 : obstacle.secondsAtRest + seconds;
    }
    const bool carves = obstacle.component->carving && obstacle.secondsAtRest >= kSecondsToSettle;
    obstacle.hole = carves ? obstacle.restingPlace : std::nullopt;
    // Comparing presence is enough: a move zeroes the rest time, so a hole goes away before it can
    // come back elsewhere.
    isStale |= carves != hadHole;
}

std::vector<const NavObstacle*> NavWorld::looseObstacles() const {
    std::vector<const NavObstacle*> loose;
    for (const Obstacle& obstacle : obstacles) {
        if (!obstacle.component->carving) loose.push_back(obstacle.component);
    }
    return loose;
}

void NavWorld::rebuild() {
    floorLayers = 0;
    for (const Surface& surface : surfaces) {
        // recipes() reads the sources of every surface, so submit() has to leave them set.
        if (!surface.sources) surface.component->submit();
        floorLayers |= surface.layers;
    }
    for (Link& link : links) {
        const Object& object = *link.component->object();
        const auto place = [&object](Vec3 offset) { return object.position() + object.toWorldDirection(offset); };
        if (!link.jump) link.jump = {place(link.component->startPoint), place(link.component->endPoint)};
    }
    // No time passes, but obstacles added since the last frame get their holes into this build.
    followObstacles(0);
    tiles.update(recipes());
    // Cleared last, since followObstacles() above can raise the flag again.
    isStale = false;
}

std::vector<TileRecipe> NavWorld::recipes() {
    std::map<std::pair<int, int>, TileRecipe> byPlace;
    for (const Surface& surface : surfaces) {
        for (const NavSource& source : *surface.sources) {
            // The recipes point into `surfaces`, which must stay as it is until update() has
            // finished.
            forEachTileShapedBy(source.walkable, [&](auto place) { byPlace[place].sources.push_back(&source); });
        }
    }
    for (const Obstacle& obstacle : obstacles) {
        if (!obstacle.hole) continue;
        forEachTileShapedBy(obstacle.hole->bounds(),
                            [&](auto place) { byPlace[place].holes.push_back(*obstacle.hole); });
    }
    for (const Link& link : links) {
        const Int2 tile = tileAt(link.jump->from);
        byPlace[{tile.x, tile.y}].jumps.push_back(*link.jump);
    }

    std::vector<TileRecipe> all;
    for (auto& [place, recipe] : byPlace) {
        recipe.place = {place.first, place.second};
        // A hole or a jump alone makes no tile, as there is no ground for it.
        if (!recipe.sources.empty()) all.push_back(std::move(recipe));
    }
    return all;
}

}  // namespace skerry::engine
