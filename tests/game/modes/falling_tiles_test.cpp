#include "game/modes/round/falling_tiles.h"

#include "yard.h"

namespace skerry::game {
namespace {

TEST(FallingTiles, AreWonOnTheLastTile) {
    TestGame game;
    game.play("play map=Dropout mode=DropOutGame\nwait 1");
    ASSERT_EQ(TileThink::activeTiles.size(), 289u);
    const auto underfoot =
        std::ranges::min(TileThink::activeTiles, {}, [](const auto& tile) { return Yard::distanceToPlayer(*tile); });
    ASSERT_LT(Yard::distanceToPlayer(*underfoot), 1);
    underfoot->timeToFall = underfoot->timeToDance = 1000;

    game.play("wait 80\nabsent \"ROUND FINISHED\"\nexpect \"ROUND FINISHED - YOU WON!\" 3\nexpect \"STARTS IN 9\" 1");
}

TEST(FallingTiles, HoldUpNoZombieOnceTheyHaveFallen) {
    TestGame game;
    game.play("play map=Dropout mode=DropOutGame\nimmortal\nwait 1");
    ASSERT_EQ(Character::countTeamAlive(AITeam::Zombies), 4);
    for (int second = 0; second < 84; ++second) {
        game.run(1);
        for (const auto& ch : Character::chars) {
            const auto carries = [&](const auto& tile) { return distance(tile->pos, ch->object()->position()) < 1.7f; };
            if (ch->myAI && ch->isAlive()) ASSERT_TRUE(std::ranges::any_of(TileThink::activeTiles, carries)) << second;
        }
    }
}

TEST(FallingTiles, AreLostByFallingOff) {
    TestGame game;
    game.play("play map=Dropout mode=DropOutGame\nwait 5\nteleport 25 0 0\nexpect \"ROUND FINISHED - YOU LOST\" 8");
}

}  // namespace
}  // namespace skerry::game
