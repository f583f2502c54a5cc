/*
 * Scrolls a content widget within its view. The offset says how many units of the content have
 * passed the start; every change to it goes through settle, which limits it and moves the content
 * and the thumb. Drags also build up a velocity, which onUpdate lets run out as a fling.
 */
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/layouts.h"

namespace skerry::engine {
namespace {

/// The part of a fling's speed that is left after a second.
constexpr float kFlingDecay = 0.04f;
constexpr float kSlowestFling = 8;
/// How much of a drag's speed is taken from its latest frame.
constexpr float kSpeedBlend = 0.4f;

}  // namespace

float ScrollView::position() const {
    return inverseLerp(0, overflow(), offset);
}

void ScrollView::setPosition(float fraction) {
    // The overflow depends on the content's size, which may be out of date until the layout has
    // run.
    layOut(*object());
    velocity = 0;
    offset = overflow() * fraction;
    settle();
}

void ScrollView::scrollBy(float distance) {
    offset += distance;
    settle();
}

void ScrollView::scrollTo(const Object& target) {
    velocity = 0;
    // Brings the target's centre to the view's, as far as settle allows near the ends.
    scrollBy(distanceOf(Placement::of(*object()).screenRect().center() - Placement::of(target).screenRect().center()));
}

void ScrollView::settle() {
    if (!content) return;
    const int along = axis();
    const float hidden = overflow();
    // A fling stops at the end instead of pushing against it.
    if (offset < 0 || offset > hidden) velocity = 0;
    offset = std::clamp(offset, 0.f, hidden);
    content->position[along] = horizontal ? -offset : offset;

    if (!thumb) return;
    thumb->object()->setActive(hidden >= 1);
    if (hidden < 1) return;
    const float length = content->size()[along];
    // With a content of 400, a view of 100 and an offset of 150, 300 are hidden and the thumb
    // spans 0.375 to 0.625. Vertical anchors count from the bottom, so they are flipped below.
    const Vec2 inView{offset / length, 1 - (hidden - offset) / length};
    thumb->anchorMin[along] = horizontal ? inView.x : 1 - inView.y;
    thumb->anchorMax[along] = horizontal ? inView.y : 1 - inView.x;
}

float ScrollView::overflow() const {
    return content ? std::max(content->size()[axis()] - Placement::of(*object()).size[axis()], 0.f) : 0;
}

float ScrollView::distanceOf(Vec2 pixels) const {
    const Vec2 units = pixels / Placement::of(*object()).scale;
    return horizontal ? -units.x : units.y;
}

void ScrollView::onBeginDrag(const PointerEvent&) {
    dragged = true;
    velocity = 0;
}

void ScrollView::onDrag(const PointerEvent& event) {
    const float distance = distanceOf(event.delta);
    // Together with the fading in onUpdate this is a running average: a steady speed of 100 gives
    // 40, then 64, then 78.4. A finger that rests before it lifts loses its speed.
    if (Time::delta() > 0) velocity += distance / Time::delta() * kSpeedBlend;
    scrollBy(distance);
}

void ScrollView::onUpdate() {
    if (dragged) {
        velocity *= 1 - kSpeedBlend;
    } else if (std::abs(velocity) > kSlowestFling) {
        // The power makes the slowing independent of the frame rate: half a second leaves 0.2 of
        // the speed, however many frames it takes.
        velocity *= std::pow(kFlingDecay, Time::delta());
        scrollBy(velocity * Time::delta());
    }
}

void ScrollView::onDisable() {
    dragged = false;
    velocity = 0;
}

void ScrollView::describe(Fields<ScrollView>& fields) {
    fields.add("content", &ScrollView::content)
        .add("thumb", &ScrollView::thumb)
        .add("horizontal", &ScrollView::horizontal)
        .operation("setPosition", &ScrollView::setPosition);
}

}  // namespace skerry::engine
