#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/platform/application.h"

namespace CLI {
class App;
}

namespace skerry {

/// The command line or a setting is wrong. The message is one line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Gives a command line the options that every program shares. They fill `Application::options`.
void addLaunchOptions(CLI::App& commandLine);

/// Keeps the engine and the game installed, for `Application::options`, while it lives. A process has one in its life.
class Installation {
public:
    /// Where the data go when the options name no folder.
    enum class DefaultData { UserFolder, Temporary };

    explicit Installation(DefaultData defaultData);
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    /// Runs the quit callbacks, then takes the world down.
    ~Installation();

private:
    std::filesystem::path temporaryFolder;
};

/// Makes frames follow the real clock, at most 60 a second, as several rules count frames.
class FramePacer {
public:
    static constexpr float kShortestFrame = 1.f / 60;

    /// What `Application::targetFrameRate` asks for, within the 60 a second.
    static float shortestFrame();

    /// Sleeps until the next frame is due, and returns the time that it should simulate.
    float awaitFrame();

private:
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point due = last;
};

/// A program's `main`: parses the command line, then runs `body`. A failure becomes one line and the exit status, which
/// is 2 for bad options or settings and 1 for anything else.
int runProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& body);

}  // namespace skerry
