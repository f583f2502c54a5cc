#pragma once

#include "game/prelude.h"

namespace skerry::engine {
class CharacterController;
}

namespace skerry::game {

class CharacterInput;

/// Lets a dead player fly the main camera about.
class SpectatorCamera : public Component {
public:
    static inline Ref<SpectatorCamera> Singleton;

    Ref<CharacterInput> inp;  ///< Of the player who watches.

    static bool isSpectatorModeActive() { return Singleton && Singleton->isEnabled(); }

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    float camYaw = 0;
    float camPitch = 0;
    Ref<CharacterController> cc;
};

}  // namespace skerry::game
