#pragma once

#include "engine/render/light.h"
#include "game/prelude.h"

namespace skerry::game {

/// Keeps the spot light on its object pointed where the main camera looks.
class LocalplayerFlashlight : public Component {
public:
    Ref<Light> light;  ///< The spot light on the same object.
    int curMode = 1;
    float adjust = 0;  ///< How far ahead of the camera it shines from, in metres.

    /// Off, wide, narrow, and off again.
    void NextMode();

    static void describe(Fields<LocalplayerFlashlight>& fields);
    void onCreate() override;
    void onLateUpdate() override;
};

}  // namespace skerry::game
