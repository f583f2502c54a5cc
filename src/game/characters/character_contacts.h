#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// Lets the player kick loose balls and swing hinged doors by walking into them.
class CharacterPushing : public Component {
public:
    float pushPower = 20;  ///< The speed given to a ball, in metres a second.

    void newPush(const ControllerHit& hit) const;

    static void describe(Fields<CharacterPushing>& fields);
    void onControllerHit(const ControllerHit& hit) override;
};

/// Lets the player ride objects tagged "Platform".
class CharacterPlatformsSupport : public Component {
public:
    void onControllerHit(const ControllerHit& hit) override;
};

}  // namespace skerry::game
