/*
 * Turns the command line into driver options, a script path and a log level, then plays the script
 * inside the callback given to runProgram. The callback reads the script, sets up the
 * installation, boots a driver and runs the lines, and a step that throws keeps the later ones
 * from starting.
 */
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "driver/driver.h"

using namespace skerry;

namespace {

std::string readScript(const std::string& path) {
    if (path == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    std::error_code error;
    std::ifstream file(path);
    // Opening a directory can succeed on some systems, hence the separate test; its error code
    // form does not throw.
    if (!file || std::filesystem::is_directory(path, error)) throw UsageError("cannot read the script " + path);
    std::string script{std::istreambuf_iterator<char>(file), {}};
    if (file.bad()) throw UsageError("cannot read the script " + path);
    return script;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Skerry from a script; docs/drive.md lists the commands.", "skerry-drive");
    DriverOptions options;
    std::string path;
    bool verbose = false;
    addLaunchOptions(commandLine);
    commandLine.add_option("--seed", options.seed, "Seeds the game's random generator");
    commandLine.add_flag("--draw", options.draw, "Draw every frame, not only for screenshots");
    commandLine.add_flag("--realtime", options.realtime, "Follow the real clock");
    commandLine.add_flag("--verbose", verbose, "Print the whole log");
    commandLine.add_option("SCRIPT", path, "The script, or - for standard input")->required();

    return runProgram(commandLine, argc, argv, [&] {
        // Read before the driver exists, so a wrong path fails without booting the game.
        const std::string script = readScript(path);
        if (verbose) engine::Log::printFrom(engine::LogKind::Info);
        // Declared before the driver, so it is destroyed after it.
        const Installation installation(Installation::DefaultData::Temporary);
        Driver driver(options);
        driver.boot();
        driver.run(script);
        return 0;
    });
}
