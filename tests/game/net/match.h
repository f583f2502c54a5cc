#pragma once

#include "engine/platform/application.h"
#include "engine/platform/config.h"
#include "game/characters/character.h"
#include "game/net/net_game.h"
#include "support/test_world.h"
#include "test-host/host/test_host.h"

namespace skerry::game {

using host::Payload;

/// The game at its main menu, with a test host that moves on with each of the game's frames.
class Lobby : public TestWorld {
public:
    explicit Lobby(DriverOptions options = {}) : driver(options) {
        server.map = "Yard";
        if (writeFile(settingsFile(), asBytes(host.settings()))) throw std::runtime_error("cannot write the settings");
        Config::load(settingsFile());
        const Ref<Object> clock = Object::create("Host");
        Scenes::persistent().adopt(*clock);
        clock->add<Clock>()->tick = [this] { host.update(Time::delta()); };
        driver.boot();
    }

    /// Calls a function each frame.
    struct Clock : Component {
        std::function<void()> tick;
        void onUpdate() override { tick(); }
    };

    static Path settingsFile() { return Application::options.dataDir / "host.yaml"; }
    void play(std::string_view script) { driver.run(script); }

    host::TestHost host{{}};
    host::GameServer& server = *host.game;
    Driver driver;
};

/// An online match on the level yard, on a server that does only what the test tells it.
class Match : public Lobby {
public:
    static constexpr Vec3 kCenter{657, 30, 485};

    explicit Match(MultiGameType mode = MultiGameType::ENDLESS_DM) {
        ServerInfo listing = host.listing();
        listing.netGameType = mode;
        listing.beginConnecting("");
        driver.waitUntil([this] { return !server.clients.empty() && us().isPlaying; }, 5, "the match");
    }

    host::GameServer::Client& us() { return server.clients.front(); }
    static Character& player() { return *NetGame::Singleton->localPlayer; }

    /// Sends an event and runs until the client has acknowledged it.
    void tell(ServerEvent kind, const Payload& payload = {}) {
        us().tell(kind, payload);
        driver.waitUntil([this] { return us().unacknowledged.empty(); }, 5, nameOf(kind) + " to arrive");
    }

    /// The payloads, in hexadecimal, of the events of that kind that have reached the server half a second from now.
    std::vector<std::string> heard(ClientEvent kind) {
        run(0.5f);
        std::vector<std::string> payloads;
        for (const NetEventData& event : us().heard) {
            if (event.type == kind) payloads.push_back(toHex(event.data));
        }
        return payloads;
    }
};

using Hexes = std::vector<std::string>;

/// Blanks are skipped.
inline Bytes fromHex(std::string_view text) {
    const std::string digits = replaceAll(text, " ", "");
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

}  // namespace skerry::game
