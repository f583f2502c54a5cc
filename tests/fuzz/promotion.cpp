#include "game/net/side_channels.h"
#include "game/net/connection/protocol.h"
#include "fuzz/fuzz.h"

namespace skerry::game {

void fuzz(ByteSpan input) {
    if (input.empty()) return;
    Driver& game = runningGame();
    NetGameExtPromo::parsePromoMessage(NetSecurity::Encode(input[0], input.subspan(1)));
    game.step();
}

}  // namespace skerry::game
