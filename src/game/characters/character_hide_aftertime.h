#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// Hides a dead body after a while. Its character stays in the roster, where the round counts it.
class CharacterHideAftertime : public Component {
public:
    float timeout = 10;  ///< Seconds of play left.

    void hideCharacter();

    void onUpdate() override;
};

}  // namespace skerry::game
