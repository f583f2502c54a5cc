/*
 * Drives a player and dummy characters through a scripted range and checks what weapons, tools,
 * melee blows and worn props do to them. A typical test arms the player, sets input flags or calls
 * a character method directly, lets frames pass, then reads state, clip counts, health or poses.
 * Switches, reloads and throws take time, so the order of input, waiting and checking is part of
 * what is tested. Tests that loop over weapons within one range empty the inventory before arming
 * the next one, while the shared helpers compare weapon poses with literal values or with a
 * freshly made weapon.
 */
#include <optional>

#include "engine/render/renderer.h"
#include "game/characters/local_pose.h"
#include "game/characters/prop_camo.h"
#include "game/items/tools/hook_logic.h"
#include "support/scripted_draws.h"
#include "support/test_range.h"

namespace skerry::game {
namespace {

using enum CharWeaponState;

// An offset to add to a position on the ground: a target at (0, 0, 10) is aimed at or flamed at
// (0, 1.2, 10).
constexpr Vec3 kChest{0, 1.2f, 0};

// Counts weapons across the scene instead of asking the player, so one left behind by a switch
// shows up as a 2 even when curWeapon looks right.
int weaponsInWorld() {
    return static_cast<int>(findComponents<Weapon>(true).size());
}

// One enabled skinned mesh is enough to count as shown, so a false result means that all of them
// are off.
bool isBodyShown(const Character& ch) {
    const auto meshes = ch.object()->getAllInChildren<SkinnedMeshRenderer>();
    return std::ranges::any_of(meshes, [](const auto& mesh) { return mesh->isEnabled(); });
}

TEST(CharacterWeapons, ASwitchLowersThenRaisesAndLeavesOneWeapon) {
    TestRange range;
    range.startSwitchingToAPistol();
    std::vector<CharWeaponState> states;
    for (int frame = 0; frame < 180; ++frame) {
        range.step();
        // Records a state only when it differs from the last one, which folds 180 frames into a
        // few entries. The empty test has to come first, because back() on an empty vector is
        // undefined.
        if (states.empty() || states.back() != range.player->wpState) states.push_back(range.player->wpState);
        // A reload in mid-switch must not derail it.
        if (range.player->isSwitchingWeapon()) range.player->startReload();
    }
    // The match is exact: the first frame must already be lowering, and a reload that broke in or
    // restarted the switch would add an entry.
    EXPECT_EQ(states, (std::vector{Lower, Raise, Idle}));
    EXPECT_TRUE(range.player->hasWeapon(ItemType::WP_Makarov));
    EXPECT_EQ(weaponsInWorld(), 1);
}

// A bot shoots along its barrel, so in the hand every gun points straight. Before the first-person camera a gun only
// has to show: the player's shots go from the camera.
TEST(CharacterWeapons, EveryGunPointsWhereItsHolderFacesAndShowsBeforeTheCamera) {
    TestRange range;
    for (const Ref<Weapon>& gun : WeaponManager::Singleton->weapons) {
        if (gun->weaponClass != WeaponClass::Rifle && gun->weaponClass != WeaponClass::WP_Pistol) continue;
        range.inventory->deleteAllIventorySlots();
        range.arm(gun->itemType);
        range.player->myPC->bFirstPerson = false;
        range.run(2.5f);
        const Ray barrel = range.player->getMuzzleRay(range.player->curWeaponMuzzle);
        // The player stands at the origin facing +z, so the barrel must lie within 6 degrees of
        // straight ahead and start near a point 1.4 up and 1 in front.
        EXPECT_LT(angleBetween(barrel.direction, kForward), 6) << gun->uiName;
        EXPECT_LT(distance(barrel.origin, Vec3(0, 1.4f, 1)), 0.8f) << gun->uiName;

        range.player->myPC->bFirstPerson = true;
        range.run(2.5f);
        const Object& eye = *Camera::main()->object();
        // In the camera's own space the muzzle's position doubles as the direction from the eye to
        // it. The two checks below then ask that it lie within 35 degrees of the view axis and
        // less than 2 away, wherever the camera stands.
        const Vec3 muzzle = eye.toLocalPoint(range.player->curWeaponMuzzle->position());
        EXPECT_LT(angleBetween(muzzle, kForward), 35) << gun->uiName << " in first person";
        EXPECT_LT(length(muzzle), 2) << gun->uiName << " in first person";
    }
}

/// The local pose of every part under a weapon, in the order of its tree.
std::vector<LocalPose> partsOf(const Object& weapon) {
    std::vector<LocalPose> parts;
    for (const Ref<Object>& part : weapon.children()) {
        parts.push_back({part->localPosition(), eulerOf(part->localRotation()), part->localScale()});
        // Goes depth first: a part is followed by all its descendants before its next sibling, so
        // A with child B and sibling C gives A, B, C. Two trees of the same shape can therefore be
        // compared index by index. The weapon's own pose is left out, since it depends on where
        // the weapon hangs.
        std::ranges::copy(partsOf(*part), std::back_inserter(parts));
    }
    return parts;
}

void expectPose(const Object& object, const LocalPose& pose) {
    EXPECT_LT(distance(object.localPosition(), pose.position), 1e-3f);
    // Compares rotations rather than raw angles, so -352.078 and 7.922 degrees about an axis count
    // as the same.
    EXPECT_LT(angleBetween(object.localRotation(), euler(pose.angles)), 0.05f);
    // The tolerance grows with the expected scale: 0.15 for a scale of 150, but 0.00005 for 0.05.
    // The expected x scale must be above zero, or the strict comparison can't pass.
    EXPECT_LT(distance(object.localScale(), pose.scale), 1e-3f * pose.scale.x);
}

// Builds a second weapon of the same item type and uses its parts as the reference, so no part
// poses need to be written down here. Calling it lets one more frame pass for everything in the
// range, the held weapon included.
void expectPartsAsMade(TestRange& range, const Weapon& held) {
    const Ref<Weapon> made = WeaponManager::Singleton->instanceWeaponForitemType(held.itemType);
    made->object()->setActive(true);
    range.step();
    const std::vector<LocalPose> expected = partsOf(*made->object());
    const std::vector<LocalPose> parts = partsOf(*held.object());
    // The held weapon may have more parts than the fresh one, but the comparison walks the first
    // expected.size() entries, so extra parts must come last in tree order.
    ASSERT_GE(parts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(distance(parts[i].position, expected[i].position), 1e-4f);
        EXPECT_LT(angleBetween(euler(parts[i].angles), euler(expected[i].angles)), 0.05f);
        EXPECT_LT(distance(parts[i].scale, expected[i].scale), 1e-4f);
    }
    // Removes the reference at once, so that it is not still in the world when the caller goes on
    // to its next check.
    made->object()->destroyNow();
}

// A weapon hangs from the hand, or from the holder before the first-person camera, in the pose that its kind is given
// there, and nothing moves the parts under it from where its template lays them: not for the player, not for a bot.
TEST(CharacterWeapons, EveryWeaponTakesThePoseOfItsKindAndItsPartsStayAsMade) {
    struct Case {
        ItemType weapon;
        LocalPose inHand;
        LocalPose inView;
    };
    // Comes to about 48.22, which makes the Enfield's scale in the hand, 1.5 times as much, about
    // 72.34.
    const float rifleScale = 0.45f / 0.009331432f;
    // A pose written without a scale, or as {}, takes the defaults of LocalPose. Weapons missing
    // from this table still have their parts checked, but not their own pose.
    const Case cases[] = {
        {ItemType::WP_Ak47,
         {{0.3f, -22.1f, -2.7f}, {-79.452f, -53.359f, -131.68f}, Vec3(rifleScale)},
         {{0.309f, -0.408f, 0.649f}, {0, 180, 0}}},
        {ItemType::WP_Enfield,
         {{0.3f, -22.1f, -2.7f}, {-174.215f, 173.674f, -160.177f}, Vec3(1.5f * rifleScale)},
         {{0.152f, -0.176f, 0.145f}, {-90, 0, 0}}},
        {ItemType::WP_Bazooka,
         {{0.1f, -20.6f, 2.5f}, {5.873f, -6.262f, -352.078f}, Vec3(127.5f)},
         {{0.152f, -0.176f, 0.145f}, {-90, 0, 0}}},
        {ItemType::WP_Makarov,
         {{-2.73f, -17.67f, -1.76f}, {-109.767f, -205.584f, 28.20699f}, Vec3(3)},
         {{0.141f, -0.19f, 0.314f}, {164.205f, 2.743988f, -175.981f}, Vec3(0.05f)}},
        {ItemType::Axe,
         {{-1.2f, -11.6f, 21.6f}, {85.65f, 88.984f, 86.619f}, Vec3(150)},
         {{0.146f, -0.218f, 0.233f}, {6.431f, 0, 0}}},
        {ItemType::Crowbar, {{-12.3f, -13.4f, 44.8f}, {5.765f, 32.508f, 3.662f}, Vec3(150)}, {}},
    };
    TestRange range;
    const Ref<Character> bot = range.dummy({3, 0, 0});
    for (const Ref<Weapon>& kind : WeaponManager::Singleton->weapons) {
        SCOPED_TRACE(kind->uiName);
        const auto known = std::ranges::find(cases, kind->itemType, &Case::weapon);
        // The bot is given the weapon directly, not through inventory slots, so its checks cover
        // grenades too before the loop skips them for the player.
        bot->setWeaponNow(WeaponManager::Singleton->instanceWeaponForitemType(kind->itemType));
        range.step();
        if (known != std::end(cases)) expectPose(*bot->curWeapon->object(), known->inHand);
        expectPartsAsMade(range, *bot->curWeapon);
        // A grenade is thrown from its own slot, which the weapon buttons pass by.
        if (kind->weaponClass == WeaponClass::Grenade) continue;

        range.inventory->deleteAllIventorySlots();
        range.arm(kind->itemType);
        range.player->myPC->bFirstPerson = false;
        range.run(1);
        const Object& inHand = *range.player->curWeapon->object();
        EXPECT_EQ(inHand.parent()->name, "bb_male_RightHand");
        if (known != std::end(cases)) expectPose(inHand, known->inHand);
        expectPartsAsMade(range, *range.player->curWeapon);

        range.player->myPC->bFirstPerson = true;
        range.run(1);
        // Fetched again instead of reusing inHand, so the check does not rely on the change of
        // view keeping the same object.
        const Object& inView = *range.player->curWeapon->object();
        EXPECT_EQ(inView.parent(), Camera::main()->object()->findChild("FPPTag"));
        if (known != std::end(cases)) expectPose(inView, known->inView);
        expectPartsAsMade(range, *range.player->curWeapon);
    }
}

// In the third person the rod is held low, and raised through a cast, every frame; before the camera it keeps the pose
// it was hung in. A thrown hook flies off with its parts as they were made.
TEST(CharacterTools, TheRodIsPosedEachFrameInTheHandOnlyAndTheHookFliesAsMade) {
    TestRange range;
    range.arm(ItemType::FishingRod);
    Object& rod = *range.player->curWeapon->object();
    // Moves the rod out of place on purpose. If the pose were set just once, when the rod was
    // hung, the single step that follows would not bring it back.
    rod.setLocalPosition(kZero);
    range.step();
    expectPose(rod, {{-9.3f, -8.3f, 2.3f}, {30, 358, -11}, Vec3(150)});
    range.inp->bAttack = true;
    ASSERT_TRUE(range.runUntil([&] { return range.player->wpState == FishingThrow; }, 1));
    // The state may have changed during the last frame of the wait, so one more frame lets the
    // pose of a cast be applied.
    range.step();
    // Only the rotation differs from the low pose. Its angles are the same three numbers as the
    // position.
    expectPose(rod, {{-9.3f, -8.3f, 2.3f}, {-9.3f, -8.3f, 2.3f}, Vec3(150)});
    range.inp->bAttack = false;
    range.run(2);
    expectPartsAsMade(range, *range.player->curWeapon);

    range.player->myPC->bFirstPerson = true;
    range.run(1);
    expectPose(*range.player->curWeapon->object(), {{0.108f, -0.772f, 0.278f}});

    range.player->myPC->bFirstPerson = false;
    range.inventory->deleteAllIventorySlots();
    range.arm(ItemType::WP_Harpoon);
    // A click may swing the hook first, as a tool; a release after one comes to rest throws it.
    for (int click = 0; click < 3 && !range.player->myPC->isHookThrown(); ++click) {
        range.holdFire(0.1f);
        (void)range.runUntil([&] { return range.player->myPC->isHookThrown() || range.player->wpState == Idle; }, 2);
        // Gives the hook time to come to rest before another click. The loop stops after three
        // clicks, so a hook that won't fly fails the assertion below instead of hanging the test.
        range.run(0.5f);
    }
    ASSERT_TRUE(range.player->myPC->isHookThrown());
    // A thrown hook has no parent at all, so it no longer moves with the hand or the player.
    EXPECT_FALSE(range.player->curWeapon->object()->parent());
    expectPartsAsMade(range, *range.player->curWeapon);
}

// Held only before the camera, the hook never hung from a hand, so none is given to it: it draws no rope, and a pull
// measures from the body.
TEST(CharacterTools, AHookHeldOnlyInFirstPersonFliesWithoutAHand) {
    TestRange range;
    // Must come before arming. Were the hook armed in third person, it would hang from the hand
    // first and the case under test would be lost.
    range.player->myPC->bFirstPerson = true;
    range.run(0.5f);
    range.arm(ItemType::WP_Harpoon);
    // Checks the premise of the test: without this, a hand bone remembered from earlier could make
    // the last check mean something else.
    ASSERT_FALSE(range.player->lastHandBone);
    for (int click = 0; click < 3 && !range.player->myPC->isHookThrown(); ++click) {
        range.holdFire(0.1f);
        (void)range.runUntil([&] { return range.player->myPC->isHookThrown() || range.player->wpState == Idle; }, 2);
        range.run(0.5f);
    }
    ASSERT_TRUE(range.player->myPC->isHookThrown());
    EXPECT_FALSE(range.player->curWeapon->get<HookLogic>()->ownerHand);
}

// Each stance bends the spine its own way, and the human's clips lean to meet it.
TEST(CharacterWeapons, ARifleAndAPistolPointAheadStandingAndCrouching) {
    TestRange range;
    for (const auto gun : {ItemType::WP_Ak47, ItemType::WP_Makarov}) {
        range.inventory->deleteAllIventorySlots();
        range.arm(gun);
        for (const bool crouching : {false, true}) {
            for (int frame = 0; frame < 150; ++frame) {
                // Written again before each frame, so the stance holds for the whole 150 frames
                // even if something resets the flag in between.
                range.player->bCrouch = crouching;
                range.step();
            }
            const Ray barrel = range.player->getMuzzleRay(range.player->curWeaponMuzzle);
            EXPECT_LT(angleBetween(barrel.direction, kForward), 2) << nameOf(gun) << (crouching ? " crouching" : "");
        }
    }
}

TEST(CharacterWeapons, HeldFireSpendsARoundForEachHitAndSprintingFiresNothing) {
    TestRange range;
    const Ref<Character> target = range.dummy({0, 0, 10});
    // Enough health to outlast a second of fire, so that the damage of every round can be counted.
    target->setupHealth(1000);
    range.inventory->addItem(ItemType::Ammo_9mm, 50);
    range.arm(ItemType::WP_Ak47);
    range.lookAt(Vec3(0, 0, 10) + kChest);
    range.holdFire(1);
    const int fired = 30 - range.player->myPC->getCurClipCount();
    // fireRate is the time between shots, not shots per second: at 0.1 a one-second hold should
    // spend 10 rounds, give or take one. The next check then needs each of them to have hit.
    EXPECT_NEAR(fired, 1 / range.player->curWeapon->fireRate, 1);
    EXPECT_EQ(target->health, 1000 - fired * range.player->curWeapon->damage);

    range.inp->bSprint = true;
    range.holdFire(1);
    // An unchanged count shows that the second hold spent nothing and that no reload topped up the
    // clip meanwhile.
    EXPECT_EQ(range.player->myPC->getCurClipCount(), 30 - fired);
}

TEST(CharacterWeapons, AnEmptiedClipReloadsWithWhatTheBackpackHas) {
    TestRange range;
    range.inventory->addItem(ItemType::Ammo_9mm, 5);
    range.arm(ItemType::WP_Makarov);
    range.inp->bAttack = true;
    // Nothing asks for a reload here: holding fire until the clip runs dry has to start one by
    // itself.
    ASSERT_TRUE(range.runUntil([&] { return range.player->isReloading(); }, 4));
    range.inp->bAttack = false;
    range.run(0.6f);
    // Part of the way through the reload the clip is still empty, so rounds arrive at its end and
    // not at its start. It then gets the 5 that the backpack holds, not a full load.
    EXPECT_EQ(range.player->myPC->getCurClipCount(), 0);
    EXPECT_TRUE(range.runUntil([&] { return range.player->wpState == Idle; }, 1));
    EXPECT_EQ(range.player->myPC->getCurClipCount(), 5);
    EXPECT_EQ(range.inventory->getItemCount(ItemType::Ammo_9mm), 0);
}

// Takes the notice of a changed active weapon as the sign that a fill has run.
struct FillCounter : Referent, IListener_Character {
    int fills = 0;
    void OnLocalPlayerChangedActiveWeapon(SlotType) override { ++fills; }
};

// The fill reads the clip of the active slot when it runs, and loads the smaller of what the clip lacks and what the
// backpack holds; a clip fuller than its weapon's is cut back to a full one, and its extra rounds are gone.
TEST(CharacterWeapons, AReloadLoadsWhatTheClipLacksOrWhatTheBackpackHas) {
    struct Case {
        int inClip;
        int inBackpack;
        int clipAfter;
        int backpackAfter;
    };
    // With a full clip of 30, a clip of 20 lacks 10: a backpack of 4 gives 24 and 0, one of 40
    // gives 30 and 30. A full clip takes nothing, and 45 is cut to 30 while the backpack keeps its
    // 7.
    for (const Case& c : {Case{20, 4, 24, 0}, Case{20, 40, 30, 30}, Case{30, 7, 30, 7}, Case{45, 7, 30, 7}}) {
        TestRange range;
        range.inventory->addItem(ItemType::Ammo_9mm, c.inBackpack);
        range.arm(ItemType::WP_Ak47);
        // The rounds in the clip are the count of the active slot, so writing it sets up any
        // starting clip without firing.
        range.inventory->getInventorySlotOfSlotType(System_Characters::getActiveSlotType())->count = c.inClip;
        FillCounter counter;
        // Added after arming, so that notices sent while the gun comes to hand are not counted.
        // The counter is a local of this pass of the loop and has to be removed before the pass
        // ends.
        System_Characters::eventHandlers.AddHandler(&counter);
        range.player->startReload();
        range.run(1);
        System_Characters::eventHandlers.RemoveHandler(&counter);
        EXPECT_EQ(range.player->myPC->getCurClipCount(), c.clipAfter) << c.inClip << " in the clip";
        EXPECT_EQ(range.inventory->getItemCount(ItemType::Ammo_9mm), c.backpackAfter) << c.inClip << " in the clip";
        // One notice is expected even when there was nothing to load, as with 30 in the clip.
        EXPECT_EQ(counter.fills, 1) << c.inClip << " in the clip";
    }
}

TEST(CharacterWeapons, AFillDueAfterASwitchGoesToTheClipInHandThen) {
    TestRange range;
    range.inventory->addItem(ItemType::Ammo_9mm, 200);
    range.arm(ItemType::WP_HeavyMachineGun);
    range.inventory->addItem(ItemType::WP_Makarov, 3);
    range.holdFire(0.3f);
    range.player->myPC->requestReload();
    ASSERT_TRUE(range.player->isReloading());
    // The switch comes while the reload is still pending, and the run that follows is long enough
    // for both the switch and the fill to finish.
    System_Characters::onNextWeaponButton();
    range.run(3);
    // Three shots leave the machine gun 97 short of 100. Those 97 go to the pistol, which holds 3,
    // and make 100, far from what a pistol would load for itself. The sum depends on the short
    // burst above spending exactly three rounds.
    EXPECT_EQ(range.player->myPC->getCurClipCount(), 100 - 3 + 3) << "the machine gun's need, into the pistol";
    EXPECT_EQ(range.inventory->getItemCount(ItemType::Ammo_9mm), 200 - 97);
}

// Each hiding starts its list afresh: what a second hiding finds already off is not its to turn on again.
TEST(CharacterLooks, OneRestoreShowsWhatTheLastHidingTook) {
    TestRange range;
    Character& player = *range.player;
    player.hideThirdPersonMeshes(false);
    EXPECT_FALSE(isBodyShown(player));
    player.hideThirdPersonMeshes(false);
    // The second hiding found every mesh already off and listed none, so this restore has nothing
    // to turn on and the body stays hidden.
    player.restoreHiddenThirdPersonMeshes();
    EXPECT_FALSE(isBodyShown(player));

    // Shows the body by hand, as no list remembers it any more. The next hiding then has meshes to
    // take, and its restore brings them back.
    for (const auto& mesh : player.object()->getAllInChildren<SkinnedMeshRenderer>()) mesh->setEnabled(true);
    player.hideThirdPersonMeshes(false);
    player.restoreHiddenThirdPersonMeshes();
    EXPECT_TRUE(isBodyShown(player));
}

TEST(CharacterWeapons, AHelmetStopsTenRifleBulletsButNoSniperBullet) {
    TestRange range;
    const Ref<Character> target = range.dummy({0, 0, 6});
    target->setupHealth(1000);
    target->ca->setHelmet(ItemType::Helmet_M88);
    range.inventory->addItem(ItemType::Ammo_9mm, 50);
    range.arm(ItemType::WP_Ak47);
    // Aims a little above the head bone, to meet the helmet rather than the body below it.
    range.lookAt(target->ca->bone_head->position() + kUp * 0.1f);
    for (int shot = 0; shot < 10; ++shot) {
        // Asked before each shot, so the helmet must survive nine hits and go with the tenth.
        // Calling doFiring directly puts all ten in one spot with no frames in between.
        EXPECT_TRUE(target->ca->curHelmet);
        range.player->doFiring();
    }
    EXPECT_FALSE(target->ca->curHelmet);
    // Not even the bullet that breaks the helmet does any harm.
    EXPECT_EQ(target->health, 1000);

    target->ca->setHelmet(ItemType::Helmet_M88);
    range.arm(ItemType::WP_Sniper);
    range.player->doFiring();
    EXPECT_EQ(target->health, 1000 - range.player->curWeapon->damage);
}

TEST(CharacterWeapons, FlamesIgniteWhomeverTheyMeetButHurtNoShooter) {
    TestRange range;
    const Ref<Character> target = range.dummy({0, 0, 3});
    range.player->doFlamerRay(Vec3(0, 0, 1) + kChest, kForward);
    EXPECT_TRUE(target->isBurning());
    // Starts from the same point between the two, but points back at the player, so each is lit by
    // the other's flame.
    target->doFlamerRay(Vec3(0, 0, 1) + kChest, kBack);
    EXPECT_TRUE(range.player->isBurning()) << "his capsule takes no flame";
    // The fallen lie on the characters' layer, as the walls of an arena do, and stop a flame.
    const Ref<Character> sheltered = range.dummy({-5, 0, 6});
    // A thin wall at z 4.5, between the flame's start at 3 and the character at 6.
    range.spawn("{at: [-5, 1, 4.5], layer: Character, BoxCollider: {size: [2, 2, 0.1]}}");
    range.player->doFlamerRay(Vec3(-5, 0, 3) + kChest, kForward);
    EXPECT_FALSE(sheltered->isBurning());
    const Ref<Character> careless = range.dummy({5, 0, 3});
    // The ray starts behind him and runs through his own body, which sets him alight.
    careless->doFlamerRay(Vec3(5, 0, 1) + kChest, kForward);
    EXPECT_TRUE(careless->isBurning()) << "its own limbs are in the way";
    careless->updateCharacterBurning();
    // Burning from his own flame costs him nothing: an update of the fire leaves his health at
    // 100.
    EXPECT_EQ(careless->health, 100);

    // The fire may outlast whoever lit it.
    careless->doFlamerRay(Vec3(0, 0, 1) + kChest, kForward);
    // Whoever lit the target is gone before the fire is next updated, so that update must cope
    // with an igniter that no longer exists.
    careless->object()->destroyNow();
    // So little health that the damage of a single update is enough to kill.
    target->health = 0.001f;
    target->updateCharacterBurning();
    EXPECT_FALSE(target->isAlive());
}

TEST(CharacterMelee, APunchHitsTheNearestCharacterWithinReach) {
    TestRange range;
    range.inventory->addItem(ItemType::Ammo_9mm, 2);
    // The cases sit on both sides of each limit: 0.7 behind is hit and 1 behind is not, and at 2.4
    // ahead a target 1.9 up is hit while one 2.1 up is not. A hit takes 15 of 100 health.
    for (const auto& [position, hit] : {std::pair{Vec3(0, 0, 2), true},
                                        {Vec3(0, 0, -0.7f), true},
                                        {Vec3(0, 0, -1), false},
                                        {Vec3(0, 0, 2.6f), false},
                                        {Vec3(0, 1.9f, 2.4f), true},
                                        {Vec3(0, 2.1f, 2.4f), false}}) {
        const Ref<Character> target = range.dummy(position);
        range.holdFire(0.05f);
        range.run(1);
        EXPECT_EQ(target->health, hit ? 85 : 100) << position.y << " up, " << position.z << " ahead";
        // Removed at once, so that it can't be the nearest character in the next case.
        target->object()->destroyNow();
    }

    // The punch does not ask whether the nearest is alive: a body in front shields whoever stands behind it.
    const Ref<Character> body = range.dummy({0, 0, 1});
    body->health = 0;
    // Stands where the first case above was hit, so only the body in front can explain its full
    // health.
    const Ref<Character> behind = range.dummy({0, 0, 2});
    range.holdFire(0.05f);
    range.run(1);
    EXPECT_EQ(behind->health, 100);
}

TEST(CharacterMelee, AHarvestDrawsItsMissAndThenItsItem) {
    using Harvest = void (Character::*)(Ref<Object>);
    // Lies outside both ranges of draws, so it can't be mistaken for a real one.
    constexpr int kNoDraw = -1;
    struct Case {
        Harvest harvest;
        int miss;  ///< The bare hand's draw of 0 to 99, or none with the axe.
        int item;  ///< The draw of 0 to 9, or none after a miss.
        ItemType gained;
    };
    TestRange range;
    // The bare hand misses on 75 and goes on to the item draw on 76. With the axe on a rock, an
    // item draw of 4 gives scrap and 5 gives stone.
    for (const Case& c : {Case{&Character::handleHandHitTree, 75, kNoDraw, ItemType::None},
                          Case{&Character::handleHandHitTree, 76, 4, ItemType::Leaves},
                          Case{&Character::handleHandHitRock, 99, 5, ItemType::Stone},
                          Case{&Character::handleHandHitRock, 0, kNoDraw, ItemType::None},
                          Case{&Character::handleAxeHitTree, kNoDraw, 9, ItemType::Plank},
                          Case{&Character::handleAxeHitRock, kNoDraw, 4, ItemType::Scrap},
                          Case{&Character::handleAxeHitRock, kNoDraw, 5, ItemType::Stone}}) {
        range.inventory->deleteAllIventorySlots();
        std::vector<ScriptedDraws::Value> script;
        // Holds the ranges that the harvest should ask for, in order, so a draw that is extra,
        // missing, swapped or of another range fails even if the item comes out right.
        std::vector<std::string> expected;
        if (c.miss != kNoDraw) {
            script.emplace_back(c.miss);
            expected.emplace_back("int [0, 100)");
        }
        if (c.item != kNoDraw) {
            script.emplace_back(c.item);
            expected.emplace_back("int [0, 10)");
        }
        // Filled in below by the length of the script, as an initializer list has to be written
        // out with a fixed number of values. A new case needs at least one draw, or this stays
        // empty and asked() is called on nothing.
        std::optional<ScriptedDraws> draws;
        if (script.size() == 1) draws.emplace(std::initializer_list<ScriptedDraws::Value>{script[0]});
        if (script.size() == 2) draws.emplace(std::initializer_list<ScriptedDraws::Value>{script[0], script[1]});
        (range.player.get()->*c.harvest)(nullptr);
        EXPECT_EQ(draws->asked(), expected) << c.miss << " " << c.item;
        draws.reset();
        for (const ItemType item : {ItemType::Leaves, ItemType::Plank, ItemType::Scrap, ItemType::Stone}) {
            // Checks all four items, so a wrong extra one is caught too. ItemType::None matches
            // none of them, so after a miss every count must be 0.
            EXPECT_EQ(range.inventory->getItemCount(item), item == c.gained ? 1 : 0) << c.miss << " " << c.item;
        }
    }
}

TEST(CharacterMelee, AHeldAxeKeepsSwingingButHarvestsOnlyOnThePress) {
    TestRange range;
    range.spawn("{at: [0, 2, 1.5], tag: Tree, BoxCollider: {size: [2, 4, 0.5]}}");
    range.arm(ItemType::Axe);
    range.inp->bAttack = true;
    int swingingFrames = 0;
    for (int frame = 0; frame < 180; ++frame) {
        range.step();
        // Adds 1 for each frame spent swinging. Asking for more than 160 of 180 leaves a few
        // frames for the first swing to start, but none for pauses between swings.
        swingingFrames += range.player->wpState == MeleeMirrored;
    }
    EXPECT_GT(swingingFrames, 160);
    // The draws are not scripted here, so the one harvest may give either item and their sum is
    // what must be 1.
    EXPECT_EQ(range.inventory->getItemCount(ItemType::Plank) + range.inventory->getItemCount(ItemType::Leaves), 1);
}

TEST(CharacterTools, TheHookFliesOutAndPullsThePlayerToIt) {
    TestRange range;
    // The wall's near face is at z 17.8, and the player is later expected at 17.2 give or take
    // 0.6, so he must end up in front of it.
    range.spawn("{at: [0, 5, 18], BoxCollider: {size: [20, 10, 0.4]}}");
    range.arm(ItemType::WP_Harpoon);
    // The first click after the hook came to hand swings it like any tool; the release after that throws it.
    range.holdFire(0.1f);
    EXPECT_EQ(range.player->wpState, Melee);
    ASSERT_TRUE(range.runUntil([&] { return range.player->wpState == Idle; }, 2));
    EXPECT_FALSE(range.player->myPC->isHookThrown());
    range.holdFire(0.1f);
    // Leaves the hook time to reach the wall before the pull is asked for.
    range.run(1.2f);
    ASSERT_TRUE(range.player->myPC->isHookThrown());
    range.player->requestGrappleUse();
    EXPECT_TRUE(range.runUntil([&] { return range.player->wpState == Idle; }, 0.5f));
    EXPECT_NEAR(range.playerPosition().z, 17.2f, 0.6f);
    // The pull also ends the throw: the hook hangs somewhere under the player again.
    EXPECT_TRUE(range.player->curWeapon->object()->isWithin(range.player->object()));
}

TEST(CharacterProps, WearingOneInMidSwitchEmptiesTheHandsAndLosingItBringsTheBodyBack) {
    TestRange range;
    range.startSwitchingToAPistol();
    // Changes the view while one weapon is going down and the other has yet to come up, so the
    // prop is put on with the switch unfinished.
    range.player->myPC->bFirstPerson = true;
    range.step(2);
    const Ref<PropCamo> bush = range.spawn<PropCamo>("{use: DisguiseBush, at: [2, 0, 0]}");
    range.player->warpToProp(bush);
    range.run(1);
    // Neither the old weapon nor the one on its way may be left, even after a second in which the
    // switch could have gone on.
    EXPECT_EQ(weaponsInWorld(), 0);
    EXPECT_FALSE(isBodyShown(*range.player));

    bush->object()->destroy();
    // Leaves two frames for the bush to go and for the player to react to losing it.
    range.step(2);
    EXPECT_TRUE(isBodyShown(*range.player));
}

}  // namespace
}  // namespace skerry::game
