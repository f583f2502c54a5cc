/*
 * Turns touches and the wheel into calls on the handlers of UI objects. Each finger has a Gesture
 * that lives from frame to frame and remembers what it hovers over, what it pressed and what it
 * drags. For each touch that is not stationary, the order is hover, press, drag, release, and each
 * step builds on what the earlier ones stored.
 */
#include "engine/ui/pointer.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/scene/frame.h"
#include "engine/ui/ui.h"

namespace skerry::engine {
namespace {

/// How far a finger moves before it drags, as a part of the screen's height.
constexpr float kDragThreshold = 0.014f;
constexpr float kUnitsPerWheelNotch = 56;

using Handler = void (PointerHandler::*)(const PointerEvent&);

void tell(const Ref<Object>& object, Handler handler, const PointerEvent& event) {
    if (!object) return;
    // A handler may disable or destroy one that comes after it, so each is checked just before its
    // call.
    for (const Ref<PointerHandler>& listener : object->getAll<PointerHandler>()) {
        if (listener && listener->isRunning()) guarded(listener, [&] { (listener.get()->*handler)(event); });
    }
}

/// One finger, from touching down to lifting.
class Gesture {
public:
    void follow(const Touch& touch) {
        event.finger = touch.finger;
        event.position = touch.position;
        event.delta = touch.delta;
        // A resting finger sends nothing, even when another object moves under it.
        if (touch.phase == TouchPhase::Stationary) return;

        // Comes before press, which takes the hovered object as the pressed one.
        hover(Ui::controlAt(touch.position));
        if (touch.phase == TouchPhase::Began) press();
        if (touch.delta != Vec2()) drag();
        // A touch that is over in another way than by ending, such as a cancelled one, is released
        // without a click.
        if (touch.isOver()) release(touch.phase == TouchPhase::Ended);
    }

private:
    void hover(const Ref<Object>& under) {
        if (under == hovered) return;
        tell(hovered, &PointerHandler::onPointerExit, event);
        hovered = under;
        tell(hovered, &PointerHandler::onPointerEnter, event);
    }

    void press() {
        event.pressPosition = event.position;
        pressed = hovered;
        // A press on anything but an input field, empty space included, ends the typing.
        if (!pressed || !pressed->get<InputField>()) InputField::dropFocus();
        findDragTarget();
        tell(pressed, &PointerHandler::onPointerDown, event);
    }

    void findDragTarget() {
        // The search starts at the pressed object and goes up, so a button without a use for drags
        // leaves them to the list around it. The first running handler that wants drags also sets
        // the threshold.
        for (Object* object = pressed; object; object = object->parent()) {
            for (const Ref<PointerHandler>& handler : object->getAll<PointerHandler>()) {
                if (!handler->isRunning() || handler->dragUse() == DragUse::None) continue;
                dragTarget = object;
                threshold = handler->dragUse() == DragUse::AtOnce ? 0 : kDragThreshold * Vec2(Screen::size).y;
                return;
            }
        }
    }

    void drag() {
        if (!dragTarget) return;
        if (!dragging) {
            // Measured from the press and not from the last frame, so slow movements add up. On a
            // screen 1000 pixels high a drag starts at 14 pixels.
            if (distance(event.position, event.pressPosition) < threshold) return;
            dragging = true;
            // A row that the finger scrolls its list by is no longer being pressed.
            if (pressed != dragTarget) tell(std::exchange(pressed, nullptr), &PointerHandler::onPointerUp, event);
            tell(dragTarget, &PointerHandler::onBeginDrag, event);
        }
        tell(dragTarget, &PointerHandler::onDrag, event);
    }

    void release(bool mayClick) {
        tell(pressed, &PointerHandler::onPointerUp, event);
        if (dragging) {
            tell(dragTarget, &PointerHandler::onEndDrag, event);
        } else if (mayClick && pressed == hovered) {
            tell(pressed, &PointerHandler::onPointerClick, event);
        }
        hover(nullptr);
    }

    PointerEvent event;
    Ref<Object> hovered;
    Ref<Object> pressed;
    Ref<Object> dragTarget;
    float threshold = 0;
    bool dragging = false;
};

void turnWheel(float notches) {
    const auto hits = Ui::hitsAt(Input::pointerPosition());
    if (hits.empty()) return;
    // The nearest scroll view around the topmost object takes the wheel. Positive notches lower
    // its offset, back towards the start.
    if (const Ref<ScrollView> view = hits.front()->getInParent<ScrollView>()) {
        view->scrollBy(-notches * kUnitsPerWheelNotch);
    }
}

}  // namespace

void dispatchPointers() {
    static std::map<int, Gesture> gestures;

    for (const Touch& touch : Input::touches()) {
        gestures[touch.finger].follow(touch);
        // A later touch with the same finger number must start with a fresh Gesture, without the
        // old drag target.
        if (touch.isOver()) gestures.erase(touch.finger);
    }
    if (Input::scroll() != 0 && !Input::isCursorLocked()) turnWheel(Input::scroll());
}

void PointerEvents::describe(Fields<PointerEvents>& fields) {
    fields.add("onDown", &PointerEvents::down)
        .add("onUp", &PointerEvents::up)
        .add("onClick", &PointerEvents::click)
        .add("onEnter", &PointerEvents::enter)
        .add("onExit", &PointerEvents::exit)
        .add("onBeginDrag", &PointerEvents::beginDrag)
        .add("onDrag", &PointerEvents::drag)
        .add("onEndDrag", &PointerEvents::endDrag);
}

}  // namespace skerry::engine
