#include "fuzz/fuzz.h"
#include "game/core/core.h"
#include "game/net/connection/protocol.h"
#include "game/net/net_game.h"

namespace skerry::game {

namespace {

constexpr int kInputsInOneMatch = 500;  // Keeps what the server spawns from piling up.

void joinNewMatch(Driver& game) {
    NetGame::onGoToMenu();
    Core::LoadScene("MainMenu");
    game.step();
    NetGame::Singleton->BeginConnect({.port = -1});
    const Bytes welcome = NetSecurity::Encode(G2C::G2C_Connected, ByteWriter().bytes(asBytes("Yard")).u8(0).u16(1));
    NetGame::Singleton->parseServerMessage(welcome);
    game.waitUntil(NetGame::isPlaying, 1, "the match");
}

}  // namespace

/// The first byte chooses the type, and the rest is a body with a right header.
void fuzz(ByteSpan input) {
    static int inputs = 0;
    if (input.empty()) return;
    Driver& game = runningGame();
    if (inputs++ % kInputsInOneMatch == 0) joinNewMatch(game);
    game.step();
    NetGame::Singleton->lastAckedServerEvent = 0;
    NetGame::Singleton->eventsQueue.Clear();
    const G2C type = input[0] == 0 ? G2C::G2C_GameState_ZLIB : G2C::G2C_GameState;
    NetGame::Singleton->parseServerMessage(NetSecurity::Encode(type, ByteWriter().bytes(input.subspan(1))));
    NetGame::Singleton->playerStateMessage();
}

}  // namespace skerry::game
