/*
 * Holds the quit request and the pause state, and passes pausing and quitting on to the components
 * through `guarded`. `quit` just raises a flag; the quit callbacks run when `announceQuit` is
 * called.
 */
#include "engine/platform/application.h"

#include <atomic>

#include "engine/scene/frame.h"
#include "engine/scene/scene.h"

namespace skerry::engine {
namespace {

std::atomic<bool> quitRequested = false;
bool isPaused = false;

template <class Call>
void tellEveryComponent(Call call) {
    for (Component* component : findComponents<Component>()) {
        if (component) guarded(component, [&] { call(*component); });
    }
}

}  // namespace

void Application::quit() {
    quitRequested = true;
}

bool Application::isQuitRequested() {
    return quitRequested;
}

void Application::setPaused(bool paused) {
    // `std::exchange` returns the old state, so pausing twice in a row notifies the components
    // once.
    if (std::exchange(isPaused, paused) == paused) return;
    tellEveryComponent([&](Component& component) { component.onApplicationPause(paused); });
}

void Application::announceQuit() {
    tellEveryComponent([](Component& component) { component.onApplicationQuit(); });
}

}  // namespace skerry::engine
