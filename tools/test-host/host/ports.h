#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/random.h"
#include "engine/platform/bytes.h"

// The host's sockets. They listen on the IPv4 loopback address only, never block, and take any free port for port 0.

namespace skerry::host {

using engine::Bytes;
using engine::ByteSpan;

/// The chances, from 0 to 1, of what happens to each datagram in either direction.
struct Weather {
    float drop = 0;
    float duplicate = 0;
    float reorder = 0;  ///< It is held back until after the next one.
    float garble = 0;   ///< One of its bits is flipped.
};

class DatagramPort {
public:
    struct Datagram {
        std::uint16_t peer = 0;  ///< The other side's port.
        Bytes bytes;
    };

    explicit DatagramPort(std::uint16_t port = 0);
    ~DatagramPort();

    Weather weather;

    std::uint16_t port() const;
    void send(std::uint16_t peer, ByteSpan bytes);
    /// All that are waiting.
    std::vector<Datagram> receive();

private:
    /// Appends what becomes of a datagram on its way.
    void travel(Datagram datagram, std::optional<Datagram>& heldBack, std::vector<Datagram>& arrived);

    struct Socket;
    std::unique_ptr<Socket> socket;
    engine::RandomStream random;
    std::optional<Datagram> heldIncoming, heldOutgoing;
};

/// Takes one framed message on each TCP connection, answers it and hangs up.
class RequestPort {
public:
    /// Nothing keeps the connection open in silence.
    using Answer = std::function<std::optional<Bytes>(const Bytes& request)>;

    explicit RequestPort(std::uint16_t port = 0);
    ~RequestPort();

    std::uint16_t port() const;
    void poll(const Answer& answer);

private:
    struct Sockets;
    std::unique_ptr<Sockets> sockets;
};

/// A TCP port that is held but never listens, so that every connection to it is refused: neither another listener nor
/// a connection's own end can take it meanwhile, as they could a port that was merely closed.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();

    std::uint16_t port() const;

private:
    struct Socket;
    std::unique_ptr<Socket> socket;
};

}  // namespace skerry::host
