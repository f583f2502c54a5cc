#pragma once

#include <chrono>
#include <optional>

namespace skerry::engine {

/// A moment of the player's calendar.
struct LocalDate {
    int year = 0;
    int month = 0;  ///< 1 to 12.
    int day = 0;    ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The three clocks, in seconds. Engine time never pauses: the game has its own speed for that.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;

    /// How fast engine time runs against the real clock: each frame's length is multiplied by it, physics steps and
    /// delayed calls included. The real clock and the calendar keep their pace. Not below 0.
    static inline float timeScale = 1;

    /// The length of this frame, or of the step inside `onPhysicsStep`.
    static float delta() { return currentDelta; }
    /// Engine time at the start of this frame.
    static float now() { return static_cast<float>(elapsed); }
    static double preciseNow() { return elapsed; }
    static float sinceSceneLoad() { return static_cast<float>(elapsed - sceneLoadedAt); }
    static int frame() { return frameNumber; }
    /// How far this frame lies beyond the last physics step, as a part of one step.
    static float stepFraction() { return static_cast<float>(unstepped) / kPhysicsStep; }

    /// Real time since the program started; it runs on inside a frame.
    static double real();
    static std::chrono::system_clock::time_point calendar();
    static LocalDate localDate();

    /// From here on the real clock and the calendar advance with engine time, the calendar from `start`.
    static void simulate(std::chrono::system_clock::time_point start = std::chrono::system_clock::now());

private:
    friend class Frame;
    friend class Scenes;

    static inline float currentDelta = 0;
    static inline double elapsed = 0;
    static inline double realElapsed = 0;  ///< What the simulated real clock has run.
    static inline double unstepped = 0;
    static inline double sceneLoadedAt = 0;
    static inline int frameNumber = 0;
    static inline std::optional<std::chrono::system_clock::time_point> simulatedEpoch;
};

}  // namespace skerry::engine
