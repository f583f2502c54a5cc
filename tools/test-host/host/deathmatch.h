#pragma once

#include <map>

#include "test-host/host/game_server.h"

namespace skerry::host {

/// The least rules that make a server an endless deathmatch. It believes whatever the clients say.
class Deathmatch {
public:
    explicit Deathmatch(GameServer& server);

    void update(float seconds);

private:
    using Client = GameServer::Client;

    void onEvent(Client& client, const NetEventData& event);
    void welcome(Client& client);
    void respawn(Client& client, ByteSpan place);
    void hurt(Client& victim, const Client& attacker, int damage);
    int countPlaying() const;
    int countAlive() const;
    void announceCounts();

    GameServer& server;
    std::map<int, float> secondsDead;  ///< By player id.
};

}  // namespace skerry::host
