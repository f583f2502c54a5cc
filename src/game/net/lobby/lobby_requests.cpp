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

/// A developer can put a text of that name into a scene to see the failure on a device.
void reportConnectFailure(int ipVersion, std::error_code error) {
    Log::info("TCP {} - CONNECTING EXCEPTION (ErrorCode={}) (SocketErrorCode={}) {}", ipVersion, error.value(),
              error.category().name(), error.message());
    const Ref<Object> label = findObject("STRING_NET_ERROR");
    if (label && label->get<Text>()) label->get<Text>()->text = format("{} {}", ipVersion, error.message());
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
    const std::string& ipv4 = Config::text("master.address");
    const std::string& ipv6 = Config::text("master.address6");
    const int port = NetworkSettings::lobbyPort();
    st = NetState::Connecting;
    if (!TryBindIPV4(ipv4, port) && TryBindIPV6(ipv6, port)) {
        NetGame::lastPositiveTcpProtocol = NetGameProtocol::IPV6;
        return;
    }
    NetGame::lastPositiveTcpProtocol = NetGameProtocol::IPV4;
    if (!s && !TryBindIPV4(ipv4, port)) onError();
}

bool ClientTCP::TryBindIPV4(const std::string& address, int port) {
    return tryBind(IpFamily::V4, address, port);
}

bool ClientTCP::TryBindIPV6(const std::string& address, int port) {
    return tryBind(IpFamily::V6, address, port);
}

void ClientTCP::updateTCP() {
    if (st != NetState::Connecting && st != NetState::Ready) return;
    const TcpConnection::State connection = s->poll();
    if (connection == TcpConnection::State::Connecting) return;
    if (connection != TcpConnection::State::Open) {
        // Also a lobby that hangs up before its reply is complete: the request must end, or no other could start.
        if (!isAnswered) onError();
    } else if (st == NetState::Connecting) {
        st = NetState::Ready;
        onConnected();
    } else {
        receivePackets();
    }
}

void ClientTCP::receivePackets() {
    if (const Bytes bytes = s->receive(); !bytes.empty()) onDataReceived(bytes);
}

void ClientTCP::closeTCPClient() {
    s.reset();
    st = NetState::Offline;
}

void ClientTCP::onDataReceived(ByteSpan bytes) {
    if (isAnswered) return;
    ms.insert(ms.end(), bytes.begin(), bytes.end());
    if (!packetLen && ms.size() >= NetSecurity::kHeaderSize) packetLen = ByteReader(ByteSpan(ms).subspan(1)).u16();
    if (!packetLen || ms.size() < static_cast<std::size_t>(*packetLen)) return;

    isAnswered = true;
    try {
        ByteReader message(ByteSpan(ms).first(static_cast<std::size_t>(*packetLen)));
        const M2C type{message.u8()};
        message.bytes(NetSecurity::kHeaderSize - 1);
        onDataReady(type, message);
    } catch (const DataError& error) {
        Log::warning("Bad reply from the lobby: {}", error.what());
        onError();
    }
}

bool ClientTCP::tryBind(IpFamily family, const std::string& address, int port) {
    const int ipVersion = family == IpFamily::V4 ? 4 : 6;
    const std::optional<IpAddress> parsed = IpAddress::parse(address);
    if (!parsed || parsed->family != family) return false;
    if (family == IpFamily::V6) Log::info("TCP 6 - SetSocketOption");
    s = std::make_unique<TcpConnection>(Endpoint{*parsed, static_cast<std::uint16_t>(port)});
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
    if (type != M2C::M2C_ServersList) throw DataError("It is no list of servers");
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
