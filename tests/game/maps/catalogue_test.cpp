/*
 * Starts every pairing of a game mode and a map that the catalogue offers and checks that the
 * round can be played there. everyPairing() gathers the parameters from System_Maps under editions
 * 0, 6 and 7, and for each one the test looks at the characters' starts, the walks from starts to
 * objectives and the ids of the doors, then lets the round run on. A second suite plays the modes
 * that have maps with random input. The edition is a global, so whatever changes it sets it back
 * to 0.
 */
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "game/characters/character.h"
#include "game/core/edition.h"
#include "game/core/scenes/system_maps.h"
#include "game/modes/ai/ai_markers.h"
#include "game/modes/mapobjects/arena_door.h"
#include "game/modes/mapobjects/capture_flags.h"
#include "game/modes/mapobjects/door.h"
#include "game/modes/mapobjects/spawn_point.h"
#include "game/world/system_water.h"
#include "support/test_world.h"

namespace skerry::game {
namespace {

// How far below the water's surface the feet may be at the start: with the water at 10, they must
// be above 9.4.
constexpr float kWadingDepth = 0.6f;
// Measured from one unit above the feet, so the ground may lie up to 2 below them.
constexpr float kGroundReach = 3;
/// A spawn point that comes before the ground beneath it hangs a metre over where it was put, and the falling tiles put
/// theirs 2 m over each tile.
constexpr float kFarthestFromWalkable = 3.5f;

/// A mode and one of the maps that it offers, in an edition that offers them.
struct Pairing {
    AIGameMode mode;
    std::string map;
    int edition = 0;

    // GoogleTest finds this by its name and uses it to print the parameter of a failed test.
    friend void PrintTo(const Pairing& pairing, std::ostream* out) {
        *out << nameOf(pairing.mode) << " on " << pairing.map << " in edition " << pairing.edition;
    }
};

// Runs when the tests are registered, before any game exists. The list of maps is asked for under
// the edition in question, which is why the global is set first and kept with each pairing.
std::vector<Pairing> everyPairing() {
    std::vector<Pairing> pairings;
    const auto offer = [&](int edition, const std::vector<AIGameMode>& modes) {
        CurrentProjectType::type = edition;
        for (const AIGameMode mode : modes) {
            for (const std::string& map : System_Maps::getMapSceneNamesForGameMode(mode)) {
                pairings.push_back({mode, map, edition});
            }
        }
    };
    // Every mode is tried here; one without maps adds nothing.
    offer(0, enumValues<AIGameMode>());
    offer(6, System_Maps::getIslandGameModes());
    offer(7, System_Maps::getZembraGameModes());
    CurrentProjectType::type = 0;
    return pairings;
}

void expectSafeStart(const Character& character) {
    // Whoever is still in the air or sits in a vehicle has no ground under the feet to check.
    if (character.parachute || character.currentVehicle || character.myAIVeh) return;
    const Vec3 feet = character.object()->position();
    SCOPED_TRACE(format("{} at {:.0f},{:.1f},{:.0f}", character.myPC ? "the player" : "a bot", feet.x, feet.y, feet.z));
    EXPECT_TRUE(character.isAlive());
    EXPECT_GT(feet.y, System_Water::getWaterLevel() - kWadingDepth);
    // The ray starts above the feet, as one that began exactly on the ground or slightly in it
    // could miss it. The mask leaves out characters and hitboxes, so that nobody stands on himself
    // or on a neighbour.
    EXPECT_TRUE(Physics::raycast({feet + kUp, kDown}, kGroundReach, Character::mask_shootableExceptCharAndHitboxes));
}

/// A marker and the walkable point beneath it.
struct Place {
    std::string name;
    // Empty if there is no walkable point close enough.
    std::optional<Vec3> ground;
};

template <class... Markers>
std::vector<Place> placesOf() {
    std::vector<Place> places;
    // The empty tag carries the marker's type into the lambda, which is then called once for each
    // type in the order given.
    const auto add = [&]<class Marker>(std::type_identity<Marker>) {
        for (const Ref<Marker>& marker : findComponents<Marker>(true)) {
            const Vec3 at = marker->object()->position();
            // The position as seen from the root object, so that the message gives the coordinates
            // inside the map wherever its root has been put.
            const Vec3 written = marker->object()->root()->toLocalPoint(at);
            places.push_back({format("{} {} at {:.0f},{:.1f},{:.0f}", marker->typeName(), marker->object()->name,
                                     written.x, written.y, written.z),
                              Navigation::nearestPoint(at, kFarthestFromWalkable)});
        }
    };
    (add(std::type_identity<Markers>{}), ...);
    return places;
}

/// Every start can walk to every objective, the cages of an arena with their gates down.
void expectStartsJoinedToObjectives(TestGame& game) {
    // A gate that is shut blocks the navigation and would cut off its cage. The steps that follow
    // let the navigation take up the change before any path is asked for; the obstacles are
    // switched on again at the end.
    for (const Ref<ArenaDoor>& gate : ArenaDoor::arenaDoors) gate->get<NavObstacle>()->setEnabled(false);
    game.step(2);
    const auto starts = placesOf<SpawnPoint, SmartPlayerRespawnPoint>();
    const auto objectives =
        placesOf<AI_RandomTarget, AI_CampSpot, GoalPoint, TriggerTargetZone, FlagOneTimeCapture, AI_ArenaEnemySpawn>();
    ASSERT_FALSE(starts.empty());
    // Each start off the ground is reported once here and then left out of the counting below,
    // where it would otherwise fail again for every objective.
    for (const Place& start : starts) EXPECT_TRUE(start.ground) << start.name << " is off the walkable ground";
    for (const Place& objective : objectives) {
        if (!objective.ground) {
            ADD_FAILURE() << objective.name << " is off the walkable ground";
            continue;
        }
        const auto cut = std::ranges::count_if(starts, [&](const Place& start) {
            return start.ground && !Navigation::isReachable(*start.ground, *objective.ground);
        });
        // One message for an objective with the number of starts cut off, not one for each start.
        // With 2 of 16 cut off, the fault is likely near those starts; with 16 of 16, near the
        // objective.
        EXPECT_EQ(cut, 0) << objective.name << " cannot be walked to from " << cut << " of the " << starts.size()
                          << " starts";
    }
    for (const Ref<ArenaDoor>& gate : ArenaDoor::arenaDoors) gate->get<NavObstacle>()->setEnabled(true);
}

/// A server names a door by its id.
void expectDoorsToHaveTheirOwnIds() {
    std::map<int, int> doorsById;
    // A new id starts at 0, so two doors with the id 5 end up as 5 with a count of 2.
    for (const Ref<Door>& door : findComponents<Door>(true)) ++doorsById[door->netDoorID];
    for (const auto& [id, count] : doorsById) EXPECT_EQ(count, 1) << "doors with the id " << id;
}

class EveryPairing : public testing::TestWithParam<Pairing> {
protected:
    // Set before the test's body makes its game, so that the map is looked for in the edition that
    // offers it.
    void SetUp() override { CurrentProjectType::type = GetParam().edition; }
    void TearDown() override { CurrentProjectType::type = 0; }
};

TEST_P(EveryPairing, StartsEverybodySafelyWithWalksToEveryObjectiveAndPlays) {
    TestGame game;
    // The short wait lets everybody arrive, yet is over before they have gone far from where they
    // started.
    game.play(format("play map={} mode={} bots=8,8\n wait 0.25", GetParam().map, nameOf(GetParam().mode)));
    for (const Character* character : Character::chars) expectSafeStart(*character);
    expectStartsJoinedToObjectives(game);
    expectDoorsToHaveTheirOwnIds();
    game.play("wait 4");
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryPairing, testing::ValuesIn(everyPairing()), [](const auto& info) {
    const Pairing& pairing = info.param;
    // An edition other than 0 is added to the name, as in "_edition6", because several editions
    // may offer the same mode and map and test names must not repeat.
    return format("{}_{}{}", nameOf(pairing.mode), pairing.map,
                  pairing.edition == 0 ? "" : format("_edition{}", pairing.edition));
});

std::vector<AIGameMode> modesWithMaps() {
    auto modes = enumValues<AIGameMode>();
    // The test below takes the first and the last map of a mode, which an empty list does not
    // have.
    std::erase_if(modes, [](AIGameMode mode) { return System_Maps::getMapSceneNamesForGameMode(mode).empty(); });
    return modes;
}

class EveryMode : public testing::TestWithParam<AIGameMode> {};

TEST_P(EveryMode, SurvivesRandomTouchesAndKeys) {
    TestGame game;
    const auto& maps = System_Maps::getMapSceneNamesForGameMode(GetParam());
    // Two maps stand for the mode. If it has only one, that one is played twice.
    for (const std::string& map : {maps.front(), maps.back()}) {
        game.play(format("play map={} mode={} bots=6,6 bazookas=1 flamers=1\n monkey 30", map, nameOf(GetParam())));
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryMode, testing::ValuesIn(modesWithMaps()),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace skerry::game
