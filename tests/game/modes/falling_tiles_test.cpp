#include "game/modes/round/falling_tiles.h"

#include "game/modes/round/game_summary.h"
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

// A falling tile only lets go of what stands on it: a bot on the navigation mesh is not pulled down with it.
TEST(FallingTiles, KillNoZombieByFalling) {
    TestGame game;
    game.play("play map=Dropout mode=DropOutGame\nimmortal\nwait 1");
    ASSERT_EQ(Character::countTeamAlive(AITeam::Zombies), 4);
    for (const auto& ch : Character::chars) {
        if (!ch->myAI) continue;
        for (const auto& tile : TileThink::activeTiles) {
            if (distance(flat(tile->pos), flat(ch->object()->position())) < 1.7f) tile->timeToFall = 0;
        }
    }
    game.run(1);
    EXPECT_LT(TileThink::activeTiles.size(), 289u);
    EXPECT_EQ(Character::countTeamAlive(AITeam::Zombies), 4);
}

TEST(FallingTiles, AreLostByFallingOff) {
    TestGame game;
    game.play("play map=Dropout mode=DropOutGame\nwait 5\nteleport 25 0 0\nexpect \"ROUND FINISHED - YOU LOST\" 8");
}

// The finish stays shown from one board's end until a tile of the next one falls while two still hang.
TEST(FallingTiles, ShowTheirFinishOnceAndForgetItOnlyWhenTheNextBoardLosesATile) {
    Yard yard(AIGameMode::DropOutGame);
    TileThink::bShownFinish = true;
    for (int i = 0; i < 3; ++i)
        yard.spawn(format("{{at: [{}, 20, 540], Rigidbody: {{isKinematic: true}}, TileThink: {{}}}}", 650 + 3 * i));
    yard.step();
    ASSERT_EQ(TileThink::activeTiles.size(), 3u);
    EXPECT_TRUE(TileThink::bShownFinish) << "a new board alone does not forget it";

    TileThink::activeTiles.front()->timeToFall = 0;
    yard.step(2);
    EXPECT_FALSE(TileThink::bShownFinish);
    const auto summary = System_GameSummary::summary();
    EXPECT_FALSE(summary->isVisible());

    // The summary may stand already, as the round's own: the board still fills the table with its rows.
    summary->Show("ROUND FINISHED - YOU LOST");
    TileThink::activeTiles.front()->timeToFall = 0;
    yard.step(2);
    EXPECT_TRUE(TileThink::bShownFinish);
    EXPECT_EQ(summary->playerListItems.size(), 2u) << "the header and the player";
    EXPECT_EQ(TileThink::activeTiles.size(), 1u);
    EXPECT_EQ(findComponents<TileThink>().size(), 3u) << "fallen tiles stay";
}

}  // namespace
}  // namespace skerry::game
