/*
 * Turns the value of a slider into a field of view in whole degrees, kept in the static
 * `currentFOV`, and shows the matching magnification as text.
 */
#include "game/player/weapons/slider_sniper_zoom.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace skerry::game {
namespace {

constexpr float kNarrowestView = 3;

}  // namespace

void SliderSniperZoom::describe(Fields<SliderSniperZoom>& fields) {
    fields.add("txt", &SliderSniperZoom::txt)
        .operation("onValueChanged", &SliderSniperZoom::onValueChanged)
        .operation("deltaValue", &SliderSniperZoom::deltaValue);
}

void SliderSniperZoom::onStart() {
    const Ref<Slider> sl = get<Slider>();
    // The lower bound also keeps the divisor in `onValueChanged` above zero.
    sl->setRange(kNarrowestView, sl->maxValue());
    onValueChanged();
}

void SliderSniperZoom::onValueChanged() {
    const Ref<Slider> sl = get<Slider>();
    // The fraction is dropped before the division: with a maximum of 60, a value of 7.9 gives 7
    // and the text "8.6x".
    currentFOV = static_cast<int>(sl->value());
    if (txt) txt->text = format("{:.1f}x", sl->maxValue() / static_cast<float>(currentFOV));
}

void SliderSniperZoom::deltaValue(float f) {
    const Ref<Slider> sl = get<Slider>();
    sl->setValue(sl->value() + f);
}

}  // namespace skerry::game
