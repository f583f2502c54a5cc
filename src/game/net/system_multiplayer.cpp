#include "game/net/system_multiplayer.h"

#include "game/core/windows/system_main_menu.h"
#include "game/net/lobby/lobby_requests.h"
#include "game/net/net_game.h"
#include "game/ui/menu/ui_main_menu.h"

namespace skerry::game {
namespace {

void showSearchPanel(bool visible) {
    if (const Ref<UI_MainMenu> menu = System_MainMenu::menu()) menu->SetLookingGameVisible(visible);
}

void showSearchStatus(std::string_view text) {
    if (const Ref<UI_MainMenu> menu = System_MainMenu::menu()) menu->SetLookingGameText(text);
}

template <class Request>
std::unique_ptr<Request> askLobby() {
    auto request = std::make_unique<Request>();
    request->connect();
    return request;
}

}  // namespace

std::unique_ptr<TCPRequestGetRoomsList> System_Multiplayer::req_getServers;
std::unique_ptr<TCPRequestWaitingForServer> System_Multiplayer::req_waitingForServer;

void ServerInfo::beginConnecting(std::string_view /*password*/) const {
    if (const Ref<UI_MainMenu> menu = System_MainMenu::menu()) menu->ShowMultiplayerConnectingWindow();
    System_Multiplayer::RequestConnectToServer(*this);
}

void System_Multiplayer::RequestServerList() {
    if (!req_getServers) req_getServers = askLobby<TCPRequestGetRoomsList>();
}

void System_Multiplayer::RequestQuickPlay() {
    StartWaitingForServerAssign();
}

void System_Multiplayer::StartWaitingForServerAssign() {
    if (req_waitingForServer) return;
    req_waitingForServer = askLobby<TCPRequestWaitingForServer>();
    gameSearchTime = 0;
    showSearchPanel(true);
}

void System_Multiplayer::RequestLookingForGameStop() {
    if (req_waitingForServer) req_waitingForServer->closeTCPClient();
    req_waitingForServer.reset();
    // Obvious fault: the search may have found a server that does not answer, and the panel is then the only way out;
    // cancelling it ends that connection too, and hides the panel whether or not a search still runs.
    if (NetGame::state == NetGameState::Connecting) NetGame::onGoToMenu();
    showSearchPanel(false);
}

void System_Multiplayer::RequestConnectToServer(const ServerInfo& server) {
    NetGame::Singleton->BeginConnect(server);
}

void System_Multiplayer::Trigger_OnServerListFetched(std::span<const ServerInfo> list) {
    eventHandlers.notify(&IListener_Multiplayer::OnMultiplayerServerListFetched, list);
}

void System_Multiplayer::Trigger_OnMultiplayerServerConnectionRequestResult(MultiplayerConnectionRequestResult result,
                                                                            ServerInfo server) {
    eventHandlers.notify(&IListener_Multiplayer::OnMultiplayerServerConnectionRequestResult, result, server);
}

void System_Multiplayer::Load() {
    ISystem::Load();
    eventHandlers.Clear();
}

// A bad message, or a datagram of ours that cannot leave, ends the whole step of this frame; the next one starts
// afresh. The failure is reported as a warning.
void System_Multiplayer::OnUpdate() {
    try {
        NetGame::Singleton->updateNetGame();
        if (req_getServers) updateServerListRequest();
        if (req_waitingForServer) updateQuickPlay();
    } catch (const std::runtime_error& error) {
        Log::warning("The network step ended early: {}", error.what());
    }
}

void System_Multiplayer::Unload() {
    req_getServers.reset();
    req_waitingForServer.reset();
    eventHandlers.Clear();
    ISystem::Unload();
}

void System_Multiplayer::updateServerListRequest() {
    req_getServers->updateTCP();
    if (req_getServers->state == RoomRequestState::Pending) return;
    const auto ended = std::move(req_getServers);
    if (ended->state == RoomRequestState::Error) ended->closeTCPClient();
    if (ended->state == RoomRequestState::Ready) Trigger_OnServerListFetched(ended->rooms);
}

void System_Multiplayer::updateQuickPlay() {
    TCPRequestWaitingForServer& waiter = *req_waitingForServer;
    gameSearchTime += Time::delta();
    waiter.updateTCP();
    if (waiter.state == RoomRequestState::Pending) {
        showSearchStatus(format("[{}] Searching for game...", static_cast<int>(gameSearchTime)));
    } else if (waiter.state == RoomRequestState::Error) {
        showSearchStatus("Cannot connect to server. Please try again later.");
        waiter.closeTCPClient();
        req_waitingForServer.reset();
    } else if (!NetGame::isOnline() && System_MainMenu::menu()) {
        // Obvious fault: only the menu can load a server's map, so a match found during an offline round is not joined.
        showSearchStatus("Game found!");
        RequestConnectToServer({.map = waiter.targetServerMap, .port = waiter.targetServerPort});
        req_waitingForServer.reset();
    }
}

}  // namespace skerry::game
