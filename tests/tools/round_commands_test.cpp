#include "game/core/edition.h"
#include "game/core/scenes/scene_play.h"
#include "game/player/player_character.h"
#include "game/world/system_water.h"
#include "game/world/terrain/terrain_manager.h"
#include "support/test_world.h"

namespace skerry {
namespace {

using namespace game;

// A scripted round on a generated island gets the island that a new game with the same island code gets, not the first
// level with no seed, and the player starts ashore.
TEST(RoundCommands, AGeneratedIslandIsTheOneANewGameWouldGet) {
    TestGame game;
    CurrentProjectType::type = 1;
    Scene_Play::pref_prefered_seed = 1237;
    game.play("play map=RandomIsland mode=0 bots=1");
    EXPECT_EQ(Scene_Play::pref_randomTerrainPellgrimLevel, 7);
    EXPECT_EQ(Scene_Play::pref_randomTerrainPellgrimSeed, 123 + 123);
    const Vec3 player = PlayerCharacter::Singleton->object()->position();
    EXPECT_GT(TerrainManager::getPosAt(player.x, player.z).y, System_Water::getWaterLevel());
    EXPECT_GT(player.y, TerrainManager::getPosAt(player.x, player.z).y - 0.5f);
    CurrentProjectType::type = 0;
}

}  // namespace
}  // namespace skerry
