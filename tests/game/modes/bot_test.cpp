#include "engine/navigation/nav_agent.h"
#include "game/items/item_pickup.h"
#include "game/modes/ai/ai_markers.h"
#include "game/modes/round/game_zone.h"
#include "yard.h"

namespace skerry::game {
namespace {

using enum AIGameMode;
using enum AITeam;

TEST(Bot, AttacksByTheRulesOfTheMode) {
    struct Case {
        AIGameMode mode;
        AITeam own, other;
        bool attacksBot;
    };
    Yard yard;
    const auto bot = yard.addBot(20, 0);
    const auto other = yard.addBot(-20, 0);
    for (const auto [mode, own, otherTeam, attacks] : {Case{Deathmatch, None, None, true},
                                                       {Deathmatch, Zombies, Zombies, false},
                                                       {AllVsPlayer, Reds, Blues, false},
                                                       {TeamDeathMatch, Reds, Reds, false},
                                                       {TeamDeathMatch, Reds, Blues, true},
                                                       {ZombieTDM, Survivors, Survivors, false},
                                                       {CoopZombiesSurvival, Reds, Reds, false},
                                                       {CoopZombiesSurvival, Reds, Zombies, true}}) {
        GameMode_Base::aiGameMode = mode;
        bot->ch->team = own;
        other->ch->team = otherTeam;
        EXPECT_EQ(bot->shouldAttackOther(other->ch), attacks) << nameOf(mode) << " " << nameOf(otherTeam);
    }

    GameMode_Base::aiGameMode = AllVsPlayer;
    other->setLeader(localPlayer());
    EXPECT_TRUE(bot->shouldAttackOther(localPlayer()));
    EXPECT_TRUE(bot->shouldAttackOther(other->ch));
    EXPECT_FALSE(other->shouldAttackOther(localPlayer()));
}

TEST(Bot, HitsAPlayerInViewAndClosesIn) {
    Yard yard(Deathmatch, "bots=0 difficulty=3");
    const auto bot = yard.addBot(12, 16);
    EXPECT_TRUE(yard.runUntil([] { return localPlayer()->health < 100; }, 4));
    localPlayer()->isImmortal = true;
    yard.run(12);
    EXPECT_NEAR(Yard::distanceToPlayer(*bot), 5, 1);
}

TEST(Bot, LeavesAStandingPlayerTimeToAnswerOnNormal) {
    using enum ItemType;
    Yard yard;
    for (const ItemType gun : {WP_Ak47, WP_G36, WP_HeavyMachineGun, WP_Enfield, WP_Makarov, WP_Revolver, WP_Sniper}) {
        yard.start(AllVsPlayer, "bots=0 difficulty=2");
        yard.addBot(0, 15, AITeam::None, gun);
        ASSERT_TRUE(yard.runUntil([] { return localPlayer()->health < 100; }, 6)) << nameOf(gun);
        yard.run(2.4f);
        EXPECT_TRUE(localPlayer()->isAlive()) << nameOf(gun);
    }
}

TEST(Bot, OverlooksAPlayerBehindAWallOrItsBackUntilHeShootsIt) {
    Yard yard(AllVsPlayer);
    const auto walledOff = yard.addBot(0, -20);
    const auto turnedAway = yard.addBot(0, 20);
    turnedAway->setAngles(kZero);
    yard.run(3);
    EXPECT_FALSE(walledOff->enemy);
    EXPECT_FALSE(turnedAway->enemy);

    localPlayer()->isImmortal = true;
    walledOff->onDamageTakenFrom(localPlayer(), 1, ItemType::WP_Ak47);
    EXPECT_TRUE(yard.runUntil([&] { return Yard::distanceToPlayer(*walledOff) < 6; }, 20));
}

TEST(Bot, GivesUpALostChaseLaterTheFartherItIsFromTheCamera) {
    Yard yard;
    localPlayer()->remainingInvisibleModeTime = 1000;
    // The camera is by the player: the near pair looks at the full rate, the far one seven times more rarely.
    const auto nearHunter = yard.addBot(10, 32);
    const auto nearQuarry = yard.addBot(0, 30);
    const auto farHunter = yard.addBot(55, 50);
    const auto farQuarry = yard.addBot(50, 40);
    for (const auto& bot : {nearHunter, nearQuarry, farHunter, farQuarry}) bot->ch->isImmortal = true;
    const auto isChasing = [](const CharacterAI& bot) { return bot.currentTask == AITask::ChaseAndAttackEnemy; };
    ASSERT_TRUE(yard.runUntil([&] { return isChasing(*nearHunter) && isChasing(*farHunter); }, 20));
    ASSERT_EQ(farHunter->enemy, farQuarry->ch);

    nearQuarry->ch->remainingInvisibleModeTime = farQuarry->ch->remainingInvisibleModeTime = 1000;
    EXPECT_TRUE(yard.runUntil([&] { return !isChasing(*nearHunter); }, 20));
    EXPECT_TRUE(isChasing(*farHunter));
}

TEST(Bot, SetsOutAgainOnceItFindsNobodyWhereItLastSawItsEnemy) {
    Yard yard;
    localPlayer()->remainingInvisibleModeTime = 1000;
    const auto hunter = yard.addBot(10, 32);
    const auto quarry = yard.addBot(0, 30);
    hunter->ch->isImmortal = quarry->ch->isImmortal = true;
    ASSERT_TRUE(yard.runUntil([&] { return hunter->enemy == quarry->ch; }, 4));

    quarry->ch->remainingInvisibleModeTime = 1000;
    const auto place = yard.spawn("{at: [682, 30, 517], AI_RandomTarget: {}}");
    EXPECT_TRUE(yard.runUntil([&] { return distance(hunter->object()->position(), place->position()) < 3; }, 40));
}

TEST(Bot, HearsStepsBySpeedAndShotsByItsHearing) {
    Yard yard;
    const auto bot = yard.addBot(0, -15);
    const auto hears = [&](auto makeNoise) {
        bot->currentTask = AITask::None;
        makeNoise(*System_AI::aiMgr);
        return bot->currentTask == AITask::InspectSound;
    };
    for (const auto [speed, heard] : {std::pair{6.f, false}, {9.f, true}}) {
        EXPECT_EQ(hears([&](AIManager& ai) { ai.OnCharacterWalking(localPlayer(), {}, speed); }), heard) << speed;
    }
    for (const auto [hearing, heard] : {std::pair{0.02f, false}, {0.03f, true}}) {
        bot->hearingScale = hearing;
        EXPECT_EQ(hears([](AIManager& ai) { ai.OnCharacterShoot(localPlayer(), {}, nullptr); }), heard) << hearing;
    }
}

TEST(Bot, FollowsStaysAndWalksOnWhenDismissed) {
    Yard yard(TeamDeathMatch);
    yard.addBot(0, -12, Blues)->setEnabled(false);  // Behind the wall; it keeps the round going.
    const auto mate = yard.addBot(0, 25, Reds);
    const auto order = [&](std::string_view label) {
        mate->OnLocalPlayerInteraction();
        yard.play(format("tap \"{}\" 1", label));
    };
    ASSERT_TRUE(mate->GetState());
    order("Follow me");
    EXPECT_TRUE(yard.runUntil([&] { return Yard::distanceToPlayer(*mate) < 3; }, 7))
        << "only a sprint gets there in time";

    order("Stay here");
    const Ref<Object> goal = yard.spawn("{at: [657, 30, 500], GoalPoint: {team: Reds}}");
    yard.run(10);
    EXPECT_LT(Yard::distanceToPlayer(*mate), 3);

    order("Dismiss");
    EXPECT_TRUE(yard.runUntil([&] { return distance(mate->object()->position(), goal->position()) < 3; }, 12));
    EXPECT_EQ(localPlayer()->health, 100);
}

TEST(Bot, StandsStillInThePause) {
    Yard yard;
    yard.spawn("{at: [657, 30, 430], AI_RandomTarget: {}}");
    const auto bot = yard.addBot(0, -15);
    yard.run(2);
    ASSERT_GT(length(bot->agent->velocity), 1);
    yard.togglePause();
    yard.step();
    const Vec3 place = bot->object()->position();
    yard.run(1);
    EXPECT_EQ(bot->object()->position(), place);
}

TEST(Bot, ReservesACampSpotUntilItDiesAndLeavesOnlyItsLootBehind) {
    Yard yard(AllVsPlayer);
    const auto spot = yard.spawn<AI_CampSpot>("{at: [657, 30, 460], AI_CampSpot: {}}");
    const auto first = yard.addBot(0, -20, None, ItemType::WP_Enfield);
    const auto second = yard.addBot(2, -20);
    EXPECT_TRUE(yard.runUntil([&] { return first->bMovementDisabled(); }, 8));
    EXPECT_EQ(second->currentTask, AITask::None);

    ItemPickup::deleteAllItemPickups();
    const int clip = first->ch->getCurWewaponMaxClipCount();
    first->ch->applyDamage_offline(nullptr, 1000, ItemType::Zone);
    yard.step(2);
    EXPECT_EQ(spot->owner, second);
    EXPECT_EQ(std::ranges::count_if(
                  findComponents<ItemPickup>(),
                  [&](const auto& item) { return item->itemType == ItemType::WP_Enfield && item->count == clip; }),
              1);

    first->object()->destroy();
    yard.step(2);
    EXPECT_EQ(findObjects("Agent").size(), 1u);
    EXPECT_EQ(findObjects("target_dummy").size(), 1u);
}

TEST(Bot, GlidesFromOverTheSeaToDryGround) {
    Yard yard;
    const auto bot =
        AIManager::spawnAI(Yard::kCenter + Vec3{150, 200, 0}, None, ItemType::None, CharacterType::Brompels, true);
    yard.run(5);
    EXPECT_EQ(bot->currentTask, AITask::Parachute);
    ASSERT_TRUE(yard.runUntil([&] { return !bot->ch->isParachuting(); }, 20));
    EXPECT_TRUE(bot->agent->isOnMesh());
    EXPECT_NEAR(bot->object()->position().y, Yard::kCenter.y, 0.5f);
}

TEST(Bot, KeepsHeadingForARandomTargetThatItCannotReach) {
    Yard yard;
    localPlayer()->remainingInvisibleModeTime = 1000;
    const auto beyond = yard.spawn("{at: [747, 30, 485], AI_RandomTarget: {}}");  // Beyond the edge of the ground.
    const auto bot = yard.addBot(50, 0);
    yard.run(8);
    yard.spawn("{at: [657, 30, 505], AI_RandomTarget: {}}");
    yard.run(30);
    EXPECT_EQ(bot->currentTask, AITask::GoToRandomTarget);
    EXPECT_TRUE(bot->target_random && bot->target_random->object() == beyond.get());
}

TEST(Bot, WalksBackIntoTheSafeZone) {
    Yard yard;
    GameMode_BR::Singleton->zone_startRadius = 30;
    yard.spawn("{at: [657, 30, 440], GoalPoint: {}}");
    yard.spawn("{at: [657, 30, 470], AI_RandomTarget: {}}");
    const auto bot = yard.addBot(0, -40);
    EXPECT_TRUE(yard.runUntil([&] { return System_GameZone::isWithinGameZone(bot->object()->position()); }, 12));
}

TEST(Bot, ThinsADeathmatchOutLongBeforeTheZoneDoes) {
    TestGame game;
    game.play("play map=FirstIsland bots=31\nimmortal\nwait 60");
    int kills = 0;
    for (const auto& ch : Character::chars) kills += ch->kills;
    EXPECT_GE(kills, 16);
}

}  // namespace
}  // namespace skerry::game
