#pragma once

#include <functional>

namespace skerry::engine {

/// Carries work from other threads to the one that runs the game.
class MainThread {
public:
    /// May be called from any thread. The work runs at the start of the next frame, in the order it was posted.
    static void post(std::function<void()> work);
    /// Runs what has been posted so far.
    static void runPosted();
};

}  // namespace skerry::engine
