#pragma once

#include <filesystem>
#include <string>

#include "engine/math/math.h"

namespace skerry::engine {

/// What the command line asked for.
struct LaunchOptions {
    bool desktop = false;  ///< Report a platform that is not mobile.
    Int2 size{1280, 720};
    bool fullscreen = false;
    std::filesystem::path dataDir;     ///< Saves, preferences and caches. It exists.
    std::filesystem::path configFile;  ///< Empty for none.
    std::string master;                ///< Empty leaves the setting as it is.
};

/// The running program.
class Application {
public:
    static inline LaunchOptions options;
    /// The frames a second that the frame loop aims at. -1 leaves it to the platform, which shows at most 60, as
    /// several rules count frames; a higher target gets no more than that.
    static inline int targetFrameRate = -1;

    /// Ends the program after this frame, with the quit callbacks. Safe in a signal handler.
    static void quit();
    static bool isQuitRequested();
    /// Tells every component that the player has left or come back.
    static void setPaused(bool paused);
    /// Runs the quit callbacks while the world still stands.
    static void announceQuit();
};

/// The picture, in pixels from its bottom-left corner. It has a size with no window too.
class Screen {
public:
    static inline Int2 size{1280, 720};
    /// Left, bottom, right and top margins that notches and rounded corners take.
    static inline Vec4 insets;

    static int width() { return size.x; }
    static int height() { return size.y; }
    static Rect safeArea() {
        return {insets.x, insets.y, static_cast<float>(size.x) - insets.x - insets.z,
                static_cast<float>(size.y) - insets.y - insets.w};
    }
};

}  // namespace skerry::engine
