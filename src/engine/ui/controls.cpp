/*
 * Turns presses, clicks and drags into the state of buttons, toggles and sliders. Clicks and drags
 * do nothing while a control is not interactable, but setOn, setValue and setRange work
 * regardless. Toggle and Slider store the new state, refresh their visuals and only then fire, so
 * a listener finds both up to date.
 */
#include "engine/ui/controls.h"

namespace skerry::engine {

Color Control::tint() const {
    constexpr Color kPressed{0.74f, 0.74f, 0.74f};
    constexpr Color kDisabled{0.8f, 0.8f, 0.8f, 0.45f};

    if (!interactable) return kDisabled;
    // With a pressedColor set the multiplier stays white, or the darkening would come on top of
    // that colour.
    return isPressed() && !pressedColor ? kPressed : Color::white;
}

void Control::describe(Fields<Control>& fields) {
    fields.add("interactable", &Control::interactable).add("pressedColor", &Control::pressedColor);
}

void Button::onPointerClick(const PointerEvent&) {
    if (interactable) onClick.fire();
}

void Button::describe(Fields<Button>& fields) {
    fields.inherit<Control>().add("onClick", &Button::onClick);
}

void Toggle::setOn(bool state) {
    if (state == on) return;
    on = state;
    refresh();
    onValueChanged.fire({.number = on ? 1.f : 0.f});
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (interactable) setOn(!on);
}

void Toggle::refresh() {
    if (whenOn) whenOn->setActive(on);
    if (whenOff) whenOff->setActive(!on);
}

void Toggle::describe(Fields<Toggle>& fields) {
    fields.inherit<Control>()
        .add("isOn", &Toggle::on)
        .add("whenOn", &Toggle::whenOn)
        .add("whenOff", &Toggle::whenOff)
        .add("onValueChanged", &Toggle::onValueChanged);
}

void Slider::setValue(float value) {
    value = std::max(std::min(value, max), min);
    if (wholeNumbers) value = static_cast<float>(roundToInt(value));
    const bool changed = value != current;
    current = value;
    // Runs even for an unchanged value, because setRange may have moved the ends: 5 is halfway in
    // 0 to 10 but a quarter of the way in 0 to 20.
    refresh();
    if (changed) onValueChanged.fire({.number = current});
}

void Slider::setRange(float low, float high) {
    min = low;
    max = high;
    setValue(current);
}

void Slider::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    onDrag(event);
}

void Slider::onDrag(const PointerEvent& event) {
    if (!interactable) return;
    const int axis = vertical ? 1 : 0;
    // The handle travels along its parent, so that is the track; without a handle it is the
    // slider's own rectangle. A touch 50 units along a track of 200 gives 0.25, which is 2.5 in a
    // range of 0 to 10.
    const Placement track = Placement::of(handle ? *handle->object()->parent() : *object());
    setValue(lerp(min, max, inverseLerp(0, track.size[axis], track.toLocal(event.position)[axis])));
}

void Slider::refresh() {
    const float fraction = inverseLerp(min, max, current);
    if (fill) fill->fill = fraction;
    if (handle) handle->pin(vertical ? Vec2{0.5f, fraction} : Vec2{fraction, 0.5f});
}

void Slider::describe(Fields<Slider>& fields) {
    fields.inherit<Control>()
        .add("value", &Slider::current)
        .add("min", &Slider::min)
        .add("max", &Slider::max)
        .add("wholeNumbers", &Slider::wholeNumbers)
        .add("vertical", &Slider::vertical)
        .add("fill", &Slider::fill)
        .add("handle", &Slider::handle)
        .add("onValueChanged", &Slider::onValueChanged);
}

}  // namespace skerry::engine
