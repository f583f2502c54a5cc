#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "app/launch.h"
#include "engine/base/log.h"

namespace skerry {

/// A command could not do what it was told, or the game logged an error meanwhile.
class CommandFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a script: its command, plain words and `key=value` pairs. A badly written one throws `UsageError`.
class Command {
public:
    /// Quotes keep blanks in a word, and "#" starts a comment.
    explicit Command(std::string_view line);

    /// Empty for a blank line.
    const std::string& name() const { return verb; }
    std::size_t wordCount() const { return words.size(); }
    const std::string& word(std::size_t index) const;
    /// A plain word read as a number; one beyond ±`kLargestNumber` is refused, so that no command turns it into an
    /// integer that overflows.
    float number(std::size_t index) const;
    float number(std::size_t index, float fallback) const { return index < words.size() ? number(index) : fallback; }
    /// A plain word read as a whole number from `min` to `max`, or `fallback` when it is missing.
    int wholeNumber(std::size_t index, int min, int max, int fallback) const;

    static constexpr float kLargestNumber = 1e7f;

    const std::string& option(std::string_view key) const;
    std::string option(std::string_view key, std::string_view fallback) const;
    int wholeOption(std::string_view key, int fallback) const;
    /// Refuses any other key.
    void allowOptions(std::initializer_list<std::string_view> keys) const;

private:
    std::string verb;
    std::vector<std::string> words;
    std::map<std::string, std::string, std::less<>> options;
};

struct DriverOptions {
    int seed = 1;
    bool draw = false;      ///< Draw every frame, not only for screenshots.
    bool realtime = false;  ///< Otherwise frames of 1/60 s, as fast as they go.
};

/// Plays the installed game from scripts, through the same input path as a person.
class Driver {
public:
    using Handler = std::function<void(const Command&)>;

    /// The frames since the figures were last taken.
    struct Figures {
        double meanMs = 0;
        double p99Ms = 0;
        double maxMs = 0;
        double drawCalls = 0;  ///< These two are means over the drawn frames.
        double triangles = 0;
        double mostDrawCalls = 0;
        double mostTriangles = 0;
    };

    explicit Driver(DriverOptions options = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Loads the main menu and runs until it is ready.
    void boot();
    /// Runs a script's lines. Throws `UsageError` or `CommandFailed`, naming the line.
    void run(std::string_view script);

    /// Each of these throws `CommandFailed` once the game has logged an error.
    void step();
    void wait(float seconds);
    /// Runs frames until the condition holds, and fails with "timed out waiting for `what`" if it has not in time.
    void waitUntil(const std::function<bool()>& condition, float seconds, std::string_view what);

    void addCommand(std::string name, Handler handler);
    /// Adds fields to what `state` prints.
    void addState(std::function<void(nlohmann::json& state)> describe);
    nlohmann::json state();
    Figures takeFigures();

    DriverOptions options;

private:
    std::map<std::string, Handler> commands;
    std::vector<std::function<void(nlohmann::json&)>> describers;
    FramePacer pacer;
    int logReceiver = 0;
    bool loggedError = false;
    std::vector<double> frameMs;
    int drawnFrames = 0;
    double drawCalls = 0;
    double triangles = 0;
    double mostDrawCalls = 0;
    double mostTriangles = 0;
};

// The commands, by topic.

void addBaseCommands(Driver& driver);
void addCharacterCommands(Driver& driver);
void addInputCommands(Driver& driver);
void addOnlineCommands(Driver& driver);
void addMonkeyCommand(Driver& driver);
void addSceneCommands(Driver& driver);
void addSheetCommands(Driver& driver);
void addRoundCommands(Driver& driver);
void addVehicleCommands(Driver& driver);
void addWorldCommands(Driver& driver);

}  // namespace skerry
