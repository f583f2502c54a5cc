#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/launch.h"
#include "driver/driver.h"
#include "engine/content/objects.h"
#include "game/prelude.h"

namespace skerry {

/// An empty world with the engine and the game installed, simulated clocks and a temporary data folder. Content is also
/// looked for in tests/content. Any error logged while it lives fails the test.
///
/// A test may make several, one after the other. Each starts without objects, but static state and preferences stay.
/// Set `Application::options` before the first.
class TestWorld {
public:
    TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;
    ~TestWorld();

    /// Builds an object from its YAML description: `spawn("{at: [0, 2, 0], Door: {speed: 2}}")`, `spawn("{use:
    /// Jeep}")`.
    engine::Ref<engine::Object> spawn(std::string_view description);
    /// The same, returning its first component of that class, which is added if there is none.
    template <class T>
    engine::Ref<T> spawn(std::string_view description = "{}") {
        const auto object = spawn(description);
        const auto found = object->getInChildren<T>(true);
        return found ? found : object->add<T>();
    }

    /// Frames are 1/60 s long.
    void step(int frames = 1);
    void run(float seconds);
    /// False if the condition has not come true in that much engine time, which races far ahead of the real clock.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float seconds);
    /// For what another thread or process brings about, such as a download: steps until the condition holds, leaving
    /// the other side a moment each frame, and gives up only after that much real time.
    [[nodiscard]] bool runUntilDoneElsewhere(const std::function<bool()>& condition,
                                             std::chrono::seconds patience = std::chrono::seconds(60));

    /// The errors logged since the last call, which then no longer fail the test.
    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }

private:
    std::vector<std::string> errors;
    int logReceiver = 0;
};

/// The whole game, at its main menu.
class TestGame : public TestWorld {
public:
    explicit TestGame(DriverOptions options = {}) : driver(options) { driver.boot(); }

    /// Runs lines of a skerry-drive script. A command that fails ends the test.
    void play(std::string_view script) { driver.run(script); }

    Driver driver;
};

}  // namespace skerry
