/*
 * Plays the random island map through scripted games, once to see where the player and the
 * supplies come to rest, and once to see what saving and loading does to the gems. The scripts
 * drive the game by its visible texts and by waiting, and the tests then read the live objects
 * directly. Waits therefore matter: they give loading, falling and removal time to finish before
 * anything is counted.
 */
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "game/core/saves/data_system.h"
#include "game/core/windows/system_load_screen.h"
#include "game/items/item_pickup.h"
#include "game/player/player_character.h"
#include "game/world/terrain/terrain_manager.h"
#include "support/test_world.h"

namespace skerry::game {
namespace {

TEST(SurvivalIsland, ANewBaseLandsOnTheIslandAmongSettledSupplies) {
    TestGame game;
    game.play(R"(
        base name="Castaway" map=RandomIsland
        expect "Please wait for world to load" 5
        wait 4
        tap "NO, THANKS"
        wait 70
    )");
    EXPECT_FALSE(System_LoadScreen::IsLoadingScreenVisible());
    const Vec3 player = PlayerCharacter::Singleton->object()->position();
    EXPECT_LT(length(flat(player)), 100);
    EXPECT_GT(player.y, TerrainManager::getPosAt(player.x, player.z).y - 0.5f);

    // Those over the water fall all the way from the sky, which takes most of a minute.
    int supplies = 0;
    for (const Ref<ItemPickup>& pickup : ItemPickup::netItems) {
        const Vec3 at = pickup->object()->position();
        const bool liesOnTheGround = std::abs(at.y - TerrainManager::getPosAt(at.x, at.z).y) < 1;
        // A settled pickup has shed both its body and its collider; one still falling, or lying 75
        // m or more from the middle, is not counted.
        supplies += liesOnTheGround && !pickup->get<Rigidbody>() && !pickup->get<Collider>() && length(flat(at)) < 75;
    }
    EXPECT_GE(supplies, 30);
}

TEST(SurvivalIsland, AReloadedBaseKeepsTheGemsItSavedAndGetsAFreshSetBesides) {
    const auto gems = [] {
        std::vector<Ref<ItemPickup>> found;
        for (const Ref<ItemPickup>& pickup : findComponents<ItemPickup>())
            if (pickup->itemType == ItemType::GoldBar) found.push_back(pickup);
        return found;
    };
    TestGame game;
    game.play(R"(
        base name="Hoard" map=RandomIsland
        expect "STARTER PACK" 10
        tap "NO, THANKS")");
    const std::size_t placed = gems().size();
    // One gem is taken below, so at least two are needed for a gem to remain in the save.
    ASSERT_GT(placed, 1u);
    gems().front()->object()->destroy();  // Taken by the player.
    game.play("wait 0.1");
    std::size_t saved = placed - 1;
    for (int load = 1; load <= 2; ++load) {
        // A false result means that the save succeeded.
        ASSERT_FALSE(DataSystem::save("Hoard"));
        game.play("base name=\"Hoard\" map=RandomIsland\nwait 1");
        // With 5 gems placed and one taken, 4 are saved: the first load gives 4 + 5 = 9 and the
        // second 9 + 5 = 14.
        EXPECT_EQ(gems().size(), saved + placed) << "after load " << load;
        saved = gems().size();
    }
}

}  // namespace
}  // namespace skerry::game
