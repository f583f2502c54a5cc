#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/bytes.h"
#include "engine/platform/sockets.h"
#include "game/prelude.h"

// Two small channels to the master host. Whatever goes wrong on them, the game never notices.

namespace skerry::game {

class MasterLink;

/// Sends reports, such as how saving a base went, and never listens.
class NetGameExt {
public:
    static inline std::string targetIP;  ///< Unused.
    static inline int targetPort = 0;
    static inline IpAddress serverIPAdrV4, serverIPAdrV6;  ///< The one of the family in use is the master host's.
    /// The socket with `remoteEndPoint`; none until the first report.
    static std::optional<MasterLink> link;

    static void sendPacket(std::string_view text);
    /// Opens the socket, in the family by which the lobby was last reached.
    static void setupSock();
    static bool TryBindUDP4(const std::string& address, int port);
    static bool TryBindUDP6(const std::string& address, int port);
};

/// Announces the player, and may be answered with a message or a banner for the promotion panel.
class NetGameExtPromo {
public:
    static inline bool DISABLE_WHOLE_PROMO = false;
    static inline std::string targetIP;  ///< Unused.
    static inline int targetPort = 0;
    static inline IpAddress serverIPAdrV4, serverIPAdrV6;
    static std::optional<MasterLink> link;

    static void sendPacketPromo(std::string_view text);
    static void setupSockPromo();
    /// These two do nothing, and answer false, while the channel is off.
    static bool TryBindUDP4Promo(const std::string& address, int port);
    static bool TryBindUDP6Promo(const std::string& address, int port);
    /// Handles at most one reply.
    static void receivePacketsPromo();
    static void parsePromoMessage(ByteSpan datagram);
};

}  // namespace skerry::game
