/*
 * Shows the lobby's server list and turns a click, a typed password or quick play into a
 * connection. Showing the page requests a list; when one arrives it is copied, sorted by player
 * count and rebuilt as a heading and one row per server. A click runs the row's checks, and the
 * row of a protected server hands itself to the password dialog, which runs the same checks again
 * with the typed text. Quick play chooses from the copied list, not from the rows.
 */
#include "game/net/lobby/content_join_game.h"

#include "engine/ui/ui.h"
#include "game/core/edition_looks.h"
#include "game/core/scenes/system_maps.h"
#include "game/core/windows/system_main_menu.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr Color kHasRoom = Color::bytes(116, 255, 116);
constexpr Color kFull = Color::bytes(189, 89, 89);
constexpr float kSecondsBeforeAutoConnect = 2;

/// The list shows one map under a shorter name than its own.
std::string trueMapName(const std::string& listed) {
    return listed == "Dust" ? "Tarvo_Dust" : listed;
}

}  // namespace

std::string UI_ServerItem::GET_NICE_NETGAMETYPE(MultiGameType type) {
    // The list reader also sets ERROR when a custom game's type string cannot be read, so such a
    // server still gets a readable row.
    if (type == MultiGameType::ERROR) return "CUSTOM";
    if (type == MultiGameType::NOFIGHTING) return "CHAT ONLY";
    return replaceAll(nameOf(type), "_", " ");
}

void UI_ServerItem::UpdateInfo(const ServerInfo& info) {
    serverInfo = info;
    // An empty label means that the lookup gave nothing, and the listed name is shown instead.
    // Only the column text changes: serverInfo keeps the listed name for TryConnect.
    const std::string label = System_Maps::getLabelNameForSceneName(info.map);
    const bool isCustom = info.netGameType == MultiGameType::CUSTOM_GAME;
    column_name->text = info.name;
    column_mapName->text = Censorship::censorText(label.empty() ? info.map : label);
    column_gamemode->text = isCustom ? info.customGameTypeString : GET_NICE_NETGAMETYPE(info.netGameType);
    column_players->text = format("{}/{}", info.players, info.maxPlayers);
    for (const Ref<Text>& column : {column_name, column_mapName, column_gamemode, column_players}) {
        column->color = info.isFull() ? kFull : kHasRoom;
    }
}

// Room and map are checked before the password, so nobody is asked for one in vain. An empty
// password on a protected server opens the prompt, which calls back here.
void UI_ServerItem::TryConnect(std::string_view password) {
    if (serverInfo.isFull()) return System_UINotification::SafeShow("Server is full. Try to choose another one!");
    // Changes the row's own copy, which beginConnecting then uses. A second pass after the prompt
    // leaves the name as it is.
    serverInfo.map = trueMapName(serverInfo.map);
    if (!System_Maps::isGeneratedIsland(serverInfo.map) && !System_Maps::isMapKnown(serverInfo.map)) {
        System_UINotification::SafeShow(System_Maps::kMissingMapMessage);
    } else if (serverInfo.isPassword && password.empty()) {
        if (Dialog_Passwd::singleton) Dialog_Passwd::singleton->SetVisible(true, this);
    } else {
        serverInfo.beginConnecting(password);
    }
}

void UI_ServerItem::describe(Fields<UI_ServerItem>& fields) {
    fields.add("title", &UI_ServerItem::title)
        .add("column_name", &UI_ServerItem::column_name)
        .add("column_mapName", &UI_ServerItem::column_mapName)
        .add("column_gamemode", &UI_ServerItem::column_gamemode)
        .add("column_players", &UI_ServerItem::column_players)
        .add("joinBtn", &UI_ServerItem::joinBtn)
        .operation("OnClick", &UI_ServerItem::OnClick);
}

void Dialog_Passwd::SetVisible(bool state, Ref<UI_ServerItem> row) {
    // Cleared on opening and on closing, so a password typed for one row never shows up for the
    // next.
    field_passwd->setText("");
    owner = row;
    window->setActive(state);
}

void Dialog_Passwd::OnPassword() {
    // Must be read before SetVisible, which empties the field.
    const std::string password = field_passwd->text();
    SetVisible(false, owner);
    // A prompt that its own row has just opened again has lost that row here, and its confirm does nothing.
    if (owner) owner->TryConnect(password);
    owner = nullptr;
}

void Dialog_Passwd::describe(Fields<Dialog_Passwd>& fields) {
    fields.add("window", &Dialog_Passwd::window)
        .add("field_passwd", &Dialog_Passwd::field_passwd)
        .operation("OnPassword", &Dialog_Passwd::OnPassword);
}

void Content_JoinGame::DoAction(std::string_view name) {
    if (name == "refresh") System_Multiplayer::RequestServerList();
    if (name == "set_playername" && System_MainMenu::menu()) System_MainMenu::menu()->ShowDialog(name);
}

void Content_JoinGame::FAST_PLAY() {
    // Empty before the first list, or when no server qualifies; then nothing happens.
    const std::optional<ServerInfo> best = chooseBestServer(lastServersReceived);
    if (best && !best->name.empty()) best->beginConnecting("");
}

std::optional<ServerInfo> Content_JoinGame::chooseBestServer(std::span<const ServerInfo> servers) {
    std::optional<ServerInfo> best;
    for (const ServerInfo& server : servers) {
        // The count to reach starts at 0, so even an empty server qualifies. With 8/8, 5/10 and
        // 5/10 on known maps, the full one is skipped and the third is returned.
        if (server.players >= (best ? best->players : 0) && !server.isFull() && System_Maps::isMapKnown(server.map)) {
            best = server;
        }
    }
    return best;
}

void Content_JoinGame::SET_STATS(std::string_view text) {
    stats->text = text;
}

void Content_JoinGame::OnMultiplayerServerListFetched(std::span<const ServerInfo> list) {
    lastServersReceived.assign(list.begin(), list.end());
    // Being stable, the sort keeps servers with equal counts in the order received.
    std::ranges::stable_sort(lastServersReceived, std::greater(), &ServerInfo::players);

    int players = 0;
    for (const ServerInfo& server : lastServersReceived) players += server.players;
    SET_STATS(format("ROOMS: {}    PLAYERS: {}", list.size(), players));

    while (!serverListItems.empty()) {
        if (const Ref<UI_ServerItem> row = serverListItems.back()) row->object()->destroy();
        serverListItems.pop_back();
    }
    addHeading();
    for (const ServerInfo& server : lastServersReceived) {
        serverListItems.push_back(instantiate(rowTemplate, serverListContent));
        serverListItems.back()->UpdateInfo(server);
    }

    if (!EXPORT_MAPS_MODE) return;
    // Only the first list is kept, because lastConnectedServer is an index into it and a reordered
    // list would skip or repeat servers.
    if (serverInfos.empty()) serverInfos = lastServersReceived;
    callAfter(kSecondsBeforeAutoConnect, &Content_JoinGame::invokeautoconnect);
}

void Content_JoinGame::onCreate() {
    singleton = this;
    // The switch is static, so it would outlast an earlier page. The tour's list and index are not
    // reset.
    EXPORT_MAPS_MODE = false;
}

void Content_JoinGame::describe(Fields<Content_JoinGame>& fields) {
    fields.add("rowTemplate", &Content_JoinGame::rowTemplate)
        .add("serverListContent", &Content_JoinGame::serverListContent)
        .add("stats", &Content_JoinGame::stats)
        .operation("DoAction", &Content_JoinGame::DoAction)
        .operation("FAST_PLAY", &Content_JoinGame::FAST_PLAY);
}

void Content_JoinGame::addHeading() {
    const Ref<UI_ServerItem> heading = serverListItems.emplace_back(instantiate(rowTemplate, serverListContent));
    heading->object()->setLocalScale(Vec3(1, 1, 1));
    heading->object()->setActive(true);
    heading->joinBtn->object()->setActive(false);
}

void Content_JoinGame::invokeautoconnect() {
    // The mode may have changed during the delay. With three servers the index runs 0, 1, 2, and
    // the call at 3 ends the tour.
    if (!EXPORT_MAPS_MODE || lastConnectedServer >= serverInfos.size()) return;
    Log::info("Join to {} => {}", lastConnectedServer, serverInfos[lastConnectedServer].name);
    serverInfos[lastConnectedServer++].beginConnecting("");
}

}  // namespace skerry::game
