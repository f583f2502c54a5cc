#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// On a character template whose clips already aim straight ahead: the spine then only follows the look's pitch,
/// without the corrections that `CharacterAnimator` makes for each stance.
class SpineTuning : public Component {
public:
    void onStart() override;
};

}  // namespace skerry::game
