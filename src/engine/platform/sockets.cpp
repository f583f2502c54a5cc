/*
 * Wraps Asio sockets so that no call waits: each one does what the system allows now and returns.
 * UDP sends and receives go straight to the socket. A TCP connection moves from `Connecting` to
 * `Open` or `Failed`, and from `Open` to `Closed` when a read ends or fails. No thread runs behind
 * it, so the owner must keep calling `poll` for connecting to finish and for queued bytes to
 * leave.
 */
#include "engine/platform/sockets.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/ip/v6_only.hpp>

#include <algorithm>

namespace skerry::engine {
namespace {

namespace ip = asio::ip;

// No UDP datagram is longer than its 16-bit length field can say, so none is cut short in a buffer
// of this size.
constexpr std::size_t kMaxDatagramSize = 65536;
constexpr std::size_t kStreamChunkSize = 8192;

ip::address toAsio(const IpAddress& address) {
    const auto& bytes = address.bytes;
    if (address.family == IpFamily::V4) return ip::address_v4({bytes[0], bytes[1], bytes[2], bytes[3]});
    return ip::address_v6(bytes);
}

IpAddress fromAsio(const ip::address& source) {
    if (source.is_v6()) return {IpFamily::V6, source.to_v6().to_bytes()};
    // The twelve bytes that IPv4 leaves unused stay zero, which `operator==` relies on as it
    // compares all sixteen.
    IpAddress address;
    std::ranges::copy(source.to_v4().to_bytes(), address.bytes.begin());
    return address;
}

/// `dualStack` learns whether an IPv6 socket could be made to reach IPv4-mapped addresses as well. Without that it
/// still reaches every true IPv6 address, so the socket is kept either way.
template <class Socket>
std::error_code openNonBlocking(Socket& socket, IpFamily family, std::error_code& dualStack) {
    using Protocol = typename Socket::protocol_type;
    std::error_code error;
    // Each step runs only if the one before succeeded. The IPv6 option has to be set before the
    // socket is bound or connected.
    socket.open(family == IpFamily::V4 ? Protocol::v4() : Protocol::v6(), error);
    if (!error) socket.non_blocking(true, error);
    if (!error && family == IpFamily::V6) socket.set_option(ip::v6_only(false), dualStack);
    return error;
}

}  // namespace

std::optional<IpAddress> IpAddress::parse(std::string_view text) {
    std::error_code error;
    const ip::address address = ip::make_address(std::string(text), error);
    return error ? std::nullopt : std::optional(fromAsio(address));
}

std::string IpAddress::toString() const {
    return toAsio(*this).to_string();
}

// The context comes before the socket, which needs it when constructed and must be destroyed
// first.
struct UdpSocket::Handle {
    asio::io_context context;
    ip::udp::socket socket{context};
    std::array<std::uint8_t, kMaxDatagramSize> buffer{};
    std::error_code dualStackError;
};

UdpSocket::UdpSocket(IpFamily family) : handle(std::make_unique<Handle>()) {
    // A socket that could not be opened is left closed, so that each send reports the failure.
    std::ignore = openNonBlocking(handle->socket, family, handle->dualStackError);
}

std::error_code UdpSocket::dualStackError() const {
    return handle->dualStackError;
}

// Defined here because `unique_ptr` needs the complete `Handle` to delete it.
UdpSocket::~UdpSocket() = default;

std::error_code UdpSocket::send(const Endpoint& to, ByteSpan bytes) {
    std::error_code error;
    // Nothing is queued: if the system has no room at the moment, the datagram is not sent and
    // `would_block` is returned.
    handle->socket.send_to(asio::buffer(bytes.data(), bytes.size()), {toAsio(to.address), to.port}, 0, error);
    return error;
}

std::optional<UdpSocket::Datagram> UdpSocket::receive() {
    std::error_code failure;
    return receive(failure);
}

std::optional<UdpSocket::Datagram> UdpSocket::receive(std::error_code& failure) {
    ip::udp::endpoint sender;
    std::error_code error;
    const std::size_t size = handle->socket.receive_from(asio::buffer(handle->buffer), sender, 0, error);
    // Finding nothing waiting is no failure. A datagram of zero bytes sets no error either, and so
    // is returned with empty bytes.
    failure = error == asio::error::would_block ? std::error_code() : error;
    if (error) return std::nullopt;
    return Datagram{{fromAsio(sender.address()), sender.port()}, {handle->buffer.data(), handle->buffer.data() + size}};
}

struct TcpConnection::Handle {
    asio::io_context context;
    ip::tcp::socket socket{context};
    State state = State::Connecting;
    std::error_code error;
    std::error_code dualStackError;
    Bytes unsent;

    void onConnectEnded(std::error_code outcome) {
        error = outcome;
        state = error ? State::Failed : State::Open;
    }

    void sendQueued() {
        if (state != State::Open || unsent.empty()) return;
        std::error_code outcome;
        // The system may take only a part. Of 10000 queued bytes with 6000 taken, the last 4000
        // stay at the front for the next call.
        const std::size_t sent = socket.write_some(asio::buffer(unsent), outcome);
        unsent.erase(unsent.begin(), unsent.begin() + static_cast<std::ptrdiff_t>(sent));
        // A broken connection is left for `receive` to notice, after the bytes that did arrive.
        if (outcome && outcome != asio::error::would_block) unsent.clear();
    }
};

TcpConnection::TcpConnection(const Endpoint& to) : handle(std::make_unique<Handle>()) {
    if (const std::error_code error = openNonBlocking(handle->socket, to.address.family, handle->dualStackError)) {
        handle->onConnectEnded(error);
        return;
    }
    // The handler keeps a bare pointer to the heap-allocated `Handle`. It runs only inside
    // `context.poll()`, and the context is part of that same `Handle`.
    handle->socket.async_connect({toAsio(to.address), to.port},
                                 [self = handle.get()](std::error_code outcome) { self->onConnectEnded(outcome); });
    poll();
}

TcpConnection::~TcpConnection() = default;

TcpConnection::State TcpConnection::poll() {
    // Runs the connect handler if it is due, without waiting. Until then the pending connect
    // counts as work, so the context does not stop and can be polled again. Sending comes after,
    // so bytes queued while connecting leave in the call that finds the connection open.
    if (handle->state == State::Connecting) handle->context.poll();
    handle->sendQueued();
    return handle->state;
}

TcpConnection::State TcpConnection::state() const {
    return handle->state;
}
std::error_code TcpConnection::error() const {
    return handle->error;
}

std::error_code TcpConnection::dualStackError() const {
    return handle->dualStackError;
}

void TcpConnection::send(ByteSpan bytes) {
    handle->unsent.insert(handle->unsent.end(), bytes.begin(), bytes.end());
    handle->sendQueued();
}

Bytes TcpConnection::receive() {
    if (handle->state != State::Open) return {};
    // One call takes at most one chunk, so 20000 waiting bytes need at least three. An empty
    // result with the state still `Open` means that nothing has arrived yet.
    Bytes bytes(kStreamChunkSize);
    std::error_code error;
    bytes.resize(handle->socket.read_some(asio::buffer(bytes), error));
    if (error && error != asio::error::would_block) handle->state = State::Closed;
    return bytes;
}

}  // namespace skerry::engine
