/*
 * Runs path searches and walking agents over surfaces built from box colliders, and checks where
 * they get to. A NavSurface gathers what hangs under its object, which is why Maze puts its floor
 * and walls there; Navigation then answers queries over the built surfaces together. Agents take a
 * destination, get their path in a later step and move as the world runs. Geometry that is changed
 * after a build counts only after another build, except for a carving obstacle, which acts while
 * the world runs.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/test_yard.h"

namespace skerry::engine {
namespace {

/// A yard 60 m square under one surface.
class Maze : public TestYard {
public:
    // The tests put up their walls right after making the maze and, but for the crowd's late wall,
    // never build this surface themselves: buildOnLoad has to do it.
    Ref<NavSurface> surface = spawn<NavSurface>("{NavSurface: {buildOnLoad: true}}");

    Maze() {
        // Under the surface's object, as the walls are, so that the floor belongs to what gets
        // built. Its top is at y = 0 and its edges at 30 m.
        floor->setParent(surface->object());
        floor->get<BoxCollider>()->setSize({60, 1, 60});
    }

    // Takes the centre, not the foot: a wall 4 high needs y = 2 to stand on the floor.
    Ref<Object> wall(Vec3 center, Vec3 size) { return block(center, size, surface->object()); }

    // The result of warp is dropped, so a place off the mesh gives an agent without ground; one
    // test relies on that.
    Ref<NavAgent> agentAt(Vec3 position) {
        const auto agent = spawn<NavAgent>();
        agent->warp(position);
        return agent;
    }
};

bool isAt(const NavAgent& agent, Vec3 place, float within = 0.2f) {
    return distance(agent.object()->position(), place) < within;
}

TEST(Navigation, TellsCompletePathsFromPartialAndInvalidOnes) {
    Maze maze;
    maze.wall({0, 2, 0}, {10, 4, 10});
    maze.ramp({18, 0, 5}, 40, maze.surface->object());
    maze.ramp({-18, 0, 5}, 60, maze.surface->object());
    const Vec3 start{0, 0, -20};
    // The ramps start at z = 5. Ten metres on, the one of 40 degrees is 10 x tan 40 = 8.4 high and
    // can be walked; the one of 60 is too steep to carry any mesh, so a goal on it is Invalid. The
    // block's top has mesh but no way up, hence Partial.
    const std::pair<Vec3, PathStatus> cases[]{
        {{0, 0, 20}, PathStatus::Complete},   {{18, 8.4f, 15}, PathStatus::Complete}, {{0, 4, 0}, PathStatus::Partial},
        {{-18, 12, 12}, PathStatus::Invalid}, {{200, 0, 0}, PathStatus::Invalid},
    };
    for (const auto& [goal, status] : cases) {
        EXPECT_EQ(Navigation::findPath(start, goal).status, status) << goal.x << ", " << goal.y;
        EXPECT_EQ(Navigation::isReachable(start, goal), status == PathStatus::Complete) << goal.x << ", " << goal.y;
    }
    // Start, goal and at least two bends round the block that stands between them.
    EXPECT_GE(Navigation::findPath(start, {0, 0, 20}).corners.size(), 4u);
}

// Six lanes 1,300 m long, full of posts and joined at alternate ends: a way of thousands of polygons, more than one
// search can hold.
TEST(Navigation, AWindingWayAcrossAWholeMapIsCompleteAndWalkedToItsEnd) {
    TestWorld world;
    const auto field = world.spawn<NavSurface>();
    const auto add = [&](Vec3 center, Vec3 size) {
        const auto block = Object::create("Block", field->object());
        block->setPosition(center);
        block->add<BoxCollider>()->setSize(size);
    };
    add({0, -0.5f, 75}, {1300, 1, 180});
    RandomStream random(5);
    for (int lane = 0; lane < 6; ++lane) {
        const float z = 30.f * static_cast<float>(lane);
        // Dividers are 10 m shorter than the floor and shifted by 5, so the gap is at the left end
        // for even lanes and at the right for odd ones. The way thus runs the full length of all
        // six lanes, some 7,700 m.
        if (lane > 0) add({lane % 2 == 0 ? 5.f : -5.f, 1, z - 15}, {1290, 2, 1});
        // Posts keep within 640 m of the middle, which leaves the gaps at the ends, from 640 to
        // 650, open.
        for (int post = 0; post < 3000; ++post)
            add({random.range(-640.f, 640.f), 1, z + random.range(-12.f, 12.f)}, {0.6f, 2, 0.6f});
    }
    field->build();
    const Vec3 start{-645, 0, 0};
    const Vec3 goal{-645, 0, 150};
    const NavPath path = Navigation::findPath(start, goal);
    EXPECT_EQ(path.status, PathStatus::Complete);
    // The status alone could claim too much; the last corner must really lie at the goal.
    EXPECT_LT(distance(path.corners.back(), goal), 0.2f);

    const auto agent = world.spawn<NavAgent>();
    // At 100 m/s the way takes under 80 s, well within the 150 allowed below.
    agent->speed = 100;
    agent->acceleration = 500;
    agent->warp(start);
    agent->setDestination(goal);
    world.step();
    EXPECT_EQ(agent->pathStatus(), PathStatus::Complete);
    EXPECT_TRUE(world.runUntil([&] { return isAt(*agent, goal, 1); }, 150));
}

TEST(Navigation, FindsTheNearestGroundFromAfarButNoneInsideARock) {
    Maze maze;
    // Reaches from -0.5 to 20.5, so it is sunk into the floor and leaves no gap beneath. From its
    // middle the nearest open floor is over 5 m away, beyond the 4 m searched.
    maze.wall({0, 10, 0}, {10, 21, 10});
    EXPECT_FALSE(Navigation::nearestPoint({0, 0, 0}, 4));
    // The yard ends at x = 30, which is 2,970 m away: out of reach for 2,900 and within reach for
    // 10,000.
    EXPECT_FALSE(Navigation::nearestPoint({3000, 0, 7}, 2900));
    EXPECT_LT(distance(Navigation::nearestPoint({3000, 0, 7}, 10000).value(), Vec3(29.5f, 0, 7)), 1.5f);
}

TEST(Navigation, SurfacesJoinAndEndAtTheirVolume) {
    Maze maze;
    // The deck runs from z = 29 to 61 with its top at 0.2, so it overlaps the yard by a metre and
    // lies a small step higher. It is a surface of its own, and a path must cross the seam.
    const auto jetty = maze.spawn<NavSurface>("{children: [{at: [0, -0.3, 45], BoxCollider: {size: [3, 1, 32]}}]}");
    jetty->build();
    EXPECT_TRUE(Navigation::isReachable(kZero, {0, 0, 58}));
    // The volume now starts at y = 1, above the deck, so the next build finds nothing to walk on.
    // The yard's surface has to survive that.
    jetty->volume = Bounds{{-99, 1, -99}, Vec3(99)};
    jetty->build();
    EXPECT_FALSE(Navigation::nearestPoint({0, 0, 58}, 20));
    EXPECT_TRUE(Navigation::nearestPoint(kZero, 1));
}

TEST(Navigation, AnObstacleClosesADoorwayWhileItStandsInIt) {
    Maze maze;
    // Each wall is 40 long with its centre at 20.6, so they leave a doorway from -0.6 to 0.6, just
    // the gate's width.
    for (const float side : {-1.f, 1.f}) maze.wall({side * 20.6f, 2, 0}, {40, 4, 0.4f});
    const auto gate = maze.wall({0, 1, 0}, {1.2f, 2, 0.2f});
    gate->add<NavObstacle>()->carving = true;
    // Closed, open, closed again. Lifted by 2, the gate hangs from 2 to 4 and can be walked under,
    // so its hole must vanish and then return.
    for (const float lift : {0.f, 2.f, 0.f}) {
        gate->setPosition({0, 1 + lift, 0});
        maze.run(1);
        EXPECT_EQ(Navigation::isReachable({0, 0, -5}, {0, 0, 5}), lift > 0);
    }
}

TEST(NavAgent, CrossesALinkBothWays) {
    Maze maze;
    maze.wall({0, 1.5f, 10}, {8, 3, 8});
    // In world terms the link goes from (0, 3.1, 6.3), just inside the block's top edge, to (0,
    // 0.1, 4) on the floor. Nothing else joins the two levels, so both trips must use it.
    maze.spawn("{at: [0, 3, 6], NavLink: {startPoint: [0, 0.1, 0.3], endPoint: [0, -2.9, -2]}}");
    const auto agent = maze.agentAt(kZero);
    for (const Vec3& goal : {Vec3(2, 3, 11), Vec3(-3, 0, 0)}) {
        agent->setDestination(goal);
        EXPECT_TRUE(maze.runUntil([&] { return agent->isOnLink(); }, 5));
        EXPECT_TRUE(maze.runUntil([&] { return !agent->isOnLink() && isAt(*agent, goal); }, 5));
    }
}

TEST(NavAgent, StopsResumesAndComesToRestAtItsStoppingDistance) {
    Maze maze;
    const auto agent = maze.agentAt(kZero);
    agent->stoppingDistance = 2;
    agent->isStopped = true;
    agent->setDestination({10, 0, 0});
    EXPECT_TRUE(agent->isPathPending());
    maze.run(1);
    EXPECT_TRUE(isAt(*agent, kZero, 0.01f));
    // A stopped agent still gets its path and knows the distance; it just does not move along it.
    EXPECT_NEAR(agent->remainingDistance(), 10, 0.1f);

    agent->isStopped = false;
    maze.run(4);
    // Two metres short of the goal at 10, and facing along +x, which is a yaw of 90.
    EXPECT_TRUE(isAt(*agent, {8, 0, 0}));
    EXPECT_LE(agent->remainingDistance(), 2);
    EXPECT_EQ(agent->velocity, kZero);
    EXPECT_NEAR(agent->object()->angles().y, 90, 1);
}

TEST(NavAgent, StaysWhereItIsWarpedOffTheMesh) {
    Maze maze;
    const auto agent = maze.agentAt({0, 300, 0});
    // Off the mesh a destination is refused, and the agent neither falls nor is pulled down to the
    // yard.
    EXPECT_FALSE(agent->setDestination(kZero));
    maze.run(1);
    EXPECT_TRUE(isAt(*agent, {0, 300, 0}));
    // A warp near the mesh lands on it: from a height of 1 the agent comes down to 0.
    EXPECT_TRUE(agent->warp({5, 1, 5}));
    EXPECT_TRUE(isAt(*agent, {5, 0, 5}, 0.01f));
}

TEST(NavAgent, FollowsAMovingGoalOverHillsWithItsFeetOnTheGround) {
    TestWorld world;
    addHills(0)->add<NavSurface>()->build();
    const auto agent = world.spawn<NavAgent>("{at: [-20, 0, -20]}");
    for (int frame = 0; frame < 900; ++frame) {
        // The goal moves 1/30 m a frame, 2 m/s, from x = -10 to nearly 20. Setting it anew in each
        // frame must not keep the agent from walking.
        agent->setDestination({-10 + static_cast<float>(frame) / 30, 0, -15});
        world.step();
        const Vec3 feet = agent->object()->position();
        ASSERT_NEAR(feet.y, Physics::raycast({withY(feet, 9), kDown}).value().point.y, 0.2f) << frame;
    }
    EXPECT_LT(length(flat(agent->object()->position() - Vec3(20, 0, -15))), 1);
}

TEST(NavAgent, TwoThatMeetHeadOnKeepTheirRoomWhereverTheyMeet) {
    // Walkers see each other through cells a few metres wide, so some of these meet across the edge of a cell.
    for (const float meeting : {0.f, 1.9f, 3.7f, -6.2f}) {
        SCOPED_TRACE(meeting);
        Maze maze;
        const auto east = maze.agentAt({meeting - 8, 0, meeting});
        const auto west = maze.agentAt({meeting + 8, 0, meeting});
        east->setDestination({meeting + 8, 0, meeting});
        west->setDestination({meeting - 8, 0, meeting});
        float closest = kInfinity;
        for (int frame = 0; frame < 360; ++frame) {
            maze.step();
            closest = std::min(closest, distance(east->object()->position(), west->object()->position()));
        }
        EXPECT_GT(closest, east->radius + west->radius - 0.1f);
        EXPECT_TRUE(isAt(*east, {meeting + 8, 0, meeting}, 0.5f));
        EXPECT_TRUE(isAt(*west, {meeting - 8, 0, meeting}, 0.5f));
    }
}

TEST(NavAgent, ACrowdSwapsSidesThroughClutterAndTakesANewWallIntoAccount) {
    Maze maze;
    RandomStream random(3);
    for (int i = 0; i < 45; ++i) {
        // Walls stay within 17 m of the middle line, clear of the rows at 24 where the crowd
        // starts and ends.
        maze.wall({random.range(-26.f, 26.f), 1, random.range(-17.f, 17.f)}, {random.range(1.f, 5.f), 2, 1})
            ->setYaw(random.range(0.f, 180.f));
    }
    std::vector<std::pair<Ref<NavAgent>, Vec3>> crowd;
    for (int i = 0; i < 64; ++i) {
        const int pair = i / 2;
        const Vec3 start{static_cast<float>(pair) * 1.5f - 24, 0, i % 2 == 0 ? -24 : 24};
        // The goal is the start mirrored through the centre, so (-24, -24) heads for (24, 24) and
        // the paths cross in the middle.
        crowd.emplace_back(maze.agentAt(start), -start);
    }
    // More than a check: each call also sets the destinations again, so the crowd keeps asking for
    // paths while the world runs.
    const auto allArrived = [&] {
        for (const auto& [agent, goal] : crowd) agent->setDestination(goal);
        return std::all_of(crowd.begin(), crowd.end(), [](const auto& one) { return isAt(*one.first, one.second, 1); });
    };
    EXPECT_FALSE(maze.runUntil(allArrived, 2));

    // Spans x from -32 to 24 and leaves a single way through, between 24 and the yard's edge at
    // 30. The build that follows is what makes the mesh take it in.
    const auto newWall = maze.wall({-4, 2, 0}, {56, 4, 1});
    maze.surface->build();
    EXPECT_FALSE(maze.runUntil(allArrived, 1));
    for (const auto& [agent, goal] : crowd) {
        EXPECT_TRUE(agent->hasPath() && !agent->isPathPending());
        // An old path would still lead straight at the wall.
        const Vec3 lift = kUp * 0.5f;
        // Raised by half a metre so that the line does not graze the floor. Hits on the older
        // clutter do not count, just those on the new wall.
        const auto blocked = Physics::linecast(agent->object()->position() + lift, agent->steeringTarget() + lift);
        EXPECT_FALSE(blocked && blocked->object == newWall) << agent->object()->position().x;
    }
    EXPECT_TRUE(maze.runUntil(allArrived, 50));
}

}  // namespace
}  // namespace skerry::engine
