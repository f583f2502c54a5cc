/*
 * Checks where building parts may stand, how they are paid for, walked on, broken and saved. Tests
 * either call `put`, which spawns a part straight onto the grid, or go through the preview, where
 * `canPlace` applies the rules and may turn the part; a few play the whole path with scripted
 * input. A cell measures 2 m along x and z and 4 m in height. The parts of the current base are
 * read from `BuildSystem::Singleton`, so state is shared by whatever runs within one base.
 */
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/building/buildable.h"
#include "game/core/saves/base_snapshot.h"
#include "game/world/system_water.h"
#include "support/test_base.h"

namespace skerry::game {
namespace {

using enum BuildableType;

struct Part {
    BuildableType type;
    Cell cell;
    int rot = 0;
};

/// Out at sea, away from the raft and every other support.
constexpr Cell kSite{30, 0, 30};

Ref<Buildable> put(Part part) {
    const auto [x, y, z] = part.cell;
    // `spawnOnGrid` answers true when it placed nothing. `lastSpawnedOnGrid` is overwritten by
    // later spawns, so it is read right after the call.
    return BuildSystem::Singleton->spawnOnGrid(part.type, x, y, z, part.rot, false, -1, true)
               ? nullptr
               : BuildSystem::lastSpawnedOnGrid;
}

// Steps through the available parts until the type comes up, and would never end for one not in
// the list. The raft parts therefore have to be added before they are previewed.
void preview(BuildSystem& building, BuildableType type, int rot) {
    while (building.getActiveBuildableType() != type) building.selectedNextBuildable();
    building.chosenRotIndex = rot;
}

TEST(Building, RulesDecideWhereAndHowAPartStands) {
    // Rotations in the table run from 0 to 3, so -1 can't be mistaken for one.
    constexpr int kRefused = -1;
    const struct {
        const char* what;
        std::vector<Part> standing;
        Part wanted;
        // The rotation that `canPlace` leaves behind, which may differ from the wanted one: the
        // stairs ask for 0 and turn to 1, where their three floors lie.
        int expectedRot;
    } cases[] = {
        {"floor on the water", {}, {Floor, {0, 0, 0}}, 0},
        {"floor on a floor", {{Floor, {0, 0, 0}}}, {Floor, {0, 0, 0}}, kRefused},
        {"floor in the air", {}, {Floor, {0, 1, 0}}, kRefused},
        {"floor on a wall", {{Wall, {0, 0, 0}}}, {Floor, {0, 1, 0}}, 0},
        {"floor on a balustrade", {{WallBalustrade, {0, 0, 0}}}, {Floor, {0, 1, 0}}, kRefused},
        {"floor beside a floor", {{Floor, {1, 1, 0}}}, {Floor, {0, 1, 0}}, 0},
        {"floor beside a pillar", {{Pillar, {1, 1, 0}}}, {Floor, {0, 1, 0}}, kRefused},
        {"floor beside a ladder's top", {{Ladder, {0, 0, 1}}}, {Floor, {0, 1, 0}}, 0},
        {"floor on the landing", {{Stairs, {0, 0, 3}}}, {Floor, {0, 1, 0}}, 0},
        {"floor over the stairs' foot", {{Stairs, {0, 0, -1}}, {Pillar, {0, 0, 0}}}, {Floor, {0, 1, 0}}, kRefused},
        {"stairs turn to their floors",
         {{Floor, {0, 0, 0}}, {Floor, {-1, 0, 0}}, {Floor, {-2, 0, 0}}},
         {Stairs, {0, 0, 0}},
         1},
        {"stairs on two floors", {{Floor, {0, 0, 0}}, {Floor, {-1, 0, 0}}}, {Stairs, {0, 0, 0}}, kRefused},
        {"wall turns to a free side", {{Floor, {0, 0, 0}}, {Door, {0, 0, 0}}}, {Wall, {0, 0, 0}}, 1},
        {"wall turns onto the wall below", {{WallWithWindow, {0, 0, 0}, 2}}, {Wall, {0, 1, 0}}, 2},
        {"wall on nothing", {}, {Wall, {0, 0, 0}}, kRefused},
        {"pillar on a pillar", {{Pillar, {0, 0, 0}}}, {Pillar, {0, 1, 0}}, 0},
        {"beam from a wall", {{Wall, {1, 0, 0}, 1}}, {PillarHorizontal, {0, 0, 0}, 1}, 1},
        {"beam from a wall's far side", {{Wall, {1, 0, 0}, 3}}, {PillarHorizontal, {0, 0, 0}, 1}, kRefused},
        {"beam from a window", {{WallWithWindow, {1, 0, 0}, 1}}, {PillarHorizontal, {0, 0, 0}, 1}, kRefused},
        {"ladder on a ladder", {{Ladder, {0, 0, 0}, 2}}, {Ladder, {0, 1, 0}}, 0},
        {"ladder across a ladder", {{Ladder, {0, 0, 0}, 1}}, {Ladder, {0, 1, 0}}, kRefused},
        {"catcher beside a floor", {{Floor, {1, 0, 0}}}, {Floor_Catcher, {0, 0, 0}}, 0},
        {"catcher upstairs", {{Floor, {1, 1, 0}}}, {Floor_Catcher, {0, 1, 0}}, kRefused},
    };

    TestBase base;
    BuildSystem& building = base.building();
    building.addRaftBuildables();
    // Each call appends its six parts again without looking for duplicates: 4 + 6 + 6 = 16.
    building.addRaftBuildables();
    // The server's second switch lists the raft parts once more.
    ASSERT_EQ(building.getAvailableBuildables(), 16);
    // The first set fills places 4 to 9, the second 10 to 15, in the same order.
    for (int at : {4, 10}) {
        for (const BuildableType type :
             {WallWithWindow, WallBalustrade, Door, PillarHorizontal, Ladder, Floor_Catcher}) {
            EXPECT_EQ(building.buildables.at(at++)->get<Buildable>()->type, type);
        }
    }
    for (const auto& [what, standing, wanted, expectedRot] : cases) {
        building.deleteAllBuildings();
        // `put` doesn't ask for support: the floor at (1, 1, 0) hangs in the air, where `canPlace`
        // would refuse one, and can still serve as the neighbour that a case needs.
        for (const Part& part : standing) put({part.type, kSite + part.cell, part.rot});
        preview(building, wanted.type, wanted.rot);
        // Has to run before `chosenRotIndex` is read, as it may change it.
        const bool accepted = building.canPlace(kSite + wanted.cell);
        EXPECT_EQ(accepted ? building.chosenRotIndex : kRefused, expectedRot) << what;
    }
}

TEST(Building, ThePreviewTintsThePartButNotWhatHangsOnIt) {
    TestBase base;
    BuildSystem& building = base.building();
    building.addRaftBuildables();
    preview(building, Door, 0);
    const Ref<Object> door = building.tempObject;
    // Taken before the materials are given, while the door can't yet be paid for.
    const Color leafBefore = door->findChild("Leaf")->get<MeshRenderer>()->materials.at(0)->color();

    base.play("give Plank 4\ngive Nails 2");
    EXPECT_EQ(door->get<MeshRenderer>()->materials.at(0)->color(), Color::green);
    EXPECT_EQ(door->findChild("Leaf")->get<MeshRenderer>()->materials.at(0)->color(), leafBefore);
    // Had the leaf been green from the start, the line above would pass even with a tint on it.
    EXPECT_NE(leafBefore, Color::green);
}

TEST(Building, TheHammerPlacesWhatIsPaidFor) {
    TestBase base;
    base.play(R"(
        give Hammer
        hold Hammer
        teleport 2 0.3 0
        face 90 20
        wait 0.3
        expect "Floor (1/4"
        tap Place)");
    EXPECT_TRUE(base.building().build.empty());

    base.play("give Plank 5\nwait 0.3\ntap Place\nface 60 20\nwait 0.1\ntap Place");
    // The two taps add only one floor between them, and it is paid for once: of the five planks
    // given, three are left.
    ASSERT_EQ(base.building().build.size(), 1U);
    EXPECT_EQ(base.count(ItemType::Plank), 3);
    const Ref<Buildable> floor = base.building().build[0];
    EXPECT_EQ(floor->object()->position(), Vec3(2 * floor->gridX, 0, 2 * floor->gridZ));

    base.spawn("{BoxCollider: {size: 200}, BuildablesBlockingArea: {hintType: Spawn}}");
    base.play("key R 0.1\nwait 0.6\ntap Place\nexpect \"You can't build Floor on PLAYER SPAWN area\"");
}

TEST(Building, ThePlayerWalksUpStairsAndThroughADoor) {
    TestBase base;
    base.building().addRaftBuildables();
    // With rotation 2 the stairs lead towards +z and land three cells on, at z 1 + 3 = 4, where
    // the upper floors begin.
    put({Stairs, {0, 0, 1}, 2});
    for (int z = 4; z < 12; ++z) put({Floor, {0, 1, z}});
    put({Door, {0, 1, 6}});
    base.play("face 0\nwait 0.2\nkey W 5");
    EXPECT_NEAR(base.player().object()->position().y, 4.2f, 0.2f);
    // The door stands in cell 6, so at 12 m; being beyond 13 means having passed through it.
    EXPECT_GT(base.player().object()->position().z, 13);
}

TEST(Building, ThePlayerClimbsALadder) {
    TestBase base;
    base.building().addRaftBuildables();
    put({Ladder, {0, 0, 1}, 2});
    for (int z = 2; z < 8; ++z) put({Floor, {0, 1, z}});
    base.play("face 0\nwait 0.2\npress W");
    ASSERT_TRUE(base.runUntil([&] { return base.player().object()->position().z > 5; }, 8));
    // Walking along the ground beneath the floors would also get past z 5, so only the height
    // proves the climb.
    EXPECT_GT(base.player().object()->position().y, 4);
}

TEST(Building, PartsBreakButNotTheLastFloor) {
    TestBase base;
    const Ref<Buildable> first = put({Floor, kSite});
    EXPECT_FALSE(put({Floor, kSite, 1}));
    // The cell's floor isn't tested here again: 4 lies outside the rotations that parts use.
    EXPECT_FALSE(put({Stairs, kSite, 4}));
    EXPECT_FALSE(first->applyDamage(1000));

    const Ref<Buildable> second = put({Floor, {-37, 0, 0}});
    // Damage adds up: 99 leaves the floor standing, and 1 more breaks it. The first floor
    // withstood 1000 because it was the only one.
    EXPECT_FALSE(second->applyDamage(99));
    EXPECT_TRUE(second->applyDamage(1));
    EXPECT_EQ(base.building().build.size(), 1U);
    // The floor that remains is 30 cells out along each axis, so 37 comes from the broken one at x
    // -37: the radius doesn't shrink when a floor is lost.
    EXPECT_EQ(base.building().getRaftRadius(), 37);
}

TEST(Building, LinksToTheGroundSurviveSavingUnmultiplied) {
    TestBase base;
    put({Floor, {2, 0, 0}});
    put({Stairs, {-1, 0, 1}});
    // Looks the building system up on each call, as `reload` comes between the two uses.
    const auto links = [] {
        std::vector<PartLink> all;
        for (const Ref<Buildable>& part : BuildSystem::Singleton->build) part->writeLinks(all);
        return all;
    };
    const std::vector<PartLink> before = links();
    ASSERT_FALSE(before.empty());
    base.reload();
    // Compares number and order too, so links that were stored and then worked out a second time
    // would show.
    EXPECT_EQ(links(), before);
}

TEST(Building, TheAimsGhostPlanesLieAtThePlayersLevelAndTheNext) {
    TestBase base;
    // Gives the second case something to stand on: cell (5, 1, 5) lies at (10, 4, 10).
    put({Floor, {5, 1, 5}});
    base.play("give Hammer\nhold Hammer");
    const struct {
        Vec3 stand;
        float level, next;
    } cases[] = {{{0, 0.3f, 0}, 0, 4}, {{10, 4.3f, 10}, 4, 8}};
    const BuildSystem& building = base.building();
    for (const auto& [stand, level, next] : cases) {
        base.play(format("teleport {} {} {}\nwait 0.2", stand.x, stand.y, stand.z));
        EXPECT_EQ(building.placingPlane->position().y, level) << stand.y;
        EXPECT_EQ(building.placingPlaneTop->position().y, next) << stand.y;
        // Only the aim sees them.
        EXPECT_EQ(building.placingPlane->layer(), Layers::named("GhostPlaneLayer"));
        // Starts 20 m above the player and looks down, so it meets the upper plane first: from
        // 20.3 it reaches 4 before 0.
        const auto met = Physics::raycast({stand + kUp * 20.f, kDown}, 30, Layers::mask({"GhostPlaneLayer"}));
        ASSERT_TRUE(met);
        EXPECT_EQ(met->object, building.placingPlaneTop);
    }
}

TEST(Building, AStoredFloorTakesTheLinksOfStairsPlacedAfterIt) {
    TestBase base;
    constexpr Cell kBefore{2, 0, 0};  // 6.3 m from the stairs' foot
    constexpr Cell kAfter{2, 0, 1};   // 6 m
    put({Floor, kBefore});
    put({Floor, kAfter});
    put({Stairs, {-1, 0, 1}});
    SavedBase saved = captureBase();
    // No part here stands in this cell, so finding the marker later means that a stored link was
    // kept and not worked out anew.
    const PartLink marker{{9, 9, 9}, {9, 9, 9}};
    for (SavedBase::Part& part : saved.parts) part.links = {marker};
    // The file holds that floor first, then the stairs, then all the rest.
    std::ranges::stable_partition(saved.parts, [](const SavedBase::Part& part) { return part.type == Stairs; });
    // The second partition decides what comes first. Being stable, it leaves the stairs ahead of
    // the remaining parts.
    std::ranges::stable_partition(saved.parts, [&](const SavedBase::Part& part) { return part.cell == kBefore; });
    restoreBase(saved);

    for (const Ref<Buildable>& part : BuildSystem::Singleton->build) {
        std::vector<PartLink> links;
        part->writeLinks(links);
        // The marker must be missing from the floor loaded before the stairs, whose links they
        // replaced, and present on the others, including the floor loaded after them.
        EXPECT_EQ(std::ranges::find(links, marker) != links.end(), part->cell() != kBefore)
            << part->gridX << " " << part->gridY << " " << part->gridZ;
    }
}

/// Floors snap to every 4 m of height, wherever the sea stands on the map: a shore must rise to a level above it.
TEST(Building, APierFromTheCastawayIsletStandsAboveTheSea) {
    for (const char* map : {"FirstIsland", "Tarvian", "Tarvo_Dust"}) {
        TestGame game;
        // A new base starts in a falling plane; a loaded one on the spot.
        const std::string start = format("base name={0} map={0} style=sandbox", map);
        game.play(start);
        // Saved so that the same start command, played again below, loads this base instead of
        // making a new one.
        DataSystem::Wrapper_SaveCurrent();
        game.play(start + "\n wait 2\n give Plank 40\n give Hammer\n hold Hammer");
        // Read once the map is loaded, as the level differs between maps.
        const float sea = System_Water::getWaterLevel();
        // From the islet's dune east along the ground, then out along the pier as it grows.
        for (int x = 24; x <= 44; x += 2)
            game.play(
                format("teleport {} {} 18\n wait 0.8\n face 90 40\n wait 0.3\n tap Place\n wait 0.3", x, sea + 6));

        const std::vector<Ref<Buildable>>& pier = BuildSystem::Singleton->build;
        ASSERT_FALSE(pier.empty()) << map;
        // Without this a row of floors that never leaves dry land would pass.
        bool reachesTheSea = false;
        for (const Ref<Buildable>& floor : pier) {
            const Vec3 at = floor->object()->position();
            EXPECT_GT(at.y, sea + 0.5f) << map << " at x " << at.x;
            // Looks for ground from half a metre under the floor. Finding none within 50 m, or
            // some below the sea's level, means that this floor stands over water; one such floor
            // is enough.
            const auto ground = Physics::raycast({at + Vec3(0, -0.5f, 0), -kUp}, 50, Layers::mask({"Default"}));
            reachesTheSea |= !ground || ground->point.y < sea;
        }
        EXPECT_TRUE(reachesTheSea) << map;
    }
}

}  // namespace
}  // namespace skerry::game
