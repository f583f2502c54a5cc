#pragma once

#include <memory>
#include <span>

#include "game/core/event_handlers.h"
#include "game/core/system.h"
#include "game/net/server_info.h"

namespace skerry::game {

class TCPRequestGetRoomsList;
class TCPRequestWaitingForServer;

/// A server that does not answer is never reported.
enum class MultiplayerConnectionRequestResult { Success };

class IListener_Multiplayer {
public:
    virtual void OnMultiplayerServerListFetched(std::span<const ServerInfo> /*list*/) {}
    /// `server.map` is the map that the server has named.
    virtual void OnMultiplayerServerConnectionRequestResult(MultiplayerConnectionRequestResult /*result*/,
                                                            const ServerInfo& /*server*/) {}

protected:
    ~IListener_Multiplayer() = default;
};

/// The menus' way to the network. Each frame it drives the online game and the requests to the lobby.
class System_Multiplayer : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Engine;
    static constexpr bool isSupportingSceneChanging = true;
    /// Emptied whenever the system loads or unloads.
    static inline EventHandlers<IListener_Multiplayer> eventHandlers;

    /// These two do nothing while the same request is still running.
    static void RequestServerList();
    static void RequestQuickPlay();
    /// Ends the search for a match, if one runs, and hides its panel.
    static void RequestLookingForGameStop();
    static void RequestConnectToServer(const ServerInfo& server);
    /// The protocol does not measure it.
    static int GetPing() { return -1; }

    static void Trigger_OnServerListFetched(std::span<const ServerInfo> list);
    static void Trigger_OnMultiplayerServerConnectionRequestResult(MultiplayerConnectionRequestResult result,
                                                                   ServerInfo server);

    void Load() override;
    void OnUpdate() override;
    void Unload() override;

private:
    static void StartWaitingForServerAssign();
    static void updateServerListRequest();
    static void updateQuickPlay();

    static std::unique_ptr<TCPRequestGetRoomsList> req_getServers;
    static std::unique_ptr<TCPRequestWaitingForServer> req_waitingForServer;
    static inline float gameSearchTime = 0;
};

}  // namespace skerry::game
