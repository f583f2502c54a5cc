#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/sockets.h"
#include "game/net/server_info.h"

namespace skerry::game {

enum class NetState { Offline, Connecting, Ready, ConnectionFailed };
enum class RoomRequestState { Pending, Ready, Error };

enum class C2M {
    C2M_Error,
    C2M_GetServersList_Protocol1,
    C2M_RegisterWaiter,
    C2M_GetServersList_Protocol2,
    C2M_GetServersList_Protocol3,
};
enum class M2C { M2C_Error, M2C_ServersList, M2C_WaiterNone, M2C_WaiterGoToServer };

/// One question to the lobby: a connection that sends one message and takes one reply, polled each frame.
class ClientTCP {
public:
    virtual ~ClientTCP() = default;

    RoomRequestState state = RoomRequestState::Pending;

    /// Tries IPv4 and, if that fails at once, IPv6. The family that it settles on is used for all later sockets.
    void connect();
    void updateTCP();
    /// Collects the reply, in whatever pieces it comes. TCP has checked it, so its own checksum is skipped.
    void onDataReceived(ByteSpan bytes);

protected:
    virtual Bytes request() const = 0;
    /// Sets `state`, or throws `DataError`.
    virtual void onDataReady(M2C type, ByteReader& body) = 0;

private:
    bool tryBind(IpFamily family);
    void onError();

    NetState st = NetState::Offline;
    std::unique_ptr<TcpConnection> socket;
    Bytes reply;
    bool isAnswered = false;
};

/// Asks for the running servers.
class TCPRequestGetRoomsList : public ClientTCP {
public:
    std::string filter = "test";
    std::vector<ServerInfo> rooms;

private:
    Bytes request() const override;
    void onDataReady(M2C type, ByteReader& body) override;
};

/// Waits for the lobby to name a server for quick play. Any other reply leaves it waiting.
class TCPRequestWaitingForServer : public ClientTCP {
public:
    std::string targetServerMap;
    int targetServerPort = 0;

private:
    Bytes request() const override;
    void onDataReady(M2C type, ByteReader& body) override;
};

}  // namespace skerry::game
