/*
 * Runs the test host from the command line until it is killed or an exception ends it. The options
 * choose the map, the ports, the weather and an optional event script; serve() then builds the
 * host, attaches the deathmatch rules and steps everything in a fixed order. Any exception, from
 * reading the settings to a tick of the game, is printed and gives exit status 2.
 */
#include <CLI/CLI.hpp>

#include <chrono>
#include <thread>

#include "engine/platform/config.h"
#include "engine/platform/files.h"
#include "test-host/host/deathmatch.h"
#include "test-host/host/event_script.h"
#include "test-host/host/test_host.h"

using namespace skerry::host;

namespace {

[[noreturn]] void serve(const std::string& map, const Weather& weather, const std::string& eventsFile) {
    constexpr std::chrono::duration<float> kTick(0.01f);
    TestHost host({.lobby = Config::port("master.lobby_port"),
                   .promotion = Config::port("master.promotion_port"),
                   .diagnostics = Config::port("master.diagnostics_port")});
    host.game->map = map;
    // Only the game's socket gets the weather; the promotion and diagnostics ports keep their
    // chances of 0.
    host.game->socket.weather = weather;
    Deathmatch rules(*host.game);
    std::optional<EventScript> events;
    if (!eventsFile.empty()) {
        const std::optional<Bytes> text = readFile(eventsFile);
        if (!text) throw std::runtime_error("cannot read " + eventsFile);
        events.emplace(*host.game, std::string(asText(*text)));
    }
    fmt::print(stderr, "Serving {} on this machine; the lobby is at port {}.\n", map, host.lobby.port());
    while (true) {
        // Each pass tells the game that 0.01 s went by, so 100 passes make one second of play. The
        // sleep comes on top of the work, so a pass takes at least that long in real time.
        host.update(kTick.count());
        rules.update(kTick.count());
        if (events) events->update();
        std::this_thread::sleep_for(kTick);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string map = "FirstIsland";
    std::string configFile;
    std::string eventsFile;
    Weather weather;
    CLI::App app("A lobby and one endless deathmatch, for clients on this machine.");
    app.add_option("--map", map, "The map to play")->capture_default_str();
    app.add_option("--config", configFile, "A settings file with other ports");
    app.add_option("--drop", weather.drop, "The share of datagrams to lose");
    app.add_option("--double", weather.duplicate, "The share to deliver twice");
    app.add_option("--reorder", weather.reorder, "The share to deliver late");
    app.add_option("--garble", weather.garble, "The share to damage");
    app.add_option("--events", eventsFile, "Server events to tell at set times (see event_script.h)");
    CLI11_PARSE(app, argc, argv);
    try {
        // Must come before serve(), which reads the ports from Config as it builds the host.
        if (!configFile.empty()) Config::load(configFile);
        serve(map, weather, eventsFile);
    } catch (const std::exception& error) {
        fmt::print(stderr, "skerry-test-host: {}\n", error.what());
        return 2;
    }
}
