/*
 * Registers the animator component and has all animators updated in the frame's animation phase.
 */
#include "engine/animation/animator.h"
#include "engine/modules.h"
#include "engine/scene/frame.h"

namespace skerry::engine {

void installAnimation() {
    registerComponents<Animator>();
    Frame::add(Phase::Animation, &Animator::updateAll);
}

}  // namespace skerry::engine
