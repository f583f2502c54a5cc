#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/platform/bytes.h"

namespace skerry::engine {

enum class IpFamily { V4, V6 };

struct IpAddress {
    IpFamily family = IpFamily::V4;
    std::array<std::uint8_t, 16> bytes{};  ///< In network order; IPv4 uses the first four.

    /// Reads "127.0.0.1" or "::1". Host names are not looked up.
    static std::optional<IpAddress> parse(std::string_view text);
    std::string toString() const;

    bool operator==(const IpAddress&) const = default;
};

struct Endpoint {
    IpAddress address;
    std::uint16_t port = 0;

    bool operator==(const Endpoint&) const = default;
};

/// A UDP socket that never blocks. An IPv6 one also reaches IPv4-mapped addresses.
class UdpSocket {
public:
    struct Datagram {
        Endpoint sender;
        Bytes bytes;
    };

    /// The system chooses the port at the first send. If no socket can be had, every send fails.
    explicit UdpSocket(IpFamily family);
    ~UdpSocket();

    /// Returns the failure, if any.
    std::error_code send(const Endpoint& to, ByteSpan bytes);
    /// The oldest waiting datagram, which may be empty.
    std::optional<Datagram> receive();
    /// The same, telling a receive that failed (`failure` set) from one that found nothing waiting.
    std::optional<Datagram> receive(std::error_code& failure);
    /// Why an IPv6 socket could not be made to reach IPv4-mapped addresses too, if it could not.
    std::error_code dualStackError() const;

private:
    struct Handle;
    std::unique_ptr<Handle> handle;
};

/// An outgoing TCP connection that never blocks.
class TcpConnection {
public:
    enum class State { Connecting, Open, Failed, Closed };

    /// Starts connecting. An address that cannot even be tried makes it `Failed` at once.
    explicit TcpConnection(const Endpoint& to);
    ~TcpConnection();

    /// Finds out whether connecting has ended, and sends what is still queued.
    State poll();
    State state() const;
    /// Why it is `Failed`.
    std::error_code error() const;
    /// Why an IPv6 connection could not be made dual-stack, if it could not.
    std::error_code dualStackError() const;

    /// Queues bytes and sends as many as the system takes.
    void send(ByteSpan bytes);
    /// Some of the bytes that have arrived. Once all are taken and the peer has gone, it is `Closed`.
    Bytes receive();

private:
    struct Handle;
    std::unique_ptr<Handle> handle;
};

}  // namespace skerry::engine
