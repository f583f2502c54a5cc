#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// On a character template whose clips already aim straight ahead: the spine then only follows the look's pitch,
/// without the corrections that `CharacterAnimator` makes for each stance.
class SpineTuning : public Component {
public:
    static void describe(Fields<SpineTuning>& fields);
    void onStart() override;

private:
    /// Multiplies each bone's share of the pitch: 2 for a rig of which only one bone bends.
    float pitchFactor = 1;
};

}  // namespace skerry::game
