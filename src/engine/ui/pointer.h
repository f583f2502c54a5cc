#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace skerry::engine {

/// One finger's doings, in pixels from the screen's bottom-left corner.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    Vec2 pressPosition;
};

enum class DragUse {
    None,            ///< Drags go to an ancestor, such as a scroll view.
    AfterThreshold,  ///< A finger that barely moves still clicks.
    AtOnce,
};

/// A component that catches touches in its object's rectangle while it is enabled. A press goes to the handlers of the
/// topmost object under the finger, or of its nearest ancestor that has any; they get the release wherever it happens.
class PointerHandler : public Component {
public:
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    /// After the release, when that was on the same object and no drag came between.
    virtual void onPointerClick(const PointerEvent& /*event*/) {}
    /// A finger that is down has come onto the object, or has left it or the screen.
    virtual void onPointerEnter(const PointerEvent& /*event*/) {}
    virtual void onPointerExit(const PointerEvent& /*event*/) {}

    virtual DragUse dragUse() const { return DragUse::None; }
    virtual void onBeginDrag(const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onEndDrag(const PointerEvent& /*event*/) {}
};

/// Lets content bind operations to the pointer events. It takes drags only when `onDrag` is bound.
class PointerEvents : public PointerHandler {
public:
    Event down, up, click, enter, exit, beginDrag, drag, endDrag;

    void onPointerDown(const PointerEvent&) override { down.fire(); }
    void onPointerUp(const PointerEvent&) override { up.fire(); }
    void onPointerClick(const PointerEvent&) override { click.fire(); }
    void onPointerEnter(const PointerEvent&) override { enter.fire(); }
    void onPointerExit(const PointerEvent&) override { exit.fire(); }
    DragUse dragUse() const override { return drag.isEmpty() ? DragUse::None : DragUse::AfterThreshold; }
    void onBeginDrag(const PointerEvent&) override { beginDrag.fire(); }
    void onDrag(const PointerEvent&) override { drag.fire(); }
    void onEndDrag(const PointerEvent&) override { endDrag.fire(); }

    static void describe(Fields<PointerEvents>& fields);
};

/// Turns this frame's touches and wheel into pointer events.
void dispatchPointers();

}  // namespace skerry::engine
