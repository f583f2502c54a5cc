#include "game/net/lobby/lobby_requests.h"

#include "engine/platform/config.h"
#include "engine/ui/graphics.h"
#include "game/core/edition_looks.h"
#include "game/core/util/binary_utils.h"
#include "game/net/connection/protocol.h"
#include "game/net/connection/user_info.h"
#include "game/net/net_game.h"

namespace skerry::game {
namespace {

/// A first piece shorter than this is taken as the whole reply.
constexpr int kShortestLongReply = 8;

/// The name by which a failed connect is reported.
std::string errorName(std::error_code error) {
    static const std::vector<std::pair<std::errc, std::string_view>> kNames{
        {std::errc::connection_refused, "ConnectionRefused"},
        {std::errc::connection_reset, "ConnectionReset"},
        {std::errc::connection_aborted, "ConnectionAborted"},
        {std::errc::timed_out, "TimedOut"},
        {std::errc::host_unreachable, "HostUnreachable"},
        {std::errc::network_unreachable, "NetworkUnreachable"},
        {std::errc::network_down, "NetworkDown"},
        {std::errc::address_family_not_supported, "AddressFamilyNotSupported"},
        {std::errc::address_not_available, "AddressNotAvailable"},
        {std::errc::address_in_use, "AddressAlreadyInUse"},
        {std::errc::permission_denied, "AccessDenied"},
        {std::errc::invalid_argument, "InvalidArgument"},
        {std::errc::too_many_files_open, "TooManyOpenSockets"},
        {std::errc::no_buffer_space, "NoBufferSpaceAvailable"},
        {std::errc::operation_would_block, "WouldBlock"},
        {std::errc::operation_in_progress, "InProgress"},
        {std::errc::connection_already_in_progress, "AlreadyInProgress"},
        {std::errc::already_connected, "IsConnected"},
        {std::errc::not_connected, "NotConnected"},
    };
    if (!error) return "Success";
    for (const auto& [code, name] : kNames) {
        if (error == code) return std::string(name);
    }
    return "SocketError";
}

/// A developer can put a text of that name into a scene to see the failure on a device.
void reportConnectFailure(int ipVersion, std::error_code error) {
    const std::string name = errorName(error);
    const std::string source = "TcpConnection";
    Log::info("TCP {} - CONNECTING EXCEPTION (ErrorCode={}) (SocketErrorCode={}) {}, {}, {}, {}, {}", ipVersion,
              error.value(), name, error.message(), format("{}: {}", name, error.message()), source,
              format("ClientTCP::TryBindIPV{}", ipVersion), source);
    const Ref<Object> label = findObject("STRING_NET_ERROR");
    if (label && label->get<Text>()) label->get<Text>()->text = format("{} {}", ipVersion, name);
}

ServerInfo readServer(ByteReader& in) {
    ServerInfo server;
    server.name = Censorship::censorText(BinaryUtils::readStr(in));
    server.map = Censorship::censorText(BinaryUtils::readStr(in));
    server.netGameType = MultiGameType{in.u8()};
    server.players = in.u8();
    server.maxPlayers = in.u8();
    server.port = in.i16();
    try {
        if (server.netGameType == MultiGameType::CUSTOM_GAME) server.customGameTypeString = BinaryUtils::readStr(in);
    } catch (const DataError&) {
        server.netGameType = MultiGameType::ERROR;
    }
    return server;
}

}  // namespace

void ClientTCP::connect() {
    const std::string ipv4 = NetworkSettings::MASTER_IP();
    const std::string ipv6 = NetworkSettings::MASTER_IP_6();
    const int port = NetworkSettings::MASTER_PORT();
    st = NetState::Connecting;
    if (!TryBindIPV4(ipv4, port) && TryBindIPV6(ipv6, port)) {
        NetGame::lastPositiveTcpProtocol = NetGameProtocol::IPV6;
        return;
    }
    NetGame::lastPositiveTcpProtocol = NetGameProtocol::IPV4;
    // Obvious fault: a connect that failed at once leaves no socket, and polling none would reach through nothing; the
    // request fails at once instead, as a failed connect does when it is polled.
    if (!s && !TryBindIPV4(ipv4, port)) onError();
}

bool ClientTCP::TryBindIPV4(const std::string& address, int port) {
    return tryBind(IpFamily::V4, address, port);
}

bool ClientTCP::TryBindIPV6(const std::string& address, int port) {
    return tryBind(IpFamily::V6, address, port);
}

void ClientTCP::updateTCP() {
    if (st == NetState::Connecting) {
        const TcpConnection::State connection = s->poll();
        if (connection == TcpConnection::State::Connecting) return;
        if (connection == TcpConnection::State::Open) {
            st = NetState::Ready;
            onConnected();
        } else {
            onError();
        }
    } else if (st == NetState::Ready) {
        s->poll();  // Sends what is still queued.
        receivePackets();
    }
}

void ClientTCP::receivePackets() {
    const Bytes bytes = s->receive();
    const std::size_t count = std::min(bytes.size(), buff.size());
    if (count == 0) return;
    std::copy_n(bytes.begin(), count, buff.begin());
    onDataReceived(ByteSpan(buff).first(count));
}

void ClientTCP::closeTCPClient() {
    s.reset();
    st = NetState::Offline;
}

void ClientTCP::setupTCPClient(const std::string& /*ip*/, int /*port*/) {}

void ClientTCP::onDataReceived(ByteSpan bytes) {
    const auto count = static_cast<int>(bytes.size());
    // The first piece says how long the reply is, unless it is shorter than a header and a byte: then it is the reply.
    if (packetLen == -1) packetLen = count < kShortestLongReply ? count : ByteReader(bytes.subspan(1)).u16();
    curLen += count;
    ms.insert(ms.end(), bytes.begin(), bytes.end());
    if (curLen != packetLen) return;

    // A reply that is cut short throws on through the frame's step, and the request stays pending.
    ByteReader message{ByteSpan(ms)};
    const M2C type{message.u8()};
    message.bytes(NetSecurity::kHeaderSize - 1);
    onDataReady(type, message);
}

bool ClientTCP::tryBind(IpFamily family, const std::string& address, int port) {
    const int ipVersion = family == IpFamily::V4 ? 4 : 6;
    const std::optional<IpAddress> parsed = IpAddress::parse(address);
    if (!parsed || parsed->family != family) return false;
    s = std::make_unique<TcpConnection>(Endpoint{*parsed, static_cast<std::uint16_t>(port)});
    if (family == IpFamily::V6) {
        if (s->dualStackError()) {
            Log::info("setupTCPClient 6: Failed to unset IPv6 Only. Linux and Mac have this option off by default.");
        } else {
            Log::info("TCP 6 - SetSocketOption");
        }
    }
    if (s->state() == TcpConnection::State::Failed) {
        reportConnectFailure(ipVersion, s->error());
        s.reset();
        return false;
    }
    Log::info("TCP {} - CONNECTING", ipVersion);
    return true;
}

void ClientTCP::onError() {
    st = NetState::ConnectionFailed;
    state = RoomRequestState::Error;
}

void TCPRequestGetRoomsList::onConnected() {
    ByteWriter body;
    writeClientKind(body);
    writeLocalUserInfo(body);
    BinaryUtils::writeStr(body, filter);
    send(NetSecurity::Encode(C2M::C2M_GetServersList_Protocol3, body));
}

void TCPRequestGetRoomsList::onDataReady(M2C type, ByteReader& body) {
    if (type != M2C::M2C_ServersList) return;
    for (int left = body.u16(); left > 0; --left) {
        ServerInfo server = readServer(body);
        // The list's ports are signed, so a server above 32767 cannot be joined from it.
        if (server.port >= 0) rooms.push_back(std::move(server));
    }
    state = RoomRequestState::Ready;
}

void TCPRequestWaitingForServer::onConnected() {
    send(NetSecurity::Encode(C2M::C2M_RegisterWaiter, {}));
}

void TCPRequestWaitingForServer::onDataReady(M2C type, ByteReader& body) {
    if (type != M2C::M2C_WaiterGoToServer) return;
    body.u16();  // Reserved.
    targetServerMap = BinaryUtils::readStr(body);
    targetServerPort = body.u16();
    state = RoomRequestState::Ready;
}

}  // namespace skerry::game
