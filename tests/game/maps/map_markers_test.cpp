/*
 * Checks that the markers of a map can be walked to, for one fixed mode on each map. The test
 * loads the map, takes the first spawn point as the start and hands it to expectReachableFrom()
 * for one type of marker after another. Each marker is brought down to the nearest walkable point
 * before the path is asked for.
 */
#include "engine/navigation/navigation.h"
#include "game/modes/ai/ai_markers.h"
#include "game/modes/mapobjects/capture_flags.h"
#include "game/modes/mapobjects/spawn_point.h"
#include "support/test_world.h"

namespace skerry::game {
namespace {

// Both are plain text that goes straight into the play command, so the mode must be written as
// that command reads it.
struct MapCase {
    const char* map;
    const char* mode;
};

class MapMarkers : public testing::TestWithParam<MapCase> {};

// Checks all markers of one type from one start. A map that has none of them passes, so the test
// can ask for every type on every map.
template <class Marker>
void expectReachableFrom(Vec3 start) {
    constexpr float kFarthestFromGround = 2.5f;
    for (const Ref<Marker>& marker : findComponents<Marker>(true)) {
        const Vec3 place = marker->object()->position();
        // Markers may float above the floor, so the nearest walkable point within 2.5 stands for
        // them. Further off than that counts as out of reach.
        const auto ground = Navigation::nearestPoint(place, kFarthestFromGround);
        // In the root's own coordinates, so that the message leads to the place in the map.
        const Vec3 written = marker->object()->root()->toLocalPoint(place);
        // Without walkable ground the path is not asked for at all; both cases end in the same
        // message.
        EXPECT_TRUE(ground && Navigation::isReachable(start, *ground))
            << format("{} at {:.0f},{:.1f},{:.0f}", marker->object()->name, written.x, written.y, written.z);
    }
}

TEST_P(MapMarkers, CanAllBeWalkedToFromOneAnother) {
    TestGame game;
    game.play(format("play map={} mode={} bots=2,2", GetParam().map, GetParam().mode));
    // The test needs at least one spawn point, as the result is used unchecked. One start is
    // enough to compare all others with: if A and B can both be walked to from it, they lie in the
    // same connected area.
    const Vec3 start = findComponent<SpawnPoint>()->object()->position();
    expectReachableFrom<SpawnPoint>(start);
    expectReachableFrom<AI_RandomTarget>(start);
    expectReachableFrom<AI_CampSpot>(start);
    expectReachableFrom<GoalPoint>(start);
    expectReachableFrom<TriggerTargetZone>(start);
    expectReachableFrom<FlagOneTimeCapture>(start);
}

// The map alone names the test, so a map may be listed only once; a second mode for it would need
// the mode in the name too.
INSTANTIATE_TEST_SUITE_P(
    Maps, MapMarkers,
    testing::Values(MapCase{"FirstIsland", "Deathmatch"}, MapCase{"Tarvian", "Deathmatch"},
                    MapCase{"TarviaBeach", "DefendBeach"}, MapCase{"TankLand", "TankAttack"}, MapCase{"Arena", "Arena"},
                    MapCase{"WorldTest", "Deathmatch"}, MapCase{"Pallidors", "DefendBeach"},
                    MapCase{"NewMap", "DefendBeach"}, MapCase{"Fyndle1", "Deathmatch"},
                    MapCase{"Tarvo_Dust", "Deathmatch"}, MapCase{"Pizzeria", "Deathmatch"},
                    MapCase{"BuildingFlat", "BaseBuilding"}, MapCase{"BuildingLava", "BaseBuilding"},
                    MapCase{"Arena2", "Arena"}, MapCase{"Arena3", "Arena"}, MapCase{"Arena4", "Arena"},
                    MapCase{"TurretArena", "Arena"}, MapCase{"TankArena", "Arena"},
                    MapCase{"TeamArena1", "TeamDeathMatch"}, MapCase{"TeamArena2", "TeamDeathMatch"},
                    MapCase{"TankLand2", "TankAttack"}, MapCase{"TankLand3", "TankAttack"},
                    MapCase{"MP_SkyWorld", "TankAttack"}, MapCase{"MagicCastle", "DefendBeach"},
                    MapCase{"MagicCastle2", "DefendBeach"}, MapCase{"MagicCastle3", "DefendBeach"},
                    MapCase{"TurretDefence", "DefendBeach"}, MapCase{"Frontline", "DefendBeach"},
                    MapCase{"TarviaDefend2", "DefendBeach"}, MapCase{"TarviaDefend3", "DefendBeach"}),
    [](const auto& info) { return info.param.map; });

}  // namespace
}  // namespace skerry::game
