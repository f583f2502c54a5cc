#include "engine/physics/physics.h"
#include "game/characters/character.h"
#include "game/core/scenes/system_maps.h"
#include "game/world/system_water.h"
#include "support/test_world.h"

namespace skerry::game {
namespace {

constexpr float kWadingDepth = 0.6f;
constexpr float kGroundReach = 3;

std::vector<AIGameMode> modesWithMaps() {
    auto modes = enumValues<AIGameMode>();
    std::erase_if(modes, [](AIGameMode mode) { return System_Maps::getMapSceneNamesForGameMode(mode).empty(); });
    return modes;
}

void expectSafeStart(const Character& character) {
    if (character.parachute || character.currentVehicle || character.myAIVeh) return;
    const Vec3 feet = character.object()->position();
    SCOPED_TRACE(format("{} at {:.0f},{:.1f},{:.0f}", character.myPC ? "the player" : "a bot", feet.x, feet.y, feet.z));
    EXPECT_TRUE(character.isAlive());
    EXPECT_GT(feet.y, System_Water::getWaterLevel() - kWadingDepth);
    EXPECT_TRUE(Physics::raycast({feet + kUp, kDown}, kGroundReach, Character::mask_shootableExceptCharAndHitboxes));
}

class EveryMode : public testing::TestWithParam<AIGameMode> {};

TEST_P(EveryMode, StartsEverybodyAliveDryAndOnTheGroundOnEachOfItsMaps) {
    TestGame game;
    for (const std::string& map : System_Maps::getMapSceneNamesForGameMode(GetParam())) {
        SCOPED_TRACE(map);
        game.play(format("play map={} mode={} bots=8,8\n wait 0.25", map, nameOf(GetParam())));
        for (const Character* character : Character::chars) expectSafeStart(*character);
        game.play("wait 4");
    }
}

TEST_P(EveryMode, SurvivesRandomTouchesAndKeys) {
    TestGame game;
    const auto& maps = System_Maps::getMapSceneNamesForGameMode(GetParam());
    for (const std::string& map : {maps.front(), maps.back()}) {
        game.play(format("play map={} mode={} bots=6,6 bazookas=1 flamers=1\n monkey 30", map, nameOf(GetParam())));
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryMode, testing::ValuesIn(modesWithMaps()),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace skerry::game
