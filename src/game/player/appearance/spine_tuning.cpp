#include "game/player/appearance/spine_tuning.h"

#include "game/characters/character_animator.h"

namespace skerry::game {

void SpineTuning::onStart() {
    if (const auto animator = get<CharacterAnimator>()) animator->useTuning = true;
}

}  // namespace skerry::game
