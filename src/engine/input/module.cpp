/*
 * Registers an input callback that pumps window events before polling, so fresh events reach that
 * same poll.
 */
#include "engine/input/input.h"
#include "engine/input/window_events.h"
#include "engine/modules.h"
#include "engine/scene/frame.h"

namespace skerry::engine {

void installInput() {
    Frame::add(Phase::Input, [] {
        pumpWindowEvents();
        Input::poll();
    });
}

}  // namespace skerry::engine
