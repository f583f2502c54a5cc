/*
 * Lays match rules over a `GameServer` by taking its event and leave callbacks, while `update`
 * handles the waiting dead. A client's `record.health` is the state that it all turns on: zero
 * means dead, and only a respawn raises it again. Respawning takes two steps, as the server asks
 * for a place and the client's answer brings it back to life.
 */
#include "test-host/host/deathmatch.h"

namespace skerry::host {
namespace {

using enum ClientEvent;
using enum ServerEvent;

constexpr int kFullHealth = 100;
constexpr int kNoTeam = 0;
// A client that came by quick play does not know our mode, and never asks to respawn by itself.
constexpr float kSecondsUntilWeAsk = 6;

void introduce(GameServer::Client& listener, const GameServer::Client& other) {
    const int id = other.record.playerID;
    listener.tell(SE_NotifyAboutClientName, Payload().u16(id).text(other.name));
    if (!other.look.empty()) listener.tell(SE_SetPlayerSkinKestra, Payload().u16(id).bytes(other.look));
}

}  // namespace

Deathmatch::Deathmatch(GameServer& server) : server(server) {
    // Both handlers capture `this`, so the object must stay in place for as long as the server may
    // call them. This also replaces any earlier handler, so an `EventScript`, which wraps the one
    // it finds, has to be constructed afterwards.
    server.onEvent = [this](Client& client, const NetEventData& event) { onEvent(client, event); };
    server.onLeave = [this] { announceCounts(); };
}

void Deathmatch::update(float seconds) {
    for (Client& client : server.clients) {
        // An id not seen before starts at zero.
        float& dead = secondsDead[client.record.playerID];
        dead = client.record.health > 0 ? 0 : dead + seconds;
        if (dead < kSecondsUntilWeAsk) continue;
        // Starting over makes the request repeat every six seconds while the client stays dead,
        // not on each update. Health is untouched until the client answers.
        dead = 0;
        client.tell(SE_RequestRespawnPosForTeam, Payload().u8(kNoTeam));
    }
}

void Deathmatch::onEvent(Client& client, const NetEventData& event) {
    ByteReader in(event.data);
    switch (event.type) {
        case CE_RequestTeamAssign: return welcome(client);
        // Gets the whole payload, since the place is sent back byte for byte.
        case CE_RequestRespawnAtPos: return respawn(client, event.data);
        case CE_HitPlayer:
        case CE_MyRocketHitPlayer:
            // The victim's id comes before the damage in the payload, and the condition reads it
            // first. An id that no client has is ignored.
            if (Client* victim = server.find(in.i16())) hurt(*victim, client, in.u8());
            return;
        // Full damage from oneself kills at any health and is announced as a suicide.
        case CE_FellBelowKillPlaneY: return hurt(client, client, kFullHealth);
        case CE_Heal:
            // The dead cannot heal, and the sum is capped: 90 + 25 gives 100.
            if (client.record.health > 0) client.record.health = std::min(client.record.health + in.u16(), kFullHealth);
            return;
        case CE_RequestClientName:
            if (const Client* other = server.find(in.i16())) introduce(client, *other);
            return;
        case CE_PlayerSay:
            return server.tellAll(SE_ChatTextWhite, Payload().text(client.name + ": " + BinaryUtils::readStr(in)));
        default: return;
    }
}

void Deathmatch::welcome(Client& client) {
    client.tell(SE_RequestRespawnPosForTeam, Payload().u8(kNoTeam));
    server.tellAll(SE_ChatTextGreen, Payload().text(client.name + " has joined."));
}

void Deathmatch::respawn(Client& client, ByteSpan place) {
    client.record.health = kFullHealth;
    client.tell(SE_Teleport, Payload().bytes(place).u8(0));
    // Comes after the health is restored, so that the count includes this client.
    announceCounts();
}

void Deathmatch::hurt(Client& victim, const Client& attacker, int damage) {
    // Further hits on a dead client are dropped, so one death is announced once.
    if (victim.record.health == 0) return;
    victim.record.health = std::max(victim.record.health - damage, 0);
    victim.tell(SE_NotifDamage_Pos, Payload().place(attacker.record.position));
    if (victim.record.health > 0) return;
    // Both references point into the server's list, so equal addresses mean the same client.
    if (&victim == &attacker) {
        server.tellAll(SE_NotifPlayerSuicide, Payload().text(victim.name));
        announceCounts();
    } else {
        // Carries the number alive itself, so no separate count follows. The victim's health is
        // already 0 and it is not counted.
        server.tellAll(SE_NotifDeath,
                       Payload().text(attacker.name).text(victim.name).u8(countAlive()).u16(attacker.record.weapon));
    }
}

/// Only those in the match: one still knocking is not seen by the others either.
int Deathmatch::countPlaying() const {
    return static_cast<int>(std::ranges::count_if(server.clients, &Client::isPlaying));
}

int Deathmatch::countAlive() const {
    return static_cast<int>(
        std::ranges::count_if(server.clients, [](const Client& c) { return c.isPlaying && c.record.health > 0; }));
}

void Deathmatch::announceCounts() {
    server.tellAll(SE_AlivePlayersCount, Payload().u8(countAlive()).u8(countPlaying()));
}

}  // namespace skerry::host
