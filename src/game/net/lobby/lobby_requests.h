#pragma once

#include <array>
#include <memory>
#include <optional>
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
    bool TryBindIPV4(const std::string& address, int port);
    bool TryBindIPV6(const std::string& address, int port);
    void updateTCP();
    void receivePackets();
    /// Collects the reply, in whatever pieces it comes. TCP has checked it, so its own checksum is skipped.
    void onDataReceived(ByteSpan bytes);
    void closeTCPClient();
    /// The socket is made by `TryBindIPV4` or `TryBindIPV6`.
    static void setupTCPClient(const std::string& ip, int port);

protected:
    /// Sends the question.
    virtual void onConnected() = 0;
    /// Sets `state` when the reply is the one awaited; throws `DataError` when it is cut short. Any other reply leaves
    /// the request pending, and no second reply is read.
    virtual void onDataReady(M2C type, ByteReader& body) = 0;
    void onError();
    void send(ByteSpan message) { s->send(message); }

private:
    bool tryBind(IpFamily family, const std::string& address, int port);

    static inline std::array<std::uint8_t, 8192> buff{};  ///< What one receive takes; all requests share it.

    NetState st = NetState::Offline;
    std::unique_ptr<TcpConnection> s;
    int port = 0;        ///< Unused: the port is given to each connect.
    int curLen = 0;      ///< Bytes of the reply collected so far.
    Bytes ms;            ///< The reply so far.
    int packetLen = -1;  ///< The reply's length, once its first piece is in; a connection carries one reply.
};

/// Asks for the running servers.
class TCPRequestGetRoomsList : public ClientTCP {
public:
    std::string filter = "test";
    std::vector<ServerInfo> rooms;

private:
    void onConnected() override;
    void onDataReady(M2C type, ByteReader& body) override;
};

/// Waits for the lobby to name a server for quick play. Any other reply leaves it waiting.
class TCPRequestWaitingForServer : public ClientTCP {
public:
    std::string targetServerMap;
    int targetServerPort = 0;

private:
    void onConnected() override;
    void onDataReady(M2C type, ByteReader& body) override;
};

}  // namespace skerry::game
