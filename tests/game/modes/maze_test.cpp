/*
 * Tests the maze first as a plan and then as a standing object. The plan is made by MazeGenerator,
 * whose traversal is a Task stepped until it reports that it is done, and the helpers below
 * measure it by walking its cells and counting their passages. MazeGeneratorUI turns a plan into
 * meshes, which are probed with rays and navigation queries and compared with the plan. Where the
 * order of random choices matters, ScriptedDraws supplies the values and records each range asked
 * for; it has to stand before the code that draws. The last tests play rounds in a TestGame.
 */
#include "game/modes/round/maze.h"

#include <bit>
#include <set>

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "game/modes/round/maze_generator_ui.h"
#include "support/scripted_draws.h"
#include "yard.h"

namespace skerry::game {
namespace {

using Algorithm = MazeGenerator::Algorithm;

// Floods the plan from (0, 0) with a stack. A cell is marked as seen when it is pushed, not when
// it is popped, so it is opened up once and the walk ends even where passages form a loop. The
// start is counted in any case, so the result is at least 1.
std::size_t countReachableCells(const Maze& maze) {
    std::set<std::pair<int, int>> seen{{0, 0}};
    for (std::vector<Maze::Cell> open{{}}; !open.empty();) {
        Maze::Cell cell = open.back();
        open.pop_back();
        // A popped cell still carries the direction with which it was entered. The plan's own set
        // of directions has to replace it before GetEdges2 lists the ways out, or the walk would
        // not follow the passages really opened.
        cell.direction = maze[cell];
        for (const auto& passage : maze.GetEdges2(cell)) {
            if (seen.emplace(passage.exit.x, passage.exit.y).second) open.push_back(passage.exit);
        }
    }
    return seen.size();
}

// Each cell keeps its passages as bits of a mask, and a passage sets one bit in each of the two
// cells it joins. The sum is therefore twice the number of passages. The cast is there because
// std::popcount takes unsigned types only.
int countPassageEnds(const Maze& maze) {
    int ends = 0;
    for (int x = 0; x < maze.width; ++x) {
        for (int y = 0; y < maze.height; ++y) ends += std::popcount(static_cast<unsigned>(maze[{x, y}]));
    }
    return ends;
}

// A cell counts as open when it has at least one passage, whether or not it can be reached from
// the others.
std::size_t countOpenCells(const Maze& maze) {
    std::size_t open = 0;
    for (int x = 0; x < maze.width; ++x) {
        for (int y = 0; y < maze.height; ++y) open += maze[{x, y}] != Directions::None;
    }
    return open;
}

// Every cell that the maze opens can be reached from every other, and each passage is drawn from both of its ends.
TEST(Maze, EveryTraversalJoinsTheCellsItOpensAndDrawsEachPassageTwice) {
    for (const auto algorithm :
         {Algorithm::RandomTraversal, Algorithm::RandomDepthFirstTraversal, Algorithm::RandomBreadthFirstTraversal}) {
        MazeGenerator generator(7, 640, 400, 10, 10, 5, 200);
        int drawn = 0;
        int pauses = 0;
        for (Task task = generator.traverse(
                 algorithm, [&](const Maze::Edge&) { ++drawn; }, [&] { ++pauses; });
             !task.step();) {
        }

        // The grid follows from the sizes given: (640 - 10) / 20 is 31 whole cells and (400 - 10)
        // / 20 is 19, since each cell brings a wall with it and one more wall closes the row.
        constexpr std::size_t kCells = 31 * 19;
        const std::size_t open = countOpenCells(generator.maze);
        // A lower bound and not the full 589, because the ways may leave cells closed. In whole
        // numbers the limit is 530.
        EXPECT_GT(open, kCells * 9 / 10) << nameOf(algorithm);
        EXPECT_EQ(countReachableCells(generator.maze), open) << nameOf(algorithm);
        EXPECT_EQ(drawn, countPassageEnds(generator.maze)) << nameOf(algorithm);
        // Joining n cells takes at least n - 1 passages, each drawn twice. Extra passages may add
        // to that but never take away.
        EXPECT_GE(drawn, 2 * static_cast<int>(open - 1)) << nameOf(algorithm);
        EXPECT_GE(pauses, 2) << nameOf(algorithm);
    }
}

// On a row of three cells: set out from an end, the way on from the middle goes on straight and is never offered, so
// the far end stays closed; set out from the middle, both ends are offered and opened.
TEST(Maze, LeavesClosedACellThatItsWaysOnNeverOffer) {
    struct Case {
        int startX;
        std::initializer_list<ScriptedDraws::Value> script;
        std::vector<std::string> asked;
        int closedCells, drawn;
    };
    // The first two draws place the start, with x out of three and y out of one. From the end a
    // single way is on offer, and the one passage is drawn twice. From the middle there are two
    // ways and then one, which makes two passages and four drawings.
    for (const auto& [startX, script, asked, closedCells, drawn] :
         {Case{0, {0, 0, 0}, {"int [0, 3)", "int [0, 1)", "int [0, 1)"}, 1, 2},
          Case{1, {1, 0, 0, 0}, {"int [0, 3)", "int [0, 1)", "int [0, 2)", "int [0, 1)"}, 0, 4}}) {
        ScriptedDraws draws(script);
        MazeGenerator generator(1, 70, 30, 10, 10, 0, 200);
        int passagesDrawn = 0;
        for (Task task = generator.traverse(
                 Algorithm::RandomTraversal, [&](const Maze::Edge&) { ++passagesDrawn; }, [] {});
             !task.step();) {
        }
        EXPECT_EQ(draws.asked(), asked) << startX;
        EXPECT_EQ(3 - countOpenCells(generator.maze), static_cast<std::size_t>(closedCells)) << startX;
        // It is not enough that some cell is closed: it has to be the far end.
        EXPECT_EQ((generator.maze[{2, 0}] == Directions::None), closedCells == 1) << startX;
        EXPECT_EQ(passagesDrawn, drawn) << startX;
    }
}

TEST(Maze, OffersNoWayStraightOn) {
    const Maze maze(3, 3);
    std::set<Directions> ways;
    // The edge leads right from (0, 1) into the middle of the grid. All four neighbours exist
    // there, so a missing Right is due to the rule and not to the border. The way back, Left, is
    // among those offered.
    for (const auto& way : maze.GetEdges(Maze::Edge(0, 1, Directions::Right, 0).exit))
        ways.insert(way.origin.direction);
    EXPECT_EQ(ways, (std::set{Directions::Left, Directions::Up, Directions::Down}));
}

// On a grid of 2 x 2 cells: start at (0, 0), go right, then up from the start, then right again, which leaves the
// right-hand column unjoined for the extra passage to join.
TEST(Maze, DrawsItsWayThroughTheFrontierInOrderAndJoinsUpwardsByTheFourthDirection) {
    // Two draws for the start, then four from the frontier: right, up from the start, right, and
    // the left-over way up from (1, 0), whose goal is joined by then and which opens nothing. The
    // last three choose the extra passage: x = 1, y = 0 and direction 3, which is up.
    ScriptedDraws draws{0, 0, 0, 0, 1, 0, 1, 0, 3};
    MazeGenerator generator(1, 50, 50, 10, 10, 1, 200);
    int drawn = 0;
    for (Task task = generator.traverse(
             Algorithm::RandomTraversal, [&](const Maze::Edge&) { ++drawn; }, [] {});
         !task.step();) {
    }
    EXPECT_EQ(draws.asked(),
              (std::vector<std::string>{"int [0, 2)", "int [0, 2)", "int [0, 2)", "int [0, 2)", "int [0, 2)",
                                        "int [0, 1)", "int [0, 2)", "int [0, 2)", "int [0, 4)"}));
    // A passage has to be noted in both of its cells, or it would be open from one side only.
    EXPECT_TRUE(generator.maze.hasPassage(1, 0, Directions::Up));
    EXPECT_TRUE(generator.maze.hasPassage(1, 1, Directions::Down));
    EXPECT_EQ(drawn, 2 * 4);
}

TEST(Maze, PlacesAnExitOnTheSideItDrawsFirst) {
    struct Case {
        int side, along;
        std::string range;
        Int2 exit;
    };
    TestWorld world;
    const auto maze = world.spawn<MazeGeneratorUI>(
        "{MazeGeneratorUI: {SHOW_DEBUG_GUI: true, sizex: 7, sizey: 5, cellSize: 6, wallSize: 2}}");
    world.step(3);
    // Sizes of 7 and 5 give 6 by 4 cells, hence the two ranges. The exit lies one cell outside the
    // plan, at -1 or at 6 across and at -1 or at 4 along, so it must not be used to index the
    // maze.
    for (const auto& [side, along, range, exit] : {Case{0, 2, "int [0, 4)", {-1, 2}},
                                                   {1, 5, "int [0, 6)", {5, -1}},
                                                   {2, 0, "int [0, 4)", {6, 0}},
                                                   {3, 1, "int [0, 6)", {1, 4}}}) {
        ScriptedDraws draws{side, along};
        Int2 place;
        ASSERT_TRUE(maze->generateEntrance(place.x, place.y));
        EXPECT_EQ(place, exit) << side;
        EXPECT_EQ(draws.asked(), (std::vector<std::string>{"int [0, 4)", range})) << side;
    }
}

TEST(Maze, StandsWhereItsPlanSaysAsOneMeshOrSeveral) {
    for (const bool several : {false, true}) {
        TestWorld world;
        const auto maze = world.spawn<MazeGeneratorUI>(
            format("{{MazeGeneratorUI: {{SHOW_DEBUG_GUI: false, sizex: 7, sizey: 5, cellSize: 6, wallSize: 2, "
                   "pfb_spawn: template:FreeSpawnPoint, pfb_camp: template:FreeCampSpot, "
                   "pfb_randomTarget: template:RandomTarget, SUPPORT_BIG_MAZES: {}}}}}",
                   several ? "true" : "false"));
        world.step(3);
        const Vec3 corner = MazeGeneratorUI::mazeBounds.min;
        // Six cells of 6 + 2 and a closing wall of 2 make 50, and four make 34.
        ASSERT_EQ(MazeGeneratorUI::mazeBounds.size(), Vec3(50, 4, 34));
        const auto heightAt = [&](float x, float z) {
            // The ray runs from 10 above the maze's foot to 10 below it. A miss gives minus
            // infinity, so that a hole cannot be taken for a floor at height 0.
            const auto hit = Physics::raycast({corner + Vec3{x, 10, z}, kDown}, 20);
            return hit ? hit->point.y - corner.y : -kInfinity;
        };

        // The ways may leave a cell that they never reach closed, without floor or cap: the plan has no passage
        // into it, and caps go on posts and walled slots only.
        const auto isClosedCell = [&](float x, float z) {
            const int step = 6 + 2;
            const int cx = static_cast<int>(std::floor((x - 2) / step));
            // The outer wall takes the first 2 m and then cells repeat every 8 m. At x = 9.5 the
            // rest is 7.5, which is past the cell's 6 m and so in a wall.
            const int cz = static_cast<int>(std::floor((z - 2) / step));
            const bool inCell = std::fmod(x - 2, step) < 6 && std::fmod(z - 2, step) < 6;
            const Maze& plan = maze->mazeGenerator->maze;
            // Contains has to come before the look into the plan: x = 50.5, outside the maze,
            // works out as cell 6 of 0 to 5.
            return x > 2 && z > 2 && inCell && plan.Contains({cx, cz}) && plan[{cx, cz}] == Directions::None;
        };
        // The samples lie on half metres while the faces lie on whole ones, so no ray runs along
        // an edge. They start and end 2.5 m outside the maze, where there must be ground as well.
        for (float x = -2.5f; x < 53; ++x) {
            for (float z = -2.5f; z < 37; ++z) {
                const float height = heightAt(x, z);
                if (isClosedCell(x, z)) {
                    EXPECT_EQ(height, -kInfinity) << x << ", " << z;
                    continue;
                }
                ASSERT_GT(height, -1) << "a hole at " << x << ", " << z;
                if (x > 2 && x < 48 && z > 2 && z < 32) ASSERT_NEAR(height, maze->IsPointInWall(x, z) ? 4 : 0, 0.01f);
                for (const Vec3& step : {kRight, kForward}) {
                    // A closed neighbour has neither floor nor cap, so the count of caps cannot
                    // tell whether a face is due.
                    if (isClosedCell(x + step.x, z + step.z)) continue;
                    // Between the floor and a cap there must be a face, and between two floors none.
                    const int caps = (height > 2) + (heightAt(x + step.x, z + step.z) > 2);
                    // At height 1 the ray passes over the floor and below the caps at 4, and it is
                    // just long enough to reach the next sample.
                    const bool hasFace = Physics::raycast({corner + Vec3{x, 1, z}, step}, 1).has_value();
                    ASSERT_EQ(hasFace, caps == 1) << x << ", " << z;
                }
            }
        }
    }
}

// Grown without a pause, the maze stands in the frame in which it is made.
TEST(Maze, ThatGrowsWithoutAPauseStandsAtOnce) {
    TestWorld world;
    world.spawn<MazeGeneratorUI>(
        "{MazeGeneratorUI: {SHOW_DEBUG_GUI: false, sizex: 7, sizey: 5, cellSize: 6, wallSize: 2, "
        "pfb_spawn: template:FreeSpawnPoint, pfb_camp: template:FreeCampSpot, pfb_randomTarget: "
        "template:RandomTarget}}");
    // No step has run since the spawn, so the mesh and the ground to walk on must both come from
    // the spawn itself.
    ASSERT_TRUE(MazeGeneratorUI::myMazeObject);
    EXPECT_EQ(MazeGeneratorUI::mazeBounds.size(), Vec3(50, 4, 34));
    EXPECT_TRUE(Navigation::nearestPoint(MazeGeneratorUI::mazeBounds.center(), 10));
}

// The maze grows over a few frames, a couple of hundred passages at a time, and then stands in one go.
TEST(Maze, StandsAndCanBeWalkedWithinAFewFramesOfTheRoundsStart) {
    TestGame game;
    game.play("play map=Maze mode=MazeGame bots=4\nwait 0.5");
    ASSERT_TRUE(MazeGeneratorUI::myMazeObject);
    const Vec3 middle = MazeGeneratorUI::mazeBounds.center();
    // The centre of the bounds is halfway up the walls, so it is brought down to the floor before
    // ground is looked for.
    EXPECT_TRUE(Navigation::nearestPoint(withY(middle, MazeGeneratorUI::mazeBounds.min.y), 10));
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
        // An exit's cell lies outside the maze. The box is flat at y = 48, so the clamp moves the
        // point both to the maze's edge and to the height of the floor.
        const Vec3 threshold = Bounds{{-313, 48, -313}, {313, 48, 313}}.closestPoint(beyond);
        EXPECT_TRUE(Navigation::isReachable(start, threshold)) << exit.x << ", " << exit.y;
    }

    // The same place outside has two outcomes: reached early on it wins nothing within two
    // seconds, but after ten seconds back at the start it wins the round.
    game.play("teleport 340 48 0\nwait 2\nabsent \"ROUND FINISHED\"");
    game.play(format("teleport {} 49 {}\nwait 10", start.x, start.z));
    game.play("teleport 340 48 0\nexpect \"ROUND FINISHED - YOU WON\" 2");
}

}  // namespace
}  // namespace skerry::game
