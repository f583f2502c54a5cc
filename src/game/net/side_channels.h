#pragma once

#include <string_view>

#include "engine/platform/bytes.h"
#include "game/prelude.h"

// Two small channels to the master host. Whatever goes wrong on them, the game never notices.

namespace skerry::game {

/// Sends reports, such as how saving a base went, and never listens.
class NetGameExt {
public:
    static void sendPacket(std::string_view text);
};

/// Announces the player, and may be answered with a message or a banner for the promotion panel.
class NetGameExtPromo {
public:
    static inline bool DISABLE_WHOLE_PROMO = false;

    static void sendPacketPromo(std::string_view text);
    /// Handles at most one reply.
    static void receivePacketsPromo();
    static void parsePromoMessage(ByteSpan datagram);
};

}  // namespace skerry::game
