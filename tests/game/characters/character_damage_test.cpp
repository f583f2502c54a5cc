/*
 * Checks how characters lose health, die, come back, are counted and get their names. Most tests
 * put a player and standing dummies on a TestRange, while those that need bots with an AI use a
 * Yard. Hits go through applyDamage_offline, which settles the loss at once, but falling, healing,
 * hazards and hiding a body need frames to run. Difficulty, game mode and the list of characters
 * are static, so a test sets what it depends on before the hit. ScriptedDraws replaces chance
 * where the exact draw matters.
 */
#include <regex>

#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/characters/character_hide_aftertime.h"
#include "game/characters/character_names.h"
#include "game/characters/spectator_camera.h"
#include "game/modes/round/game_zone.h"
#include "game/modes/round/hazards.h"
#include "game/modes/yard.h"
#include "game/world/system_water.h"
#include "support/scripted_draws.h"
#include "support/test_range.h"

namespace skerry::game {
namespace {

using enum ItemType;

/// The health that one hit takes, trying again when the difficulty dodges it.
float lossFrom(Character& victim, const Ref<Character>& attacker, float damage, ItemType weapon) {
    const float before = victim.health;
    // The loop ends with the first hit that lands, so the result is the loss of a single hit. The
    // cap stops it when a hit is refused every time, as between team mates, and the result is then
    // 0. Even on Easy, where 60 of 101 draws dodge, fifty dodges in a row are less likely than one
    // in a billion.
    for (int tries = 0; tries < 50 && victim.health == before; ++tries) {
        victim.applyDamage_offline(attacker, damage, weapon);
    }
    return before - victim.health;
}

TEST(CharacterDamage, TheDifficultySoftensWhatThePlayerTakes) {
    using enum Difficulty;
    struct Case {
        Difficulty difficulty;
        float damage;
        ItemType weapon;
        float expected;
    };
    TestRange range;
    const Ref<Character> enemy = range.dummy({0, 0, 5});
    // For WP_Ak47, Hard lets 20 through whole but caps 120 at 78, and Easy halves 9 to 4.5, yet 1
    // stays 1 and does not become 0.5. WP_Bazooka's 100 shrinks to 12.5 on Easy and 37.5 on
    // Medium. Hunger is not softened. Tiny damage is raised to a floor: 0.01 from WP_Flamer to
    // 0.125 on Hard, and 0.02 from Drowning to 1 on Easy and Medium, while Drowning's 0.25 on Hard
    // stays as it is.
    for (const Case& c :
         {Case{Hard, 20, WP_Ak47, 20}, Case{Hard, 120, WP_Ak47, 78}, Case{Easy, 9, WP_Ak47, 4.5f},
          Case{Easy, 1, WP_Ak47, 1}, Case{Easy, 100, WP_Bazooka, 12.5f}, Case{Medium, 100, WP_Bazooka, 37.5f},
          Case{Hard, 0.01f, WP_Flamer, 0.125f}, Case{Easy, 4, Hunger, 4}, Case{Easy, 0.02f, Drowning, 1},
          Case{Medium, 0.02f, Drowning, 1}, Case{Hard, 0.25f, Drowning, 0.25f}}) {
        DifficultyManager::difficulty = c.difficulty;
        range.player->health = 100;
        EXPECT_FLOAT_EQ(lossFrom(*range.player, enemy, c.damage, c.weapon), c.expected)
            << nameOf(c.difficulty) << " " << nameOf(c.weapon) << " " << c.damage;
    }
}

TEST(CharacterDamage, TheDifficultyDodgesABotsShotOnOneDrawOfNoneToAHundred) {
    using enum Difficulty;
    struct Case {
        Difficulty difficulty;
        ItemType weapon;
        std::vector<ScriptedDraws::Value> script;
        bool dodged;
    };
    TestRange range;
    const Ref<Character> enemy = range.dummy({0, 0, 5});
    // Easy dodges on draws below 60 and Medium on those below 20. Hard asks for the number too but
    // does not dodge even on 0, and for WP_Bazooka nothing is drawn.
    for (const auto& [difficulty, weapon, script, dodged] :
         {Case{Easy, WP_Ak47, {59}, true}, Case{Easy, WP_Ak47, {60}, false}, Case{Medium, WP_Ak47, {19}, true},
          Case{Medium, WP_Ak47, {20}, false}, Case{Hard, WP_Ak47, {0}, false}, Case{Easy, WP_Bazooka, {}, false}}) {
        DifficultyManager::difficulty = difficulty;
        range.player->health = 100;
        {
            ScriptedDraws draws(script, ScriptedDraws::Ends::Low);
            // The hit is dealt directly, since lossFrom would try again and so hide the dodge.
            range.player->applyDamage_offline(enemy, 10, weapon);
            // One question is expected for each scripted value, so an empty script also demands
            // that nothing was drawn.
            const std::vector<std::string> asked(script.size(), "int [0, 101)");
            EXPECT_EQ(draws.asked(), asked) << nameOf(difficulty) << " " << nameOf(weapon);
        }
        EXPECT_EQ(range.player->health == 100, dodged) << nameOf(difficulty) << " " << nameOf(weapon);
    }
}

TEST(CharacterDamage, ABotAtNoHealthRunsItsFrameOnceMoreAndThenFalls) {
    Yard yard;
    if (!System_Water::singleton) Core::LoadSystem<System_Water>();
    Character& bot = *yard.addBot(0, 5, AITeam::Reds, ItemType::None)->get<Character>();
    // Its own limbs catch the flame of a ray that starts behind its back.
    bot.doFlamerRay(bot.object()->position() + Vec3(0, 1.2f, 0) - bot.object()->forward(), bot.object()->forward());
    ASSERT_TRUE(bot.isBurning());
    System_Water::SetWaterLevel(bot.object()->position().y + 5);
    // Setting the field starts no death by itself; the bot's next frame has to notice it. Were the
    // bot switched off before the rest of that frame had run, the water would not get to put the
    // fire out.
    bot.health = 0;
    yard.step();
    EXPECT_FALSE(bot.isBurning()) << "the water puts the fire out in the frame the body falls";
    EXPECT_FALSE(bot.isEnabled());
}

TEST(CharacterDamage, AZombieHurtsAFollowerATenthOrElseADrawnFiveToNine) {
    struct Case {
        AITeam attackerTeam;
        float damage;
        std::vector<ScriptedDraws::Value> script;
        float loss;
    };
    Yard yard;
    const Ref<CharacterAI> follower = yard.addBot(0, 5, AITeam::Blues, ItemType::None);
    follower->myLeader = localPlayer();
    Character& victim = *follower->get<Character>();
    const Ref<Character> zombie = yard.addBot(5, 0, AITeam::Zombies, ItemType::None)->get<Character>();
    const Ref<Character> raider = yard.addBot(-5, 0, AITeam::Reds, ItemType::None)->get<Character>();
    // A zombie's 50 is cut to a tenth, which is 5. Its 0 leaves nothing to cut, so the loss is
    // drawn from 5 to 9 instead. The raider's 50 goes through whole with the same weapon, so the
    // rule hangs on the attacker's team.
    for (const auto& [attackerTeam, damage, script, loss] :
         {Case{AITeam::Zombies, 50, {}, 5}, Case{AITeam::Zombies, 0, {7}, 7}, Case{AITeam::Zombies, 0, {5}, 5},
          Case{AITeam::Zombies, 0, {9}, 9}, Case{AITeam::Reds, 50, {}, 50}}) {
        victim.health = 100;
        std::vector<std::string> asked;
        {
            ScriptedDraws draws(script, ScriptedDraws::Ends::Low);
            victim.applyDamage_offline(attackerTeam == AITeam::Zombies ? zombie : raider, damage, WP_Ak47);
            asked = draws.asked();
        }
        EXPECT_EQ(asked, std::vector<std::string>(script.size(), "int [5, 10)")) << damage;
        EXPECT_FLOAT_EQ(100 - victim.health, loss) << nameOf(attackerTeam) << " " << damage;
    }
}

TEST(CharacterDamage, TheModeDecidesWhetherTeamMatesHurtEachOther) {
    using enum AIGameMode;
    struct Case {
        AIGameMode mode;
        AITeam team;
        ItemType weapon;
        bool hurts;
    };
    TestRange range;
    // Reds hurt each other in Deathmatch but not in TeamDeathMatch, where Tank is the exception.
    // Zombies are spared by their own even in Deathmatch and even from Tank, so for them neither
    // the mode nor that weapon opens the way.
    for (const Case& c :
         {Case{Deathmatch, AITeam::Reds, WP_Ak47, true}, Case{TeamDeathMatch, AITeam::Reds, WP_Ak47, false},
          Case{TeamDeathMatch, AITeam::Reds, Tank, true}, Case{ZombieTDM, AITeam::Survivors, WP_Ak47, false},
          Case{Deathmatch, AITeam::Zombies, Tank, false}}) {
        GameMode_Base::aiGameMode = c.mode;
        const Ref<Character> attacker = range.dummy({0, 0, 5}, c.team);
        const Ref<Character> victim = range.dummy({0, 0, 8}, c.team);
        EXPECT_EQ(lossFrom(*victim, attacker, 10, c.weapon) > 0, c.hurts) << nameOf(c.mode) << " " << nameOf(c.weapon);
    }
}

TEST(CharacterDamage, ThePlayerHitsTwiceAsHardWhenOutOfBullets) {
    TestRange range;
    const Ref<Character> victim = range.dummy({0, 0, 5});
    // Without bullets the 10 of Fists doubles to 20, while WP_Bazooka stays at 10. Two rounds of
    // Ammo_9mm end the doubling, although the hit is still made with Fists.
    EXPECT_EQ(lossFrom(*victim, range.player, 10, Fists), 20);
    EXPECT_EQ(lossFrom(*victim, range.player, 10, WP_Bazooka), 10);
    range.inventory->addItem(Ammo_9mm, 2);
    EXPECT_EQ(lossFrom(*victim, range.player, 10, Fists), 10);
}

TEST(CharacterDamage, HealthReturnsAfterThreeSecondsButOnlyToFifty) {
    TestRange range;
    lossFrom(*range.player, nullptr, 60, WP_Bazooka);
    // The hit leaves 100 - 60 = 40. Healing begins 3 seconds later at one point a second: after
    // 2.9 + 5.1 = 8 seconds 5 points are back. The next 10 seconds would lead to 55, but healing
    // stops at 50.
    range.run(2.9f);
    EXPECT_EQ(range.player->health, 40);
    range.run(5.1f);
    EXPECT_NEAR(range.player->health, 45, 0.1f);
    range.run(10);
    EXPECT_NEAR(range.player->health, 50, 0.1f);
}

TEST(CharacterDamage, InAZombieGameALethalHitInfects) {
    TestRange range(AIGameMode::Zombie1vsAll);
    range.arm(WP_Ak47);
    range.player->health = 10;
    // One call is enough, as the difficulty does not dodge WP_Bazooka. At 10 health the 40 would
    // kill, but the same call turns the player into a zombie with 300 health instead and takes the
    // weapon and the items away.
    EXPECT_TRUE(range.player->applyDamage_offline(range.dummy({0, 0, 1}, AITeam::Zombies), 40, WP_Bazooka));
    EXPECT_TRUE(range.player->isZombie());
    EXPECT_EQ(range.player->health, 300);
    EXPECT_TRUE(range.inventory->slots.empty());
    EXPECT_FALSE(range.player->curWeapon);
}

TEST(CharacterDamage, AnInfectionGivesTheZombieFaceAndLeavesTheRestOfTheLookToTheTeam) {
    struct Case {
        CharacterType type;
        bool redEyes;
    };
    // The textures that the materials themselves carry; the face is drawn through each renderer's own overrides.
    const auto materialTextures = [](const Character& ch) {
        std::vector<std::string> shown;
        for (const Ref<Renderer>& renderer : ch.object()->getAllInChildren<Renderer>(true)) {
            for (const auto& material : renderer->materials) {
                const auto texture = material->getTexture("_SkinTex");
                shown.push_back(texture ? texture->name : "");
            }
        }
        return shown;
    };
    const auto eyeColors = [](const Character& ch) {
        std::vector<Color> colors;
        for (const Ref<Renderer>& renderer : ch.object()->getAllInChildren<Renderer>(true)) {
            if (renderer->object()->name.starts_with("Eye_"))
                colors.push_back(renderer->overrides.getColor("_SkinColor"));
        }
        return colors;
    };
    for (const auto& [type, redEyes] : {Case{CharacterType::Default, true}, Case{CharacterType::SciFi, false}}) {
        TestRange range(AIGameMode::Zombie1vsAll);
        Character& victim =
            *CharactersManager::instance->spawnCharacter(type, {0, 0, 3}, false, false)->get<Character>();
        victim.team = AITeam::Blues;
        range.step(2);
        const auto before = materialTextures(victim);
        EXPECT_TRUE(victim.applyDamage_offline(range.dummy({0, 0, 6}, AITeam::Zombies), 500, WP_Ak47)) << nameOf(type);
        EXPECT_TRUE(victim.isZombie()) << nameOf(type);
        EXPECT_EQ(materialTextures(victim), before) << nameOf(type);
        const auto eyes = eyeColors(victim);
        // all_of is true for an empty list, so without the first condition a character with no
        // Eye_ renderers would pass as red-eyed.
        EXPECT_EQ(!eyes.empty() && std::ranges::all_of(eyes, [](Color c) { return c == Color::red; }), redEyes)
            << nameOf(type);
    }
}

TEST(CharacterHazards, TheZoneTakesOneASecondFromThoseOutsideIt) {
    TestRange range;
    Core::LoadSystem<System_GameZone>();
    range.step(2);
    const Ref<GameZone> zone = System_GameZone::gameZone;
    ASSERT_TRUE(zone);
    zone->SetPos({30, 0, 0});
    zone->SetRadius(31);
    range.run(3);
    EXPECT_EQ(range.player->health, 100);

    zone->SetRadius(29);
    range.run(10.5f);
    // The difficulty may dodge a few.
    EXPECT_GE(range.player->health, 90);
    // About ten hits of 1 fall in 10.5 seconds. If they all land, 90 is left; 94 demands that at
    // least six do.
    EXPECT_LE(range.player->health, 94);
}

TEST(CharacterHazards, FallingOffKillsOnlyWhereTheMapOrModeSaysSo) {
    struct Case {
        AIGameMode mode;
        float height;
        std::optional<float> killPlane, water;
        bool dies;
    };
    using enum AIGameMode;
    // Without a plane, the depth that kills lies between two rows: -200 and -1001 in Deathmatch,
    // -9 and -11 in DropOutGame, -99 and -101 in TankAttack. A plane sets its own limit: at -5 the
    // player lives above one at -6 and dies below one at -4. Water at 5 kills in TankAttack and
    // Arena but not in Deathmatch, and Arena forgives water at 0.5.
    for (const Case& c :
         {Case{Deathmatch, -200, {}, {}, false}, Case{Deathmatch, -1001, {}, {}, true},
          Case{Deathmatch, -5, -6, {}, false}, Case{Deathmatch, -5, -4, {}, true}, Case{DropOutGame, -9, {}, {}, false},
          Case{DropOutGame, -11, {}, {}, true}, Case{TankAttack, -99, {}, {}, false},
          Case{TankAttack, -101, {}, {}, true}, Case{Deathmatch, 0, {}, 5, false}, Case{TankAttack, 0, {}, 5, true},
          Case{Arena, 0, {}, 0.5f, false}, Case{Arena, 0, {}, 5, true}}) {
        TestRange range(c.mode);
        if (c.water) {
            Core::LoadSystem<System_Water>();
            range.step(2);
            System_Water::SetWaterLevel(*c.water);
        }
        if (c.killPlane) range.spawn<KillBelowThisPlaneY>(format("{{at: [0, {}, 0]}}", *c.killPlane));
        // The ground moves along with the player, who so keeps standing at the height under test.
        // Without it the player would fall on and could pass a limit that the row does not mean to
        // test.
        range.ground->moveBy(kUp * c.height);
        range.player->object()->moveBy(kUp * c.height);
        range.run(3);
        EXPECT_EQ(range.player->isAlive(), !c.dies) << nameOf(c.mode) << " at " << c.height;
    }
}

TEST(CharacterDeath, ABodyComesToRestInOnePieceWithinThreeSeconds) {
    for (const bool blasted : {false, true}) {
        TestRange range;
        const Ref<Character> victim = range.dummy({0, 0, 20});
        const auto reachOf = [](const Rigidbody& limb) { return length(limb.object()->localPosition()); };
        const std::vector<Ref<Rigidbody>> limbs(victim->ragdollBodies.begin() + 1, victim->ragdollBodies.end());
        std::vector<float> reaches;
        for (const Ref<Rigidbody>& limb : limbs) reaches.push_back(reachOf(*limb));

        victim->startRagdollMode();
        range.run(0.2f);
        if (blasted) WeaponManager::Singleton->doExplosion_Interaction({1, 0, 20}, nullptr, false, true);
        range.run(2.8f);
        for (std::size_t i = 0; i < limbs.size(); ++i) {
            const Object& bone = *limbs[i]->object();
            SCOPED_TRACE(bone.name + (blasted ? " after a blast" : ""));
            EXPECT_LT(length(limbs[i]->velocity()), 0.1f);
            EXPECT_NEAR(bone.position().y, 0.25f, 0.25f);
            // A limb's distance from its parent should stay what it was before the fall, and a
            // joint pulled apart would change it. The parent's world scale turns the local
            // difference into world units, so one limit of 0.03 serves bones of different scales.
            EXPECT_LT(std::abs(reachOf(*limbs[i]) - reaches[i]) * bone.parent()->worldScale().x, 0.03f);
        }
    }
}

// A dead bot's body goes from view by its meshes and the objects of its bodies; whatever else hangs on it stays.
TEST(CharacterDeath, AHiddenBodyLosesItsMeshesAndLimbsButNothingElse) {
    TestRange range;
    const Ref<Character> victim = range.dummy({0, 0, 20});
    const Ref<Object> tag = range.spawn("{name: Tag}");
    tag->setParent(victim->object());
    victim->health = 0;
    victim->object()->add<CharacterHideAftertime>()->timeout = 0.1f;
    const auto meshes = victim->object()->getAllInChildren<SkinnedMeshRenderer>();
    const auto bodies = victim->object()->getAllInChildren<Rigidbody>();
    ASSERT_FALSE(meshes.empty());
    range.run(0.3f);
    for (const Ref<SkinnedMeshRenderer>& mesh : meshes) {
        EXPECT_FALSE(mesh->isEnabled()) << mesh->object()->name;
        EXPECT_FALSE(mesh->object()->isActiveSelf()) << mesh->object()->name;
    }
    for (const Ref<Rigidbody>& body : bodies) EXPECT_FALSE(body->object()->isActiveSelf()) << body->object()->name;
    EXPECT_TRUE(tag->isActiveSelf());
    EXPECT_FALSE(victim->get<CharacterHideAftertime>());
}

TEST(CharacterDeath, ThePlayerFallsSpectatesAndComesBackWhole) {
    TestRange range(AIGameMode::DefendBeach);
    range.arm(WP_Ak47);
    range.player->health = 10;
    lossFrom(*range.player, nullptr, 50, WP_Bazooka);
    range.run(3);
    EXPECT_LT(range.player->ca->bone_head->position().y, 0.6f);
    EXPECT_TRUE(SpectatorCamera::isSpectatorModeActive());
    EXPECT_TRUE(range.inventory->slots.empty());

    // This respawn, with true as its fourth argument, leaves the player without a mesh that the
    // search can find. The one below, with false, brings the visible body back and ends the
    // spectating.
    range.player->myPC->respawnAt(5, 1, 5, true, false);
    range.step(2);
    EXPECT_FALSE(range.player->getInChildren<SkinnedMeshRenderer>());

    range.player->setEnabled(true);
    range.player->myPC->respawnAt(10, 1, 10, false, false);
    range.run(1);
    EXPECT_FALSE(SpectatorCamera::isSpectatorModeActive());
    EXPECT_TRUE(range.player->getInChildren<SkinnedMeshRenderer>());
    EXPECT_EQ(range.player->health, 100);
    // Placed at height 1, the player has a second to come down to the ground, where the head of a
    // standing body is at about 1.45. A body still lying as a ragdoll would fail here.
    EXPECT_LT(distance(range.player->ca->bone_head->position(), Vec3(10, 1.45f, 10)), 0.25f);
    EXPECT_FALSE(range.player->curWeapon);
}

TEST(CharacterDeath, OnlyDecliningTheRevivalCostsTheInventory) {
    for (const bool revive : {true, false}) {
        TestRange range(AIGameMode::OceanSurvival);
        range.inventory->addItem(Plank, 20);
        range.player->health = 10;
        lossFrom(*range.player, nullptr, 50, WP_Bazooka);
        range.run(1);
        revive ? range.player->myPC->onRevokeDeath_Revoke() : range.player->myPC->onRevokeDeath_No();
        EXPECT_EQ(range.inventory->getItemCount(Plank), revive ? 20 : 0);
        EXPECT_EQ(range.inventory->getItemCount(WP_Harpoon), revive ? 0 : 1);
        EXPECT_EQ(range.player->health, revive ? 100 : 25);
    }
}

TEST(CharacterRoster, CountsAndSearchesTellTheLivingFromTheDead) {
    TestRange range;
    range.dummy({0, 0, 2})->health = 0;
    range.dummy({0, 0, 3}, AITeam::Blues);
    const Ref<Character> enemy = range.dummy({0, 0, 6});
    EXPECT_EQ(Character::countAlives(), 3);
    EXPECT_EQ(Character::countTeamAliveExceptPlayer(AITeam::Blues), 1);
    // The dead dummy still holds index 0 of the team, so the enemy is at 1.
    EXPECT_EQ(Character::findIndexInTeamExceptPlayer(enemy), 1);
    // This search takes the living outside the Blues: the dead dummy at 2 and the Blues dummy at 3
    // are passed over, and the enemy at 6 gives 6 * 6 = 36.
    EXPECT_FLOAT_EQ(Character::findMinDistSQUAREToAnyCharAliveExceptTeam(kZero, AITeam::Blues), 36);
    // Here height is ignored and the dead count: from z = 1.5 the nearest is the dead dummy at 2,
    // which gives 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Character::findMinDistXZSQUAREToAnyChar({0, 50, 1.5f}), 0.25f);

    Character::removeAllCharactersExceptTeam(AITeam::Blues);
    EXPECT_EQ(Character::chars.size(), 2);
    Character::removeAllAIs();
    EXPECT_EQ(Character::chars, std::vector{range.player});
}

TEST(CharacterNames, ComeInThreeStyles) {
    // No name fits two patterns, since the second needs a space and the third a digit, so the
    // order of the search does not matter.
    const std::array styles{std::regex("[A-Z][a-z]+"), std::regex("[A-Z][a-z]+ [A-Z][a-z]+"),
                            std::regex("[A-Za-z]+[0-9]{1,4}")};
    std::array<int, 3> seen{};
    for (int i = 0; i < 300; ++i) {
        const std::string name = CharacterNames::getRandomNameAnyStyle();
        const auto style = std::ranges::find_if(styles, [&](const auto& s) { return std::regex_match(name, s); });
        ASSERT_NE(style, styles.end()) << name;
        ++seen[style - styles.begin()];
    }
    for (const int count : seen) EXPECT_GT(count, 60);
}

TEST(CharacterNames, EachStyleTakesItsDrawsInTurn) {
    struct Case {
        std::vector<ScriptedDraws::Value> script;
        std::string name;
        std::vector<std::string> asked;
    };
    // A name of one word asks for the style and then for a number that picks the list: up to 50
    // the one with 13 names, from 51 the one with 26.
    const std::vector<std::string> word{"int [0, 3)", "int [0, 100)"};
    const auto drawn = [&](std::initializer_list<std::string> more) {
        std::vector<std::string> all = word;
        all.insert(all.end(), more);
        return all;
    };
    // Style 2 draws its number before its word, though the word is written first. The script {2,
    // 1, 98, 51, 1, 51} reads as style 2, the range from 70 to 98, the number 98, the list of 26,
    // its entry 1, and a last draw above 50 that makes the letters small: berg98. A last draw of
    // 50 keeps the capital, as in Dag1999.
    for (const auto& [script, name, asked] : {
             Case{{0, 50, 2}, "Carmen", drawn({"int [0, 13)"})},
             Case{{0, 51, 25}, "Zeller", drawn({"int [0, 26)"})},
             Case{{1, 0, 12}, "Abbott Maya", {"int [0, 3)", "int [0, 26)", "int [0, 13)"}},
             Case{{2, 0, 1999, 50, 3, 50},
                  "Dag1999",
                  {"int [0, 3)", "int [0, 3)", "int [1970, 2000)", "int [0, 100)", "int [0, 13)", "int [0, 100)"}},
             Case{{2, 1, 98, 51, 1, 51},
                  "berg98",
                  {"int [0, 3)", "int [0, 3)", "int [70, 99)", "int [0, 100)", "int [0, 26)", "int [0, 100)"}},
             Case{{2, 2, 0, 50, 0, 99},
                  "ada0",
                  {"int [0, 3)", "int [0, 3)", "int [0, 1000)", "int [0, 100)", "int [0, 13)", "int [0, 100)"}},
         }) {
        ScriptedDraws draws(script, ScriptedDraws::Ends::Low);
        EXPECT_EQ(CharacterNames::getRandomNameAnyStyle(), name);
        EXPECT_EQ(draws.asked(), asked) << name;
    }
}

}  // namespace
}  // namespace skerry::game
