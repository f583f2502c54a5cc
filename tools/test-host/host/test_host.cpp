/*
 * Plays the master host for a client by answering lobby requests and running one game server next
 * to it. Each update polls the lobby first and then advances the game, all on the caller's thread.
 * Lobby requests are recorded before they are answered, so a script that replaces the answers
 * still leaves a full record.
 */
#include "test-host/host/test_host.h"

#include "game/net/lobby/lobby_requests.h"

namespace skerry::host {
namespace {

constexpr int kMaxPlayers = 16;

/// The list cannot name a port above 32767, which is where the system's free ports usually begin.
std::unique_ptr<GameServer> openOnListablePort() {
    constexpr int kFirst = 20000;
    constexpr int kLast = std::numeric_limits<std::int16_t>::max();
    // Tries 20000, 20001 and so on until a server opens. Only a std::system_error moves on to the
    // next port, and the one at 32767 is passed to the caller.
    for (int port = kFirst;; ++port) {
        try {
            return std::make_unique<GameServer>(static_cast<std::uint16_t>(port));
        } catch (const std::system_error&) {
            if (port == kLast) throw;
        }
    }
}

Bytes listMessage(const std::vector<ServerInfo>& servers) {
    Payload body;
    body.u16(static_cast<int>(servers.size()));
    for (const ServerInfo& server : servers) {
        body.text(server.name).text(server.map).u8(server.netGameType).u8(server.players).u8(server.maxPlayers);
        body.u16(server.port);
        // Only custom games carry this text, so entries differ in length and a reader must look at
        // the game type first.
        if (server.netGameType == MultiGameType::CUSTOM_GAME) body.text(server.customGameTypeString);
    }
    return NetSecurity::Encode(M2C::M2C_ServersList, body.out);
}

}  // namespace

TestHost::TestHost(Ports ports)
    : lobby(ports.lobby), promotion(ports.promotion), diagnostics(ports.diagnostics), game(openOnListablePort()) {}

ServerInfo TestHost::listing() const {
    return {.name = "Test host",
            .map = game->map,
            .players = static_cast<int>(game->clients.size()),
            .maxPlayers = kMaxPlayers,
            .port = game->socket.port(),
            .netGameType = MultiGameType::ENDLESS_DM};
}

std::string TestHost::settings() const {
    // These are the keys that serve() in the host's main.cpp reads for its own ports, so one
    // settings file can serve both sides.
    return format("master.lobby_port: {}\nmaster.promotion_port: {}\nmaster.diagnostics_port: {}\n", lobby.port(),
                  promotion.port(), diagnostics.port());
}

void TestHost::update(float seconds) {
    lobby.poll([this](const Bytes& request) {
        lobbyRequests.push_back(request);
        return lobbyScript ? lobbyScript(request) : answer(request);
    });
    game->update(seconds);
}

std::optional<Bytes> TestHost::answer(const Bytes& request) const {
    // front() needs a request that is not empty; RequestPort hands over only whole messages, which
    // have at least 3 bytes.
    switch (C2M{request.front()}) {
        case C2M::C2M_GetServersList_Protocol3: return listMessage(listed.empty() ? std::vector{listing()} : listed);
        case C2M::C2M_RegisterWaiter:
            return NetSecurity::Encode(M2C::M2C_WaiterGoToServer,
                                       Payload().u16(0).text(game->map).u16(game->socket.port()).out);
        default: return NetSecurity::Encode(M2C::M2C_Error, {});
    }
}

}  // namespace skerry::host
