/*
 * Takes a program from its command line to a running engine and back to an exit status. The
 * options write straight into `Application::options` and `game::launchEdition`, so an
 * `Installation` must be built after `runProgram` has parsed, inside the body. The installation
 * settles the data folder before it installs the engine and then the game. A pacer tells the
 * body's loop how long each frame is.
 */
#include "app/launch.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/base/text.h"
#include "engine/modules.h"
#include "engine/platform/config.h"
#include "engine/scene/frame.h"
#include "game/modules.h"

namespace skerry {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kLastEdition = 20;
constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;
/// After a longer stall the game slows down rather than leaps.
constexpr float kLongestFrame = 0.1f;

// A text of the wrong shape, or a side that `parseInt` rejects, becomes 0 and so fails the same
// range check as a side that is too small. `1280X720` passes as 1280 by 720, while `1280` alone
// has one part and is refused.
void setSize(const std::string& text) {
    const auto sides = split(toLower(text), 'x');
    const Int2 size =
        sides.size() == 2 ? Int2(parseInt(sides[0]).value_or(0), parseInt(sides[1]).value_or(0)) : Int2(0);
    if (size != clamp(size, kSmallestSide, kLargestSide)) {
        throw CLI::ValidationError("--size",
                                   format("expected WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide));
    }
    Application::options.size = size;
}

fs::path userDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "skerry";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/skerry";
    throw UsageError("there is no home folder to keep saves in; name one with --data-dir");
}

fs::path makeTemporaryFolder() {
    std::string name = fs::temp_directory_path() / "skerry-XXXXXX";
    // `mkdtemp` writes the real name over the X's in place, so `name` is the folder's path only
    // after this call.
    if (!mkdtemp(name.data())) throw std::runtime_error(format("cannot make the folder {}", name));
    return name;
}

void prepareDataFolder(fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw UsageError(format("cannot use {} as the data folder: {}", folder.string(), error.message()));
    // `canonical` fails on a path that does not exist, so the folder is made first. The absolute
    // result still holds if the working directory changes.
    folder = fs::canonical(folder);
}

int fail(const CLI::App& commandLine, const std::exception& error, int status) {
    fmt::print(stderr, "{}: {}\n", commandLine.get_name(), error.what());
    return status;
}

}  // namespace

void addLaunchOptions(CLI::App& commandLine) {
    LaunchOptions& options = Application::options;
    commandLine.set_version_flag("--version", "Skerry " SKERRY_VERSION);
    commandLine.add_option("--edition", game::launchEdition, "Which edition of the game to run")
        ->check(CLI::Range(0, kLastEdition));
    commandLine.add_flag("--desktop", options.desktop, "Look and fire with the mouse, instead of using it as a finger");
    commandLine.add_option_function<std::string>("--size", setSize, "The window's size (1280x720)")->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.add_option("--data-dir", options.dataDir, "Where saves and preferences are kept")->type_name("DIR");
    commandLine.add_option("--config", options.configFile, "A file of settings; see content/settings.yaml")
        ->type_name("FILE");
    commandLine.add_option("--master", options.master, "The address of the online host")->type_name("HOST");
}

Installation::Installation(DefaultData defaultData) {
    LaunchOptions& options = Application::options;
    // A folder named in the options wins even here, and then `temporaryFolder` stays empty and the
    // destructor deletes nothing.
    if (options.dataDir.empty() && defaultData == DefaultData::Temporary) {
        // One level down, as the model cache lies beside the data folder.
        temporaryFolder = makeTemporaryFolder();
        options.dataDir = temporaryFolder / "data";
    }
    if (options.dataDir.empty()) options.dataDir = userDataFolder();
    prepareDataFolder(options.dataDir);

    installEngine();
    game::installGame();
}

Installation::~Installation() {
    Application::announceQuit();
    Frame::shutDown();
    std::error_code ignored;
    if (!temporaryFolder.empty()) fs::remove_all(temporaryFolder, ignored);
}

float FramePacer::shortestFrame() {
    const int target = Application::targetFrameRate;
    // A target of 30 gives 1/30 of a second. One of 120 is held at 1/60, as is 0 or less.
    return target > 0 ? std::max(1.f / static_cast<float>(target), kShortestFrame) : kShortestFrame;
}

float FramePacer::awaitFrame() {
    using Seconds = std::chrono::duration<float>;
    std::this_thread::sleep_until(due);
    const auto now = std::chrono::steady_clock::now();
    // Counting from the last due time, not from waking, makes up for small oversleeps: due at 100
    // ms and woken at 103, the next is due near 117. After waking at 200 it is due at 200, so a
    // stall brings no burst of frames.
    due = std::max(due + std::chrono::duration_cast<std::chrono::nanoseconds>(Seconds(shortestFrame())), now);
    return std::clamp(Seconds(now - std::exchange(last, now)).count(), kShortestFrame / 2, kLongestFrame);
}

int runProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& body) {
    try {
        commandLine.parse(argc, argv);
        for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Application::quit(); });
        return body();
    } catch (const CLI::Success& request) {
        // `Success`, thrown for help and the version, derives from `ParseError`, so it must be
        // caught first or it would end as a failure with status 2.
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        return fail(commandLine, error, 2);
    } catch (const UsageError& error) {
        return fail(commandLine, error, 2);
    } catch (const ConfigError& error) {
        return fail(commandLine, error, 2);
    } catch (const std::exception& error) {
        return fail(commandLine, error, 1);
    }
}

}  // namespace skerry
