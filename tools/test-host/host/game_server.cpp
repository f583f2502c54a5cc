/*
 * Keeps the connections of a match and exchanges datagrams with its clients. Each update handles
 * what has arrived, drops clients silent for too long and, at intervals, sends every remaining
 * client the state of the others. Events travel inside these states: either side numbers its own
 * from 1, and the receiver reports how far it has got. Rules attach through the callbacks and act
 * by queueing events or changing records.
 */
#include "test-host/host/game_server.h"

#include <zlib.h>

#include "game/net/net_game.h"

namespace skerry::host {
namespace {

constexpr float kStateInterval = 0.1f;
constexpr float kSecondsUntilGivenUp = 60;
// The number of events is sent as one byte.
constexpr std::size_t kMaxEventsInState = 255;
constexpr std::size_t kLogLength = 4096;

/// The size of each client event's payload, by its number. The three that vary are read by hand.
constexpr auto kPayloadSizes =
    std::to_array<std::size_t>({0, 3, 0, 2, 14, 2, 2, 2, 15, 2, 5, 5, 0, 0, 12, 3, 2, 0, 0, 2,
                                2, 0, 8, 3, 4,  3, 9, 9, 2,  2, 3, 2, 4, 3, 3,  1, 0, 2, 2, 0});

// Measures the payload with a copy of the reader, then takes that many bytes from the real one, so
// the result is a single span with any variable part included.
ByteSpan readPayload(ClientEvent kind, ByteReader& in) {
    // Comes before the number is used as an index into the table. Without a known length the
    // following events could not be found either, so the whole datagram is given up.
    if (!isDeclared(kind)) throw DataError("Unknown client event");
    ByteReader ahead = in;
    ahead.bytes(kPayloadSizes[static_cast<std::size_t>(kind)]);
    if (kind == ClientEvent::CE_SetName || kind == ClientEvent::CE_PlayerSay) BinaryUtils::readStr(ahead);
    if (kind == ClientEvent::CE_ClientSpawnItemsList) {
        // Two bytes, a count, then two bytes for each item: a count of 3 makes 2 + 1 + 6 = 9
        // bytes.
        ahead.u16();
        ahead.bytes(std::size_t{2} * ahead.u8());
    }
    return in.bytes(ahead.position() - in.position());
}

// The order is the wire format. Positions arrive as three f32 but are passed on as halves.
void writeRecord(ByteWriter& out, const PlayerRecord& record) {
    BinaryUtils::writeHalfVec(out.u16(record.playerID), record.position);
    BinaryUtils::writeAngle360AsByte(out, record.pitch);
    BinaryUtils::writeAngle360AsByte(out, record.yaw);
    record.writeFlaggedParts(out.u8(record.weapon).u32(record.flags).u8(record.health));
}

ByteWriter compressed(const ByteWriter& body) {
    // Starts as the worst case for the buffer; `compress` then sets it to the length really used,
    // and only that much is kept.
    uLongf size = compressBound(body.size());
    Bytes bytes(size);
    compress(bytes.data(), &size, body.data().data(), body.size());
    return ByteWriter().bytes(ByteSpan(bytes).first(size));
}

}  // namespace

// Stores the kind and the payload as one block. Nothing is sent here: the block goes out with the
// coming states until the client acknowledges it.
void GameServer::Client::tell(ServerEvent kind, const Payload& payload) {
    unacknowledged.push_back(Payload().u8(kind).bytes(payload.out.data()).out.data());
}

void GameServer::update(float seconds) {
    for (const DatagramPort::Datagram& datagram : socket.receive()) {
        if (log.size() == kLogLength) log.erase(log.begin());
        // Logged before it is handled, so a datagram that turns out unreadable is in the log too.
        log.push_back(datagram.bytes);
        // Caught for each datagram separately, so a bad one does not hold up those after it.
        try {
            handle(datagram);
        } catch (const DataError& error) {
            Log::info("The host dropped a datagram: {}", error.what());
        }
    }
    // Only a received state sets this back to zero, so a client that connects but sends none is
    // dropped as well. Arrivals are handled first, so that a state just received counts.
    for (Client& client : clients) client.silentSeconds += seconds;
    drop([](const Client& client) { return client.silentSeconds > kSecondsUntilGivenUp; });

    secondsUntilStates -= seconds;
    if (secondsUntilStates > 0) return;
    secondsUntilStates = kStateInterval;
    for (const Client& client : clients) sendState(client);
}

// Looks among the clients only, not in `extras`. The list does not move its elements, so the
// pointer holds until that client is dropped.
GameServer::Client* GameServer::find(int id) {
    const auto found = std::ranges::find(clients, id, [](const Client& client) { return client.record.playerID; });
    return found == clients.end() ? nullptr : &*found;
}

void GameServer::tellAll(ServerEvent kind, const Payload& payload) {
    for (Client& client : clients) client.tell(kind, payload);
}

void GameServer::disconnect(const Client& client, std::string_view reason) {
    // Sent at once and not queued, as the client gets no further state. After the next line the
    // caller's reference is dead.
    socket.send(client.peer, NetSecurity::Encode(G2C::G2C_Disconnect, Payload().text(reason).out));
    drop([&](const Client& other) { return &other == &client; });
}

void GameServer::drop(const std::function<bool(const Client&)>& leaves) {
    // The handler runs once per call, however many went, and after their removal, so counts taken
    // in it leave them out.
    if (clients.remove_if(leaves) > 0 && onLeave) onLeave();
}

// Two clients may well draw the same seed, so a client is known by its port as well.
std::list<GameServer::Client>::iterator GameServer::findClient(std::uint16_t peer, int seed) {
    return std::ranges::find_if(clients,
                                [&](const Client& client) { return client.peer == peer && client.seed == seed; });
}

void GameServer::handle(const DatagramPort::Datagram& datagram) {
    ByteReader in(datagram.bytes);
    const C2G type{NetSecurity::Decode(in)};
    const int seed = in.i32();
    // The one message that needs no known client; others from a stranger are ignored.
    if (type == C2G::C2G_Connect) return accept(datagram.peer, seed, in);
    const auto client = findClient(datagram.peer, seed);
    if (client == clients.end()) return;
    if (type == C2G::C2G_PlayerState) readState(*client, in);
    if (type == C2G::C2G_Disconnect) drop([&](const Client& other) { return &other == &*client; });
}

void GameServer::accept(std::uint16_t peer, int seed, ByteReader& in) {
    // A repeated request finds the client already there and gets the same id again, instead of
    // adding a second player.
    auto client = findClient(peer, seed);
    if (client == clients.end()) {
        const int edition = in.bytes(4).back();
        Client joining{.peer = peer, .seed = seed, .name = BinaryUtils::readStr(in)};
        // The extra four bytes follow the name for edition 0 only, so both must be read before
        // them.
        if (edition == 0) std::ranges::copy(in.bytes(4), std::back_inserter(joining.look));
        joining.record = {.playerID = nextID++, .health = 100};
        client = clients.insert(clients.end(), std::move(joining));
    }
    socket.send(peer, NetSecurity::Encode(G2C::G2C_Connected, Payload().text(map).u16(client->record.playerID).out));
}

void GameServer::readState(Client& client, ByteReader& in) {
    client.isPlaying = true;
    client.silentSeconds = 0;
    in.i16();  // Its id, which the seed has already told us.
    // Events come before the position in the datagram, so the handler still sees the record of the
    // previous state.
    readEvents(client, in);

    PlayerRecord& record = client.record;
    // Braces guarantee evaluation from left to right, which keeps x, y and z in order.
    record.position = {in.f32(), in.f32(), in.f32()};
    record.pitch = BinaryUtils::readAngle360AsByte(in);
    record.yaw = BinaryUtils::readAngle360AsByte(in);
    record.weapon = in.u8();
    record.flags = in.u32();
    // Acknowledges up to `index`: with 4 acknowledged and events 5, 6 and 7 queued, an index of 6
    // removes two and leaves 7. The test for an empty queue stops an index beyond what was queued.
    for (const int index = in.u16(); client.acknowledged < index && !client.unacknowledged.empty();) {
        client.unacknowledged.pop_front();
        ++client.acknowledged;
    }
    // Needs the flags read above, as they decide which parts follow.
    record.readFlaggedParts(in);
    const ByteSpan rest = in.bytes(in.remaining());
    client.physics.assign(rest.begin(), rest.end());
}

void GameServer::readEvents(Client& client, ByteReader& in) {
    const int count = in.u8();
    // The index is present only when events follow.
    const int firstIndex = count > 0 ? in.i16() : 0;
    for (int index = firstIndex; index < firstIndex + count; ++index) {
        const ClientEvent kind{in.u8()};
        const ByteSpan payload = readPayload(kind, in);
        // Takes only the next event in order. With 3 heard, a batch of 2, 3 and 4 adds just 4. The
        // payload is read before this check because the reader has to get past skipped events too.
        if (index != std::ssize(client.heard) + 1) continue;
        client.heard.push_back({index, kind, {payload.begin(), payload.end()}});
        if (onEvent) onEvent(client, client.heard.back());
    }
}

void GameServer::sendState(const Client& client) {
    // Starts from a copy, so adding the playing clients does not touch `extras`.
    std::vector<PlayerRecord> others = extras;
    for (const Client& other : clients) {
        if (&other != &client && other.isPlaying) others.push_back(other.record);
    }

    ByteWriter body;
    // The number of events heard is the acknowledgement that the client gets for its own.
    body.u16(0).u16(std::ssize(client.heard)).u8(static_cast<int>(ServerState::SS_Game)).u8(client.record.health);
    body.u8(std::ssize(others));
    for (const PlayerRecord& record : others) writeRecord(body, record);
    body.boolean(!physics.empty()).bytes(physics);

    // Anything over the limit waits its turn: of 300 queued events the first 255 go out, and the
    // rest follow as those are acknowledged.
    const std::size_t count = std::min(client.unacknowledged.size(), kMaxEventsInState);
    body.u8(static_cast<int>(count));
    if (count > 0) body.i16(client.acknowledged + 1);
    // The events stay queued, so a lost state costs nothing but time: the next one carries them
    // again.
    for (std::size_t i = 0; i < count; ++i) body.bytes(client.unacknowledged[i]);

    socket.send(client.peer, compresses ? NetSecurity::Encode(G2C::G2C_GameState_ZLIB, compressed(body))
                                        : NetSecurity::Encode(G2C::G2C_GameState, body));
}

}  // namespace skerry::host
