/*
 * Checks the way from a key or stick into play: bindings merged into actions, windows that freeze
 * the game and hold input back, the picking of things to interact with, and the list of choices
 * these open. The action tests start Core with the input system alone and feed it custom inputs,
 * one frame per case. The others drive a Yard or a Match with played commands, then read the
 * singletons or the laid-out widgets. Where a test calls those directly, the place of each step
 * matters, as some effects must show at once and others after a frame.
 */
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layouts.h"
#include "engine/ui/widget.h"
#include "game/characters/character_input.h"
#include "game/core/core.h"
#include "game/core/input/system_input_controller.h"
#include "game/core/interaction/system_interaction.h"
#include "game/core/interaction/ui_action_chooser.h"
#include "game/core/interaction/ui_interaction.h"
#include "game/core/system_main.h"
#include "game/modes/yard.h"
#include "game/net/match.h"
#include "game/player/player_character.h"

namespace skerry::game {
namespace {

using enum CustomInputCode;

// Writes each callback down with its value, so the calls of a frame and their order compare as one
// string. The enum value is the index into the word list, so TypeActionInput has to run up, hold,
// down from 0; a further value would read past the array.
struct ActionDiary : Referent, IActionInputListener {
    std::string entries;

    void OnInputAction(TypeActionInput type, std::string_view, float value) override {
        entries += format("{}({}) ", std::array{"up", "hold", "down"}[static_cast<std::size_t>(type)], value);
    }
};

TEST(InputAction, AveragesTheBindingsThatAreDown) {
    TestWorld world;
    Core::Start(*Object::create("Entry"));
    Core::LoadSystem<System_InputAction>();
    const auto input = System_InputAction::singleton;
    const auto action = input->RegisterAction("Move");
    input->AddBind(action, "one", "Touch_joystick3_X", InputType::CustomInput);
    input->AddBind(action, "one", "Touch_joystick1_X", InputType::CustomInput);
    input->AddBind(action, "two", "Touch_joystick2_X", InputType::CustomInput, -2);
    // A key name that is not known must neither displace the stick bound as "two" nor count in the
    // average.
    input->AddBind(action, "two", "Misspelt", InputType::VeyraKey, -2);
    ActionDiary diary;
    input->RegisterListener(&diary);

    // With 1 and 0.5 the bindings give 1 and 0.5 * -2 = -1. Their mean is 0, yet the action stays
    // held because both are down. With the first back at 0 the second counts alone, so the result
    // is -1 and not -0.5. The 0.005 at the start is too little to count as down.
    for (const auto& [one, two, heard] : {std::tuple{0.005f, 0.f, ""},
                                          {0.5f, 0, "down(0.5) hold(0.5) "},
                                          {-0.5f, 0, "hold(-0.5) "},
                                          {1, 0.5f, "hold(0) "},
                                          {0, 0.5f, "hold(-1) "},
                                          {0, 0, "up(0) "}}) {
        System_InputAction::UpdateCustomInput(Touch_joystick1_X, one);
        System_InputAction::UpdateCustomInput(Touch_joystick2_X, two);
        world.step();
        EXPECT_EQ(std::exchange(diary.entries, {}), heard);
    }
}

TEST(InputAction, AResetWhileHeldWaitsForTheNextPress) {
    TestWorld world;
    Core::Start(*Object::create("Entry"));
    Core::LoadSystem<System_InputAction>();
    const auto input = System_InputAction::singleton;
    const auto action = input->RegisterAction("Jump");
    input->AddBind(action, "touch_button", "Touch_buttonJump", InputType::CustomInput);
    ActionDiary diary;
    input->RegisterListener(&diary);

    struct Case {
        float slot;
        bool reset;
        const char* heard;
        float value;
    };
    // After the reset the slot stays pressed for two cases and nothing is heard, not even an up
    // when it drops to 0. That 0 arms the action again, so the last 1 is a fresh press.
    for (const auto& [slot, reset, heard, value] : std::initializer_list<Case>{
             {1, false, "down(1) hold(1) ", 1},
             {1, true, "", 0},
             {0.5f, false, "", 0},
             {0, false, "", 0},
             {1, false, "down(1) hold(1) ", 1},
         }) {
        System_InputAction::UpdateCustomInput(Touch_buttonJump, slot);
        // Comes between the new slot value and the frame that reads it, so the frame finds the
        // slot still at 1 and has to ignore it.
        if (reset) action->Reset();
        world.step();
        EXPECT_EQ(std::exchange(diary.entries, {}), heard) << slot;
        EXPECT_EQ(action->value, value) << slot;
    }
}

TEST(InputController, AWindowFreezesPlayAndSwallowsPressesButNotReleases) {
    Yard yard;
    const Ref<CharacterInput> input = PlayerCharacter::Singleton->inp;
    yard.play("press W\npress LeftShift\nwait 0.1");
    EXPECT_TRUE(input->bSprint);
    // Escape opens a window. The release of LeftShift arrives while it is open and must get
    // through, or the sprint would go on after closing. The press of C must not, so the player
    // stays upright.
    yard.play("key Escape 0.1\nrelease LeftShift\nkey C 0.1");
    EXPECT_EQ(System_Main::gameSpeed, 0);
    EXPECT_FALSE(input->bSprint);
    EXPECT_FALSE(localPlayer()->isCrouched());

    // The second Escape closes the window and the game runs again. This time LeftShift is held
    // together with S in place of W, which gives no sprint.
    yard.play("key Escape 0.1\nrelease W\npress S\npress LeftShift\nwait 0.1");
    EXPECT_EQ(System_Main::gameSpeed, 1);
    EXPECT_FALSE(input->bSprint);

    // Online there is a moment without a player.
    PlayerCharacter::Singleton = nullptr;
    // There is nothing to compare afterwards: the test is that handling each key copes with an
    // empty Singleton.
    for (const char* key : {"R", "C", "Space", "Q", "E", "G", "F", "T", "Z"}) yard.play(format("key {} 0.05", key));
}

TEST(InputController, OnlineTheShopIsRefusedAndNoWindowHoldsPlayStill) {
    Match match(MultiGameType::ENDLESS_DM);
    match.play("key B 0.1\nexpect \"This is not available in Multiplayer!\" 0.5\nkey Escape 0.1");
    // Escape has opened a window that holds back input, as in the Yard, where gameSpeed falls to
    // 0. In a match the clock has to run on.
    EXPECT_TRUE(System_InputController::isAnyGUIBlockingInput());
    EXPECT_EQ(System_Main::gameSpeed, 1);
}

TEST(InputController, FollowsTheControlSettingsWithoutARestart) {
    Yard yard;
    // Fetched afresh on each call, since a change of mode may put another bind under this name.
    const auto look = [] { return System_InputController::lookX->GetBind("axis2"); };
    EXPECT_EQ(look()->multipler, 0.5f);
    System_Settings::SetControllingMode(3);
    // Set under one mode and checked under the next, so the new binding has to take the
    // sensitivity over and not start from its own default.
    System_Settings::SetSenivity(0.5f);
    System_Settings::SetControllingMode(4);
    EXPECT_EQ(look()->GetInputName(), "Touch_joystick3_X");
    EXPECT_EQ(look()->multipler, 5);
}

// A minimal thing to interact with. It registers in onStart, so it can be picked once that has
// run. Interacting opens the chooser with the lever as listener, and the answer is kept as index
// and code name: the second entry gives "1 hard", as the index counts from 0.
struct Lever : Component, Interactionable, IListener_ActionChooser {
    std::string chosen;

    void onStart() override { System_Interaction::RegisterInteraction(this); }
    Ref<Object> GetTarget() override { return object(); }
    Vec3 GetInteractionablePosition() override { return object()->position(); }
    std::string GetHint() override { return "pull " + object()->name; }
    InteractionIconType GetInteractionIcoType() override { return InteractionIconType::Door; }
    bool GetState() override { return true; }
    void OnLocalPlayerInteraction() override {
        UI_ActionChooser::singleton->ShowActions({{"Gently", "soft"}, {"With force", "hard"}}, this);
    }
    void OnActionChoosed(int id, const std::string& codeName, const std::string&) override {
        chosen = format("{} {}", id, codeName);
        UI_ActionChooser::singleton->HideActions();
    }
};

Ref<Lever> addLever(const std::string& name, Vec3 fromPlayer) {
    const Ref<Object> object = Object::create(name);
    // The offset runs along the world's axes and ignores where the player looks, so a test that
    // means "ahead" has to turn the player first.
    object->setPosition(localPlayer()->object()->position() + fromPlayer);
    return object->add<Lever>();
}

TEST(Interaction, PicksWhatIsInReachInSightAndNearestTheMiddle) {
    Yard yard;
    yard.play("face 0\nwait 1");
    // Lies straight ahead with nothing in between, so distance alone keeps it from being picked,
    // here and in the steps below.
    addLever("far", {0, 1.5f, 2.7f});
    yard.play("wait 0.1\nabsent \"TO PULL\"");
    addLever("aside", {-1.5f, 1, 0.5f});
    yard.play("expect \"TO PULL ASIDE\" 0.1");
    // Farther from the player's position than aside, about 2.5 against 1.9, but nearer the middle
    // of the view, and that decides.
    const auto ahead = addLever("ahead", {0.4f, 1.5f, 2});
    yard.play("expect \"TO PULL AHEAD\" 0.1");

    const auto wall = yard.spawn("{BoxCollider: {size: [1.5, 3, 0.2]}}");
    // Puts the wall between the player and the lever. It is 1.5 wide and centred on x = 0.4, so it
    // spans -0.35 to 1.15 and leaves aside, at -1.5, in sight.
    wall->setPosition(ahead->object()->position() + kBack * 0.5f);
    yard.play("expect \"TO PULL ASIDE\" 0.1");
    // A collider on the lever's own parent does not count as being in the way. Otherwise a thing
    // could be hidden by its own body.
    ahead->object()->setParent(wall);
    yard.play("expect \"TO PULL AHEAD\" 0.1");

    // Tab starts the interaction. The game stands still while the chooser is open and goes on once
    // OnActionChoosed has hidden it.
    yard.play("key Tab 0.1");
    EXPECT_EQ(System_Main::gameSpeed, 0);
    yard.play("tap \"With force\"\nwait 0.1");
    EXPECT_EQ(ahead->chosen, "1 hard");
    EXPECT_EQ(System_Main::gameSpeed, 1);

    // Turned off from outside, picking comes back in the next frame on foot.
    System_Interaction::singleton->SetActive(false);
    // Switching off drops the choice and hides the hint within the call, with no frame in between.
    EXPECT_FALSE(System_Interaction::singleton->activeInteractable);
    EXPECT_FALSE(System_Interaction::singleton->ui_interaction->hintBox->object()->isActiveSelf());
    yard.step();
    EXPECT_EQ(System_Interaction::singleton->activeInteractable.get(), ahead.get());
    yard.play("expect \"TO PULL AHEAD\" 0.1\nkill player\nwait 0.5");
    // The dead still pick: turning picking off as they begin to watch lasts one frame.
    EXPECT_EQ(System_Interaction::singleton->activeInteractable.get(), ahead.get());
}

TEST(Interaction, HintShrinksWithItsDistanceFromTheCamera) {
    Yard yard;
    UI_Interaction& view = *System_Interaction::singleton->ui_interaction;
    const Ref<Object> camera = Camera::main()->object();
    // Far enough away that the system does not pick it by itself, so the view is driven by the
    // calls in the loop alone.
    const Ref<Lever> lever = addLever("far", {0, 0, 50});
    struct Case {
        float metres, guiScale, scale;
        bool shown;
    };
    // The scale is 0.25 + 0.64 * guiScale * (1 - metres / 7.5). At 3.75 m with guiScale 0.5 that
    // makes 0.25 + 0.64 * 0.5 * 0.5 = 0.41. It is not clamped: 9 m gives 0.25 - 0.128 = 0.122, but
    // beyond 7.5 m the box is hidden, while at exactly 7.5 m it still shows.
    for (const auto& [metres, guiScale, scale, shown] :
         std::initializer_list<Case>{{0, 1, 0.89f, true},
                                     {3.75f, 1, 0.57f, true},
                                     {7.5f, 1, 0.25f, true},
                                     {0, 2, 1.53f, true},
                                     {3.75f, 0.5f, 0.41f, true},
                                     {9, 1, 0.25f - 0.2f * 0.64f, false}}) {
        lever->object()->setPosition(camera->position() + camera->forward() * metres);
        view.guiScale = guiScale;
        view.ShowInteractionHint(*lever);
        // Has to follow the call that shows the hint, because this is the step that hides the box
        // again when the lever is too far off.
        view.UpdateInteraction(*lever);
        EXPECT_NEAR(view.hintBox->object()->localScale().x, scale, 1e-4f) << metres << " m at " << guiScale;
        EXPECT_EQ(view.hintBox->object()->isActiveSelf(), shown) << metres << " m";
    }
}

TEST(Interaction, TheBoxFitsItsLaidOutTextInTheInterfacePassOnly) {
    Yard yard;
    UI_Interaction& view = *System_Interaction::singleton->ui_interaction;
    const Ref<Lever> lever = addLever("the rope", {0, 0, 50});
    // From a box wide enough that the text keeps its own size, and from one so narrow that it would be drawn smaller.
    const Vec2 unfitted(2000, 1);
    for (const Vec2& from : {unfitted, Vec2(250, 1)}) {
        view.hintBox->setSize(from);
        view.ShowInteractionHint(*lever);
        yard.step();
        // An ordinary frame leaves the size as it was set. The fitting is done in
        // drawDebugOverlays, called next.
        EXPECT_EQ(view.hintBox->size(), from);
        Frame::drawDebugOverlays();
        EXPECT_FLOAT_EQ(view.hintBox->size().x,
                        view.off1 + view.txt_hintLft->preferredWidth() + view.txt_hint->preferredWidth());
        // The height is that of the text as laid out, which is more than its size.
        EXPECT_FLOAT_EQ(view.hintBox->size().y, view.txt_hint->preferredHeight() + view.off2) << from.x;
        // The same 72 from both starting widths shows that the height does not depend on how the
        // text was wrapped or shrunk before.
        EXPECT_FLOAT_EQ(view.hintBox->size().y, 72) << from.x;
    }
    EXPECT_GT(view.txt_hint->preferredHeight(), view.txt_hint->size);

    // Once fitted it stays so until the hint is shown again, and a hidden box is left alone.
    view.hintBox->setSize(unfitted);
    Frame::drawDebugOverlays();
    EXPECT_EQ(view.hintBox->size(), unfitted);
    view.HideInteractionHint();
    // Cleared by hand so that a fit is due again, which leaves being hidden as the reason for the
    // box to keep its size.
    view.isBoxSizeChanged = false;
    Frame::drawDebugOverlays();
    EXPECT_EQ(view.hintBox->size(), unfitted);
}

TEST(ActionChooser, ReplacesItsListAndOutlivesItsListener) {
    Yard yard;
    const auto lever = addLever("gone", {0, 0, 50});
    UI_ActionChooser& chooser = *UI_ActionChooser::singleton;
    chooser.ShowActions({{"Left", "l"}, {"Middle", "m"}, {"Right", "r"}}, lever.get());
    chooser.ShowActions({{"Gently", "soft"}}, lever.get());
    // The old buttons leave the list at once, not only when they are gone at the end of the frame.
    EXPECT_EQ(chooser.actionsParent->childList().size(), 1u);
    yard.step();
    EXPECT_EQ(chooser.actionsParent->childList().size(), 1u);

    // With the listener gone nobody answers the tap by calling HideActions, so the chooser has to
    // close by itself.
    lever->object()->destroy();
    yard.play("tap \"Gently\"\nwait 0.1");
    EXPECT_FALSE(chooser.AreShownActions());
    chooser.HideActions();
    EXPECT_FALSE(chooser.AreShownActions());
}

TEST(ActionChooser, FitsItsWindowToAShortListAndScrollsALongOne) {
    Yard yard;
    UI_ActionChooser& chooser = *UI_ActionChooser::singleton;
    const Object& frame = *chooser.window->findChild("Frame");
    const auto show = [&](int count) {
        std::vector<UIActionDef> actions;
        for (int i = 0; i < count; ++i) actions.push_back({format("Order {}", i), "order"});
        chooser.ShowActions(actions, nullptr);
        // A frame and a layout pass come before the rectangle is read, which could otherwise still
        // be that of the list before.
        yard.step();
        layOut(*chooser.object());
        return Placement::of(frame).screenRect();
    };
    // Looks the button up on each call, because every show replaces the list.
    const auto lastButton = [&] { return Placement::of(*chooser.actionsParent->childList().back()).screenRect(); };
    // Screen pixels to one layout unit, which keeps the margin of 24 units below the same at any
    // window size.
    const float unit = Placement::of(frame).scale.y;

    const Rect tallest = show(12);
    // y is the lower edge of a rectangle, so with 12 entries the last button ends below the frame
    // and has to be scrolled to.
    EXPECT_LT(lastButton().y, tallest.y);

    const Rect fitted = show(3);
    EXPECT_LT(fitted.height, tallest.height);
    EXPECT_GT(lastButton().y, fitted.y);
    // Together with the check before, this puts the last of 3 buttons inside the frame and less
    // than 24 units above its lower edge, so no wide empty band is left.
    EXPECT_LT(lastButton().y - fitted.y, 24 * unit);
    // The window shrinks from both ends, so its middle stays where it was.
    EXPECT_NEAR(fitted.center().y, tallest.center().y, 1);
    chooser.HideActions();
}

}  // namespace
}  // namespace skerry::game
