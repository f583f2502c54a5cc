/*
 * Turns a queue of device events into one steady picture of keys, touches, mouse and typing for
 * each frame. `send` appends events, which wait until `poll` clears the per-frame values and
 * applies them in order until one answers false. That one stays at the front and opens the next
 * poll, so no event overtakes another. The queries read one shared `state`, which is also changed
 * between polls by the setters and `resetAxes`.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <vector>

namespace skerry::engine {
namespace {

constexpr float kAxisUnitsPerPixel = 0.5f;

using Keys = std::bitset<static_cast<std::size_t>(Key::Mouse2) + 1>;

std::size_t bitOf(Key key) {
    return static_cast<std::size_t>(key);
}

/// Each `apply` answers false for an event that would undo a change of this same frame, and so must wait.
struct State {
    std::deque<InputEvent> queue;
    Keys held;
    // A bit here means that the key went down or up since `beginFrame`; together with `held` it
    // tells a press from a release.
    Keys changed;
    std::vector<Touch> touches;
    Vec2 pointer;
    Vec2 mouseDelta;
    float notches = 0;
    std::string typed;
    bool cursorLocked = false;
    bool typing = false;

    void beginFrame() {
        changed.reset();
        mouseDelta = {};
        notches = 0;
        typed.clear();
        std::erase_if(touches, [](const Touch& touch) { return touch.isOver(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
    }

    bool apply(const TouchEvent& event) {
        const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
        if (touch == touches.end()) {
            if (event.phase != TouchPhase::Began) return true;
            touches.push_back({.finger = event.finger, .position = event.position, .pressure = event.pressure});
        } else {
            // The finger was lifted in this frame. A new Began waits until `beginFrame` has
            // removed the old touch, while anything else is stale and dropped.
            if (touch->isOver()) return event.phase != TouchPhase::Began;
            // Even a move waits here, since it would overwrite Began before the game has seen it.
            if (touch->phase == TouchPhase::Began) return false;
            touch->delta += event.position - touch->position;
            touch->position = event.position;
            touch->pressure = event.pressure;
            touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
        }
        pointer = event.position;
        return true;
    }

    bool apply(const KeyEvent& event) {
        const std::size_t bit = bitOf(event.key);
        if (held[bit] == event.down) return true;
        if (changed[bit]) return false;
        // A release passes even under a locked cursor, so a touch begun before the locking still
        // ends. The touch goes first: if it must wait, the key's bits are still unchanged and the
        // whole event can be tried again.
        if (event.key == Key::Mouse0 && !(event.down && cursorLocked)) {
            const TouchPhase phase = event.down ? TouchPhase::Began : TouchPhase::Ended;
            if (!apply(TouchEvent{Input::kMouseFinger, phase, pointer})) return false;
        }
        held[bit] = event.down;
        changed[bit] = true;
        return true;
    }

    bool apply(const MouseMoveEvent& event) {
        if (held[bitOf(Key::Mouse0)] && !apply(TouchEvent{Input::kMouseFinger, TouchPhase::Moved, event.position})) {
            return false;
        }
        pointer = event.position;
        mouseDelta += event.delta;
        return true;
    }

    bool apply(const WheelEvent& event) {
        notches += event.notches;
        return true;
    }

    bool apply(const TextEvent& event) {
        typed += event.text;
        return true;
    }

    bool apply(const FocusLostEvent&) {
        // Marks the held keys as changed before they are cleared, so that `wasReleased` reports
        // them.
        changed |= held;
        held.reset();
        for (Touch& touch : touches) touch.phase = TouchPhase::Canceled;
        return true;
    }

    // Relies on the mouse buttons being the last values of `Key`.
    bool reachesGame(Key key) const { return !typing || key >= Key::Mouse0; }
} state;

}  // namespace

bool Input::isHeld(Key key) {
    return state.reachesGame(key) && state.held[bitOf(key)];
}

bool Input::wasPressed(Key key) {
    return isHeld(key) && state.changed[bitOf(key)];
}

bool Input::wasReleased(Key key) {
    return state.reachesGame(key) && !state.held[bitOf(key)] && state.changed[bitOf(key)];
}

std::span<const Touch> Input::touches() {
    return state.touches;
}

Vec2 Input::pointerPosition() {
    return state.pointer;
}

bool Input::isPointerHeld() {
    // The button is asked as well because under a locked cursor it makes no touch.
    return isHeld(Key::Mouse0) || !std::ranges::all_of(state.touches, &Touch::isOver);
}

bool Input::wasPointerPressed() {
    return wasPressed(Key::Mouse0) || std::ranges::count(state.touches, TouchPhase::Began, &Touch::phase) > 0;
}

float Input::axis(std::string_view name) {
    if (name == "Mouse X") return state.mouseDelta.x * kAxisUnitsPerPixel;
    if (name == "Mouse Y") return state.mouseDelta.y * kAxisUnitsPerPixel;
    return 0;
}

float Input::scroll() {
    return state.notches;
}

void Input::resetAxes() {
    state.mouseDelta = {};
    state.notches = 0;
}

void Input::setCursorLocked(bool locked) {
    state.cursorLocked = locked;
}

bool Input::isCursorLocked() {
    return state.cursorLocked;
}

void Input::setTyping(bool typing) {
    // The key that ends the typing must not reach the game as a fresh press.
    if (state.typing && !typing) {
        // With both bits clear no release is reported either, and the later key-up is dropped by
        // `apply` as no change.
        for (std::size_t bit = 0; bit < bitOf(Key::Mouse0); ++bit) state.held[bit] = state.changed[bit] = false;
    }
    state.typing = typing;
}

bool Input::isTyping() {
    return state.typing;
}

const std::string& Input::typedText() {
    return state.typed;
}

void Input::send(InputEvent event) {
    state.queue.push_back(std::move(event));
}

void Input::poll() {
    state.beginFrame();
    // With a key's down and up queued together, the first poll applies the down and stops at the
    // up; the second applies the up.
    const auto apply = [](const auto& event) { return state.apply(event); };
    while (!state.queue.empty() && std::visit(apply, state.queue.front())) state.queue.pop_front();
}

}  // namespace skerry::engine
