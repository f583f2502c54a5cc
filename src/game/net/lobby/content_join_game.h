#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/windows/content.h"
#include "game/net/system_multiplayer.h"

namespace skerry::engine {
class Button;
class InputField;
class Text;
}  // namespace skerry::engine

namespace skerry::game {

/// One row of the server browser. Unfilled, its texts are the column headings.
class UI_ServerItem : public Component {
public:
    ServerInfo serverInfo;
    Ref<Text> title;
    Ref<Text> column_name;
    Ref<Text> column_mapName;
    Ref<Text> column_gamemode;
    Ref<Text> column_players;
    Ref<Button> joinBtn;

    static std::string GET_NICE_NETGAMETYPE(MultiGameType type);
    void UpdateInfo(const ServerInfo& info);
    void OnClick() { TryConnect(""); }
    /// Joins, asks for the password, or tells the player why not.
    void TryConnect(std::string_view password);

    static void describe(Fields<UI_ServerItem>& fields);
};

/// Asks for a protected server's password.
class Dialog_Passwd : public Component {
public:
    static inline Ref<Dialog_Passwd> singleton;

    Ref<Object> window;
    Ref<InputField> field_passwd;

    void SetVisible(bool state, Ref<UI_ServerItem> row);
    void OnPassword();

    void onCreate() override { singleton = this; }
    static void describe(Fields<Dialog_Passwd>& fields);

private:
    Ref<UI_ServerItem> owner;
};

/// The menu's page that lists the running servers, fullest first.
class Content_JoinGame : public IContent, public IListener_Multiplayer {
public:
    static inline Ref<Content_JoinGame> singleton;
    /// A developer's switch: visit every server in turn, for a minute each.
    static inline bool EXPORT_MAPS_MODE = false;

    Ref<UI_ServerItem> rowTemplate;
    Ref<Object> serverListContent;
    Ref<Text> stats;

    /// "refresh" or "set_playername".
    void DoAction(std::string_view name);
    /// Joins the best server of the last list.
    void FAST_PLAY();
    /// The fullest one that has room and a map that we have; of equals, the last.
    static std::optional<ServerInfo> chooseBestServer(std::span<const ServerInfo> servers);
    void SET_STATS(std::string_view text);

    void OnShow() override { DoAction("refresh"); }
    void OnMultiplayerServerListFetched(std::span<const ServerInfo> list) override;

    void onCreate() override;
    void onEnable() override { System_Multiplayer::eventHandlers.AddHandler(this); }
    void onDisable() override { System_Multiplayer::eventHandlers.RemoveHandler(this); }
    static void describe(Fields<Content_JoinGame>& fields);

private:
    void addHeading();
    void invokeautoconnect();

    static inline std::vector<ServerInfo> serverInfos;
    static inline std::size_t lastConnectedServer = 0;
    std::vector<ServerInfo> lastServersReceived;
    /// The rows shown, the heading first.
    std::vector<Ref<UI_ServerItem>> serverListItems;
};

}  // namespace skerry::game
