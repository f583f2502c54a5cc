/*
 * Translates SDL's events into `Input` events and pause or quit requests. `pumpWindowEvents` first
 * passes the modes chosen by the game to SDL, then drains SDL's queue through `onEvent`, which
 * picks a handler by the event's type. The handlers convert key codes, coordinates and finger ids
 * and send the result, which takes effect at the next `Input::poll`.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include <array>
#include <map>

#include "engine/input/input.h"
#include "engine/platform/application.h"

namespace skerry::engine {
namespace {

/// Scan codes that follow one another in the same order as the keys.
struct KeyRun {
    SDL_Scancode first;
    SDL_Scancode last;
    Key key;
};

// Each run needs its scan codes and its `Key` values to be consecutive and in step, so reordering
// `Key` can break the mapping. In the first run SDL_SCANCODE_1 lies 26 after SDL_SCANCODE_A, and
// `Key::A` plus 26 is `Key::Alpha1`.
constexpr std::array kKeyRuns{
    KeyRun{SDL_SCANCODE_A, SDL_SCANCODE_0, Key::A},
    KeyRun{SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1},
    KeyRun{SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE, Key::Return},
    KeyRun{SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_KP_ENTER, Key::Return},
    KeyRun{SDL_SCANCODE_AC_BACK, SDL_SCANCODE_AC_BACK, Key::Escape},
    KeyRun{SDL_SCANCODE_DELETE, SDL_SCANCODE_DELETE, Key::Delete},
    KeyRun{SDL_SCANCODE_GRAVE, SDL_SCANCODE_GRAVE, Key::BackQuote},
    KeyRun{SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, Key::RightArrow},
    KeyRun{SDL_SCANCODE_LCTRL, SDL_SCANCODE_LALT, Key::LeftControl},
    KeyRun{SDL_SCANCODE_RCTRL, SDL_SCANCODE_RALT, Key::RightControl},
};

Key keyOf(SDL_Scancode code) {
    for (const auto& [first, last, key] : kKeyRuns) {
        if (code >= first && code <= last) return static_cast<Key>(static_cast<int>(key) + (code - first));
    }
    return Key::None;
}

void onKey(const SDL_KeyboardEvent& event) {
    const Key key = keyOf(event.keysym.scancode);
    const bool down = event.state == SDL_PRESSED;
    // These three go out for repeats too, so a held Backspace keeps erasing, whereas a repeat
    // sends no key event. SDL's text input does not deliver these keys as text.
    if (down && key == Key::Backspace) Input::send(TextEvent{"\b"});
    if (down && key == Key::Return) Input::send(TextEvent{"\n"});
    if (down && key == Key::Escape) Input::send(TextEvent{"\x1b"});
    if (key != Key::None && !event.repeat) Input::send(KeyEvent{key, down});
}

/// From fractions of the window, counted from its top, to the screen's pixels.
Vec2 toScreen(Vec2 fraction) {
    // For a screen of 800 by 600, the fraction (0.25, 0.25) becomes (200, 450).
    return Vec2{fraction.x, 1 - fraction.y} * Vec2(Screen::size);
}

void moveMouse(Uint32 windowId, Int2 position, Int2 delta) {
    // SDL gives the mouse in window units, which can differ from pixels on dense displays, so the
    // position is divided by the window's size in those same units. If the window is not found,
    // the screen's size stands in.
    Int2 points = Screen::size;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &points.x, &points.y);
    Input::send(MouseMoveEvent{toScreen(Vec2(position) / Vec2(points)), Vec2(delta.x, -delta.y)});
}

void onMouseButton(const SDL_MouseButtonEvent& event) {
    const Key key = event.button == SDL_BUTTON_LEFT     ? Key::Mouse0
                    : event.button == SDL_BUTTON_RIGHT  ? Key::Mouse1
                    : event.button == SDL_BUTTON_MIDDLE ? Key::Mouse2
                                                        : Key::None;
    if (key == Key::None) return;
    // A key event carries no position, so the pointer is moved first and the finger goes down
    // where the click was. The zero delta keeps the axes still.
    moveMouse(event.windowID, {event.x, event.y}, {});
    Input::send(KeyEvent{key, event.state == SDL_PRESSED});
}

/// The system's finger ids can be anything; ours count up from the mouse's.
void onFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    static std::map<SDL_FingerID, int> fingers;
    static int lastFinger = Input::kMouseFinger;

    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Each touch-down takes a fresh number: the first is 1, and 0 stays the mouse's own.
    if (phase == TouchPhase::Began) fingers[event.fingerId] = ++lastFinger;
    const auto finger = fingers.find(event.fingerId);
    // A motion or lift whose start was not recorded is dropped.
    if (finger == fingers.end()) return;
    Input::send(TouchEvent{finger->second, phase, toScreen({event.x, event.y}), event.pressure});
    if (phase == TouchPhase::Ended) fingers.erase(finger);
}

void onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Input::send(FocusLostEvent{});
            Application::setPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::setPaused(false); break;
        default: break;
    }
}

void onEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::quit(); break;
        case SDL_WINDOWEVENT: onWindow(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: onKey(event.key); break;
        case SDL_TEXTINPUT: Input::send(TextEvent{event.text.text}); break;
        case SDL_FINGERDOWN: onFinger(event.tfinger, TouchPhase::Began); break;
        case SDL_FINGERMOTION: onFinger(event.tfinger, TouchPhase::Moved); break;
        case SDL_FINGERUP: onFinger(event.tfinger, TouchPhase::Ended); break;
        case SDL_MOUSEWHEEL: Input::send(WheelEvent{event.wheel.preciseY}); break;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches; they are skipped because `onFinger`
            // already reports the finger.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            moveMouse(event.motion.windowID, {event.motion.x, event.motion.y}, {event.motion.xrel, event.motion.yrel});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) onMouseButton(event.button);
            break;
        default: break;
    }
}

void applyModes() {
    // The modes are compared with SDL's own state, so that SDL is called on a change and not in
    // every frame.
    const SDL_bool locked = Input::isCursorLocked() ? SDL_TRUE : SDL_FALSE;
    if (SDL_GetRelativeMouseMode() != locked) SDL_SetRelativeMouseMode(locked);

    if (Input::isTyping() && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!Input::isTyping() && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace

void pumpWindowEvents() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    applyModes();
    for (SDL_Event event; SDL_PollEvent(&event);) onEvent(event);
}

}  // namespace skerry::engine
