/*
 * Makes a message of the first byte as its type and the rest as its body, parses it and steps the
 * game.
 */
#include "fuzz/fuzz.h"
#include "game/net/connection/protocol.h"
#include "game/net/side_channels.h"

namespace skerry::game {

void fuzz(ByteSpan input) {
    if (input.empty()) return;
    Driver& game = runningGame();
    NetGameExtPromo::parsePromoMessage(NetSecurity::Encode(input[0], input.subspan(1)));
    game.step();
}

}  // namespace skerry::game
