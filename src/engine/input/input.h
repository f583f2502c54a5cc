#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/input/key.h"
#include "engine/math/math.h"

namespace skerry::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. Positions are pixels from the screen's bottom-left corner.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    float pressure = 1;

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// What a device reports. The window's events, scripts and tests all arrive as these.

struct TouchEvent {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    float pressure = 1;
};
/// `Key::Mouse0` also puts a finger down at the cursor, unless that is locked.
struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};
struct MouseMoveEvent {
    Vec2 position;
    Vec2 delta;
};
struct WheelEvent {
    float notches = 0;  ///< Positive away from the user.
};
/// UTF-8, in which '\b' erases, '\n' confirms and '\x1b' gives up.
struct TextEvent {
    std::string text;
};
/// The player has left the window: every key and finger is let go.
struct FocusLostEvent {};

using InputEvent = std::variant<TouchEvent, KeyEvent, MouseMoveEvent, WheelEvent, TextEvent, FocusLostEvent>;

/// Keys, fingers and the mouse, as they stand for one whole frame.
class Input {
public:
    /// The finger that the mouse acts as.
    static constexpr int kMouseFinger = 0;

    /// While a text field has the keyboard, these three are false for everything but the mouse buttons.
    static bool isHeld(Key key);
    static bool wasPressed(Key key);
    static bool wasReleased(Key key);

    /// In the order of touching down, with those that were lifted in this frame.
    static std::span<const Touch> touches();

    /// The mouse cursor, or the finger that was last heard of.
    static Vec2 pointerPosition();
    /// The primary button, which any finger holds too.
    static bool isPointerHeld();
    static bool wasPointerPressed();

    /// "Mouse X" and "Mouse Y": this frame's movement, rightwards and upwards. Any other name gives 0.
    static float axis(std::string_view name);
    /// This frame's wheel notches.
    static float scroll();
    static void resetAxes();

    /// A locked cursor is hidden, moves only the axes and touches nothing.
    static void setCursorLocked(bool locked);
    static bool isCursorLocked();

    /// Gives the keyboard to a text field, or back to the game.
    static void setTyping(bool typing);
    static bool isTyping();
    /// This frame's typing; see `TextEvent`.
    static const std::string& typedText();

    /// Queues an event for the next poll.
    static void send(InputEvent event);
    /// Starts a frame. A key or finger changes once a poll, so even the shortest tap is seen down and then up.
    static void poll();
};

}  // namespace skerry::engine
