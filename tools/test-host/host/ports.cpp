/*
 * Gives the host loopback sockets that one thread can poll: UDP that can spoil its own traffic,
 * framed TCP requests, and a bound TCP port that turns callers away. Datagrams pass through
 * travel() in both directions, each with its own held-back slot. TCP bytes gather per caller over
 * successive polls until a message is whole, and then the answer callback decides the reply. Each
 * class keeps its asio objects in a nested struct, where the context is declared before the
 * sockets that use it and so outlives them.
 */
#include "test-host/host/ports.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/write.hpp>

#include <list>

namespace skerry::host {
namespace {

using asio::ip::tcp;
using asio::ip::udp;
using Buffer = std::array<std::uint8_t, 65536>;

const asio::ip::address kLoopback = asio::ip::address_v4::loopback();

// A message starts with a type byte and a 16-bit length that counts the whole message: with a
// length of 10, 9 bytes are not enough and 10 are. The size is tested first because the length
// cannot be read from fewer than 3 bytes.
bool isWholeMessage(const Bytes& bytes) {
    constexpr std::size_t kUpToLength = 3;
    return bytes.size() >= kUpToLength && bytes.size() >= engine::ByteReader(ByteSpan(bytes).subspan(1)).u16();
}

}  // namespace

struct DatagramPort::Socket {
    asio::io_context context;
    udp::socket handle{context, udp::v4()};
    Buffer buffer{};
};

DatagramPort::DatagramPort(std::uint16_t port) : socket(std::make_unique<Socket>()) {
    socket->handle.bind({kLoopback, port});
    socket->handle.non_blocking(true);
}

DatagramPort::~DatagramPort() = default;

std::uint16_t DatagramPort::port() const {
    return socket->handle.local_endpoint().port();
}

void DatagramPort::send(std::uint16_t peer, ByteSpan bytes) {
    std::vector<Datagram> arrived;
    travel({peer, {bytes.begin(), bytes.end()}}, heldOutgoing, arrived);
    std::error_code ignored;
    // There may be none, two copies, or an older datagram as well, which keeps the peer it was
    // first sent to.
    for (const Datagram& datagram : arrived) {
        socket->handle.send_to(asio::buffer(datagram.bytes), {kLoopback, datagram.peer}, 0, ignored);
    }
}

std::vector<DatagramPort::Datagram> DatagramPort::receive() {
    std::vector<Datagram> arrived;
    while (true) {
        udp::endpoint sender;
        std::error_code error;
        const std::size_t size = socket->handle.receive_from(asio::buffer(socket->buffer), sender, 0, error);
        // An empty queue reports would_block, which ends the loop as any other error does.
        if (error) return arrived;
        travel({sender.port(), {socket->buffer.data(), socket->buffer.data() + size}}, heldIncoming, arrived);
    }
}

void DatagramPort::travel(Datagram datagram, std::optional<Datagram>& heldBack, std::vector<Datagram>& arrived) {
    // Testing for 0 first means that a chance of 0 draws nothing from the random stream, and that
    // a draw of exactly 0 cannot pass.
    const auto happens = [this](float chance) { return chance > 0 && random.value() <= chance; };
    if (happens(weather.drop)) return;
    if (happens(weather.garble) && !datagram.bytes.empty()) {
        // Not in the first byte: the checksum does not cover a message's type.
        const int index = random.range(1, static_cast<int>(datagram.bytes.size()));
        datagram.bytes[static_cast<std::size_t>(index) % datagram.bytes.size()] ^= 1 << random.range(0, 8);
    }
    // One datagram waits at a time. If A is held and B is then duplicated, B, B, A arrive; if B is
    // dropped, A goes on waiting.
    if (!heldBack && happens(weather.reorder)) {
        heldBack = std::move(datagram);
        return;
    }
    arrived.insert(arrived.end(), happens(weather.duplicate) ? 2 : 1, datagram);
    if (heldBack) arrived.push_back(*std::exchange(heldBack, std::nullopt));
}

struct RequestPort::Sockets {
    struct Caller {
        tcp::socket handle;
        Bytes request;
    };

    asio::io_context context;
    tcp::acceptor acceptor{context, tcp::v4()};
    std::list<Caller> callers;
    Buffer buffer{};

    /// Whether the call is over.
    bool serve(Caller& caller, const Answer& answer) {
        std::error_code error;
        const std::size_t size = caller.handle.read_some(asio::buffer(buffer), error);
        // would_block only means that nothing new has come; an end of stream or a failure ends the
        // call.
        if (error) return error != asio::error::would_block;
        caller.request.insert(caller.request.end(), buffer.data(), buffer.data() + size);
        const std::optional<Bytes> reply = isWholeMessage(caller.request) ? answer(caller.request) : std::nullopt;
        if (reply) asio::write(caller.handle, asio::buffer(*reply), error);
        // The caller is then erased from the list, and destroying its socket hangs up. Without a
        // reply it stays, and the answer is asked again once more bytes come.
        return reply.has_value();
    }
};

RequestPort::RequestPort(std::uint16_t port) : sockets(std::make_unique<Sockets>()) {
    sockets->acceptor.set_option(tcp::acceptor::reuse_address(true));
    sockets->acceptor.bind({kLoopback, port});
    sockets->acceptor.listen();
    sockets->acceptor.non_blocking(true);
}

RequestPort::~RequestPort() = default;

std::uint16_t RequestPort::port() const {
    return sockets->acceptor.local_endpoint().port();
}

void RequestPort::poll(const Answer& answer) {
    std::error_code error;
    // Takes at most one new connection per poll, and serves it in the same poll.
    tcp::socket handle = sockets->acceptor.accept(error);
    if (!error) {
        handle.non_blocking(true);
        sockets->callers.push_back({std::move(handle), {}});
    }
    sockets->callers.remove_if([&](Sockets::Caller& caller) { return sockets->serve(caller, answer); });
}

struct RefusingPort::Socket {
    asio::io_context context;
    tcp::socket handle{context, tcp::v4()};
};

RefusingPort::RefusingPort() : socket(std::make_unique<Socket>()) {
    socket->handle.bind({kLoopback, 0});
}

RefusingPort::~RefusingPort() = default;

std::uint16_t RefusingPort::port() const {
    return socket->handle.local_endpoint().port();
}

}  // namespace skerry::host
