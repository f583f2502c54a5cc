#include "game/net/lobby/lobby_requests.h"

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
    Log::info("TCP {} - CONNECTING EXCEPTION (ErrorCode={}) {}", ipVersion, error.value(), error.message());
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
    const bool isOverIpv4 = tryBind(IpFamily::V4);
    const bool isOverIpv6 = !isOverIpv4 && tryBind(IpFamily::V6);
    NetGame::lastPositiveTcpProtocol = isOverIpv6 ? NetGameProtocol::IPV6 : NetGameProtocol::IPV4;
    st = NetState::Connecting;
    if (!isOverIpv4 && !isOverIpv6) onError();
}

void ClientTCP::updateTCP() {
    if (st != NetState::Connecting && st != NetState::Ready) return;
    const TcpConnection::State connection = socket->poll();
    if (connection == TcpConnection::State::Connecting) return;
    if (connection != TcpConnection::State::Open) {
        if (!isAnswered) onError();
    } else if (st == NetState::Connecting) {
        st = NetState::Ready;
        socket->send(request());
    } else {
        onDataReceived(socket->receive());
    }
}

void ClientTCP::onDataReceived(ByteSpan bytes) {
    if (isAnswered) return;
    reply.insert(reply.end(), bytes.begin(), bytes.end());
    if (reply.size() < NetSecurity::kHeaderSize) return;
    ByteReader header(reply);
    const M2C type{header.u8()};
    const std::size_t length = header.u16();
    if (reply.size() < length) return;

    isAnswered = true;
    try {
        ByteReader message(ByteSpan(reply).first(length));
        message.bytes(NetSecurity::kHeaderSize);
        onDataReady(type, message);
    } catch (const DataError& error) {
        Log::warning("Bad reply from the lobby: {}", error.what());
        onError();
    }
}

bool ClientTCP::tryBind(IpFamily family) {
    const std::optional<IpAddress> address = NetworkSettings::masterAddress(family);
    if (!address) return false;
    socket = std::make_unique<TcpConnection>(Endpoint{*address, NetworkSettings::lobbyPort()});
    const int ipVersion = family == IpFamily::V4 ? 4 : 6;
    if (socket->state() == TcpConnection::State::Failed) {
        reportConnectFailure(ipVersion, socket->error());
        return false;
    }
    Log::info("TCP {} - CONNECTING", ipVersion);
    return true;
}

void ClientTCP::onError() {
    st = NetState::ConnectionFailed;
    state = RoomRequestState::Error;
}

Bytes TCPRequestGetRoomsList::request() const {
    ByteWriter body;
    writeClientKind(body);
    writeLocalUserInfo(body);
    BinaryUtils::writeStr(body, filter);
    return NetSecurity::Encode(C2M::C2M_GetServersList_Protocol3, body);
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

Bytes TCPRequestWaitingForServer::request() const {
    return NetSecurity::Encode(C2M::C2M_RegisterWaiter, {});
}

void TCPRequestWaitingForServer::onDataReady(M2C type, ByteReader& body) {
    if (type != M2C::M2C_WaiterGoToServer) return;
    body.u16();  // Reserved.
    targetServerMap = BinaryUtils::readStr(body);
    targetServerPort = body.u16();
    state = RoomRequestState::Ready;
}

}  // namespace skerry::game
