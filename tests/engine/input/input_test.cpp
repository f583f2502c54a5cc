/*
 * Feeds raw events to Input and checks what each later poll reports. Events queue up between
 * polls, and a press and release of the same key or finger are spread over successive polls so
 * that neither is lost. Input's state is static and shared by all tests, so the fixture clears it
 * after each one.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace skerry::engine {
namespace {

/// Leaves nothing held for the next test.
class InputTest : public testing::Test {
    void TearDown() override {
        Input::setCursorLocked(false);
        Input::setTyping(false);
        Input::send(FocusLostEvent{});
        // One poll may not be enough: a queued tap takes three to begin, end and disappear.
        for (int i = 0; i < 3; ++i) Input::poll();
    }
};

TEST_F(InputTest, ATapShorterThanAFrameIsSeenDownAndThenUp) {
    Input::send(KeyEvent{Key::Space, true});
    Input::send(TouchEvent{3, TouchPhase::Began, {10, 10}});
    Input::send(KeyEvent{Key::Space, false});
    Input::send(TouchEvent{3, TouchPhase::Ended, {10, 10}});

    Input::poll();
    EXPECT_TRUE(Input::wasPressed(Key::Space));
    EXPECT_TRUE(Input::isPointerHeld());
    Input::poll();
    EXPECT_TRUE(Input::wasReleased(Key::Space));
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    Input::poll();
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, TheMouseIsAFingerUnlessItIsLocked) {
    Input::send(MouseMoveEvent{{100, 50}, {}});
    Input::send(KeyEvent{Key::Mouse0, true});
    Input::poll();
    Input::send(MouseMoveEvent{{104, 50}, {4, 0}});
    Input::send(MouseMoveEvent{{110, 53}, {6, 3}});
    Input::poll();
    ASSERT_EQ(Input::touches().size(), 1u);
    // Both moves since the last poll are added up: 4 + 6 across and 0 + 3 along y.
    EXPECT_EQ(Input::touches()[0].delta, Vec2(10, 3));
    Input::poll();
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::axis("Mouse X"), 0);

    // Locking while the button is down must not leave its finger on the screen.
    Input::setCursorLocked(true);
    Input::send(KeyEvent{Key::Mouse0, false});
    Input::send(KeyEvent{Key::Mouse0, true});
    // The first poll takes the release and the second the new press, so the button is held again
    // only after both.
    Input::poll();
    Input::poll();
    EXPECT_TRUE(Input::isHeld(Key::Mouse0));
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, LeavingTheWindowLetsGoOfEverything) {
    Input::send(KeyEvent{Key::W, true});
    Input::send(TouchEvent{1, TouchPhase::Began, {5, 5}});
    Input::poll();
    Input::send(FocusLostEvent{});
    Input::poll();
    EXPECT_FALSE(Input::isHeld(Key::W));
    EXPECT_FALSE(Input::isPointerHeld());
}

}  // namespace
}  // namespace skerry::engine
