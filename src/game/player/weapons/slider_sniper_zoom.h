#pragma once

#include "game/prelude.h"

namespace skerry::engine {
class Text;
}  // namespace skerry::engine

namespace skerry::game {

/// The HUD's slider for the zoom of a scope. It sits beside a `Slider`.
class SliderSniperZoom : public Component {
public:
    static inline int currentFOV = 0;  ///< In degrees; 0 until a slider has started.

    Ref<Text> txt;  ///< Shows the magnification; optional.

    void onValueChanged();
    void deltaValue(float f);

    static void describe(Fields<SliderSniperZoom>& fields);
    void onStart() override;
};

}  // namespace skerry::game
