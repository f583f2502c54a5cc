/*
 * Switches the animator on the same object to its tuned mode at the start and scales its pitch
 * share once, in place; without an animator it does nothing.
 */
#include "game/player/appearance/spine_tuning.h"

#include "game/characters/character_animator.h"

namespace skerry::game {

void SpineTuning::describe(Fields<SpineTuning>& fields) {
    fields.add("pitchFactor", &SpineTuning::pitchFactor);
}

void SpineTuning::onStart() {
    const auto animator = get<CharacterAnimator>();
    if (!animator) return;
    animator->useTuning = true;
    animator->pitchDelta *= pitchFactor;
}

}  // namespace skerry::game
