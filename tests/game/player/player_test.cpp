/*
 * Checks the player and what he carries: hammer presses, weapon slots and pickups, the camera,
 * death, rockets, the weapon table, starting packs, food and drink, and the flashlight. Most tests
 * build a TestRange, which offers the player, his input and his inventory, change one thing, let
 * some frames pass and read the state that results. Where chance decides, ScriptedDraws hands out
 * the given values in order and records the range of each draw, so a test can pin both the outcome
 * and the number of draws. Settings kept in statics outlive a test, so tests that change them
 * mostly put them back.
 */
#include <set>

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics.h"
#include "game/characters/prop_camo.h"
#include "game/characters/spectator_camera.h"
#include "game/core/edition_looks.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/system_settings.h"
#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/modes/yard.h"
#include "game/modules.h"
#include "game/net/net_game.h"
#include "game/net/networked_game_settings.h"
#include "game/player/appearance/character_clothes.h"
#include "game/player/character_listener.h"
#include "game/player/life_functions.h"
#include "game/player/localplayer_flashlight.h"
#include "game/player/system_characters.h"
#include "game/player/weapons/rocket.h"
#include "game/ui/system_ui_notification.h"
#include "support/scripted_draws.h"
#include "support/test_base.h"
#include "support/test_range.h"

namespace skerry::game {
namespace {

using enum ItemType;

// Looks the main camera up afresh on each call. There has to be one.
Object& camera() {
    return *Camera::main()->object();
}

TEST(PlayerControl, TheHammerTakesAPressOnlyAfterAReleaseLongEnoughOfItsOwn) {
    TestBase base;
    base.play("give Hammer\nhold Hammer\nteleport 2 0.3 0\nface 90 20\nwait 0.3");
    // Where nothing may be built every press that gets through says so, and no cooldown holds the next one back.
    base.spawn("{BoxCollider: {size: 200}, BuildablesBlockingArea: {hintType: Spawn}}");
    base.play("key R 0.1\nwait 0.6");
    Text& notice = *System_UINotification::singleton->ui_notifications->txt_text;
    CharacterInput& inp = *PlayerCharacter::Singleton->inp;
    struct Phase {
        bool held;
        int frames;  ///< Of 1/60 s: 2 of them are under the least release, 4 over it.
    };
    struct Case {
        const char* what;
        std::vector<Phase> phases;
        int pressesThrough;
    };
    // The fourth case releases for 2 + 2 = 4 frames in all, yet only its first press gets through.
    // A release must be long enough by itself, and a press in between starts the count again even
    // when it is refused.
    const Case cases[] = {
        {"held on", {{true, 40}}, 1},
        {"a short release", {{true, 5}, {false, 2}, {true, 5}}, 1},
        {"a long release", {{true, 5}, {false, 4}, {true, 5}}, 2},
        {"two short releases around a press too soon", {{true, 5}, {false, 2}, {true, 1}, {false, 2}, {true, 1}}, 1},
        {"three long releases", {{true, 1}, {false, 4}, {true, 1}, {false, 4}, {true, 1}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inp.bAttack = false;
        // Half a second with the button up gives each case a fresh start, whatever phase the one
        // before ended on.
        base.step(30);
        notice.text.clear();
        int through = 0;
        for (const Phase& phase : c.phases) {
            for (int frame = 0; frame < phase.frames; ++frame) {
                inp.bAttack = phase.held;
                base.step();
                // The text is cleared after every frame, so a notice counts once, in the frame
                // that wrote it, and one that merely stays on screen adds nothing.
                if (notice.text.starts_with("You can't build")) ++through;
                notice.text.clear();
            }
        }
        EXPECT_EQ(through, c.pressesThrough);
    }
    inp.bAttack = false;
}

TEST(PlayerHands, TheWeaponButtonsCycleThroughFilledSlotsAndFists) {
    TestRange range;
    // Weapon2 and Weapon4 are filled and the other weapon slots stay empty, so the buttons have to
    // step over gaps.
    range.inventory->addSlotRaw(WP_Ak47, SlotType::Weapon2, 30);
    range.inventory->addSlotRaw(Axe, SlotType::Weapon4, 1);
    range.inventory->onInventoryModified();
    // Going forward, fists come after the last filled slot, and then the ring starts again at the
    // AK-47.
    for (const ItemType expected : {WP_Ak47, Axe, None, WP_Ak47}) {
        System_Characters::onNextWeaponButton();
        EXPECT_EQ(System_Characters::activeItemType, expected);
    }
    // Going back from the AK-47, the first filled slot, leads to the fists before it reaches the
    // axe at the far end.
    for (const ItemType expected : {None, Axe}) {
        System_Characters::onPrevWeaponButton();
        EXPECT_EQ(System_Characters::activeItemType, expected);
    }
}

TEST(PlayerHands, ADroppedGunKeepsItsClipAndAFoundOneComesLoaded) {
    TestRange range;
    range.arm(WP_Ak47);
    // A gun's item count is the number of rounds in its clip. Seven shots from 30 leave 23, and
    // that number must pass into the pickup and back. A gun refilled on the way would read 30.
    for (int shot = 0; shot < 7; ++shot) range.player->doFiring();
    range.inventory->dropAllInventorySlot(range.inventory->slots.front());
    range.step();
    EXPECT_FALSE(range.player->curWeapon);
    range.player->myPC->pickupItem(findComponent<ItemPickup>());
    EXPECT_EQ(range.inventory->getItemCount(WP_Ak47), 23);

    range.player->myPC->pickupItem(ItemManager::Singleton->instantiateItemPickup(WP_Shotgun));
    EXPECT_EQ(range.inventory->getItemCount(WP_Shotgun), 8);
    // The spare shells are drawn at random from 10 to 29, and nothing is scripted here, so only
    // the lower end is certain.
    EXPECT_GE(range.inventory->getItemCount(Ammo_Shotgun), 10);
}

TEST(PlayerHands, AFreshGunFoundInTheWorldDrawsItsSpareAmmunition) {
    TestRange range;
    struct Case {
        ItemType found;
        bool droppedByPlayer;
        std::vector<std::string> draws;
        int drawn;  ///< What the one draw gives, if there is one.
        ItemType spare;
        int spareCount;
    };
    // The upper end of a draw is excluded: [1, 7) gives 6 rockets at most and [10, 30) gives 29
    // rounds. A fresh AK-47, a gun that a player dropped and the rope, which is no weapon, must
    // come without spare ammunition and without asking for a draw.
    const Case cases[] = {
        {WP_Bazooka, false, {"int [1, 7)"}, 1, Ammo_Rocket, 1},
        {WP_Bazooka, false, {"int [1, 7)"}, 6, Ammo_Rocket, 6},
        {WP_Sniper, false, {"int [10, 30)"}, 29, Ammo_9mm, 29},
        {WP_Shotgun, false, {"int [10, 30)"}, 10, Ammo_Shotgun, 10},
        {WP_Ak47, false, {}, 0, Ammo_9mm, 0},
        {WP_Bazooka, true, {}, 0, Ammo_Rocket, 0},
        {Rope, false, {}, 0, Ammo_9mm, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << nameOf(c.found) << (c.droppedByPlayer ? " dropped" : " fresh"));
        range.inventory->deleteAllIventorySlots();
        const Ref<ItemPickup> pickup = ItemManager::Singleton->instantiateItemPickup(c.found);
        pickup->bDroppedByPlayer = c.droppedByPlayer;
        pickup->count = 1;
        {
            ScriptedDraws draws = c.draws.empty() ? ScriptedDraws{} : ScriptedDraws{c.drawn};
            range.player->myPC->pickupItem(pickup);
            EXPECT_EQ(draws.asked(), c.draws);
        }
        EXPECT_EQ(range.inventory->getItemCount(c.spare), c.spareCount);
        const bool fresh = !c.droppedByPlayer && WeaponManager::Singleton->isWeapon(c.found);
        // A fresh weapon ignores the pickup's count of 1 and comes with a full clip, 8 for the
        // shotgun. A dropped weapon or a plain item gives the count as it stands.
        EXPECT_EQ(range.inventory->getItemCount(c.found),
                  fresh ? WeaponManager::Singleton->getMaxClipSizeForItemType(c.found) : 1);
        range.step();
    }
}

TEST(PlayerHands, APickupWithoutRoomStaysInTheWorld) {
    TestRange range;
    // The call in the condition does the work: planks go in by 200 until the inventory refuses
    // them, which leaves no place for the rope.
    while (range.inventory->addItem(Plank, 200)) {
    }
    const Ref<ItemPickup> rope = ItemManager::Singleton->instantiateItemPickup(Rope);
    range.player->myPC->pickupItem(rope);
    range.step();
    // A reference to a destroyed pickup would be empty, and one that was taken might only be
    // switched off, so both are ruled out.
    EXPECT_TRUE(rope && rope->object()->isActive());
}

TEST(PlayerCamera, StopsHalfWayToAWallBehind) {
    TestRange range;
    EXPECT_LT(distance(camera().position(), Vec3(0.56f, 1.48f, -1.15f)), 0.06f);
    // The wall's near face is at z -0.75, its centre at -1.25 plus half of its depth of 1. The
    // camera's usual place at -1.15 would be inside it, so the camera has to come forward.
    range.spawn("{at: [0, 2, -1.25], BoxCollider: {size: [10, 4, 1]}}");
    range.step();
    EXPECT_NEAR(camera().position().z, -0.45f, 0.01f);
    EXPECT_TRUE(PlayerCharacter::bCameraHasCollision);
}

// Edition 8's people are larger than edition 0's, and the orbit is the same for both.
class PlayerCameraOfEdition : public testing::TestWithParam<int> {};

TEST_P(PlayerCameraOfEdition, KeepsItsOrbitWhateverThePlayersSize) {
    // The edition comes first, so that the range builds its player at that edition's size.
    launchEdition = GetParam();
    TestRange range;
    EXPECT_LT(distance(camera().position(), Vec3(0.56f, 1.48f, -1.15f)), 0.06f) << ScalesHelper::getCharScale();
}

INSTANTIATE_TEST_SUITE_P(Editions, PlayerCameraOfEdition, testing::Values(0, 8));

TEST(PlayerCamera, InFirstPersonNeitherSeesNorShootsThroughAWallThatThePlayerLeansOn) {
    TestRange range;
    range.arm(WP_Ak47);
    const Ref<Character> enemy = range.dummy({0, 0, 6});
    // This wall covers z 0.35 to 0.45. First-person eyes otherwise stand 0.5 in front of the
    // player, which would put them behind it, so they have to draw back.
    const Ref<Object> wall = range.spawn("{at: [0, 2, 0.4], BoxCollider: {size: [10, 4, 0.1]}}");
    range.lookAt({0, 1.2f, 6});
    EXPECT_LT(camera().position().z, 0.25f);
    range.holdFire(0.05f);
    EXPECT_EQ(enemy->health, 100);

    wall->destroyNow();
    // At a distance of 1 the enemy is still in front of eyes that stand 0.5 out, so moving them
    // forward must not carry them past him.
    enemy->object()->setPosition({0, 0, 1});
    range.lookAt({0, 1.3f, 1});
    range.holdFire(0.3f);
    EXPECT_LT(enemy->health, 100) << "an enemy at arm's length can be hit";

    enemy->object()->setPosition({0, 0, 6});
    // This wall begins at z 0.8, which is 0.3 beyond the eyes at 0.5, so they may keep their full
    // distance. Measuring over x and z leaves the height of the eyes out of it.
    range.spawn("{at: [0, 2, 0.85], BoxCollider: {size: [10, 4, 0.1]}}");
    range.lookAt({0, 1.2f, 6});
    const Vec3 offset = camera().position() - range.player->object()->position();
    EXPECT_NEAR(std::hypot(offset.x, offset.z), 0.5f, 0.01f) << "a wall beyond the near clip leaves the eyes be";
}

TEST(PlayerCamera, ShowsATurnInTheFrameOfTheDrag) {
    Yard yard;
    yard.play("finger 1 down 0.6 0.6\nwait 0.1\nfinger 1 move 0.7 0.6");
    const PlayerCharacter& player = *PlayerCharacter::Singleton;
    const float before = player.camYaw;
    yard.play("finger 1 move 0.8 0.6");
    // The run stops in the very frame in which camYaw changes. A camera that followed one frame
    // later would still show its old angle in the next check.
    ASSERT_TRUE(yard.runUntil([&] { return player.camYaw != before; }, 1));
    // The camera looks back from its place on the orbit, so its heading is camYaw plus 180. The
    // difference is taken as an angle, so passing 360 does no harm.
    EXPECT_NEAR(deltaAngle(camera().angles().y, player.camYaw + 180), 0, 0.01f);
}

TEST(PlayerCamera, TheViewKeyTogglesAtEachPlacementAndOnlyTheOrbitReportsItsAngles) {
    TestRange range;
    PlayerCharacter& driver = *range.player->myPC;
    // The angles sent on are those of the last third-person placement.
    float reportedPitch = range.inp->pitch;
    float reportedYaw = range.inp->camYaw;
    for (const bool firstPerson : {true, false}) {
        Input::send(KeyEvent{Key::F8, true});
        range.step();
        EXPECT_EQ(driver.bFirstPerson, firstPerson);
        // Each placement in the frame of the press reads the key, so a second one turns the view back.
        driver.updatePlayerCam();
        EXPECT_EQ(driver.bFirstPerson, !firstPerson);
        // The step and these two direct calls make three placements within the frame of the press.
        // An odd number of turns leaves the view changed, as the loop expects.
        driver.updatePlayerCam();
        EXPECT_EQ(driver.bFirstPerson, firstPerson);
        EXPECT_EQ(driver.bPreparedForFPSView, firstPerson);
        Input::send(KeyEvent{Key::F8, false});
        // The angles differ in each pass, so one sent on in the wrong view would show: after the
        // first pass the input must still hold the old values, after the second it must hold -12
        // and 95.
        driver.camPitch = firstPerson ? 30.f : -12.f;
        driver.camYaw = firstPerson ? 200.f : 95.f;
        range.step();
        if (!firstPerson) reportedPitch = driver.camPitch, reportedYaw = driver.camYaw;
        EXPECT_EQ(range.inp->pitch, reportedPitch);
        EXPECT_EQ(range.inp->camYaw, reportedYaw);
    }
}

TEST(PlayerDeath, OfflineOnlyTheModesThatBringThePlayerBackLetHimSpectate) {
    struct Case {
        AIGameMode mode;
        MultiGameType lastOnlineGame;
        bool spectates;
    };
    const std::array cases{
        Case{AIGameMode::DefendBeach, MultiGameType::ERROR, true},
        Case{AIGameMode::TankAttack, MultiGameType::ERROR, true},
        Case{AIGameMode::Deathmatch, MultiGameType::ERROR, false},
        // An endless game played online before must not leave an offline death without its summary.
        Case{AIGameMode::Deathmatch, MultiGameType::ENDLESS_DM, false},
        Case{AIGameMode::AllVsPlayer, MultiGameType::ENDLESS_TDM, false},
    };
    for (const Case& c : cases) {
        TestRange range(c.mode);
        // Set once the range stands, so that building it cannot replace the value, and put back at
        // the end of the pass.
        NetGame::gameType = c.lastOnlineGame;
        range.player->myPC->onPlayerDeath(ItemType::WP_Ak47, true);
        range.step();
        EXPECT_EQ(SpectatorCamera::isSpectatorModeActive(), c.spectates) << nameOf(c.mode);
        EXPECT_FALSE(range.inp->bAim || range.inp->bAimScope || range.inp->bAttack);
        EXPECT_EQ(range.player->myPC->timeUntilAutoNetRespawn, 0) << "no network respawn offline";
        NetGame::gameType = MultiGameType::ERROR;
    }
}

TEST(PlayerCamera, StaysWhereItWasWhenThePlayerFalls) {
    TestRange range;
    range.inp->bAim = true;
    // Half a second of aiming takes the camera away from its resting place, so a slide back to the
    // orbit after the fall would be noticed.
    range.run(0.5f);
    // A player in good health survives any single hit.
    for (int hit = 0; hit < 10 && !range.player->applyDamage_offline(nullptr, 1000, WP_Ak47); ++hit) {
    }
    range.step();
    ASSERT_FALSE(range.player->isEnabled());
    const Vec3 eye = camera().position();
    const Vec3 facing = camera().forward();
    range.run(3);
    ASSERT_FALSE(SpectatorCamera::isSpectatorModeActive());
    EXPECT_LT(distance(camera().position(), eye), 0.01f);
    // A dot product above 0.9999 allows a turn of about 0.8 degrees.
    EXPECT_GT(dot(camera().forward(), facing), 0.9999f);
}

TEST(PlayerCamera, AScopeHidesTheRifleAndReportsThePitchOfTheOrbit) {
    TestRange range;
    range.arm(WP_Sniper);
    range.player->myPC->camPitch = 20;
    range.step();
    range.inp->bAim = true;
    range.player->myPC->camPitch = 30;
    range.step(2);
    EXPECT_TRUE(range.player->isUsingScope());
    EXPECT_FALSE(range.player->curWeapon->object()->isActive());
    // The 30 set under the scope is not sent on. The input keeps the 20 from the last placement on
    // the orbit.
    EXPECT_EQ(range.inp->pitch, 20);

    range.inp->bAim = false;
    range.step(2);
    EXPECT_TRUE(range.player->curWeapon->object()->isActive());
    // Being visible is not enough: the rifle also has to be somewhere below the player's object,
    // or it would not move with him.
    EXPECT_TRUE(range.player->curWeapon->object()->isWithin(range.player->object()));
}

TEST(PlayerCamera, AimAssistTurnsToAnEnemyUnlessAWallHidesHim) {
    for (const bool hidden : {false, true}) {
        TestRange range;
        System_Settings::SetAimAssist(1);
        // Due south, where headings wrap round.
        const Ref<Character> enemy = range.dummy({-3, 0, -20});
        if (hidden) range.spawn("{at: [0, 2, -10], BoxCollider: {size: [30, 4, 1]}}");
        range.arm(WP_Ak47);
        // Seen from the origin the enemy is at a heading of about 188.5 degrees, so the turn from
        // 168 is some 20 degrees and passes through 180. The camera stands opposite to the way the
        // player faces, hence the 180 added to camYaw.
        range.player->myPC->camYaw = 168 + 180;
        range.inp->yaw = 168;
        range.inp->bAim = true;
        range.run(1.5f);
        const float off = angleBetween(camera().forward(), enemy->getPosForAutoAim() - camera().position());
        // One check serves both passes: with a free line the view must end within a degree of the
        // enemy, and behind the wall it must stay a degree or more off.
        EXPECT_EQ(off < 1, !hidden) << off;
    }
}

TEST(Rockets, FlyOnlyInPlayAndHurtLessWithDistanceButSpareTheShooter) {
    TestRange range;
    range.spawn("{at: [0, 0, 10.5], BoxCollider: {size: [1, 1, 1]}}");
    const Ref<Character> near = range.dummy({6, 0, 10});
    const Ref<Character> far = range.dummy({-9, 0, 10});
    // The rocket starts 2 behind the shooter, so it has to pass him without going off before it
    // can reach the box, whose near face is at z 10.
    WeaponManager::Singleton->doRocketAttack({{0, 0.05f, -2}, kForward}, range.player, false);
    const Ref<Rocket> rocket = findComponent<Rocket>();
    range.step(6);
    // Six frames took the rocket from z -2 to about 2. A whole second at speed 0 must add nothing
    // to that. At its normal pace it would have struck the box by then.
    System_Main::SetGameSpeed(0);
    range.run(1);
    EXPECT_NEAR(rocket->object()->position().z, 2, 0.1f);
    System_Main::ResetGameSpeed();
    range.run(1);

    // The burst is near z 10, about 6 from one dummy, 9 from the other and 10 from the shooter.
    // The first dies, the second loses about 62 of his 100, and the shooter loses nothing.
    EXPECT_FALSE(near->isAlive());
    EXPECT_NEAR(far->health, 38, 1);
    EXPECT_EQ(range.player->health, 100);
    EXPECT_EQ(range.player->kills, 1);
    // The rocket is switched off and not destroyed, so the reference can still be followed here.
    EXPECT_FALSE(rocket->object()->isActive());
}

TEST(WeaponTable, RandomGunsKeepToTheRulesOfTheGame) {
    TestRange range;
    const WeaponManager& table = *WeaponManager::Singleton;
    struct Case {
        int bazookas, flamers;
        std::size_t kinds;
    };
    // The table holds ten guns. With both settings at 0 the bazooka and the flamer drop out and 8
    // kinds are left, with both at 1 all 10 can come up, and bazookas at 2 leaves nothing else,
    // even though flamers are allowed.
    for (const Case& c : {Case{0, 0, 8}, Case{1, 1, 10}, Case{2, 1, 1}}) {
        Scene_Play::prefs_singleplayer_gamemode_allow_bazookas = c.bazookas;
        Scene_Play::prefs_singleplayer_gamemode_allow_flamers = c.flamers;
        std::set<ItemType> drawn;
        // Each allowed gun is the answer for at least one of the 20 possible starting entries, so
        // the chance that 400 draws miss a given one is at most 0.95 to the power of 400, about
        // one in a billion.
        for (int i = 0; i < 400; ++i) drawn.insert(table.getItemTypeForWeaponIndex(table.getRandomGunId()));
        EXPECT_EQ(drawn.size(), c.kinds);
        EXPECT_EQ(drawn.contains(WP_Bazooka), c.bazookas != 0);
    }
}

TEST(WeaponTable, KeepsItsOrderAndTheNamesAndClassesThatPoseEachWeapon) {
    TestRange range;
    struct Entry {
        ItemType item;
        WeaponClass weaponClass;
        int maxClip;
        ItemType ammo;
        std::string_view uiName;  ///< Empty where no pose of its own goes by the name.
    };
    using C = WeaponClass;
    // The place in the table is the weapon's id on the wire, so old and new builds must agree on it.
    const auto expected = std::to_array<Entry>({
        {WP_Ak47, C::Rifle, 30, Ammo_9mm, ""},
        {WP_G36, C::Rifle, 30, Ammo_9mm, "G36"},
        {WP_HeavyMachineGun, C::Rifle, 100, Ammo_9mm, "M249"},
        {WP_Enfield, C::Rifle, 8, Ammo_9mm, "Rifle"},
        {WP_Sniper, C::Rifle, 1, Ammo_9mm, "Sniper"},
        {WP_Shotgun, C::Rifle, 8, Ammo_Shotgun, "Shotgun"},
        {WP_Bazooka, C::Rifle, 1, Ammo_Rocket, "Bazooka"},
        {WP_Flamer, C::Rifle, 100, Ammo_Flamer, "Flamer"},
        {WP_Makarov, C::WP_Pistol, 8, Ammo_9mm, "Makarov"},
        {WP_Revolver, C::WP_Pistol, 8, Ammo_9mm, ""},
        {Crowbar, C::Melee, 1, None, ""},
        {Axe, C::Melee, 1, None, ""},
        {Hammer, C::Melee, 1, None, ""},
        {WP_Wrench, C::Melee, 1, None, ""},
        {WP_Harpoon, C::Melee, 1, None, ""},
        {FishingRod, C::Melee, 1, None, ""},
        {Torch, C::Melee, 1, None, ""},
        {Spear, C::Melee, 1, None, ""},
        {Grenade, C::Grenade, 1, None, ""},
        {Bomb, C::Melee, 1, None, ""},
    });
    // These are the names that rows above claim for themselves. A weapon whose row leaves the name
    // empty must carry none of them.
    constexpr std::array kPosedNames{"Makarov", "Rifle", "M249", "G36", "Bazooka", "Flamer", "Shotgun", "Sniper"};
    const auto& table = WeaponManager::Singleton->weapons;
    // This has to stop the test when the sizes differ, because the loop reaches into the table at
    // every expected index.
    ASSERT_EQ(table.size(), expected.size());
    for (std::size_t id = 0; id < expected.size(); ++id) {
        const Entry& entry = expected[id];
        const Weapon& weapon = *table[id];
        EXPECT_EQ(weapon.itemType, entry.item) << id;
        EXPECT_EQ(weapon.weaponId, static_cast<int>(id)) << id;
        EXPECT_EQ(weapon.weaponClass, entry.weaponClass) << id;
        EXPECT_EQ(weapon.maxClip, entry.maxClip) << id;
        EXPECT_EQ(weapon.ammoType, entry.ammo) << id;
        if (!entry.uiName.empty()) {
            EXPECT_EQ(weapon.uiName, entry.uiName) << id;
        } else {
            EXPECT_EQ(std::ranges::count(kPosedNames, weapon.uiName), 0) << id << " would take another's pose";
        }
        EXPECT_EQ(weapon.bHasScope, entry.item == WP_Sniper) << id;
    }
}

TEST(WeaponTable, ALatePackKeepsItsOwnIdsAndEmptyEntriesAreSkipped) {
    TestRange range;
    WeaponManager& table = *WeaponManager::Singleton;
    // The twenty known weapons fill indices 0 to 19, so the empty entry takes 20 and the weapon
    // added after it takes 21.
    table.weapons.emplace_back();
    const Ref<Weapon> late = range.spawn<Weapon>("{Weapon: {itemType: Stone, weaponId: 7}}");
    table.registerNewWeapons(std::vector{table.weapons[0], late});
    EXPECT_EQ(late->weaponId, 7);
    // The place in the table and the id part ways here, 21 against 7. weapons[0] was handed in a
    // second time and must not be added again, or Stone would be one further on.
    EXPECT_EQ(table.getIndexForitemType(Stone), 21);
    EXPECT_FALSE(table.instanceWeaponForId(20));
    // Index 20 lies within the table, but its entry is empty and gets the same text as an index
    // beyond the end.
    EXPECT_EQ(table.getNameForId(20), "index overflow");
}

TEST(WeaponTable, WeaponsAreNumberedWhenTheTableStartsAndNotBefore) {
    TestRange range;
    const Ref<WeaponManager> table = range.spawn<WeaponManager>("{WeaponManager: {}}");
    const Ref<Weapon> early = range.spawn<Weapon>("{Weapon: {itemType: Stone, weaponId: 7}}");
    const Ref<Weapon> second = range.spawn<Weapon>("{Weapon: {itemType: Rope, weaponId: 7}}");
    // The table has not had its first frame yet, so both weapons are listed but keep the 7 they
    // were spawned with. The step below starts the table, which then numbers them 0 and 1 by
    // place.
    table->registerNewWeapons(std::vector{early, second});
    EXPECT_EQ(early->weaponId, 7);
    EXPECT_EQ(second->weaponId, 7);
    range.step();
    EXPECT_EQ(early->weaponId, 0);
    EXPECT_EQ(second->weaponId, 1);
}

TEST(StartingPacks, TheOnlineGunIsOneRollOverBandsAndAPistolTakesASecond) {
    TestRange range;
    struct Case {
        int roll;
        int pistolRoll;  ///< None below 0.
        ItemType gun;
    };
    // Both ends of each band are tried, so a border moved by one shows. The AK-47 and the G36 have
    // two bands each, 20 and 5 wide, and so come up 25 times in 100. From 90 on a second roll
    // picks the pistol, the Makarov from 3 up and the revolver below.
    const Case cases[] = {
        {0, -1, WP_Ak47},
        {19, -1, WP_Ak47},
        {20, -1, WP_G36},
        {39, -1, WP_G36},
        {40, -1, WP_Shotgun},
        {59, -1, WP_Shotgun},
        {60, -1, WP_HeavyMachineGun},
        {69, -1, WP_HeavyMachineGun},
        {70, -1, WP_G36},
        {74, -1, WP_G36},
        {75, -1, WP_Ak47},
        {79, -1, WP_Ak47},
        {80, -1, WP_Sniper},
        {89, -1, WP_Sniper},
        {90, 3, WP_Makarov},
        {99, 4, WP_Makarov},
        {90, 2, WP_Revolver},
        {99, 0, WP_Revolver},
    };
    const WeaponManager& table = *WeaponManager::Singleton;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        range.inventory->deleteAllIventorySlots();
        const bool pistol = c.pistolRoll >= 0;
        ScriptedDraws draws = pistol ? ScriptedDraws{c.roll, c.pistolRoll} : ScriptedDraws{c.roll};
        range.player->myPC->giveStartingItems_anyWeapon();
        std::vector<std::string> expected{"int [0, 100)"};
        if (pistol) expected.push_back("int [0, 5)");
        // The recorded draws prove that the second roll is made for pistols alone.
        EXPECT_EQ(draws.asked(), expected);
        const int clip = table.getMaxClipSizeForItemType(c.gun);
        EXPECT_EQ(range.inventory->getItemCount(c.gun), clip);
        // The spare ammunition is ten clips whatever the gun, so 300 rounds for the AK-47 but 10
        // for the sniper rifle, whose clip holds one.
        EXPECT_EQ(range.inventory->getItemCount(table.getAmmoTypeForItemType(c.gun)), 10 * clip);
    }
}

TEST(StartingPacks, TheSniperAndPistolPacksEachTakeOneDraw) {
    TestRange range;
    PlayerCharacter& driver = *range.player->myPC;
    struct Case {
        void (PlayerCharacter::*give)();
        int roll;
        std::string draw;
        ItemStack extra;  ///< The one item that the roll decides on.
        ItemStack always;
    };
    // In the sniper pack a roll up to 2 adds three bandages, and 3 or 4 adds none. In the pistol
    // pack the roll chooses between two guns. The last column holds what the pack contains either
    // way.
    const Case cases[] = {
        {&PlayerCharacter::giveStartingItems_SNIPER, 0, "int [0, 5)", {Bandage, 3}, {WP_Sniper, 1}},
        {&PlayerCharacter::giveStartingItems_SNIPER, 2, "int [0, 5)", {Bandage, 3}, {WP_Sniper, 1}},
        {&PlayerCharacter::giveStartingItems_SNIPER, 3, "int [0, 5)", {Bandage, 0}, {Ammo_9mm, 100}},
        {&PlayerCharacter::giveStartingItems_SNIPER, 4, "int [0, 5)", {Bandage, 0}, {Ammo_9mm, 100}},
        {&PlayerCharacter::giveStartingItems_pistol, 0, "int [0, 2)", {WP_Makarov, 8}, {Ammo_9mm, 150}},
        {&PlayerCharacter::giveStartingItems_pistol, 1, "int [0, 2)", {WP_Revolver, 8}, {Ammo_9mm, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << nameOf(c.extra.type) << " on " << c.roll);
        range.inventory->deleteAllIventorySlots();
        {
            ScriptedDraws draws{c.roll};
            (driver.*c.give)();
            EXPECT_EQ(draws.asked(), std::vector<std::string>{c.draw});
        }
        EXPECT_EQ(range.inventory->getItemCount(c.extra.type), c.extra.count);
        EXPECT_EQ(range.inventory->getItemCount(c.always.type), c.always.count);
    }
}

TEST(StartingPacks, TheGunsPackGivesMoreAmmunitionWhereEnemiesComeInCrowds) {
    TestRange range;
    struct Case {
        AIGameMode requested;
        int gunRoll, ammoRoll;
        ItemType gun;
        std::string ammoDraw;
        int ammo;
    };
    using enum AIGameMode;
    // The ammunition is the second roll times 30 in a deathmatch and times 300 in the other modes:
    // 2 gives 60 or 600. The factor does not go by the clip, since the heavy machine gun, with a
    // clip of 100, also gets 60.
    const Case cases[] = {
        {Deathmatch, 0, 2, WP_G36, "int [2, 5)", 60},      {Deathmatch, 2, 4, WP_G36, "int [2, 5)", 120},
        {Deathmatch, 3, 3, WP_Ak47, "int [2, 5)", 90},     {Deathmatch, 4, 2, WP_HeavyMachineGun, "int [2, 5)", 60},
        {DefendBeach, 1, 2, WP_G36, "int [2, 6)", 600},    {DefendBeach, 4, 5, WP_HeavyMachineGun, "int [2, 6)", 1500},
        {Zombie1vsAll, 3, 5, WP_Ak47, "int [2, 6)", 1500}, {DropOutGame, 0, 3, WP_G36, "int [2, 6)", 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.requested));
        range.inventory->deleteAllIventorySlots();
        // The pack reads the mode when it is given, so this has to be set before the call.
        Scene_Play::prefs_singleplayer_gamemode_id = c.requested;
        ScriptedDraws draws{c.gunRoll, c.ammoRoll};
        range.player->myPC->giveStartingItems_ONLYGUNs();
        EXPECT_EQ(draws.asked(), (std::vector<std::string>{"int [0, 5)", c.ammoDraw}));
        EXPECT_GT(range.inventory->getItemCount(c.gun), 0);
        EXPECT_EQ(range.inventory->getItemCount(Ammo_9mm), c.ammo);
    }
    Scene_Play::prefs_singleplayer_gamemode_id = Deathmatch;
}

TEST(WeaponTable, ARandomWeaponStartsAfterTheDrawnEntryAndARandomGunAtIt) {
    TestRange range;
    const WeaponManager& table = *WeaponManager::Singleton;
    Scene_Play::prefs_singleplayer_gamemode_allow_bazookas = 0;
    Scene_Play::prefs_singleplayer_gamemode_allow_flamers = 0;
    struct Case {
        int start;
        ItemType weapon, gun;
    };
    // The table runs Ak47, G36, HMG, Enfield, Sniper, Shotgun, Bazooka, Flamer, Makarov, Revolver, Crowbar, Axe,
    // Hammer, Wrench, Harpoon, FishingRod, Torch, Spear, Grenade, Bomb.
    const Case cases[] = {
        {0, WP_G36, WP_Ak47},
        {5, WP_Makarov, WP_Shotgun},
        {11, WP_Harpoon, WP_Ak47},
        {19, WP_Ak47, WP_Ak47},
    };
    // From 5 the gun is the shotgun itself, while the weapon search begins at 6, passes the
    // bazooka and the flamer, which are both switched off, and stops at the Makarov at 8. From 11
    // the weapon search passes the hammer and the wrench and takes the harpoon, and the gun search
    // runs off the end and begins again at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        ScriptedDraws draws{c.start, c.start};
        EXPECT_EQ(table.getRandomWeaponItemType(), c.weapon);
        EXPECT_EQ(table.getItemTypeForWeaponIndex(table.getRandomGunId()), c.gun);
        EXPECT_EQ(draws.asked(), (std::vector<std::string>{"int [0, 20)", "int [0, 20)"}));
    }
}

TEST(WeaponTable, AWeaponOfAClassIsPickedAtRandomUntilOneFits) {
    TestRange range;
    using C = WeaponClass;
    // The draws must already be in force when this is called. They are handed in only to read how
    // many picks were made.
    const auto expectPicks = [](WeaponClass wanted, ItemType found, const ScriptedDraws& draws, std::size_t picks) {
        SCOPED_TRACE(nameOf(wanted));
        EXPECT_EQ(WeaponManager::getRandomItemOfClass(wanted), found);
        EXPECT_EQ(draws.asked(), std::vector<std::string>(picks, "int [0, 20)"));
    };
    {
        // The bazooka is held like a rifle, and is still the one asked for.
        ScriptedDraws draws{0, 2, 6};
        // Entries 0 and 2 are the AK-47 and the heavy machine gun, which are turned down before 6
        // fits.
        expectPicks(C::Bazooka, WP_Bazooka, draws, 3);
    }
    {
        // Entry 8 is the Makarov, which is no melee weapon, so a second pick is needed to reach
        // the axe at 11.
        ScriptedDraws draws{8, 11};
        expectPicks(C::Melee, Axe, draws, 2);
    }
    {
        ScriptedDraws draws{9};
        expectPicks(C::WP_Pistol, WP_Revolver, draws, 1);
    }
    // After as many picks as there are entries, the first of the class is taken.
    ScriptedDraws draws(ScriptedDraws::Ends::Low);
    // With every draw at its low end the pick is entry 0, the AK-47, twenty times over, so the
    // grenade can only come from the search that follows.
    EXPECT_EQ(WeaponManager::getRandomItemOfClass(C::Grenade), Grenade);
    EXPECT_EQ(draws.asked().size(), 20U);
}

TEST(PlayerCamera, CutOffFromItsOrbitByAWallAtTheEyesItLooksOverTheShoulder) {
    TestRange range;
    PlayerCharacter& driver = *range.player->myPC;
    // Between the eyes and the orbit's place, but clear of the line back from the point looked at.
    range.spawn("{at: [0.2, 1.5, -0.5], BoxCollider: {size: [0.2, 3, 0.2]}}");
    // The line from the eyes to the orbit's place at x 0.56, z -1.15 passes x 0.24 where z is
    // -0.5. That is inside the pillar, which covers x 0.1 to 0.3 and z -0.6 to -0.4.
    range.step();
    const Vec3 eyes = range.player->object()->position() + kUp * (1.6f * ScalesHelper::getCharScale());
    // The way out is the spot that first person uses as well, half a unit in front of the eyes.
    EXPECT_LT(distance(camera().position(), eyes + range.player->object()->forward() * 0.5f), 0.01f);
    EXPECT_TRUE(PlayerCharacter::bCameraHasCollision);
    EXPECT_NEAR(deltaAngle(camera().angles().y, driver.camYaw + 180), 0, 0.01f);
    EXPECT_EQ(range.inp->pitch, driver.camPitch) << "the angles are still sent on";
}

TEST(PlayerCamera, FirstPersonIsRefusedEitherWayInADisguiseAndTheBodyShowsAgain) {
    TestRange range;
    PlayerCharacter& driver = *range.player->myPC;
    driver.bFirstPerson = true;
    // The flag says which view is wanted, and this call gets the body ready for it by switching
    // its renderers off. The two are separate, so the test sets both.
    driver.setFirstPersonView(true);
    const Ref<Renderer> body = range.player->object()->getInChildren<Renderer>(true);
    ASSERT_TRUE(body && !body->isEnabled());

    range.player->curProp = range.spawn<PropCamo>("{PropCamo: {}}");
    // Even a call to leave first person is met with the refusal while a prop is worn: it clears
    // the flag and shows the body, but leaves bPreparedForFPSView as it was.
    driver.setFirstPersonView(false);
    EXPECT_FALSE(driver.bFirstPerson);
    EXPECT_TRUE(driver.bPreparedForFPSView) << "only the view was refused";
    EXPECT_TRUE(body->isEnabled());
    range.player->curProp = nullptr;
}

TEST(Extras, ThoseThatCannotBeDoneHereAreStillAllowed) {
    TestRange range;
    PlayerCharacter& driver = *range.player->myPC;
    struct Case {
        const char* id;
        BuyableExtrasBuyResult answer;
    };
    // No time of day, no tank, and an id that nobody knows.
    for (const Case& c :
         {Case{"set_day", BuyableExtrasBuyResult::Allow}, Case{"set_night", BuyableExtrasBuyResult::Allow},
          Case{"repair_tank", BuyableExtrasBuyResult::Allow}, Case{"no_such_extra", BuyableExtrasBuyResult::Allow}}) {
        // Only the answer is checked. None of these has an effect to look for.
        EXPECT_EQ(driver.OnExtraBought({.title = "", .id = c.id, .value = 5}), c.answer) << c.id;
    }
}

// Counts the calls and not the damage, so a harm of zero is seen too. It is registered by address
// and lives on the test's stack, so it has to be removed from the handlers before the test ends.
struct HurtCounter : Referent, IListener_Character {
    int hurts = 0;
    void OnLocalPlayerDamage(Vec3, DamageSource) override { ++hurts; }
};

TEST(HungerAndThirst, AnEmptyBarHurtsInEveryFramePausedOnesTooButTakesNoHealthThen) {
    TestRange range;
    NetworkedGameSettings::bLifeFunctionsOverrideSet = NetworkedGameSettings::bLifeFunctionsEnabled = true;
    const Ref<PlayerLifeFunctionsSystem> life =
        range.spawn<PlayerLifeFunctionsSystem>("{PlayerLifeFunctionsSystem: {}}");
    HurtCounter counter;
    System_Characters::eventHandlers.AddHandler(&counter);
    // Almost empty and not zero, so that the bar runs dry in play and the system itself has to
    // notice it.
    life->food.set(0.0001f);
    range.step(3);
    EXPECT_TRUE(life->food.isZero());
    EXPECT_TRUE(life->wasHungry);
    // One of the three frames may go on emptying the bar, so only two hurts are certain.
    EXPECT_GE(counter.hurts, 2);
    const float health = range.player->health;
    EXPECT_LT(health, 100);

    // At speed 0 a frame lasts no game time, so harm that grows with time comes to nothing, while
    // the handlers are still called once a frame.
    System_Main::SetGameSpeed(0);
    const int before = counter.hurts;
    range.step(3);
    EXPECT_EQ(range.player->health, health);
    EXPECT_EQ(counter.hurts - before, 3) << "a harm of nothing, still dealt";
    System_Main::ResetGameSpeed();

    life->addFood(15);
    // The hungry state is worked out anew in each frame, so the food just added shows in it only
    // after a step.
    range.step();
    EXPECT_FALSE(life->wasHungry);
    System_Characters::eventHandlers.RemoveHandler(&counter);
    NetworkedGameSettings::bLifeFunctionsOverrideSet = NetworkedGameSettings::bLifeFunctionsEnabled = false;
}

TEST(Consumables, APieceGivesOnlyItsOwnEffectsAndAMugComesBackEvenToAFullBackpack) {
    TestBase base;
    PlayerLifeFunctionsSystem& life = *PlayerLifeFunctionsSystem::Singleton;
    Character& player = base.player();
    const struct {
        ItemType item;
        // These are gains over the starting values set below, not the levels reached.
        float health, drink, food;
        int mugs;
        bool fullBackpack = false;
    } cases[] = {
        {FirstAidKit, 75, 0, 0, 0},
        {ColaDrink, 10, 40, 0, 0},
        {Potato_Cooked, 15, 0, 25, 0},
        {Fish2_Cooked, 30, 0, 40, 0},
        {SaltWaterMug, 1, 5, 0, 1},
        {EnergyDrink, 0, 0, 0, 0},
        // The last mug of water makes room for the empty one it gives back.
        {DrinkableWaterMug, 5, 40, 0, 1, true},
    };
    for (const auto& [item, health, drink, food, mugs, fullBackpack] : cases) {
        SCOPED_TRACE(nameOf(item));
        base.inventory().deleteAllIventorySlots();
        // Of two pieces one must be left, which shows that a single use takes exactly one. With a
        // full backpack there is just one, so that using it empties its slot for the mug.
        base.inventory().addItem(item, fullBackpack ? 1 : 2, false, true);
        // Fetched while the item is the only thing in the inventory. Filling the backpack first
        // would leave it unclear which slot is in front.
        const SlotPtr slot = base.inventory().slots.front();
        if (fullBackpack) base.fillBackpack();
        // Low starting values leave room for the largest gains, 75 on 10 and 40 on 20, so that
        // each of them shows in full.
        player.health = 10;
        life.food.set(20);
        life.drink.set(20);

        System_Characters::useConsumable(slot);
        EXPECT_FLOAT_EQ(player.health, 10 + health);
        EXPECT_FLOAT_EQ(life.drink.cur, 20 + drink);
        EXPECT_FLOAT_EQ(life.food.cur, 20 + food);
        // A piece is used up even when it changes nothing, as the energy drink shows.
        EXPECT_EQ(base.count(item), fullBackpack ? 0 : 1);
        EXPECT_EQ(base.count(EmptyMug), mugs);
    }

    base.inventory().deleteAllIventorySlots();
    // An empty slot is an ordinary call, answered with a notice to the player.
    System_Characters::useConsumable(nullptr);
    base.play("expect \"YOUR CONSUMABLE SLOT IS EMPTY!\"");
}

TEST(Flashlight, OnceLiveTheFirstSwitchGivesTheNarrowBeamHoweverOftenItWasSwitchedBefore) {
    TestWorld world;
    // Switched twice before its object is live: the count starts afresh when it is.
    const auto torch = world.spawn<LocalplayerFlashlight>(
        "{active: false, Light: {kind: Spot, range: 40, enabled: false}, LocalplayerFlashlight: {}}");
    torch->NextMode();
    torch->NextMode();
    torch->object()->setActive(true);
    const Ref<Light> light = torch->get<Light>();

    struct Beam {
        bool on;
        float range;
    };
    // Off leaves the last beam as it was.
    for (const Beam beam : {Beam{true, 250}, Beam{false, 250}, Beam{true, 30}, Beam{true, 250}}) {
        // The switches run through a beam of range 250, off, and one of range 30, and the fourth
        // closes the circle. Had the two early switches counted, the first one here would already
        // give 30. The light is spawned with a range of 40, so both values must come from the
        // switching.
        torch->NextMode();
        EXPECT_EQ(light->isEnabled(), beam.on);
        EXPECT_EQ(light->range, beam.range);
    }
}

}  // namespace
}  // namespace skerry::game
