#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// The hand torch. Its flame is the child "Fire", which goes out under water.
class Torch : public Component {
public:
    void onStart() override;
    void onUpdate() override;

    void toggleTorch();

private:
    Ref<Object> fire;
};

}  // namespace skerry::game
