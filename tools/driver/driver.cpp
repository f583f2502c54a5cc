/*
 * Runs the game frame by frame on behalf of a script. The constructor fixes the random seed and,
 * unless real time is asked for, the calendar, then lets each topic register its commands and
 * state describers; boot comes next, and run hands each line to its handler. Handlers advance the
 * game through step, directly or through wait and waitUntil, so step is where frames are timed,
 * drawing is counted and logged errors become exceptions. The counts pile up until takeFigures
 * reads and clears them.
 */
#include "driver/driver.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <numeric>

#include "engine/math/random.h"
#include "engine/platform/links.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/modules.h"

namespace skerry {

using namespace engine;

namespace {

/// The menu dresses its character and lays out its pages in its first frames.
constexpr float kMenuSettleSeconds = 0.25f;

/// Noon of an ordinary day, where scripted play begins.
const auto kScriptedCalendarStart = std::chrono::sys_days{std::chrono::year{2026} / 6 / 1} + std::chrono::hours{12};

}  // namespace

Driver::Driver(DriverOptions options) : options(options) {
    Random::seed(static_cast<std::uint64_t>(options.seed));
    // A fixed calendar too, as some rules draw from the date: one seed and one script give one result on any day.
    if (!options.realtime) Time::simulate(kScriptedCalendarStart);
    // The receiver only sets a flag, and step throws later, so no exception passes through the
    // game code that was logging.
    logReceiver = Log::addReceiver([this](const LogLine& line) {
        if (line.kind >= LogKind::Error) loggedError = true;
    });
    addCharacterCommands(*this);
    // Keeps a script from opening a browser; the address goes to the log instead.
    Links::opener = [](const std::string& url) { Log::info("A browser would open {}", url); };
    addInputCommands(*this);
    addOnlineCommands(*this);
    addMonkeyCommand(*this);
    addSceneCommands(*this);
    addSheetCommands(*this);
    addRoundCommands(*this);
    addBaseCommands(*this);
    addWorldCommands(*this);
    addVehicleCommands(*this);
}

Driver::~Driver() {
    // The receiver holds a pointer to this driver, so it must not outlive it.
    Log::removeReceiver(logReceiver);
}

void Driver::boot() {
    Scenes::load(game::kFirstScene);
    wait(kMenuSettleSeconds);
    // Discards the frames of loading, so that the first figures a script takes do not include
    // them.
    takeFigures();
}

void Driver::run(std::string_view script) {
    int lineNumber = 0;
    for (const std::string& line : split(script, '\n')) {
        // The capture raises the line number once per line, before parsing, so blank and comment
        // lines count too and the number matches the script.
        const auto located = [&, number = ++lineNumber](const std::exception& error) {
            return format("line {}: {}: {}", number, trim(line), error.what());
        };
        try {
            const Command command(line);
            if (command.name().empty()) continue;
            if (!commands.contains(command.name())) throw UsageError("unknown command");
            commands[command.name()](command);
        } catch (const UsageError& error) {
            // Caught ahead of the general case to keep its type. Other standard exceptions become
            // CommandFailed, with the line number and text in front of the message.
            throw UsageError(located(error));
        } catch (const std::exception& error) {
            throw CommandFailed(located(error));
        }
    }
}

void Driver::step() {
    const float seconds = options.realtime ? pacer.awaitFrame() : FramePacer::kShortestFrame;
    // Started after the pacer has waited, so the figures hold the real time spent in the frame,
    // not the idle time or the simulated 1/60 s.
    const auto start = std::chrono::steady_clock::now();
    Frame::run(seconds, options.draw);
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (options.draw) {
        const auto& drawn = Window::lastFrame();
        ++drawnFrames;
        drawCalls += drawn.drawCalls;
        triangles += drawn.triangles;
        mostDrawCalls = std::max(mostDrawCalls, static_cast<double>(drawn.drawCalls));
        mostTriangles = std::max(mostTriangles, static_cast<double>(drawn.triangles));
    }
    // The log has already printed the error itself.
    if (std::exchange(loggedError, false)) throw CommandFailed("the game logged the error above");
    if (Application::isQuitRequested()) throw CommandFailed("the game was told to quit");
}

void Driver::wait(float seconds) {
    // Half a frame is taken off so that rounding in the clock cannot add a frame: 0.25 s ends at
    // about 0.242, which 14 frames (0.233) do not reach and 15 do.
    const double end = Time::preciseNow() + seconds - FramePacer::kShortestFrame / 2;
    while (Time::preciseNow() < end) step();
}

void Driver::waitUntil(const std::function<bool()>& condition, float seconds, std::string_view what) {
    // The condition is tested before the time limit and before a frame runs, so one that already
    // holds costs no frame, and one met by the last frame still counts.
    for (const double end = Time::preciseNow() + seconds; !condition(); step()) {
        if (Time::preciseNow() >= end) throw CommandFailed(format("timed out waiting for {}", what));
    }
}

void Driver::addCommand(std::string name, Handler handler) {
    // Adding a name again replaces its handler.
    commands[std::move(name)] = std::move(handler);
}

void Driver::addState(std::function<void(nlohmann::json&)> describe) {
    describers.push_back(std::move(describe));
}

nlohmann::json Driver::state() {
    // Taking the figures clears them, so two calls in a row without a frame between them give
    // zeros the second time.
    const Figures figures = takeFigures();
    nlohmann::json state{
        {"frame_ms", {{"mean", figures.meanMs}, {"p99", figures.p99Ms}, {"max", figures.maxMs}}},
        {"draw_calls", figures.drawCalls},
        {"triangles", figures.triangles},
    };
    // Describers run in the order they were added, and a later one can overwrite an earlier one's
    // field.
    for (const auto& describe : describers) describe(state);
    return state;
}

Driver::Figures Driver::takeFigures() {
    auto times = std::exchange(frameMs, {});
    // step records a time before it counts drawing, so without times there are no other counts to
    // clear.
    if (times.empty()) return {};
    std::ranges::sort(times);
    const auto count = static_cast<double>(times.size());
    // At least 1, so that frames without drawing give means of 0 and not a division by zero.
    const double drawn = std::max(std::exchange(drawnFrames, 0), 1);
    return {.meanMs = std::reduce(times.begin(), times.end()) / count,
            .p99Ms = times[times.size() * 99 / 100],
            .maxMs = times.back(),
            .drawCalls = std::exchange(drawCalls, 0) / drawn,
            .triangles = std::exchange(triangles, 0) / drawn,
            .mostDrawCalls = std::exchange(mostDrawCalls, 0),
            .mostTriangles = std::exchange(mostTriangles, 0)};
}

}  // namespace skerry
