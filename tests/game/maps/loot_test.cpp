#include "engine/navigation/navigation.h"
#include "game/items/item_pickup.h"
#include "game/modes/round/ai_game_mode.h"
#include "support/test_world.h"

namespace skerry::game {
namespace {

using enum AIGameMode;

/// A map and the modes whose starting loot lies differently on it: the zombie rounds add piles of ammunition.
struct LootedMap {
    std::string map;
    std::vector<AIGameMode> modes;

    friend void PrintTo(const LootedMap& looted, std::ostream* out) { *out << looted.map; }
};

const std::vector<LootedMap> kLootedMaps{
    {"Pizzeria", {Deathmatch, ZombieTDM}},
    {"NewMap", {Deathmatch, ZombieTDM}},
    {"MagicCastle3", {Deathmatch, ZombieTDM}},
    {"MagicCastle2", {Deathmatch, ZombieTDM}},
    {"MagicCastle", {Deathmatch, ZombieTDM}},
    {"Pallidors", {Deathmatch, ZombieTDM}},
    {"Tarvo_Dust", {Deathmatch, ZombieTDM}},
    {"FirstIsland", {Deathmatch, ZombieTDM}},
    {"WorldTest", {Deathmatch, ZombieTDM}},
    {"Tarvian", {Deathmatch, ZombieTDM}},
    {"TeamArena2", {Deathmatch, ZombieTDM}},
    {"Fyndle1", {Deathmatch, ZombieTDM}},
    {"TurretDefence", {DefendBeach}},
    {"Frontline", {DefendBeach}},
    {"TarviaDefend3", {DefendBeach}},
    {"TarviaBeach", {DefendBeach}},
    {"TarviaDefend2", {DefendBeach}},
    {"Maze", {MazeGame}},
    {"Arena4", {Deathmatch}},
    {"TankLand", {TankAttack}},
    {"TankLand2", {TankAttack}},
    {"TankLand3", {TankAttack}},
    {"MP_SkyWorld", {TankAttack}},
    {"Dropout", {DropOutGame}},
};

/// The pickups that lie on ground where players walk, not in the void under a sky map or on a ledge out of reach.
long pickupsOnWalkableGround() {
    constexpr float kArmsLength = 2;
    return std::ranges::count_if(findComponents<ItemPickup>(), [](const auto& pickup) {
        return Navigation::nearestPoint(pickup->object()->position(), kArmsLength).has_value();
    });
}

/// The most pickups that lie within 2 m of any one of them.
long largestHeap() {
    constexpr float kHeapRadius = 2;
    const auto pickups = findComponents<ItemPickup>();
    long largest = 0;
    for (const auto& pickup : pickups) {
        const Vec3 spot = pickup->object()->position();
        largest = std::max(largest, static_cast<long>(std::ranges::count_if(pickups, [&](const auto& other) {
                               return distance(other->object()->position(), spot) <= kHeapRadius;
                           })));
    }
    return largest;
}

class LootedMaps : public testing::TestWithParam<LootedMap> {};

// The loot of a round's start lies about the map, not in a few heaps where the search for ground ends up.
TEST_P(LootedMaps, StrewTheStartingLoot) {
    constexpr long kLargestHeap = 8;
    constexpr long kFewestPickups = 30;
    TestGame game;
    for (const AIGameMode mode : GetParam().modes) {
        for (const int seed : {1, 2, 3}) {
            Random::seed(static_cast<std::uint64_t>(seed));
            game.play(format("play map={} mode={} bots=8,8\nwait 4", GetParam().map, nameOf(mode)));
            EXPECT_GE(pickupsOnWalkableGround(), kFewestPickups) << nameOf(mode) << " with the seed " << seed;
            EXPECT_LE(largestHeap(), kLargestHeap) << nameOf(mode) << " with the seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Loot, LootedMaps, testing::ValuesIn(kLootedMaps),
                         [](const auto& info) { return info.param.map; });

}  // namespace
}  // namespace skerry::game
