#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace skerry::game {

/// A server's mode. `ERROR` is also that of a match found by quick play, whose mode the lobby does not tell.
SKERRY_ENUM(MultiGameType, ERROR, ENDLESS_DM, ENDLESS_TDM, ROUNDS_DM, ROUNDS_TDM, NOFIGHTING, ROUNDS_ZOMBIES,
            CUSTOM_GAME, ENDLESS_ZOMBIES, BATTLEROYALE);

/// One game server on the master host.
struct ServerInfo {
    int id = 0;
    std::string name;
    std::string map;
    int players = 0;
    int maxPlayers = 0;
    int time = 0;
    bool isPassword = false;
    int port = 0;
    MultiGameType netGameType = MultiGameType::ERROR;
    std::string customGameTypeString;  ///< What a `CUSTOM_GAME` calls its mode.

    bool isFull() const { return players >= maxPlayers; }
    /// Shows the menu's connecting window and joins. The protocol has no place for the password.
    void beginConnecting(std::string_view password) const;
};

}  // namespace skerry::game
