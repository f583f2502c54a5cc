#pragma once

#include <optional>
#include <vector>

#include "game/net/server_info.h"
#include "test-host/host/game_server.h"
#include "test-host/host/web_server.h"

namespace skerry::host {

/// A stand-in for the master host, on this machine only: a lobby, one game server, the two side channels, and a web
/// server for the models that the game server registers.
class TestHost {
public:
    /// Any free port for 0.
    struct Ports {
        std::uint16_t lobby = 0;
        std::uint16_t promotion = 0;
        std::uint16_t diagnostics = 0;
    };

    explicit TestHost(Ports ports);

    RequestPort lobby;
    DatagramPort promotion;
    DatagramPort diagnostics;
    std::unique_ptr<GameServer> game;
    WebServer web;

    /// What the lobby lists. Without any it lists the game server.
    std::vector<ServerInfo> listed;
    /// Replaces the lobby's own answers while it is set.
    RequestPort::Answer lobbyScript;
    std::vector<Bytes> lobbyRequests;

    /// The game server as the lobby would list it.
    ServerInfo listing() const;
    /// The lines of a settings file that points a client here.
    std::string settings() const;
    void update(float seconds);

private:
    std::optional<Bytes> answer(const Bytes& request) const;
};

}  // namespace skerry::host
