/*
 * Moves the agents over the mesh, one step per advanceAll(). Walkers first settle onto the mesh, a
 * few then plan routes, and after that each one steers along its corridor, dodges, walks and
 * writes its object's position. The corridor holds the place on the mesh and the route; `written`
 * is the position last given to the object, by which a move from outside is noticed. headFor()
 * sets a goal and may set isPending, which planSome() picks up later. While `crossing` is set, the
 * walker follows a link and steering rests.
 */
#include "engine/navigation/internal/walker.h"

#include "engine/navigation/internal/nav_world.h"

namespace skerry::engine {
namespace {

constexpr int kPlansPerFrame = 4;
constexpr float kSecondsBetweenPlans = 0.25f;
constexpr float kSecondsBetweenShortcuts = 0.4f;

// Metres.
constexpr float kArrived = 0.08f;
constexpr float kSameGoal = 0.05f;
constexpr float kPushedOffGoal = 0.6f;
/// A goal that drifts is dragged along the ground behind the path, until it is this far from where it was planned.
constexpr float kLongestDrag = 4;
constexpr float kShortcutRange = 20;
constexpr float kPlanAhead = 30;
constexpr float kLinkReach = 0.45f;
constexpr float kFloorCheckSpacing = 0.3f;
constexpr float kNeighbourRange = 4;
constexpr float kNeighbourHeight = 1.5f;

constexpr float kLookAheadSeconds = 1.2f;
constexpr float kDodgeStrength = 1.2f;
/// Metres a second. It is less than a walk, so that two who meet in a doorway squeeze past instead of blocking it.
constexpr float kMostCrowding = 1.5f;
constexpr float kCrowdingStiffness = 8;
constexpr float kLiftEasing = 14;
constexpr float kJumpArc = 0.15f;  ///< Its height, as a part of its length.

std::vector<Walker*> walkers;
// Carries on from frame to frame, so that the walkers take turns.
std::size_t nextToPlan = 0;

NavMesh& theMesh() {
    return NavWorld::instance().mesh();
}

}  // namespace

void Walker::advanceAll(float seconds) {
    NavWorld::instance().followObstacles(seconds);
    if (walkers.empty()) return;
    // Settling comes first: it gives each walker its `written`, which the grid reads, and its
    // place on the current mesh.
    for (Walker* walker : walkers) walker->settle();
    planSome();
    // A snapshot from before anyone moves, so that both of a pair react to the same positions.
    NeighbourGrid neighbours(gatherNeighbours());
    for (Walker* walker : walkers) {
        if (walker->isOnMesh) walker->advance(seconds, neighbours.around(*walker->written));
    }
}

Walker::NeighbourGrid::NeighbourGrid(std::vector<Neighbour> gathered) : all(std::move(gathered)) {
    // A walker dodges those within its range, and is pushed by those that overlap it.
    float widest = 0;
    for (const Neighbour& other : all) widest = std::max(widest, other.radius);
    // Cells are as wide as the longest reach, so the 3 by 3 block around a walker holds everyone
    // it can touch: two of radius 3 overlap at up to 6 m, and the cells become 6 m wide.
    width = std::max(kNeighbourRange, 2 * widest);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto [x, z] = spotOf(all[i].position);
        filed.emplace_back(cellOf(x, z), i);
    }
    std::ranges::sort(filed);
}

std::pair<int, int> Walker::NeighbourGrid::spotOf(Vec3 place) const {
    // Clamped before the cast, because converting a float that is too large for an int, or not a
    // number, is undefined.
    const auto cell = [this](float along) {
        constexpr float kFarthestCell = 1e6f;
        return static_cast<int>(
            std::isfinite(along) ? std::clamp(std::floor(along / width), -kFarthestCell, kFarthestCell) : 0);
    };
    return {cell(place.x), cell(place.z)};
}

std::span<const Walker::Neighbour> Walker::NeighbourGrid::around(Vec3 place) {
    picked.clear();
    const auto [x, z] = spotOf(place);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dz = -1; dz <= 1; ++dz) {
            const std::int64_t cell = cellOf(x + dx, z + dz);
            auto entry = std::ranges::lower_bound(filed, std::pair{cell, std::size_t{0}});
            for (; entry != filed.end() && entry->first == cell; ++entry) picked.push_back(entry->second);
        }
    }
    // Back into the order of `all`, which is the same for every walker; crowding() relies on it.
    // The result may include some who are out of range, and the next call overwrites it.
    std::ranges::sort(picked);
    near.clear();
    for (const std::size_t i : picked) near.push_back(all[i]);
    return near;
}

void Walker::planSome() {
    int plans = 0;
    // At most one round and at most four plans. A walker without a path need not wait out the
    // quarter second.
    for (std::size_t asked = 0; asked < walkers.size() && plans < kPlansPerFrame; ++asked) {
        Walker& walker = *walkers[nextToPlan++ % walkers.size()];
        const bool canWait = walker.hasPath && walker.secondsSincePlan < kSecondsBetweenPlans;
        if (!walker.isPending || !walker.isOnMesh || walker.crossing || canWait) continue;
        walker.plan();
        ++plans;
    }
}

std::vector<Walker::Neighbour> Walker::gatherNeighbours() {
    std::vector<Neighbour> all;
    all.reserve(walkers.size() + 1);
    for (const Walker* walker : walkers) {
        if (walker->isOnMesh) all.push_back({walker, *walker->written, walker->agent.velocity, walker->agent.radius});
    }
    for (const NavObstacle* obstacle : NavWorld::instance().looseObstacles()) {
        const Object& object = *obstacle->object();
        const bool isBox = obstacle->form == NavObstacle::Form::Box;
        // A box is taken as a circle over its longer side: 2 m by 0.5 m gives a radius of 1 m
        // before scaling.
        const float radius = isBox ? std::max(obstacle->size.x, obstacle->size.z) / 2 : obstacle->radius;
        all.push_back({nullptr, object.toWorldPoint(obstacle->center), kZero, radius * object.worldScale().x});
    }
    return all;
}

Walker::Walker(NavAgent& agent) : agent(agent) {
    // Detour wants more room than the path it is given, hence one above the longest that plan()
    // asks for.
    corridor.init(NavMesh::kLongestRoute + 1);
    walkers.push_back(this);
}

Walker::~Walker() {
    std::erase(walkers, this);
}

NavSpot Walker::spot() const {
    return {corridor.getFirstPoly(), pointAt(corridor.getPos())};
}

bool Walker::settle() {
    NavMesh& mesh = theMesh();
    const Vec3 position = agent.object()->position();
    const bool meshChanged = std::exchange(meshGeneration, mesh.generation()) != mesh.generation();
    // More than a millimetre away from what put() read back means that something else has moved
    // the object.
    const bool wasMoved = !written || distanceSquared(position, *written) > square(1e-3f);
    if (!wasMoved && !meshChanged) return isOnMesh;

    const bool pathHolds = isOnMesh && !wasMoved && corridor.isValid(NavMesh::kLongestRoute, &mesh.query, &mesh.filter);
    // Read before attach() clears it.
    const bool wasUnderWay = hasPath;
    if (!pathHolds) attach(position);
    // A partial route is tried again even if it still holds, as a change of the mesh may have
    // opened the way.
    if (goal && agent.autoRepath && (status == PathStatus::Partial || (wasUnderWay && !pathHolds))) isPending = true;
    return isOnMesh;
}

bool Walker::attach(Vec3 position) {
    const auto found = theMesh().nearest(position, NavMesh::kSnapDistance);
    meshGeneration = theMesh().generation();
    isOnMesh = found.has_value();
    hasPath = false;
    crossing.reset();
    if (!found) {
        agent.velocity = kZero;
        // This sets `written`, so the search is not repeated until the object moves or the mesh
        // changes.
        put(position);
        return false;
    }
    corridor.reset(found->polygon, &found->point.x);
    measuredAt = found->point;
    // The way from the mesh to the real floor: mesh at 2.1 and floor at 2.0 give -0.1. Where no
    // floor is found the lift is 0.
    lift = measuredLift = NavWorld::instance().floorAt(found->point).value_or(found->point.y) - found->point.y;
    put(found->point + kUp * lift);
    return true;
}

bool Walker::warp(Vec3 position) {
    attach(position);
    forgetPath();
    agent.velocity = kZero;
    return isOnMesh;
}

void Walker::forgetPath() {
    goal.reset();
    hasPath = isPending = false;
    status = PathStatus::Complete;
    isCut = false;
    remaining = 0;
    if (!isOnMesh) return;
    const NavSpot here = spot();
    // Leaves one polygon with the walker as its own target, so nothing of the old route remains.
    corridor.reset(here.polygon, &here.point.x);
}

Vec3 Walker::destination() const {
    if (goal && isPending) return *goal;
    // The corridor's end is where the route really leads, which for a partial one is short of the
    // goal.
    return goal && isOnMesh ? pointAt(corridor.getTarget()) : agent.object()->position();
}

void Walker::headFor(Vec3 target) {
    const bool isUnchanged = goal && distance(target, *goal) < kSameGoal;
    // The same goal again is ignored while under way or waiting, and after arrival until the
    // walker has been pushed 0.6 m off.
    if (isUnchanged && (hasPath || isPending || distance(spot().point, arrivedAt) < kPushedOffGoal)) return;
    if (isPending || !nudgeGoal(target)) isPending = true;
    goal = target;
}

/// Follows a goal that has moved a little, without a new search.
bool Walker::nudgeGoal(Vec3 target) {
    // Measured from the planned goal, not the last one, so small drifts cannot add up beyond 4 m
    // without a new search.
    if (!hasPath || crossing || status != PathStatus::Complete || distance(target, plannedGoal) > kLongestDrag)
        return false;
    NavMesh& mesh = theMesh();
    corridor.moveTargetPosition(&target.x, &mesh.query, &mesh.filter);
    // The target slides along the mesh and may be held up by a wall; if it ends too far from the
    // goal, headFor() asks for a plan. Heights are left out, as the mesh floats.
    return distance(flat(target), flat(pointAt(corridor.getTarget()))) < kPushedOffGoal;
}

void Walker::plan() {
    const NavSpot here = spot();
    const NavRoute route = theMesh().route(here, *goal, NavMesh::kLongestRoute);
    isPending = false;
    plannedGoal = *goal;
    secondsSincePlan = 0;
    // As if the wait were over, so the new route can be shortened on the next step.
    secondsSinceShortcut = kSecondsBetweenShortcuts;
    status = route.status;
    isCut = route.isCut;
    hasPath = status != PathStatus::Invalid;
    if (hasPath) corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
}

void Walker::advance(float seconds, std::span<const Neighbour> neighbours) {
    secondsSincePlan += seconds;
    secondsSinceShortcut += seconds;
    if (hasPath && !crossing) readCorners();
    if (crossing) return crossLink(seconds);
    // A long way is planned a piece at a time, the next before this one runs out.
    if (isCut && hasPath && remaining < kPlanAhead) isPending = true;

    const Vec3 wish = wishedVelocity();
    agent.velocity =
        moveTowards(flat(agent.velocity), wish == kZero ? wish : dodge(wish, neighbours), agent.acceleration * seconds);
    // Kept out of agent.velocity, so a push neither builds up from frame to frame nor turns the
    // walker.
    const Vec3 shove = agent.speed > 0 ? crowding(neighbours) : kZero;
    if (agent.velocity != kZero || shove != kZero || lift != measuredLift)
        walk((agent.velocity + shove) * seconds, seconds);
    face(seconds);
}

void Walker::readCorners() {
    constexpr int kCorners = 4;
    std::array<Vec3, kCorners> corners;
    std::array<unsigned char, kCorners> flags{};
    std::array<dtPolyRef, kCorners> polygons{};
    NavMesh& mesh = theMesh();
    const auto count = static_cast<std::size_t>(
        corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), kCorners, &mesh.query, &mesh.filter));

    const Vec3 here = spot().point;
    const Vec3 end = pointAt(corridor.getTarget());
    corner = count > 0 ? corners[0] : end;
    Vec3 last = here;
    // Adds up the corners in sight, then a straight line to the end: legs of 3 m and 4 m, with the
    // last corner at the end, make 7 m. With more corners beyond the fourth this is an
    // underestimate.
    remaining = 0;
    for (std::size_t i = 0; i < count; ++i) remaining += length(flat(corners[i] - std::exchange(last, corners[i])));
    if (count > 0) remaining += distance(last, end);

    const bool linkIsNext = count > 0 && (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0;
    if (linkIsNext && !agent.isStopped && length(flat(corner - here)) < kLinkReach) {
        // The corridor moves to the far side at once, while crossLink() carries the object there
        // over the next frames.
        std::array<dtPolyRef, 2> refs{};
        Vec3 from;
        Vec3 to;
        if (corridor.moveOverOffmeshConnection(polygons[0], refs.data(), &from.x, &to.x, &mesh.query))
            crossing = {*written, to};
    } else if (remaining < kArrived && !isCut) {
        hasPath = false;
        remaining = 0;
        arrivedAt = here;
    } else if (count > 1 && secondsSinceShortcut > kSecondsBetweenShortcuts) {
        secondsSinceShortcut = 0;
        corridor.optimizePathVisibility(&corners[1].x, kShortcutRange, &mesh.query, &mesh.filter);
    }
}

Vec3 Walker::wishedVelocity() const {
    // The test against stoppingDistance also keeps the root below from a negative number.
    if (!hasPath || agent.isStopped || remaining <= agent.stoppingDistance) return kZero;
    // Slow enough to stop in what is left with half the brakes, and never so slow that it does not get there.
    const float stoppable = std::sqrt(agent.acceleration * (remaining - agent.stoppingDistance)) + kArrived;
    // With an acceleration of 8 and 2 m to go, the root is sqrt(8 * 2) = 4 m/s, and braking at
    // half of 8 stops that in 16 / 8 = 2 m.
    return normalized(flat(corner - spot().point)) * std::min(agent.speed, stoppable);
}

/// Veers away from whoever it would otherwise run into soon.
Vec3 Walker::dodge(Vec3 wish, std::span<const Neighbour> neighbours) const {
    Vec3 veer;
    for (const Neighbour& other : neighbours) {
        const Vec3 offset = other.position - *written;
        // Whoever is farther away than the goal is not worth dodging.
        const float range = std::min(kNeighbourRange, remaining);
        if (lengthSquared(offset) > square(range) || other.walker == this || std::abs(offset.y) > kNeighbourHeight)
            continue;
        const Vec3 closing = wish - flat(other.velocity);
        // The time of closest approach. For someone standing 3 m ahead of a walker at 3 m/s it is
        // 9 / 9 = 1 s. The lower bound keeps equal velocities from dividing by zero.
        const float when = dot(offset, closing) / std::max(lengthSquared(closing), 1e-4f);
        if (when <= 0 || when > kLookAheadSeconds) continue;

        // Where the walker will be at that time, seen from the other. The shortfall is then 1 for
        // a direct hit, 0 when they would just touch and negative when they pass clear.
        const Vec3 miss = closing * when - flat(offset);
        const float shortfall = 1 - length(miss) / (agent.radius + other.radius);
        // Head on, both keep right.
        const Vec3 away = length(miss) > kSameGoal ? normalize(miss) : normalized(cross(kUp, closing));
        if (shortfall > 0) veer += away * shortfall * (1 - when / kLookAheadSeconds);
    }
    // Held to 0.9, the veer cannot cancel the wish, which has length 1 here, so a direction is
    // left. The speed remains that of the wish.
    return normalized(normalized(wish) + clampLength(veer * kDodgeStrength, 0.9f)) * length(wish);
}

Vec3 Walker::crowding(std::span<const Neighbour> neighbours) const {
    Vec3 shove;
    bool isAfterThis = false;
    for (const Neighbour& other : neighbours) {
        isAfterThis |= other.walker == this;
        const Vec3 offset = *written - other.position;
        // An overlap below 5 cm is let be. At 10 cm the push is 0.1 * 8 = 0.8 m/s.
        const float room = agent.radius + other.radius;
        if (lengthSquared(flat(offset)) > square(room - kSameGoal) || other.walker == this ||
            std::abs(offset.y) > kNeighbourHeight)
            continue;
        const float gap = length(flat(offset));
        // Two walkers in exactly the same spot have no direction apart. The one listed first goes
        // left and the other right, so they separate.
        const Vec3 away = gap > 0 ? flat(offset) / gap : isAfterThis ? kLeft : kRight;
        shove += away * (room - gap) * kCrowdingStiffness;
    }
    return clampLength(shove, kMostCrowding);
}

void Walker::walk(Vec3 motion, float seconds) {
    NavMesh& mesh = theMesh();
    const Vec3 wanted = spot().point + motion;
    corridor.movePosition(&wanted.x, &mesh.query, &mesh.filter);
    const NavSpot here = spot();
    // Without a route, the corridor of a walker that is pushed about would trail behind it, so it
    // is cut back to one polygon.
    if (!hasPath) corridor.reset(here.polygon, &here.point.x);

    if (distanceSquared(here.point, measuredAt) > square(kFloorCheckSpacing)) {
        measuredAt = here.point;
        // Where the ray finds no floor, the present lift stays.
        measuredLift = NavWorld::instance().floorAt(here.point).value_or(here.point.y + lift) - here.point.y;
    }
    // Ends exactly on the measured value, so that advance() can tell when a standing walker has
    // nothing left to do.
    lift = std::abs(measuredLift - lift) < 1e-3f ? measuredLift : lerp(lift, measuredLift, kLiftEasing * seconds);
    put(here.point + kUp * lift);
}

void Walker::crossLink(float seconds) {
    const Vec3 span = crossing->to - crossing->from;
    // Progress runs along the straight line: a 4 m link at 2 m/s takes 2 s. The lower bound covers
    // a link without length.
    const float progress = crossing->progress =
        clamp01(crossing->progress + agent.speed * seconds / std::max(length(span), kArrived));
    agent.velocity = normalized(span) * agent.speed;
    // A parabola that is 0 at both ends and highest halfway: for 4 m, 4 * 0.5 * 0.5 * 0.15 * 4 =
    // 0.6 m.
    put(crossing->from + span * progress + kUp * (4 * progress * (1 - progress) * kJumpArc * length(span)));
    face(seconds);
    if (progress >= 1) crossing.reset();
}

void Walker::put(Vec3 position) {
    agent.object()->setPosition(position);
    // Read back from the object, so that settle() does not take a rounding for a move.
    written = agent.object()->position();
}

void Walker::face(float seconds) const {
    if (!agent.updateRotation || lengthSquared(flat(agent.velocity)) < square(0.1f)) return;
    Object& object = *agent.object();
    const float yaw = yawOf(object.forward());
    const float wanted = yawOf(agent.velocity);
    if (std::abs(deltaAngle(yaw, wanted)) < 0.01f) return;
    object.setRotation(rotationAbout(kUp, moveTowardsAngle(yaw, wanted, agent.angularSpeed * seconds)));
}

}  // namespace skerry::engine
