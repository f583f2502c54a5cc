#pragma once

#include <deque>
#include <list>
#include <string>
#include <vector>

#include "game/net/connection/protocol.h"
#include "game/net/events/net_events_queue.h"
#include "game/net/events/server_events.h"
#include "test-host/host/ports.h"

namespace skerry::host {

using namespace game;

/// Builds an event's payload: `Payload().u16(7).text("Bob").place({1, 2, 3})`.
class Payload {
public:
    Payload& u8(auto value) { return with(out.u8(static_cast<int>(value))); }
    Payload& u16(int value) { return with(out.u16(value)); }
    Payload& i32(int value) { return with(out.i32(value)); }
    Payload& f32(float value) { return with(out.f32(value)); }
    Payload& place(Vec3 value) { return f32(value.x).f32(value.y).f32(value.z); }
    Payload& half(float value) { return u16(BinaryUtils::coordToShort(value)); }
    Payload& halves(Vec3 value) { return half(value.x).half(value.y).half(value.z); }
    Payload& bytes(ByteSpan values) { return with(out.bytes(values)); }
    Payload& text(std::string_view value) { return bytes(asBytes(value)).u8(0); }

    ByteWriter out;

private:
    Payload& with(const ByteWriter& /*written*/) { return *this; }
};

/// One match: the connections, the reliable events in both directions, and everybody's state passed on to the others.
/// It has no rules of its own.
class GameServer {
public:
    struct Client {
        std::uint16_t peer = 0;
        int seed = 0;
        std::string name;
        Bytes look;           ///< The four bytes of edition 0's clothes; empty for other editions.
        PlayerRecord record;  ///< As last reported, with the id and the health that we give it.
        Bytes physics;        ///< The block that ended its last state.
        bool isPlaying = false;
        float silentSeconds = 0;
        std::vector<NetEventData> heard;  ///< Each of its events once, in order.
        std::deque<Bytes> unacknowledged;
        int acknowledged = 0;

        /// Queues a reliable event.
        void tell(ServerEvent kind, const Payload& payload = {});
    };

    explicit GameServer(std::uint16_t port = 0) : socket(port) {}

    DatagramPort socket;
    std::string map = "FirstIsland";
    bool compresses = false;
    std::list<Client> clients;
    std::vector<PlayerRecord> extras;  ///< Players that no client is behind.
    Bytes physics;                     ///< The physics block of each state; empty for none.
    std::vector<Bytes> log;            ///< The latest datagrams that have arrived.
    std::function<void(Client&, const NetEventData&)> onEvent;
    std::function<void()> onLeave;  ///< After a client has said goodbye, fallen silent or been sent away.

    void update(float seconds);
    Client* find(int id);
    void tellAll(ServerEvent kind, const Payload& payload = {});
    void disconnect(const Client& client, std::string_view reason);

private:
    void handle(const DatagramPort::Datagram& datagram);
    void accept(std::uint16_t peer, int seed, ByteReader& in);
    std::list<Client>::iterator findClient(std::uint16_t peer, int seed);
    void readState(Client& client, ByteReader& in);
    void readEvents(Client& client, ByteReader& in);
    void sendState(const Client& client);
    /// Drops the clients for which `leaves` holds and tells the rules if any went.
    void drop(const std::function<bool(const Client&)>& leaves);

    int nextID = 1;
    float secondsUntilStates = 0;
};

}  // namespace skerry::host
