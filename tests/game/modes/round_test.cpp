/*
 * Plays short rounds of the game's modes and checks how the sides, the start, the zone, the loot,
 * the waves and the end of a round come out. A Yard starts a mode and takes map objects as text,
 * and its play scripts, runs and steps move the game on. Where chance decides, a ScriptedDraws in
 * a block of its own answers the draws and records what was asked, so the order of the draws is
 * tested along with their results. The tests read and set static state such as
 * GameMode_BR::Singleton, elapsedGameTime and Character::chars. That is why loops over modes start
 * the yard again for each case before they change a field.
 */
#include <set>

#include "engine/ui/ui.h"
#include "game/core/scenes/scene_play.h"
#include "game/items/item_displays.h"
#include "game/items/item_pickup.h"
#include "game/modes/ai/ai_markers.h"
#include "game/modes/mapobjects/arena_door.h"
#include "game/modes/mapobjects/capture_flags.h"
#include "game/modes/raids/air_drop_plane.h"
#include "game/modes/round/falling_tiles.h"
#include "game/modes/round/game_summary.h"
#include "game/modes/round/game_zone.h"
#include "game/modes/round/system_game_mode_br.h"
#include "game/player/weapons/weapon_manager.h"
#include "support/scripted_draws.h"
#include "yard.h"

namespace skerry::game {
namespace {

using enum AIGameMode;

TEST(Round, SetsUpTheSidesOfEachMode) {
    struct Case {
        AIGameMode mode;
        int teamChoice;
        AITeam player;
        // The counts leave the player out. With bots=3,2 and the player on team 1, TeamDeathMatch
        // puts 2 bots on team 1 and 3 on team 2, while Deathmatch uses the 3 alone and leaves them
        // all without a side.
        std::array<int, 5> bots;  // By team number.
    };
    Yard yard;
    for (const auto& [mode, choice, player, bots] : {Case{Deathmatch, 0, AITeam::None, {3, 0, 0, 0, 0}},
                                                     {TeamDeathMatch, 1, AITeam::Blues, {0, 2, 3, 0, 0}},
                                                     {Zombie1vsAll, 1, AITeam::Zombies, {0, 0, 0, 0, 3}},
                                                     {ZombieTDM, 0, AITeam::Survivors, {0, 0, 0, 3, 2}},
                                                     {CoopZombies, 0, AITeam::Reds, {0, 0, 3, 0, 0}},
                                                     {Arena, 0, AITeam::None, {}}}) {
        yard.start(mode, format("bots=3,2 team={}", choice));
        EXPECT_EQ(localPlayer()->team, player) << nameOf(mode);
        for (int team = 0; team < 5; ++team) {
            EXPECT_EQ(Character::countTeamAliveExceptPlayer(AITeam{team}), bots[team]) << nameOf(mode) << " " << team;
        }
    }
}

TEST(Round, StartsEverybodyByParachuteWhereTheMapHasZones) {
    Yard yard(AllVsPlayer);
    yard.spawn("{use: ParachuteZone, at: [657, 340, 485], scale: 40}");
    Scene_Play::prefs_singleplayer_opponents_team_a = 4;
    // The yard was started before the zone was spawned, so the setup is run again by hand to find
    // it, and the player is then respawned as well.
    GameMode_BR::Singleton->setupAIGame();
    System_GameMode_BR::respawnPlayer();
    const auto countFliers = [] { return std::ranges::count_if(Character::chars, &Character::isParachuting); };
    yard.play("immortal\nwait 1");
    // Four opponents and the player make five.
    EXPECT_EQ(countFliers(), 5);
    EXPECT_GT(localPlayer()->object()->position().y, 300);

    // The wait ends as soon as nobody is under a parachute and fails if that takes over 90
    // seconds. The loop below needs everybody landed, since it compares heights with the ground of
    // the yard.
    ASSERT_TRUE(yard.runUntil([&] { return countFliers() == 0; }, 90));
    for (const auto& ch : Character::chars) EXPECT_NEAR(ch->object()->position().y, Yard::kCenter.y, 4.5f);
}

TEST(Round, SetUpDrawsEachBotsSideAndDropAndOnceTheLoot) {
    struct Case {
        AIGameMode mode;
        bool hasParaZone;
        std::string_view draw;
        long count;
    };
    const std::string loot = "int [30, 60)";
    Yard yard;
    // Three bots make three draws for a side in MazeGame, or three for a drop where the map has a
    // parachute zone. DefendBeach draws no drop even with a zone.
    for (const auto& [mode, hasParaZone, draw, count] : {Case{MazeGame, false, "int [0, 4)", 3},
                                                         {AllVsPlayer, true, "int [0, 300)", 3},
                                                         {AllVsPlayer, false, "int [0, 300)", 0},
                                                         {TeamDeathMatch, true, "int [0, 300)", 3},
                                                         {DefendBeach, true, "int [0, 300)", 0}}) {
        yard.start(mode);
        if (hasParaZone) yard.spawn("{use: ParachuteZone, at: [657, 340, 485], scale: 40}");
        Scene_Play::prefs_singleplayer_opponents_team_a = 3;
        // Made after the start and the spawn, so that only the draws of the setup below are
        // recorded. No answers are scripted, and every draw gets the low end of its range.
        ScriptedDraws draws(ScriptedDraws::Ends::Low);
        GameMode_BR::Singleton->setupAIGame();
        EXPECT_EQ(std::ranges::count(draws.asked(), draw), count) << nameOf(mode);
        EXPECT_EQ(std::ranges::count(draws.asked(), loot), 1) << nameOf(mode);
    }
}

TEST(Round, NamesItsWinner) {
    struct Case {
        AIGameMode mode;
        // An empty title stands for a summary that is not shown, as when the player dies in
        // CoopZombies.
        std::string_view victims, title;
    };
    Yard yard;
    for (const auto [mode, victims, title] : {Case{TeamDeathMatch, "kill Blues", "ROUND FINISHED - RED WIN"},
                                              {Deathmatch, "kill player", "ROUND FINISHED"},
                                              {Deathmatch, "kill bots", "ROUND FINISHED - YOU WON"},
                                              {TeamDeathMatch, "kill Reds\nkill player", "ROUND FINISHED - BLUE WIN"},
                                              {TeamDeathMatch, "kill bots\nkill player", "ROUND FINISHED"},
                                              {SnipersAllVsPlayer, "kill bots", "ROUND FINISHED - YOU WON"},
                                              {AllVsPlayer, "kill player", "ROUND FINISHED"},
                                              {ZombieTDM, "kill Zombies", "ROUND FINISHED - SURVIVORS WINS"},
                                              {Zombie1vsAll, "kill player", "ROUND FINISHED - ZOMBIES WINS"},
                                              {ParachutesAttack, "kill player", "ROUND FINISHED"},
                                              {BaseBuilding, "kill player", "ROUND FINISHED"},
                                              {MazeGame, "kill player", "ROUND FINISHED"},
                                              {CoopZombies, "kill player", ""}}) {
        yard.start(mode, "bots=1,1");
        // A round decided in its first five seconds is held back, so the clock is moved past them
        // before the kills.
        GameMode_BR::elapsedGameTime = 5;
        yard.play(victims);
        const auto summary = System_GameSummary::summary();
        // The summary comes about three seconds after the deciding kill: it must still be hidden
        // after 2.9 seconds and be there after 3.1.
        yard.run(2.9f);
        EXPECT_FALSE(summary->isVisible()) << nameOf(mode);
        yard.run(0.2f);
        EXPECT_EQ(summary->isVisible() ? summary->txt_title->text : "", title) << nameOf(mode) << ": " << victims;
    }
}

// The end is only tested when the counts are refreshed, so a round decided in its first five seconds waits for the
// next refresh after them.
TEST(Round, DecidedInItsFirstFiveSecondsEndsAtTheFirstRecountAfterThem) {
    Yard yard(Deathmatch, "bots=1");
    // 7.5 seconds cover the first five and most of the delay before a summary, yet the title must
    // be absent, because nothing recounts the players in the meantime.
    yard.play("kill bots\nwait 7.5\nabsent \"ROUND FINISHED\"");
    GameMode_BR::Singleton->refreshPlayerCounts();
    // The usual three seconds of delay start at the recount, so 3.5 are enough to see the title.
    yard.play("expect \"ROUND FINISHED - YOU WON\" 3.5");
}

TEST(Round, ShrinksTheZoneExceptInThePause) {
    Yard yard;
    GameMode_BR::Singleton->zone_shrinkCurTime = 55;
    yard.run(10);
    EXPECT_NEAR(System_GameZone::gameZone->radius, 165, 0.1f);
    yard.togglePause();
    // Two seconds of pause must leave the radius where the ten seconds of play brought it.
    yard.run(2);
    EXPECT_NEAR(System_GameZone::gameZone->radius, 165, 0.1f);
    // Height does not count: a point 900 up but 164 aside lies within the radius of 165, and one
    // at 166 on the ground does not.
    EXPECT_TRUE(System_GameZone::isWithinGameZone(Yard::kCenter + Vec3{164, 900, 0}));
    EXPECT_FALSE(System_GameZone::isWithinGameZone(Yard::kCenter + Vec3{166, 0, 0}));
}

TEST(Round, ZoneDrawsItsRandomPointFromItsTargetsOnAWalkFromARandomStartOrElseFromItsCircle) {
    {
        // No yard exists yet, so there is no zone, and three draws give x, y and z in that order.
        // The block ends the script before the yard is built.
        ScriptedDraws draws{-1000, 999, 0};
        EXPECT_EQ(System_GameZone::getRandomPointWithinZone(1), Vec3(-1000, 999, 0)) << "without a zone";
        EXPECT_EQ(draws.asked(), std::vector<std::string>(3, "int [-1000, 1000)"));
    }
    Yard yard;
    // A small start radius keeps two of the targets placed below, 200 away from the centre,
    // outside the zone, and the other two, at 5 and 10, inside.
    GameMode_BR::Singleton->zone_startRadius = 30;
    yard.step();
    const Vec3 centre = System_GameZone::gameZone->object()->position();
    ASSERT_TRUE(AI_RandomTarget::all.empty());
    {
        // The start of the walk is drawn even from an empty list, as the range [0, 0), before the
        // circle is asked.
        ScriptedDraws draws{0, Vec2{0, 0}};
        EXPECT_EQ(System_GameZone::getRandomPointWithinZone(1), centre) << "without targets";
        EXPECT_EQ(draws.asked(), (std::vector<std::string>{"int [0, 0)", "in circle"}));
    }
    std::vector<Ref<Object>> targets;
    for (const Vec3& offset : {Vec3{200, 0, 0}, Vec3{5, 0, 0}, Vec3{0, 0, -200}, Vec3{0, 0, 10}}) {
        targets.push_back(Object::create("target"));
        targets.back()->setPosition(centre + offset);
        targets.back()->add<AI_RandomTarget>();
    }
    yard.step();
    // The walk goes on from the drawn index to the first target within the zone. A start at 0
    // skips the far target and finds 1, a start at 2 finds 3, and starts at 1 and 3 are taken at
    // once.
    for (const auto [start, found] : {std::pair{0, 1}, {1, 1}, {2, 3}, {3, 3}}) {
        ScriptedDraws draws{start};
        EXPECT_EQ(System_GameZone::getRandomPointWithinZone(1), targets[found]->position()) << start;
        EXPECT_EQ(draws.asked(), std::vector<std::string>{"int [0, 4)"});
    }

    // Only the two far targets remain, so the walk finds none from any start and the point comes
    // from the circle instead.
    for (const int inside : {1, 3}) targets[inside]->destroy();
    yard.step();
    ScriptedDraws draws{1, Vec2{0.5f, -0.25f}};
    // The argument scales the radius. With a radius of 30 and an argument of 0.5 the reach is 15,
    // and the scripted circle point gives 7.5 along x and -3.75 along z, at the height of the
    // centre.
    const float reach = System_GameZone::gameZone->radius * 0.5f;
    const Vec3 point = System_GameZone::getRandomPointWithinZone(0.5f);
    EXPECT_NEAR(point.x, centre.x + 0.5f * reach, 0.001f);
    EXPECT_EQ(point.y, centre.y);
    EXPECT_NEAR(point.z, centre.z - 0.25f * reach, 0.001f);
    EXPECT_EQ(draws.asked(), (std::vector<std::string>{"int [0, 2)", "in circle"}));
}

TEST(Round, DamageBoxHurtsAfterItsDelayEvenInThePause) {
    Yard yard(Deathmatch, "bots=0 difficulty=3");
    yard.spawn(
        "{at: [657, 30, 485], BoxCollider: {size: 4, isTrigger: true}, DelayedDamageZone: {timeUntilCanDamage: 2}}");
    yard.run(1.5f);
    EXPECT_EQ(localPlayer()->health, 100);
    yard.togglePause();
    // The clock of the box goes from 1.5 to 2.5 seconds during the pause, passing the delay of 2,
    // so the first 10 points are lost here. The next second costs 10 more.
    yard.run(1);
    EXPECT_EQ(localPlayer()->health, 90);
    yard.run(1);
    EXPECT_EQ(localPlayer()->health, 80);
}

TEST(Round, BeachBringsTheDeadBackUntilTimeIsUp) {
    Yard yard(DefendBeach, "bots=0,1 team=0");
    yard.spawn("{use: BeachFlag, at: [700, 30, 540]}");
    yard.spawn("{at: [650, 30, 485], SpawnPoint: {team: Reds}}");
    yard.spawn("{at: [657, 30, 440], SpawnPoint: {team: Blues}}");
    // Both sides are dead at once, which would end a TeamDeathMatch. Here the player is still down
    // after 2.9 seconds and is brought back later.
    yard.play("kill bots\nkill player\nwait 2.9");
    EXPECT_FALSE(localPlayer()->isAlive());
    ASSERT_TRUE(yard.runUntil([] { return localPlayer()->isAlive(); }, 10));
    EXPECT_EQ(Character::countTeamAlive(AITeam::Blues), 1);

    // Both clocks are set so that time runs out a second later. The player killed next is then not
    // brought back.
    GameMode_BR::elapsedGameTime = 899;
    GameMode_BR::timeLeft = 1;
    // The end that the clock decides waits for the next recount.
    yard.play("kill player\nexpect \"Respawn is now disabled!\" 8\nwait 4\nabsent \"ROUND FINISHED\"");
    GameMode_BR::Singleton->refreshPlayerCounts();
    yard.play("expect \"ROUND FINISHED - DEFENDERS WON\" 3.5");
}

// A round with nobody but the player in it never ends by the end test, flags or not.
TEST(Round, TankBattleIsWonByTakingTheFlagsAndLostByTheClock) {
    Yard yard(TankAttack, "bots=1");
    yard.spawn("{use: TankFlag, at: [657, 30, 500]}");
    GameMode_BR::elapsedGameTime = 5;
    yard.play("teleport 657 30 495\nexpect \"1/1 FLAGS\" 2\nexpect \"ROUND FINISHED - YOU WON!\" 4");

    yard.start(TankAttack);
    yard.spawn("{use: TankFlag, at: [657, 30, 500]}");
    // Puts the round past its first five seconds, so that they cannot be what holds the end back.
    // This start names no bots, and the player is alone.
    GameMode_BR::elapsedGameTime = 5;
    yard.play("teleport 657 30 495\nexpect \"1/1 FLAGS\" 2\nwait 4\nabsent \"ROUND FINISHED\"");

    yard.start(TankAttack);
    GameMode_BR::timeLeft = 1;
    // One second of clock and a limit of two show that a timeout does not wait the three seconds
    // that a decided round does.
    yard.play("expect \"ROUND FINISHED - TIMEOUT\" 2");

    // The clock names the end, even of a round whose flags are all taken.
    yard.start(TankAttack);
    yard.spawn("{use: TankFlag, at: [657, 30, 500]}");
    GameMode_BR::elapsedGameTime = 5;
    // Leaves enough time to take the flag before the clock runs out.
    GameMode_BR::timeLeft = 2.5f;
    yard.play("teleport 657 30 495\nexpect \"1/1 FLAGS\" 2\nexpect \"ROUND FINISHED - TIMEOUT\" 3");
}

TEST(Round, ArenaSendsGrowingWavesThroughItsGates) {
    Yard yard(Arena);
    yard.spawn("{PerArenaConfig: {startEnemyCount: 1}}");
    const auto gate = yard.spawn<ArenaDoor>("{use: ArenaCage, at: [657, 30, 505]}");
    yard.play("immortal\nexpect \"Get ready! Wave: 1!\" 6\nwait 1");
    // A gate sends startEnemyCount plus the number of the wave: 1 + 1 here, and 1 + 2 in the
    // second stage below.
    EXPECT_EQ(Character::countAlivesExceptPlayer(), 2);
    EXPECT_EQ(gate->state, DoorState::Open);
    EXPECT_FALSE(System_GameZone::gameZone);

    EXPECT_TRUE(yard.runUntil([&] { return gate->state == DoorState::Closed; }, 20)) << "the bots leave their cage";
    // The closed gate must be back at the height it was spawned at.
    EXPECT_NEAR(gate->object()->position().y, 30, 0.01f);
    yard.play("kill bots\nexpect \"STAGE 2\" 11");
    EXPECT_EQ(Character::countAlivesExceptPlayer(), 3);

    yard.play("kill player\nexpect \"ROUND FINISHED\" 4");
    EXPECT_EQ(System_GameSummary::summary()->playerListItems.size(), 2u) << "the header and the player";
}

// With a vehicle about, each gate's count may grow, a zombie team is mostly drawn again, and a draw from 31 up brings
// out bazookas; the number of gates is drawn before the closed ones are shuffled.
TEST(Round, ArenaWaveDrawsEachGatesCountTeamAndGunInTurn) {
    struct Case {
        int wave, gates;
        bool vehicle;
        // Answers in the order of asking: the rest time, the number of gates and their shuffle if
        // there are two, the growth if there is a vehicle, the team, a second team draw for
        // zombies near a vehicle, and the gun.
        std::initializer_list<ScriptedDraws::Value> draws;
        std::vector<std::string> asked;
        AITeam team;
        int bots;
        bool bazookas;
    };
    const std::string rest = "int [1, 10)", three = "int [0, 3)", hundred = "int [0, 100)";
    // The first team draw gives Zombies for 0, Reds for 1 and Blues for 2. The second keeps
    // Zombies up to 9, gives Blues from 10 to 54 and Reds from 55. Growth draws of 0, 1 and 2 turn
    // the 2 bots of wave 1 into 2, 4 and 5.
    const Case cases[] = {
        {1, 1, false, {3, 0}, {rest, three}, AITeam::Zombies, 2, false},
        {1, 1, true, {3, 2, 0, 9, 31}, {rest, three, three, hundred, hundred}, AITeam::Zombies, 5, true},
        {1, 1, true, {3, 0, 0, 10, 30}, {rest, three, three, hundred, hundred}, AITeam::Blues, 2, false},
        {1, 1, true, {3, 0, 0, 54, 0}, {rest, three, three, hundred, hundred}, AITeam::Blues, 2, false},
        {1, 1, true, {3, 1, 0, 55, 99}, {rest, three, three, hundred, hundred}, AITeam::Reds, 4, true},
        {1, 1, true, {3, 0, 2, 30}, {rest, three, three, hundred}, AITeam::Blues, 2, false},
        {3, 2, false, {3, 1, 0, 1}, {rest, "int [1, 3)", "int [0, 2)", three}, AITeam::Reds, 4, false},
    };
    Yard yard;
    for (const auto& [wave, gates, vehicle, scripted, listed, team, bots, bazookas] : cases) {
        yard.start(Arena);
        // Each bot's gun is then picked from the weapon table, a draw for each try; in a bazooka wave every pick here
        // finds the bazooka, and elsewhere the low ends give none.
        const auto& table = WeaponManager::Singleton->weapons;
        const auto bazooka = std::ranges::find_if(
            table, [](const Ref<Weapon>& weapon) { return weapon && weapon->itemType == ItemType::WP_Bazooka; });
        // Without a bazooka the index computed below would lie past the end of the table.
        ASSERT_NE(bazooka, table.end());
        yard.spawn("{PerArenaConfig: {startEnemyCount: 1}}");
        for (int i = 0; i < gates; ++i) yard.spawn(format("{{use: ArenaCage, at: [{}, 30, 505]}}", 640 + 20 * i));
        // The supply plane counts as a vehicle too.
        if (vehicle) System_AirDrop::airDropMgr->doAirDrop(Yard::kCenter, 0, 0, AirDropMode::Enemies, 0);
        yard.step();
        const auto round = GameMode_BR::Singleton;
        // The update below counts one up and starts the wave at once, because no rest time is
        // left.
        round->arenaWaveCounter = wave - 1;
        round->arenaRestTimeLeft = 0;
        std::vector<std::string> seen;
        {
            ScriptedDraws draws(scripted, ScriptedDraws::Ends::Low);
            // Answers every draw with this range by the bazooka's index, apart from the answers
            // given in order.
            if (bazookas) draws.answer(format("int [0, {})", table.size()), static_cast<int>(bazooka - table.begin()));
            round->updateArenaGame();
            seen = draws.asked();
        }
        const std::string label = format("wave {}, case {}", wave, seen.size());
        const std::vector<std::string>& asked = listed;
        // More draws follow the listed ones, such as the picks of guns, so only the beginning is
        // compared. The length is checked first because resize would fill a short list up with
        // empty strings.
        ASSERT_GE(seen.size(), asked.size()) << label;
        seen.resize(asked.size());
        EXPECT_EQ(seen, asked) << label;
        // The first scripted draw, 3 in every case, becomes the rest time.
        EXPECT_EQ(round->arenaRestTimeLeft, 3) << label;
        // The bots are counted only after two more steps, not straight after the update.
        yard.step(2);
        EXPECT_EQ(Character::countAlivesExceptPlayer(), bots) << label;
        int withBazookas = 0;
        for (const auto& ch : Character::chars) {
            if (ch->myPC) continue;
            EXPECT_EQ(ch->team, team) << label;
            withBazookas += ch->myAI->wantedWeapon == ItemType::WP_Bazooka;
        }
        EXPECT_EQ(withBazookas, bazookas ? bots : 0) << label;
    }
}

// Loot falls where the map's spawn box says, here one spot: one draw of eight for a material, then one for an item.
TEST(Round, LootDrawsOneOfEightForAMaterialAndOneOfEightForAnItem) {
    struct Case {
        std::initializer_list<ScriptedDraws::Value> draws;
        std::vector<std::string> asked;
        std::vector<std::pair<ItemType, int>> items;
    };
    const std::string box = "float [-0.5, 0.5]", eight = "int [0, 8)";
    // Three draws place the loot in the box, then come the material and the item.
    const std::vector<std::string> place{box, box, box, eight, eight};
    // Takes the list by value, so place stays as it is for the other cases.
    const auto with = [](std::vector<std::string> list, std::initializer_list<std::string> more) {
        list.insert(list.end(), more);
        return list;
    };
    // Item draw 0 means ammunition and asks two more: the kind, shotgun up to 19 and 9mm from 20,
    // and the amount in tens, so 4 gives 40. Items 1, 2 and 3 are a bandage, a first aid kit and
    // pills. Material draws of 4 and 7 give no material.
    const Case cases[] = {
        {{0.f, 0.f, 0.f, 3, 0, 19, 4},
         with(place, {"int [0, 100)", "int [2, 5)"}),
         {{ItemType::Rope, 1}, {ItemType::Ammo_Shotgun, 40}}},
        {{0.f, 0.f, 0.f, 2, 0, 20, 2},
         with(place, {"int [0, 100)", "int [2, 5)"}),
         {{ItemType::Leaves, 1}, {ItemType::Ammo_9mm, 20}}},
        {{0.f, 0.f, 0.f, 4, 1}, place, {{ItemType::Bandage, 1}}},
        {{0.f, 0.f, 0.f, 7, 2}, place, {{ItemType::FirstAidKit, 1}}},
        {{0.f, 0.f, 0.f, 0, 3}, place, {{ItemType::Scrap, 1}, {ItemType::Pills, 1}}},
    };
    Yard yard;
    yard.spawn("{at: [700, 31, 540], ItemsSpawnBox: {}}");
    for (const auto& [values, asked, items] : cases) {
        // The yard is not started again between the cases, so earlier loot still lies about and
        // has to be told from the new.
        std::set<const ItemPickup*> before;
        for (const auto& pickup : findComponents<ItemPickup>()) before.insert(pickup.get());
        std::vector<std::string> seen;
        {
            ScriptedDraws draws(values, ScriptedDraws::Ends::Low);
            GameMode_BR::distributeRandomItems(1);
            seen = draws.asked();
        }
        ASSERT_GE(seen.size(), asked.size());
        seen.resize(asked.size());
        EXPECT_EQ(seen, asked);
        std::vector<std::pair<ItemType, int>> made;
        for (const auto& pickup : findComponents<ItemPickup>()) {
            if (!before.contains(pickup.get())) made.emplace_back(pickup->itemType, pickup->count);
        }
        EXPECT_EQ(made, items) << seen.size();
    }
}

// The loot of a round's start lies about the map, not in a few heaps.
TEST(Round, StrewsTheStartingLootOverThePizzeria) {
    constexpr float kHeapRadius = 2;
    constexpr long kLargestHeap = 8;
    TestGame game;
    for (const auto mode : {Deathmatch, ZombieTDM, Zombie1vsAll}) {
        for (const int seed : {3, 7}) {
            // Seeded before the map is played, since the loot is laid at its start, so that each
            // run strews it the same way.
            Random::seed(static_cast<std::uint64_t>(seed));
            game.play(format("play map=Pizzeria mode={} bots=8,8\nwait 2", nameOf(mode)));
            const auto pickups = findComponents<ItemPickup>();
            // With only a few pickups no heap could exceed the limit, and the test would pass
            // without showing anything.
            ASSERT_GT(pickups.size(), 30u);
            long largest = 0;
            for (const auto& pickup : pickups) {
                const Vec3 spot = pickup->object()->position();
                // Each pickup is the centre of a circle once and counts itself, so a limit of 8
                // allows seven neighbours.
                largest = std::max(largest, static_cast<long>(std::ranges::count_if(pickups, [&](const auto& other) {
                                       return distance(other->object()->position(), spot) <= kHeapRadius;
                                   })));
            }
            EXPECT_LE(largest, kLargestHeap) << nameOf(mode) << " with the seed " << seed;
        }
    }
}

TEST(Round, TileFallsAfterFourToEightyThreeSeconds) {
    Yard yard;
    for (const int draw : {0, 79}) {
        Ref<TileThink> tile;
        {
            // Spawning and the first step both lie in this block, so the tile's draw meets the
            // script. It must be the first one asked, and any later ones get their low ends.
            ScriptedDraws draws({draw}, ScriptedDraws::Ends::Low);
            tile = yard.spawn<TileThink>("{at: [700, 31, 540], Rigidbody: {isKinematic: true}, TileThink: {}}");
            yard.step();
            EXPECT_EQ(draws.asked().front(), "int [0, 80)");
        }
        // The fall comes 4 seconds after the drawn number and the dance 2 seconds before the fall:
        // a draw of 79 gives 83 and 81.
        EXPECT_EQ(tile->timeToFall, static_cast<float>(draw + 4));
        EXPECT_EQ(tile->timeToDance, static_cast<float>(draw + 2));
    }
}

TEST(Round, ParatroopersComeByPlaneAndHeadForThePlayer) {
    Yard yard(ParachutesAttack);
    yard.play("immortal\nwait 14");
    EXPECT_FALSE(findComponent<AirDropPlane>());
    // No plane is about after 14 seconds. The three bots must be there within the next 17, and
    // then have 40 to come within 10 of the centre.
    ASSERT_TRUE(yard.runUntil([] { return Character::countAlivesExceptPlayer() == 3; }, 17));
    EXPECT_TRUE(yard.runUntil(
        [] { return GameMode_BR::countAlivesExceptPlayerAndQueenWithinRadius(Yard::kCenter, 10) == 3; }, 40));
}

TEST(Round, CoopZombiesComeFromFarAwayOnly) {
    Yard yard(CoopZombies);
    yard.run(3);
    EXPECT_EQ(localPlayer()->followers.size(), 3u);
    // The yard has no spawn point for zombies so far, and three seconds bring none.
    EXPECT_EQ(Character::countTeamAlive(AITeam::Zombies), 0);
    yard.spawn("{at: [712, 30, 540], SpawnPoint: {}}");
    // From here the spawn point is 92 away along x and 90 along z, about 129 in all, which is far
    // enough for zombies to appear within a second.
    yard.play("teleport 620 30 450\nwait 1");
    EXPECT_GT(Character::countTeamAlive(AITeam::Zombies), 0);
}

}  // namespace
}  // namespace skerry::game
