#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace skerry::engine {

/// Where engine modules join a frame, in the order of running.
enum class Phase {
    Input,              ///< Devices are polled and platform work is delivered.
    Interface,          ///< Pointer events reach the widgets. Pending starts follow.
    BeforePhysicsStep,  ///< Once for each step. The components' `onPhysicsStep` follow.
    PhysicsStep,
    AfterPhysics,  ///< Once after the steps. Updates, delayed calls and tasks follow.
    Agents,
    Animation,  ///< Late updates follow.
    Effects,    ///< Particles, trails and sound follow the final poses.
    Layout,
    Draw,      ///< Only in frames that are drawn. End-of-frame tasks, destruction and scene loads follow.
    Loaded,    ///< Only in frames that loaded a scene, after the loads.
    Shutdown,  ///< Not part of a frame: once, after the last scene is gone, last added first.
};

class Frame {
public:
    static void add(Phase phase, std::function<void()> hook);
    /// Advances the world by one frame that took that long on the real clock, and `Time::timeScale` times as long in
    /// engine time.
    static void run(float realSeconds, bool draw = false);
    /// Runs `onDebugDraw` of every component that has it; the renderer calls this before it paints the interface.
    static void drawDebugOverlays();
    static void shutDown();
};

/// Logs the exception being handled, with the path of the component's object.
void reportException(const Component* culprit);

/// Runs a callback of `component`. An exception is logged and goes no further.
template <class Call>
void guarded(const Component* component, Call&& call) {
    try {
        call();
    } catch (...) {
        reportException(component);
    }
}

}  // namespace skerry::engine
