#include "game/modes/round/maze.h"

#include <set>

#include "engine/navigation/navigation.h"
#include "game/modes/round/maze_generator_ui.h"
#include "yard.h"

namespace skerry::game {
namespace {

using Algorithm = MazeGenerator::Algorithm;

std::size_t countReachableCells(const Maze& maze) {
    std::set<std::pair<int, int>> seen{{0, 0}};
    for (std::vector<Maze::Cell> open{{}}; !open.empty();) {
        Maze::Cell cell = open.back();
        open.pop_back();
        cell.direction = maze[cell];
        for (const auto& passage : maze.GetEdges2(cell)) {
            if (seen.emplace(passage.exit.x, passage.exit.y).second) open.push_back(passage.exit);
        }
    }
    return seen.size();
}

TEST(Maze, EveryTraversalJoinsAllCellsAndAddsTheLoopsAskedFor) {
    for (const auto algorithm :
         {Algorithm::RandomTraversal, Algorithm::RandomDepthFirstTraversal, Algorithm::RandomBreadthFirstTraversal}) {
        MazeGenerator generator(7, 640, 400, 10, 10, 5, 200);
        int drawn = 0;
        int pauses = 0;
        for (Task task = generator.traverse(algorithm, [&](const Maze::Edge&) { ++drawn; }); !task.step();) ++pauses;

        constexpr int kCells = 31 * 19;
        EXPECT_EQ(countReachableCells(generator.maze), kCells) << nameOf(algorithm);
        EXPECT_EQ(drawn, 2 * (kCells - 1 + 5)) << nameOf(algorithm);
        EXPECT_EQ(pauses, 2) << nameOf(algorithm);
    }
}

TEST(Maze, HasAWalkableWayToEachExitAndIsWonByLeavingIt) {
    TestGame game;
    game.play("play map=Maze mode=MazeGame bots=4\nimmortal\nexpect \"Escape from the maze!\" 1\nwait 1");
    const auto maze = findComponent<MazeGeneratorUI>();
    const Vec3 start = localPlayer()->object()->position();
    EXPECT_NEAR(start.y, 48, 0.5f);
    ASSERT_GE(maze->entrances.size(), 3u);
    for (const Int2& exit : maze->entrances) {
        const Vec3 beyond =
            MazeGeneratorUI::mazeBounds.min + Vec3{maze->Translate(exit.x) + 5, 0, maze->Translate(exit.y) + 5};
        const Vec3 threshold = Bounds{{-313, 48, -313}, {313, 48, 313}}.closestPoint(beyond);
        EXPECT_TRUE(Navigation::isReachable(start, threshold)) << exit.x << ", " << exit.y;
    }

    game.play("teleport 340 48 0\nwait 2\nabsent \"ROUND FINISHED\"");
    game.play(format("teleport {} 49 {}\nwait 10", start.x, start.z));
    game.play("teleport 340 48 0\nexpect \"ROUND FINISHED - YOU WON\" 2");
}

}  // namespace
}  // namespace skerry::game
