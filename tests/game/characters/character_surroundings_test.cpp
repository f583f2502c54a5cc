/*
 * Checks a character against what surrounds it: turrets and vehicles, balls and platforms, its
 * animator, its sounds, its skins, and the window that offers animations. A test changes a
 * character's state or calls an event, lets frames pass where needed, and then reads the result
 * from the component that shows it. The wait matters, because animator parameters and speed are
 * written by the frame and weapons take time to change hands. Sounds are also paced by the clock,
 * so the gaps between events are part of what is tested.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/characters/blocky_character.h"
#include "game/characters/character_accessories.h"
#include "game/characters/character_audio.h"
#include "game/characters/character_contacts.h"
#include "game/characters/ui_anims_win.h"
#include "game/vehicles/turret.h"
#include "game/vehicles/vehicle.h"
#include "support/test_range.h"

namespace skerry::game {
namespace {

// One enabled mesh is enough to count as shown, so a hidden body needs every skinned mesh below
// the character switched off.
bool isBodyShown(const Character& ch) {
    const auto meshes = ch.object()->getAllInChildren<SkinnedMeshRenderer>();
    return std::ranges::any_of(meshes, [](const auto& mesh) { return mesh->isEnabled(); });
}

TEST(CharacterMounting, ATurretTakesBothWeaponsOfASwitchAndKeepsItsOwn) {
    TestRange range;
    // Mounting in the middle of a switch leaves two weapons to put away, the one being lowered and
    // the one coming next.
    range.startSwitchingToAPistol();
    range.player->myPC->bFirstPerson = true;
    const Ref<Turret> turret = range.spawn<Turret>("{use: Turret, at: [0, 0, 3]}");
    range.step(2);
    range.player->mountToGun(turret);
    range.step();
    EXPECT_TRUE(range.player->myPC->bFirstPerson) << "first person lasts until the gun is in hand";
    EXPECT_FALSE(isBodyShown(*range.player));
    System_Characters::onNextWeaponButton();
    range.holdFire(0.5f);
    EXPECT_TRUE(range.player->hasWeapon(ItemType::WP_Turret1));
    EXPECT_FALSE(range.player->myPC->bFirstPerson);
    EXPECT_TRUE(isBodyShown(*range.player));
    // The turret's gun must be the one weapon left in the world, so both hand weapons are gone and
    // the gun was used itself, not copied.
    EXPECT_EQ(findComponents<Weapon>(true), std::vector{turret->get<Weapon>()});
    EXPECT_EQ(range.inventory->getItemCount(ItemType::WP_Ak47), 30);

    range.player->onButtonExitVehicle();
    EXPECT_TRUE(range.runUntil([&] { return range.player->hasWeapon(ItemType::WP_Ak47); }, 2));
    EXPECT_TRUE(turret->get<Weapon>());

    range.player->mountToGun(turret);
    // The turret vanishes while manned and nobody calls the exit, so the player has to notice the
    // loss and free himself.
    turret->object()->destroy();
    range.step(2);
    range.inp->sideMove = 1;
    range.run(0.5f);
    EXPECT_TRUE(range.player->hasVelocity()) << "a gunner whose turret is gone can walk again";
}

TEST(CharacterMounting, AGunnerWhoMansAnotherTurretLeavesTheFirstFreeAndStaysOnForTheSameOne) {
    TestRange range;
    const Ref<Turret> first = range.spawn<Turret>("{use: Turret, at: [0, 0, 3]}");
    const Ref<Turret> second = range.spawn<Turret>("{use: Turret, at: [4, 0, 3]}");
    range.step(2);
    range.player->mountToGun(first);
    range.holdFire(0.3f);
    ASSERT_TRUE(range.player->hasWeapon(ItemType::WP_Turret1));
    range.player->mountToGun(first);
    EXPECT_TRUE(range.player->hasWeapon(ItemType::WP_Turret1)) << "the same turret again changes nothing";
    range.player->mountToGun(second);
    // Taking the second turret has to release the first, with no exit call in between.
    EXPECT_FALSE(first->owner);
    EXPECT_TRUE(first->GetState());
    EXPECT_EQ(second->owner, range.player);
}

TEST(CharacterMounting, WhoeverGetsOutLeavesTheVehicleWithoutADriver) {
    TestRange range;
    const Ref<Vehicle> jeep = range.spawn<Vehicle>("{use: Jeep1, at: [10, 1, 0]}");
    const Ref<Character> passenger = range.dummy({5, 0, 0});
    passenger->warpToVehicle(jeep, 1);
    range.player->warpToVehicle(jeep, 0);
    EXPECT_EQ(jeep->owner, range.player) << "the last one in";
    passenger->removeFromVehicle();
    // The owner is cleared although the passenger was not the owner and the player is still
    // aboard, so an empty owner does not mean an empty vehicle.
    EXPECT_FALSE(jeep->owner);
    EXPECT_TRUE(range.player->isInVehicle());
    range.player->removeFromVehicle();
    EXPECT_FALSE(jeep->owner);
}

TEST(CharacterContacts, ThePlayerKicksBallsAndRidesPlatforms) {
    TestRange range;
    PlayerCharacter::makeSureThatPlayerCanPush();
    range.player->object()->add<CharacterPlatformsSupport>();
    const Ref<Rigidbody> ball = range.spawn<Rigidbody>(
        "{at: [0, 0.6, 2], layer: Pushable, SphereCollider: {radius: 0.6}, Rigidbody: {mass: 50}}");
    range.inp->forwardMove = 1;
    ASSERT_TRUE(range.runUntil([&] { return ball->velocity().z > 1; }, 1));
    // The player runs at about 4 m/s, so 20 m/s comes from the kick's own speed, not from momentum
    // passed on.
    EXPECT_NEAR(ball->velocity().z, 20, 1);

    range.inp->forwardMove = 0;
    const Ref<Object> platform = range.spawn("{at: [20, 2, 0], tag: Platform, BoxCollider: {size: [3, 0.5, 3]}}");
    range.player->object()->setPosition({20, 2.5f, 0});
    range.run(0.5f);
    // No frame passes before the check: he moves at once because standing on the platform has made
    // him its child.
    platform->moveBy({10, 0, 0});
    EXPECT_NEAR(range.playerPosition().x, 30, 0.1f);
    range.inp->forwardMove = 1;
    // Two seconds of running cover about 8 m, far past the platform's edge 1.5 m from its middle,
    // and leaving it must undo the parenting.
    range.run(2);
    EXPECT_FALSE(range.player->object()->parent());
}

TEST(CharacterAnimation, EachGaitRaisesExactlyOneBodyParameterAndTheTorsoFollowsTheWeapon) {
    constexpr std::array kBodyParameters{"bUnarmedIdle",
                                         "bUnarmedCrouchIdle",
                                         "bUnarmedRunForward",
                                         "bInAir",
                                         "bCrouchWalkForward",
                                         "bPistolStrafeRight",
                                         "bPistolStrafeLeft",
                                         "bCrouchStrafeLeft",
                                         "bCrouchStrafeRight",
                                         "bSprintForward",
                                         "bSittingIdle",
                                         "bBurning",
                                         "bSwimming",
                                         "bDance1",
                                         "bDance2",
                                         "bDance3",
                                         "bClimbLadder"};
    struct Case {
        float forward, side;
        bool crouch, sprint, rifle;
        std::string_view body, torso;
    };
    const auto cases = std::to_array<Case>({
        {0, 0, false, false, false, "bUnarmedIdle", "bTorsoUnarmed"},
        {1, 0, false, false, false, "bUnarmedRunForward", "bTorsoUnarmedRunForward"},
        // Half a step aside is still a run; more than that is a strafe.
        {0, 0.5f, false, false, false, "bUnarmedRunForward", "bTorsoUnarmedRunForward"},
        {0, 0.6f, false, false, false, "bPistolStrafeRight", "bTorsoUnarmedRunForward"},
        {0, -0.6f, false, false, false, "bPistolStrafeLeft", "bTorsoUnarmedRunForward"},
        {0, 0, true, false, false, "bUnarmedCrouchIdle", "bTorsoUnarmed"},
        {1, 0, true, false, false, "bCrouchWalkForward", "bTorsoUnarmedRunForward"},
        {0, -0.6f, true, false, false, "bCrouchStrafeLeft", "bTorsoUnarmedRunForward"},
        {1, 0, false, false, true, "bUnarmedRunForward", "bTorsoRifleAim"},
        // A sprinter carries the rifle at his side.
        {1, 0, false, true, true, "bSprintForward", "bTorsoUnarmed"},
    });
    TestRange range;
    const Ref<Animator> animator = range.player->get<Animator>();
    for (const Case& c : cases) {
        // The same player goes through all cases, so the weapon is changed only where a case
        // differs from what he holds.
        const bool armed = range.player->hasWeapon(ItemType::WP_Ak47);
        if (c.rifle && !armed) range.arm(ItemType::WP_Ak47);
        if (!c.rifle && armed) range.player->immediatelyRemoveNextOrCurWeapon();
        range.player->bCrouch = c.crouch;
        range.inp->forwardMove = c.forward;
        range.inp->sideMove = c.side;
        range.inp->bSprint = c.sprint;
        range.run(0.3f);
        for (const char* parameter : kBodyParameters) {
            // Each parameter is checked in each case, so one left raised by the case before fails
            // too. As body is a string_view, == compares the text, not the addresses.
            EXPECT_EQ(animator->getBool(parameter), parameter == c.body) << c.body << " " << parameter;
        }
        EXPECT_TRUE(animator->getBool(c.torso)) << c.body << " " << c.torso;
    }
}

TEST(CharacterSounds, ClicksAndStepsKeepTheirPaceAndSilentEventsStaySilent) {
    TestRange range;
    range.spawn("{use: AudioManager}");
    const Ref<CharacterAudio> audio = range.dummy({0, 0, 3})->chrAudio;
    ASSERT_TRUE(audio && audio->audioFX && audio->audioMove);
    // Each call first lets 0.1 s pass and insists on silence, so a playing source afterwards can
    // only come from this event. That 0.1 s counts in the gaps below.
    const auto soundsAfter = [&](const Ref<AudioSource>& source, const std::function<void()>& event) {
        range.run(0.1f);
        EXPECT_FALSE(source->isPlaying());
        event();
        return source->isPlaying();
    };
    const auto click = [&] { audio->OnDryFireShoot(true, ItemType::WP_Ak47, nullptr); };
    const auto step = [&](GroundType ground) { return [=] { audio->OnPlayerWalking(false, ground, 3); }; };

    // A held trigger on an empty clip clicks four times a second at most.
    EXPECT_TRUE(soundsAfter(audio->audioFX, click));
    EXPECT_FALSE(soundsAfter(audio->audioFX, click));
    // With the 0.1 s inside each call, the refused click comes 0.1 s after the first and this one
    // 0.3 s after it, either side of 0.25 s. A refused click must not restart the wait, or this
    // one, 0.2 s later, would fail.
    range.run(0.1f);
    EXPECT_TRUE(soundsAfter(audio->audioFX, click));

    // At a speed of 3 a step comes every 0.8 s, and never on no ground at all.
    range.run(1);
    // None neither sounds nor starts the wait, or stone 0.1 s later would be silent.
    EXPECT_FALSE(soundsAfter(audio->audioMove, step(GroundType::None)));
    EXPECT_TRUE(soundsAfter(audio->audioMove, step(GroundType::Stone)));
    // The next two tries fall 0.5 s and 0.9 s after the step on stone, either side of 0.8 s.
    range.run(0.4f);
    EXPECT_FALSE(soundsAfter(audio->audioMove, step(GroundType::Terrain)));
    range.run(0.3f);
    EXPECT_TRUE(soundsAfter(audio->audioMove, step(GroundType::Terrain)));
    EXPECT_EQ(audio->CurrentWalkingGroundType, GroundType::Terrain);

    range.run(1);
    EXPECT_FALSE(soundsAfter(audio->audioFX, [&] { audio->OnFleshHit(false); }));
    EXPECT_FALSE(soundsAfter(audio->audioFX, [&] { audio->OnDestruction(GroundType::Stone); }));
    // Wood on the same source shows that the two silences before it are choices, not a source that
    // cannot play.
    EXPECT_TRUE(soundsAfter(audio->audioFX, [&] { audio->OnDestruction(GroundType::Wood); }));
}

// Only the torso states chosen by the weapon set their own speeds; what is forced plays at the natural one. A state
// set from outside waits for the frame to reach the animator's parameters.
TEST(CharacterAnimation, AForcedSwitchPlaysAtTheNaturalSpeedAndASetStateWaitsForTheFrame) {
    TestRange range;
    const Ref<Character> figure = range.dummy({0, 0, 3});
    Animator& animator = *figure->get<Animator>();
    // The state machine is in the sitting state at once, while the parameter still holds its old
    // value.
    figure->ca->setAnimation(CharacterState::SittingIdle, true);
    EXPECT_FALSE(animator.getBool("bSittingIdle"));
    EXPECT_EQ(animator.currentState(0).name, "Sitting");

    figure->ca->USE_FORCED_STATES = true;
    figure->ca->FORCED_TORSO_STATE = CharacterTorsoState::RiflePutBackToShoulderFromLower;
    range.step();
    EXPECT_TRUE(animator.getBool("bTorsoRiflePutBackToShoulderFromLower"));
    EXPECT_EQ(animator.speed, 1);
    figure->ca->USE_FORCED_STATES = false;
    // With forcing off, the torso follows wpState again, and lowering brings its own speed.
    figure->wpState = CharWeaponState::Lower;
    range.step();
    EXPECT_EQ(animator.speed, CharacterAnimator::weaponChangeAnimSpeedTPP);
}

// A driven figure starts each frame from its natural speed; a posed one keeps multiplying the speed it had.
TEST(CharacterAnimation, APauseFreezesADrivenFigureWhileItLastsAndAPosedOneForGood) {
    TestRange range;
    const Ref<Character> driven = range.dummy({0, 0, 3});
    const Ref<Character> posed = range.dummy({0, 0, 6});
    const Ref<Character> preview = range.dummy({0, 0, 9});
    posed->enableAnimationOverride();
    preview->enableAnimationOverride();
    preview->ca->doNotFreezeAnimation = true;
    System_Main::SetGameSpeed(0);
    range.step();
    for (const auto& [figure, speed] : {std::pair{driven, 0.f}, {posed, 0.f}, {preview, 1.f}}) {
        EXPECT_EQ(figure->get<Animator>()->speed, speed) << figure->object()->position().z;
    }
    // A driven figure starts from 1, so it showed 1 x 0 = 0 and now shows 1 x 1 = 1. The posed one
    // kept 0, and 0 x 1 stays 0. The preview was exempt by its flag and stays at 1.
    System_Main::ResetGameSpeed();
    range.step();
    for (const auto& [figure, speed] : {std::pair{driven, 1.f}, {posed, 0.f}, {preview, 1.f}}) {
        EXPECT_EQ(figure->get<Animator>()->speed, speed) << figure->object()->position().z;
    }
}

TEST(CharacterLooks, ABlockyZombieCanBecomeHumanAgainWhateverVariantWasStored) {
    TestWorld world;
    const Ref<BlockyCharacter> blocky = world.spawn<BlockyCharacter>("{use: Blocky}");
    // A stored variant as high as 99 must end up on skin 0.
    blocky->SetModel(99);
    ASSERT_TRUE(blocky->skins[0]->isActive());
    const auto textures = [&] {
        std::vector<std::shared_ptr<Texture>> shown;
        for (const auto& material : blocky->skins[0]->get<Renderer>()->materials) {
            shown.push_back(material->mainTexture());
        }
        return shown;
    };
    const auto human = textures();
    blocky->setZombieState(true);
    // The second call must not store the zombie textures as the human ones, or the way back would
    // lead to a zombie.
    blocky->setZombieState(true);
    EXPECT_NE(textures(), human);
    blocky->setZombieState(false);
    EXPECT_EQ(textures(), human);
}

TEST(CharacterLooks, TheGhostCirclesItsHauntBobbingAndChangesItsFace) {
    TestWorld world;
    world.spawn("{name: Haunt, at: [0, 3, 0]}");
    const Ref<GhostController> ghost =
        world.spawn<GhostController>("{use: Ghost, at: [4, 3, 0], with: {around: Haunt}}");
    const auto face = [&] { return ghost->get<Renderer>()->sharedMaterial()->getTexture("_Face_texture"); };
    std::set<std::shared_ptr<Texture>> faces;
    float lowest = 99, highest = -99;
    for (int second = 0; second < 24; ++second) {
        world.run(1);
        const Vec3 at = ghost->object()->position();
        // Only x and z are measured, since the height bobs; the circle keeps the 4 m at which the
        // ghost was placed.
        EXPECT_NEAR(length(Vec2(at.x, at.z)), 4, 0.01f);
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
        faces.insert(face());
    }
    // The bob goes shakeRange up and down, hence twice. One sample a second can miss the extremes,
    // which the 0.1 allows for.
    EXPECT_NEAR(highest - lowest, 2 * ghost->shakeRange, 0.1f);
    EXPECT_FALSE(faces.contains(nullptr));
    EXPECT_GE(faces.size(), 2);
    ghost->ChangeFace(3);
    // Face 3 must be one of those already seen, so the 24 s have to be long enough to bring it up.
    EXPECT_TRUE(faces.contains(face()));
}

TEST(AnimsWindow, AsksEveryListenerEvenAfterARefusal) {
    struct Listener : Referent, IListener_PremiumAnims {
        PremiumAnimResult answer = PremiumAnimResult::Allow;
        std::string asked;

        PremiumAnimResult OnPremiumAnimRequested(const PremiumAnim& anim) override {
            asked = anim.id;
            return answer;
        }
        void OnPremiumAnimRequestStop() override {}
    };
    TestWorld world;
    const Ref<UI_AnimsWin> window = world.spawn<UI_AnimsWin>("{use: AnimsWindow}");
    ASSERT_EQ(window->uiExtrasList.size(), 1);
    Listener strict, lenient;
    strict.answer = PremiumAnimResult::Disallow;
    // The refusing listener is added first, so stopping at the first refusal would leave lenient
    // unasked and its asked field empty.
    window->eventHandlers.AddHandler(&strict);
    window->eventHandlers.AddHandler(&lenient);
    EXPECT_FALSE(window->Trigger_OnPremiumAnimRequested(window->uiExtrasList[0]->premiumAnim));
    EXPECT_EQ(lenient.asked, "q");
}

}  // namespace
}  // namespace skerry::game
