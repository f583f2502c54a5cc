/*
 * Plays the in-game interface in a small test world and checks what a player would see or cause:
 * input slots, shown buttons, layout at several screen sizes, feeds, popups and dialogs. The tests
 * drive it through real touch events, script lines given to the yard, or direct calls on the HUD
 * and its singletons, then step frames and read the results back. Layout happens as the interface
 * is drawn or hit-tested, so tests that measure rectangles after a resize first step and then ask
 * for texts or hits. Some settings are static and outlive a test's world, so several tests put
 * back what they changed.
 */
#include <functional>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/building/screens/base_screens.h"
#include "game/core/input/system_input_action.h"
#include "game/core/interaction/ui_interaction.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/util/helpers.h"
#include "game/core/windows/system_pause_menu.h"
#include "game/items/windows/ui_item_box.h"
#include "game/modes/yard.h"
#include "game/net/networked_game_settings.h"
#include "game/player/player_character.h"
#include "game/player/weapons/slider_sniper_zoom.h"
#include "game/ui/hud/notice_feeds.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/touch_widgets.h"
#include "game/ui/hud/ui_hud.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/money/offers.h"
#include "game/ui/system_ui_notification.h"
#include "game/ui/windows/ui_load_screen.h"
#include "game/ui/windows/ui_pause_menu.h"

namespace skerry::game {
namespace {

using enum CustomInputCode;

// The enum value itself is the index into the shared input table, so this reads what the touch
// controls last wrote there for the game.
float slot(CustomInputCode code) {
    return System_InputAction::customInputs[static_cast<std::size_t>(code)];
}

// The yard is declared before the HUD reference because members are built in that order: the world
// has to exist before its HUD can be asked for.
class HudTest : public testing::Test {
protected:
    // Sends the event and runs a frame, so the caller can read the slots straight afterwards. Two
    // calls are therefore two frames, and a movement slot shows the step of the latest one.
    void touch(int finger, TouchPhase phase, Vec2 point) {
        Input::send(TouchEvent{finger, phase, point});
        yard.step();
    }

    Yard yard;
    Ref<UI_HUD> hud = System_HUD::hud();
};

TEST_F(HudTest, WalkingLookingAndFiringWorkAtOnce) {
    const Vec2 pad = Ui::findControl("LeftPad").value();
    touch(1, TouchPhase::Began, pad);
    touch(1, TouchPhase::Moved, pad + Vec2{0, 400});
    // The second finger goes down while the first still holds the pad, so the walking value
    // checked below must survive another finger's press and drag.
    touch(2, TouchPhase::Began, Ui::findControl("Shoot").value());
    // Ten pixels sideways from the current pointer position, which the look slot must report as
    // exactly 10 although the finger began on the fire button.
    touch(2, TouchPhase::Moved, Input::pointerPosition() + Vec2{10, 0});
    EXPECT_FLOAT_EQ(slot(Touch_joystick1_Y), 1);
    EXPECT_EQ(slot(Touch_buttonShoot), 1);
    EXPECT_EQ(slot(Touch_fullScreen_X), 10);

    // A window hides the controls under the fingers, which must not leave anything held.
    yard.play("key Escape 0.1\nwait 0.1");
    // Neither finger has sent an Ended event at this point, so these zeros can come only from the
    // controls being hidden, not from a release.
    EXPECT_EQ(slot(Touch_joystick1_Y), 0);
    EXPECT_EQ(slot(Touch_buttonShoot), 0);
    EXPECT_FALSE(Input_Screen::bAllowHackedScreenInput);
}

TEST_F(HudTest, LiftingAnyFingerLetsGoOfEveryFingerUntilOneTouchesDownAgain) {
    System_Settings::SetControllingMode(0);
    const float right = static_cast<float>(Screen::width() / 2) + 100;
    // Both orders are tried, since the steering finger and the looking finger feed different slots
    // and either could be the one left behind.
    for (const bool liftLeft : {false, true}) {
        touch(1, TouchPhase::Began, {400, 350});
        touch(2, TouchPhase::Began, {right, 350});
        touch(1, TouchPhase::Moved, {450, 350});
        touch(2, TouchPhase::Moved, {right + 20, 350});
        // The left finger went 50 pixels from where it began, and 100 fill the stick, hence 0.5.
        // The right finger reports its plain movement, 20 pixels.
        EXPECT_FLOAT_EQ(slot(Touch_leftScreen_X_fixed), 0.5f);
        EXPECT_FLOAT_EQ(slot(Touch_rightScreen_X), 20);
        // Whichever lifts, the one still down steers and looks no more, even as it moves on.
        const int lifted = liftLeft ? 1 : 2;
        const int held = liftLeft ? 2 : 1;
        const Vec2 heldAt = liftLeft ? Vec2{right + 20, 350} : Vec2{450, 350};
        touch(lifted, TouchPhase::Ended, liftLeft ? Vec2{450, 350} : Vec2{right + 20, 350});
        // Were the remaining finger still followed, this move would show: the left one would stand
        // 80 pixels from its start and read 0.8, the right one would read 30.
        touch(held, TouchPhase::Moved, heldAt + Vec2{30, 0});
        for (const CustomInputCode code :
             {Touch_leftScreen_X_fixed, Touch_leftScreen_X, Touch_rightScreen_X, Touch_fullScreen_X}) {
            EXPECT_EQ(slot(code), 0) << liftLeft;
        }
        // The second finger must be up as well before the next round, which needs both to touch
        // down anew.
        touch(held, TouchPhase::Ended, heldAt + Vec2{30, 0});
    }
    // A new finger is taken up again.
    touch(3, TouchPhase::Began, {400, 350});
    // From 400 to 500 is the full hundred pixels, so the fixed stick reads 1 while the full-screen
    // slot gives the raw 100.
    touch(3, TouchPhase::Moved, {500, 350});
    EXPECT_FLOAT_EQ(slot(Touch_leftScreen_X_fixed), 1);
    EXPECT_FLOAT_EQ(slot(Touch_fullScreen_X), 100);
    touch(3, TouchPhase::Ended, {500, 350});
}

TEST_F(HudTest, TheScreenSplitsAtItsMiddlePixelAndTheLeftStickFillsAtAHundredPixels) {
    System_Settings::SetControllingMode(0);
    // Whole-number division comes first, so the boundary falls on a whole pixel also when the
    // width is odd.
    const float middle = static_cast<float>(Screen::width() / 2);
    struct Case {
        float x, slide, fixedX, leftX, rightX;
    };
    // The side is settled where the finger lands. Starting at middle - 1 and sliding 50 ends on
    // the right half but still counts as left, while starting at the middle itself counts as
    // right. A slide of 250 would be 2.5 sticks and is capped at 1, though the unfixed slot keeps
    // 250.
    for (const auto& [x, slide, fixedX, leftX, rightX] : std::initializer_list<Case>{
             {middle - 1, 50, 0.5f, 50, 0}, {middle - 300, 250, 1, 250, 0}, {middle, 50, 0, 0, 50}}) {
        touch(1, TouchPhase::Began, {x, 350});
        touch(1, TouchPhase::Moved, {x + slide, 350});
        EXPECT_FLOAT_EQ(slot(Touch_leftScreen_X_fixed), fixedX) << x;
        EXPECT_FLOAT_EQ(slot(Touch_leftScreen_X), leftX) << x;
        EXPECT_FLOAT_EQ(slot(Touch_rightScreen_X), rightX) << x;
        EXPECT_FLOAT_EQ(slot(Touch_fullScreen_X), slide) << x;
        touch(1, TouchPhase::Ended, {x + slide, 350});
        // Lifting has to clear the slots, or the next case would start with the values of this
        // one.
        for (const CustomInputCode code : {Touch_leftScreen_X_fixed, Touch_rightScreen_X, Touch_fullScreen_X}) {
            EXPECT_EQ(slot(code), 0) << x;
        }
    }
}

TEST_F(HudTest, TheStickStopsAtItsRimAndLetsGoWhenHidden) {
    System_Settings::SetControllingMode(1);
    const Ref<Object> pad = findObject("LeftPad");
    const Ref<RaftJoystick> stick = pad->get<RaftJoystick>();
    const Vec2 middle = Ui::findControl("LeftPad").value();
    // No push, then pushes far beyond the rim to the right and downwards. The first entry spells
    // out its pair type so that the braced ones after it can follow.
    for (const auto& [push, deflection] :
         {std::pair{Vec2{0, 0}, Vec2{0, 0}}, {{1000, 0}, {1, 0}}, {{0, -1000}, {0, -1}}}) {
        touch(1, TouchPhase::Began, middle);
        touch(1, TouchPhase::Moved, middle + push);
        EXPECT_NEAR(slot(Touch_joystick1_X), deflection.x, 1e-4f);
        EXPECT_NEAR(slot(Touch_joystick1_Y), deflection.y, 1e-4f);
        // The knob travels at most 45% of the background's width: a background 200 wide would stop
        // it 90 from its centre, however far the finger goes.
        EXPECT_NEAR(length(stick->joystickImg->position), stick->imgBg->size().x * 0.45f * length(deflection), 0.01f);
        touch(1, TouchPhase::Ended, middle + push);
    }
    touch(1, TouchPhase::Began, middle);
    touch(1, TouchPhase::Moved, middle + Vec2{0, 1000});
    // The finger is still down here, so hiding the pad has to zero the slot by itself, without
    // waiting for a release or even a frame.
    pad->setActive(false);
    EXPECT_EQ(slot(Touch_joystick1_Y), 0);
    pad->setActive(true);
    // Shown again under the same finger, it follows that finger's next step.
    touch(1, TouchPhase::Moved, middle + Vec2{-1000, 0});
    EXPECT_NEAR(slot(Touch_joystick1_X), -1, 1e-4f);
    touch(1, TouchPhase::Ended, middle + Vec2{-1000, 0});
    EXPECT_EQ(slot(Touch_joystick1_X), 0);
}

TEST_F(HudTest, APressureButtonHiddenWhileHeldWritesNothingButStaysHeld) {
    // This button stands alone outside the HUD, so its pointer events are handed to it directly
    // instead of being found by a hit on the screen.
    const Ref<TouchButton> button = Object::create("Pressure")->add<TouchButton>();
    button->keyInputCode = Touch_buttonExtras;
    Device::current().platform = Platform::Android;
    // The touch has to be known to the input system before the button is pressed, because the
    // button looks up finger 7 there to read its pressure of 0.3.
    Input::send(TouchEvent{7, TouchPhase::Began, {5, 5}, 0.3f});
    yard.step();
    button->onPointerDown(PointerEvent{.finger = 7});
    EXPECT_FLOAT_EQ(slot(Touch_buttonExtras), 0.3f);

    // Disabling clears the slot at once but keeps isDown. The frame stepped afterwards shows that
    // a held button does not write its pressure again while it is disabled.
    button->setEnabled(false);
    EXPECT_EQ(slot(Touch_buttonExtras), 0);
    EXPECT_TRUE(button->isDown);
    yard.step();
    EXPECT_EQ(slot(Touch_buttonExtras), 0);

    // Shown again, it goes on with its press, and without the finger that made it, at full pressure.
    button->setEnabled(true);
    yard.step();
    EXPECT_FLOAT_EQ(slot(Touch_buttonExtras), 0.3f);
    // The finger leaves the input system, but the button gets no pointer-up, so it is still held
    // with no pressure to read and falls back to 1.
    Input::send(TouchEvent{7, TouchPhase::Ended, {5, 5}, 0.3f});
    yard.step();
    yard.step();
    EXPECT_EQ(slot(Touch_buttonExtras), 1);
    button->onPointerUp(PointerEvent{.finger = 7});
    EXPECT_FALSE(button->isDown);
    EXPECT_EQ(slot(Touch_buttonExtras), 0);
}

TEST_F(HudTest, ShowsOnlyTheButtonsThatTheGameOffers) {
    // Switching the object off and on makes the button decide afresh whether it belongs in the
    // current game. One that hides itself while being switched on is reported as not shown.
    const auto isShownAgain = [this](std::string_view name) {
        const Ref<Object> button = TransformDeepChildExtension::FindDeepChild(*hud->object(), name);
        button->setActive(false);
        button->setActive(true);
        return button->isActiveSelf();
    };
    // An empty serverCrafting means that the server sets no override and the game style decides. A
    // value of false is an override too, one that takes the button away.
    struct Case {
        RaftGameStyle style;
        std::optional<bool> serverCrafting;
        bool shop, crafting;
    };
    // The override touches crafting alone: Survival with false keeps the shop but loses crafting,
    // and no style with true gains crafting without a shop.
    for (const auto& [style, serverCrafting, shop, crafting] :
         {Case{RaftGameStyle::None, {}, false, false}, Case{RaftGameStyle::Survival, {}, true, true},
          Case{RaftGameStyle::Survival, false, true, false}, Case{RaftGameStyle::None, true, false, true}}) {
        Scene_Play::pref_wantedRaftGameStyle = style;
        NetworkedGameSettings::bCraftingButtonOverrideSet = serverCrafting.has_value();
        NetworkedGameSettings::bCraftingButtonEnabled = serverCrafting.value_or(false);
        EXPECT_EQ(isShownAgain("ItemShop"), shop) << nameOf(style);
        EXPECT_EQ(isShownAgain("Upgrades"), shop) << nameOf(style);
        EXPECT_EQ(isShownAgain("Crafting"), crafting) << nameOf(style) << serverCrafting.value_or(false);
        EXPECT_FALSE(isShownAgain("Flashlight"));
        EXPECT_TRUE(isShownAgain("Inventory"));
    }
    // These are static, so they are put back for the tests that run after this one.
    Scene_Play::pref_wantedRaftGameStyle = RaftGameStyle::None;
    NetworkedGameSettings::bCraftingButtonOverrideSet = false;
}

TEST_F(HudTest, TargetsAreLargeAndApartOnEveryScreen) {
    System_Settings::SetControllingMode(3);
    for (const Int2& size : {Int2{1024, 768}, Int2{1280, 720}, Int2{2400, 1080}}) {
        for (const bool building : {false, true}) {
            Screen::size = size;
            // The frame lets the interface take up the new size before the buttons are measured.
            yard.step();
            hud->SetBuildingMode(building);
            // These three are switched on by hand so that they are measured along with the rest
            // and must not overlap their neighbours when they appear.
            for (const auto& part : {hud->button_use, hud->button_grapple, hud->exitVehButton}) part->setActive(true);
            for (const auto& button : hud->object()->getAllInChildren<SimplyTouchButton>()) {
                const Rect box = button->get<Widget>()->screenRect();
                // The shorter side must be at least 9% of the screen's height, with half a pixel
                // allowed for rounding: at 720 high that is 64.8, so 64.3 still passes.
                EXPECT_GE(std::min(box.width, box.height) + 0.5f, 0.09f * Vec2(size).y) << button->object()->name;
                // The points lie 2% inside the corners, so buttons that merely share an edge do
                // not count as overlapping.
                for (const Vec2& corner : {Vec2{0.02f}, Vec2{0.98f}, Vec2{0.02f, 0.98f}, Vec2{0.98f, 0.02f}}) {
                    // Only itself and the touch area behind everything.
                    EXPECT_EQ(Ui::hitsAt(box.min() + box.size() * corner).size(), 2u) << button->object()->name;
                }
            }
        }
    }
}

// A new base greets with a notice and, at once, a popup of two lines: both must stay readable.
TEST_F(HudTest, TheFirstNoticeStaysClearOfATwoLinePopup) {
    const Object& feed = *System_HUD::singleton->ui_fastNotifications->object();
    const Ref<UI_Notification> popup = System_UINotification::singleton->ui_notifications;
    for (const Int2& size : {Int2{1024, 768}, Int2{1280, 720}, Int2{2400, 1080}}) {
        Screen::size = size;
        System_UINotification::SafeShow("Tap on Pause button (II) to find help - how to play? ");
        System_HUD::TriggerFastNotifcation("Welcome to Base Survival! Build and defend your home!");
        for (int frame = 0; frame < 3; ++frame) {  // the feed steps down in the frames after the popup shows
            yard.step();
            Ui::visibleTexts();  // lays the canvases out, as drawing would
        }
        const Rect above = Placement::of(*popup->img_bg->object()).screenRect();
        const Rect notice = feed.child(0)->get<Widget>()->screenRect();
        // Only vertical distance counts, in either order, and touching edges pass: a popup
        // starting at 600 is clear of a notice that ends at 600. Two that stand side by side at
        // one height would fail.
        const bool apart = above.y >= notice.max().y || notice.y >= above.max().y;
        EXPECT_TRUE(apart) << size.x << "x" << size.y;
    }
}

// A new island greets with its longest message, a notice and then the starter pack: all must stay readable.
TEST_F(HudTest, TheLongestGreetingStaysClearOfTheNoticeAndTheStarterPack) {
    const Object& feed = *System_HUD::singleton->ui_fastNotifications->object();
    const Ref<UI_Notification> popup = System_UINotification::singleton->ui_notifications;
    const Ref<Dialog_BaseBetterStart> offer = Dialog_BaseBetterStart::singleton;
    // Returns the popup's rectangle and that of the given part together, both read after the same
    // frames. The popup is measured anew on each call because it may have moved since the last
    // one.
    const auto laidOut = [&](const Object& part) {
        for (int frame = 0; frame < 3; ++frame) {  // the feed steps down in the frames after the popup shows
            yard.step();
            Ui::visibleTexts();  // lays the canvases out, as drawing would
        }
        return std::pair{Placement::of(*popup->img_bg->object()).screenRect(), Placement::of(part).screenRect()};
    };
    for (const Int2& size : {Int2{1024, 768}, Int2{1280, 720}, Int2{2400, 1080}}) {
        Screen::size = size;
        System_UINotification::SafeShow(
            "Please wait for world to load. Remember that you can harvest trees and rocks by pressing attack key. Also "
            "search for items in the water.");
        System_HUD::TriggerFastNotifcation("Welcome to Base Survival! Build and defend your home!");
        const auto [above, notice] = laidOut(*feed.child(0));
        // Stricter than being apart: the popup has to lie above the notice, not below it.
        EXPECT_GE(above.y, notice.max().y) << size.x << "x" << size.y;

        offer->Show();
        const auto [overOffer, window] = laidOut(*offer->window->findDescendant("Frame"));
        EXPECT_GE(overOffer.y, window.max().y) << size.x << "x" << size.y;
        // The offer is answered before the next size, so that the next round measures the popup
        // and the notice without it.
        offer->Response_No();
    }
}

TEST_F(HudTest, AFullFeedDropsItsOldestLineAndLinesFade) {
    // A minute lets notices left from the start of the world run out, so that the feed holds just
    // the lines added here.
    yard.run(60);
    const Object& feed = *System_HUD::singleton->ui_fastNotifications->object();
    for (int i = 0; i <= 10; ++i) System_HUD::TriggerFastNotifcation(format("line {}", i), "", 8);
    ASSERT_EQ(feed.childCount(), 10);
    EXPECT_EQ(feed.child(0)->get<UI_FastNotif>()->leftText->text, "LINE 1");
    EXPECT_EQ(feed.child(9)->get<UI_FastNotif>()->leftText->text, "LINE 10");
    yard.run(4);
    // Four of the eight seconds have passed, so a line stands at half its opacity.
    EXPECT_NEAR(feed.child(8)->get<OpacityGroup>()->opacity, 0.5f, 0.01f);
    // Four seconds are left to the line, and the extra tenth allows for the frame in which it
    // goes.
    yard.play("absent \"LINE 10\" 4.1");
}

TEST_F(HudTest, ANoticeReadsItsTwoTextsSideBySideOnEveryScreen) {
    const Object& feed = *System_HUD::singleton->ui_fastNotifications->object();
    System_HUD::TriggerFastNotifcation("Your plane is falling down!", "Your plane is falling down!", 10);
    // New lines are added at the end, so the last child is the one just triggered, whatever else
    // the feed already holds.
    const UI_FastNotif& line = *feed.child(feed.childCount() - 1)->get<UI_FastNotif>();
    for (const Int2& size : {Int2{800, 600}, Int2{1280, 720}, Int2{2400, 1080}}) {
        Screen::size = size;
        yard.step();
        Ui::visibleTexts();  // lays the canvases out, as drawing would
        const Rect left = Placement::of(*line.leftText->object()).screenRect();
        const Rect right = Placement::of(*line.rightText->object()).screenRect();
        // The left text must end before the right one begins, on the same height to within a
        // pixel, and neither may run off its side of the screen.
        EXPECT_LT(left.max().x, right.x) << size.x << "x" << size.y;
        EXPECT_NEAR(left.center().y, right.center().y, 1) << size.x << "x" << size.y;
        EXPECT_GE(left.x, 0) << size.x << "x" << size.y;
        EXPECT_LE(right.max().x, static_cast<float>(size.x)) << size.x << "x" << size.y;
    }
}

TEST_F(HudTest, AFullFeedWhoseFirstChildIsNoLineReusesTheLastOfItsPool) {
    yard.run(60);
    UI_FastNotifcations& notices = *System_HUD::singleton->ui_fastNotifications;
    const Ref<Object> stranger = Object::create("Stranger");
    stranger->setParent(notices.object(), false);
    // The stranger takes the place where a full feed looks for its oldest line.
    stranger->setSiblingIndex(0);
    for (int i = 0; i <= 10; ++i) System_HUD::TriggerFastNotifcation(format("line {}", i), "", 8);
    // The eleventh line finds no line to reuse in the first child and takes the last slot of the
    // pool instead. The stranger keeps its place, and ten lines plus the stranger make 11
    // children.
    EXPECT_EQ(notices.Slots.back()->leftText->text, "LINE 10");
    EXPECT_EQ(notices.object()->child(0).get(), stranger.get());
    EXPECT_EQ(notices.object()->childCount(), 11);
}

TEST_F(HudTest, ALongMessageLeavesTheNoticesReadableOnEveryScreen) {
    const Object& feed = *System_HUD::singleton->ui_fastNotifications->object();
    const Ref<UI_Notification> popup = System_UINotification::singleton->ui_notifications;
    System_HUD::TriggerFastNotifcation("Capture all flags!");
    System_UINotification::SafeShow(
        "Attackers must capture all the three flags to win the match! Defenders must defend flags!");
    for (const Int2& size : {Int2{1024, 768}, Int2{1280, 720}, Int2{2400, 1080}}) {
        Screen::size = size;
        for (int frame = 0; frame < 3; ++frame) {  // the feed steps down in the frames after the popup shows
            yard.step();
            Ui::hitsAt({});  // Lays the canvases out.
        }
        const Text& text = *popup->txt_text;
        // Guards the test itself: a message that fitted on one line would leave the layout checked
        // below without its hard case. Half a line of margin keeps rounding from deciding it.
        ASSERT_GT(text.preferredHeight(), 1.5f * text.size * text.lineSpacing) << "it takes more than one line";
        const Rect message = Placement::of(*popup->window).screenRect();
        const Rect notice = Placement::of(*feed.child(0)).screenRect();
        EXPECT_GE(message.y, notice.y + notice.height) << size.x << "x" << size.y;
    }
}

TEST_F(HudTest, TheCountLineShowsItsTitleAsGiven) {
    // The tank battle's line begins with blanks.
    hud->SetPlayerNum("    0/4 FLAGS   29:59 TIMELEFT");
    // The text is compared whole, so trimming the leading blanks or joining the inner ones would
    // fail.
    EXPECT_EQ(hud->txt_playerCountTitle->text, "    0/4 FLAGS   29:59 TIMELEFT");
}

TEST_F(HudTest, NoticesLieClearOfALongMessage) {
    const Object& feed = *System_HUD::singleton->ui_fastNotifications->object();
    System_HUD::TriggerFastNotifcation("Find the evacuation point!", "", 30);
    System_UINotification::SafeShow(
        "Please wait for world to load. Remember that you can harvest trees and rocks by "
        "pressing attack key. Also search for items in the water.");
    // The interface is laid out as it is drawn, and asking what it shows draws it.
    for (int i = 0; i < 3; ++i) {
        yard.step();
        Ui::visibleTexts();
    }
    // The popup's rectangle is optional and is read on the next line, so the test has to stop here
    // if no popup is up.
    ASSERT_TRUE(System_UINotification::PopupRect());
    EXPECT_LT(Placement::of(*feed.child(0)).screenRect().max().y, System_UINotification::PopupRect()->min().y);
}

TEST_F(HudTest, KillLinesNameTheWeaponOrFistsSaveForNoneAndTheZone) {
    const Object& feed = *System_HUD::singleton->ui_fastKillNotifications->object();
    // None and Zone drop the weapon altogether, while a fall or a drowning falls back to fists.
    // The names come out in capitals although they are given as Bob and Ann.
    const std::pair<ItemType, const char*> cases[]{
        {ItemType::Tank, "ANN killed BOB with TANK"},
        {ItemType::Hammer, "ANN killed BOB with HAMMER"},
        {ItemType::None, "ANN killed BOB"},
        {ItemType::Zone, "ANN killed BOB"},
        {ItemType::Fall, "ANN killed BOB with FISTS"},
        {ItemType::Drowning, "ANN killed BOB with FISTS"},
    };
    for (const auto& [weapon, line] : cases) {
        // The victim comes first and the killer second, the reverse of the order in the line.
        hud->OnPlayerDeath("Bob", "Ann", weapon);
        EXPECT_EQ(feed.child(feed.childCount() - 1)->get<UI_FastNotif>()->leftText->text, line);
    }
}

TEST_F(HudTest, ClosingThePauseWindowLeavesTheBaseWindowsItOpened) {
    const Ref<UI_PauseMenu> pause = System_PauseMenu::singleton->ui_pauseMenu;
    // Both ways of closing must behave alike: the window's own toggle and the system's call.
    for (const auto& close : std::initializer_list<std::function<void()>>{[&] { pause->Toggle(); },
                                                                          [] { System_PauseMenu::HidePauseMenu(); }}) {
        System_PauseMenu::ShowPauseMenu();
        pause->DoAction("create_base");
        ASSERT_TRUE(UI_NewBase::singleton->window->isActiveSelf());
        close();
        EXPECT_FALSE(pause->isVisible());
        EXPECT_TRUE(UI_NewBase::singleton->window->isActiveSelf());
        // Any command of the window closes them first.
        System_PauseMenu::ShowPauseMenu();
        // Even a command that means nothing closes the base windows, so the closing must come
        // before the command is looked up.
        pause->DoAction("no such command");
        EXPECT_FALSE(UI_NewBase::singleton->window->isActiveSelf());
        System_PauseMenu::HidePauseMenu();
    }
}

TEST_F(HudTest, TheChatPanelIsLeftAsLaidOutBeforeRelease) {
    // The flag is static, so its value is kept and put back at the end.
    const bool released = UI_MainMenu::bIsReleased;
    for (const bool before : {false, true}) {
        // Running onCreate again before release must leave the panel as it was, so both states are
        // tried: a fixed choice of either would fail one of them.
        UI_MainMenu::bIsReleased = false;
        hud->el_chat->setActive(before);
        hud->onCreate();
        EXPECT_EQ(hud->el_chat->isActiveSelf(), before);
    }
    UI_MainMenu::bIsReleased = true;
    hud->el_chat->setActive(true);
    hud->onCreate();
    EXPECT_FALSE(hud->el_chat->isActiveSelf()) << "offline it is hidden";
    UI_MainMenu::bIsReleased = released;
}

TEST_F(HudTest, TheDownloadLabelFadesBelowNothingAndOnlyThenHides) {
    const Ref<UIMyDownloadLoading> shown = UIMyDownloadLoading::Singleton;
    ASSERT_TRUE(shown);
    yard.run(0.1f);
    EXPECT_FALSE(shown->container->isActiveSelf()) << "with no download it is hidden after the first frames";

    // A fresh label starts at no opacity, which is not yet below it: one more frame of fading comes first.
    shown->setEnabled(false);
    const Ref<Object> probe = Object::create("Probe");
    Scenes::main().adopt(*probe);
    const Ref<UIMyDownloadLoading> label = probe->add<UIMyDownloadLoading>();
    label->txt = shown->txt;
    label->container = shown->container;
    label->container->setActive(true);
    // In the first frame opacity 0 is not below 0, so the label fades once more and goes negative
    // while its container stays. The second frame finds it negative and hides the container.
    yard.step();
    EXPECT_TRUE(label->container->isActiveSelf());
    EXPECT_LT(label->txt->color.a, 0);
    yard.step();
    EXPECT_FALSE(label->container->isActiveSelf());
}

TEST_F(HudTest, DamageShowsWhereItCameFrom) {
    const Object& camera = *Camera::main()->object();
    const Vec3 toTheRight = camera.position() + camera.right() * 5.f;
    // The order matters because the pictures fade over time and no frame passes between the hits:
    // hunger must find both at 0, and the zone must find the marker still at 0, before a
    // character's hit raises it.
    const std::tuple<DamageSource, float, float> cases[]{
        {DamageSource::Hunger, 0, 0}, {DamageSource::Zone, 1, 0}, {DamageSource::Character, 1, 1}};
    for (const auto& [source, blood, marker] : cases) {
        hud->OnLocalPlayerDamage(toTheRight, source);
        EXPECT_EQ(hud->img_blood->fadeOpacity(), blood);
        EXPECT_EQ(hud->img_damageIndicator->fadeOpacity(), marker);
    }
    // A hit from straight to the right puts the marker 100 pixels right of the centre: at 1280 by
    // 720 that is 740, 360.
    const Vec2 expected = Vec2(Screen::size) / 2.f + Vec2{100, 0};
    EXPECT_LT(distance(hud->img_damageIndicator->get<Widget>()->screenPosition(), expected), 1);
}

TEST_F(HudTest, TheLeftLabelCountsDownTheRunningModesAndNamesEachLivingFollower) {
    Character& player = *localPlayer();
    const Ref<CharacterAI> mate = yard.addBot(3, 0);
    const Ref<CharacterAI> fallen = yard.addBot(-3, 0);
    for (const Ref<CharacterAI>& bot : {mate, fallen}) bot->setLeader(&player);
    // The label drops the fraction instead of rounding, so 77.6 reads as 77.
    mate->ch->health = 77.6f;
    fallen->object()->destroy();
    // The half seconds keep the result steady: after one second 4.5, 9.5 and 2.5 are left, shown
    // as 4, 9 and 2, and a frame more or less changes none of them.
    player.enableSuperJumpMode(5.5f);
    player.enableInvisibleMode(10.5f);
    player.enableFlyingMode(3.5f);
    // The label is rebuilt as the modes' seconds tick, and by then the fallen follower has left the list.
    yard.run(1);
    const std::string follower = toUpper(PlayerCharacter::getQueenName()) + ": 77HP \n";
    EXPECT_EQ(hud->leftScreenLabels->text, "INVISIBILITY: 9\nFLYING: 2\nSUPER JUMP: 4\n" + follower);
}

TEST_F(HudTest, SpectatingOutlastsAWindowThatHidTheHud) {
    // Spectating begins while the HUD is hidden, so showing it again must not simply switch
    // everything on: the fire button stays away and the pause button returns.
    hud->HideHUDHidables();
    hud->SetSpecMode(true);
    hud->ShowHUDHidables();
    EXPECT_FALSE(Ui::findControl("Shoot"));
    EXPECT_TRUE(Ui::findControl("Pause"));
    hud->SetSpecMode(false);
    EXPECT_TRUE(Ui::findControl("Shoot"));
}

TEST_F(HudTest, TheScopeZoomsByItsSliderAloneAndShowsTheMagnification) {
    yard.play("give WP_Sniper\nhold WP_Sniper\nwait 1\ntap ToggleAim\nwait 0.5");
    ASSERT_TRUE(hud->scope_zoom_slider->isActive());
    Slider& slider = *hud->scope_zoom_slider->get<Slider>();
    ASSERT_EQ(slider.maxValue(), 60);
    // The view angle is cut to a whole number, 15, and the label divides the slider's maximum by
    // it: 60 / 15 gives 4.0x, where 15.9 would have given 3.8x.
    slider.setValue(15.9f);
    EXPECT_EQ(SliderSniperZoom::currentFOV, 15);
    EXPECT_EQ(hud->scope_zoom_slider->get<SliderSniperZoom>()->txt->text, "4.0x");
    // The wheel must leave the zoom alone while the scope is up.
    Input::send(WheelEvent{2});
    yard.step();
    EXPECT_EQ(SliderSniperZoom::currentFOV, 15);
}

TEST_F(HudTest, ASecondChatLineWaitsAndKeepsItsText) {
    hud->CHAT_SET_STATE(true);
    // In a raw string the quotes and \\n reach the script as written, and the script turns \\n
    // into the key that sends the line. The second line comes too soon after the first and is
    // refused.
    yard.play(R"(
        tap ChatInput
        type "hello\n"
        tap ChatInput
        type "again\n"
        expect "Please wait some time")");
    EXPECT_EQ(hud->field->text(), "again");
    // After the wait the kept text can be sent without typing it again, which brings the feed to
    // two lines.
    yard.play("wait 5\ntap Send");
    EXPECT_EQ(hud->fastChatNotifications->object()->childCount(), 2);
}

// The cost of a part is only shown: its tiles take no touch, and their pictures are white on the verdict's colour.
TEST_F(HudTest, TheCostTilesOnlyShowWhatAPartNeeds) {
    yard.play("give Hammer\nhold Hammer\nwait 1");
    const std::vector<Ref<Object>> tiles = hud->buildableWindowContent->children();
    // With no tiles the loop would pass without checking anything.
    ASSERT_FALSE(tiles.empty());
    for (const Ref<Object>& tile : tiles) {
        const Ref<UI_ItemBox> box = tile->get<UI_ItemBox>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->type, UI_ItemBoxType::CraftingIngredients);
        EXPECT_FALSE(tile->get<Button>()->isEnabled());
        EXPECT_EQ(box->img_picture->color, Color::white);
        EXPECT_EQ(box->originalColor, Color::white);
    }
}

TEST_F(HudTest, TheStarterPacksVideoUnfreezesTheGame) {
    Dialog_BaseBetterStart::singleton->Show();
    // Too little gold only brings a message and leaves the offer open, so the video can still be
    // chosen. The Jump control found afterwards shows that play has resumed.
    yard.play("tap \"10 GOLD\"\nexpect \"Not enough gold!\"\ntap \"WATCH VIDEO\"\nwait 3");
    EXPECT_TRUE(Ui::findControl("Jump"));
    // As after a declined revival: the offer is seen again, and can be answered.
    Dialog_BaseBetterStart::singleton->Show();
    yard.play("expect \"STARTER PACK\" 1\ntap \"NO, THANKS\"\nwait 0.5");
    EXPECT_TRUE(Ui::findControl("Jump"));
}

// These helpers are static and work on plain text, so no world is built. A run of capitals stays
// together except for its last letter when a small one follows: HUDPanel2 splits before the P, and
// the digit stands apart.
TEST(HudTitles, SplitNamesIntoWords) {
    const std::pair<std::string_view, std::string_view> cases[]{
        {"WallWithWindow", "Wall With Window"},
        {"HUDPanel2", "HUD Panel 2"},
        {"PillarHorizontal", "Pillar Horizontal"},
        // Letters are those of every script, not only of English.
        {"ÉtéNoir", "Été Noir"},
        {"ÅÄÖlen", "ÅÄ Ölen"},
        {"ŒilDeBœuf", "Œil De Bœuf"},
    };
    for (const auto& [name, title] : cases) EXPECT_EQ(UI_HUD::HELPER_FormatFixEnumStringToSpaced(name), title) << name;
    // A constructable's title also loses the prefix up to the underscore.
    EXPECT_EQ(UI_HUD::GetConstructableTitle(ItemType::Cn_Cooker), "Cooker");
}

}  // namespace
}  // namespace skerry::game
