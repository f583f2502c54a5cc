#include "engine/ui/ui.h"
#include "game/core/scenes/scene_play.h"
#include "game/net/lobby/content_join_game.h"
#include "game/net/lobby/lobby_requests.h"
#include "game/net/match.h"
#include "game/net/side_channels.h"

namespace skerry::game {
namespace {

constexpr const char* kOpenBrowser = "tap Btn_JoinGame-chowanyZpoziomuKoduNieRuszac!!!\n";
constexpr const char* kCloseConsent = "tap AGREE\n";

TEST(LobbyReply, IsTakenOnceTheLengthItsFirstPieceGivesIsIn) {
    // Two servers, the first on a port that the list cannot name.
    const Bytes reply = fromHex("01 1d00 00000000 0200  4100 4d00 01 03 08 0180  4200 4e00 07 02 09 3930 5800");
    Bytes trailed = reply;
    trailed.insert(trailed.end(), {0xff, 0xff});
    const struct {
        std::vector<std::size_t> pieces;
        bool whole = false;  ///< Sent as one piece with two bytes beyond the reply's length.
        bool read = true;
    } cases[] = {
        {.pieces = {10, 19}},
        {.pieces = {8, 1, 20}},
        // A first piece shorter than a header and a byte is the whole reply, and too short to read.
        {.pieces = {7, 22}, .read = false},
        {.pieces = {1, 28}, .read = false},
        // The reply is never complete when more than its length comes.
        {.whole = true, .read = false},
    };
    for (const auto& [pieces, whole, read] : cases) {
        TCPRequestGetRoomsList request;
        if (whole) {
            request.onDataReceived(trailed);
        } else {
            std::size_t at = 0;
            for (const std::size_t size : pieces) {
                EXPECT_EQ(request.state, RoomRequestState::Pending);
                const ByteSpan piece = ByteSpan(reply).subspan(at, size);
                if (at == 0 && size < 8) {
                    EXPECT_THROW(request.onDataReceived(piece), DataError);
                } else {
                    request.onDataReceived(piece);
                }
                at += size;
            }
        }
        ASSERT_EQ(request.state, read ? RoomRequestState::Ready : RoomRequestState::Pending) << pieces.size();
        if (!read) continue;
        ASSERT_EQ(request.rooms.size(), 1U);
        const ServerInfo& server = request.rooms[0];
        EXPECT_EQ(std::tie(server.name, server.map, server.players, server.maxPlayers, server.port,
                           server.customGameTypeString),
                  std::tuple("B", "N", 2, 9, 12345, "X"));
    }

    // Another kind of reply, and one cut short, leave the request waiting.
    TCPRequestGetRoomsList refused;
    refused.onDataReceived(fromHex("00 0700 00000000"));
    EXPECT_EQ(refused.state, RoomRequestState::Pending);
    TCPRequestGetRoomsList cut;
    EXPECT_THROW(cut.onDataReceived(fromHex("01 0a00 00000000 0100 41")), DataError);
    EXPECT_EQ(cut.state, RoomRequestState::Pending);

    // A custom mode's label that the reply's end cuts off.
    TCPRequestGetRoomsList unlabelled;
    unlabelled.onDataReceived(fromHex("01 1200 00000000 0100  4100 4d00 07 01 08 3930"));
    ASSERT_EQ(unlabelled.state, RoomRequestState::Ready);
    EXPECT_EQ(unlabelled.rooms.at(0).netGameType, MultiGameType::ERROR);

    TCPRequestWaitingForServer waiter;
    waiter.onDataReceived(fromHex("03 0d00 00000000 0000 4d00 0180"));
    EXPECT_EQ(std::tie(waiter.targetServerMap, waiter.targetServerPort), std::tuple("M", 32769));
}

TEST(ServerBrowser, ListsTheFullestFirstAndJoinsOnlyWhatItCan) {
    Lobby lobby;
    const int port = lobby.server.socket.port();
    lobby.host.listed = {{.name = "Cove", .map = "Yard", .players = 3, .maxPlayers = 8, .port = port},
                         {.name = "Packed", .map = "Yard", .players = 8, .maxPlayers = 8, .port = 1},
                         {.name = "Lost", .map = "Atlantis", .players = 5, .maxPlayers = 8, .port = 1}};
    lobby.play(format("{}{}expect \"ROOMS: 3    PLAYERS: 16\" 2\nwait 0.1", kCloseConsent, kOpenBrowser));
    ASSERT_EQ(lobby.host.lobbyRequests.size(), 1U);
    EXPECT_TRUE(toHex(lobby.host.lobbyRequests[0]).starts_with("04"));
    EXPECT_TRUE(toHex(lobby.host.lobbyRequests[0]).ends_with("7465737400"));

    const auto rows = Content_JoinGame::singleton->serverListContent->getAllInChildren<UI_ServerItem>();
    ASSERT_EQ(rows.size(), 4U);
    // The heading is the row as the template has it, without its button.
    EXPECT_EQ(rows[0]->column_name->text, "SERVER");
    EXPECT_TRUE(rows[0]->get<Image>()->isEnabled());
    EXPECT_EQ(rows[0]->get<Widget>()->size().y, rows[1]->get<Widget>()->size().y);
    EXPECT_FALSE(rows[0]->joinBtn->object()->isActiveSelf());
    rows[1]->OnClick();
    lobby.play("expect \"Server is full.\"");
    rows[2]->OnClick();
    lobby.play("expect \"You don't have this map.\"\nwait 4");
    EXPECT_FALSE(NetGame::isOnline());

    // A prompt confirmed empty asks again, but has forgotten its row by then.
    Dialog_Passwd& prompt = *Dialog_Passwd::singleton;
    rows[3]->serverInfo.isPassword = true;
    rows[3]->OnClick();
    ASSERT_TRUE(prompt.window->isActiveSelf());
    prompt.OnPassword();
    ASSERT_TRUE(prompt.window->isActiveSelf());
    prompt.field_passwd->setText("secret");
    prompt.OnPassword();
    EXPECT_FALSE(prompt.window->isActiveSelf());
    lobby.run(0.5f);
    EXPECT_FALSE(NetGame::isOnline());

    lobby.play("tap \"QUICK JOIN\"\nwait 1");
    EXPECT_TRUE(NetGame::isPlaying());
    EXPECT_EQ(Scenes::active().name(), "Additive_Yard");
}

TEST(ServerBrowser, QuickJoinTakesTheFullestRoomOnAMapThatWeHave) {
    Lobby lobby;
    const auto room = [](int players, int maxPlayers, const char* map) {
        return ServerInfo{.name = "Room", .map = map, .players = players, .maxPlayers = maxPlayers};
    };
    const struct {
        std::vector<ServerInfo> servers;
        std::optional<std::size_t> chosen;
    } cases[] = {
        {{room(8, 8, "Yard"), room(5, 10, "Yard"), room(5, 10, "Atlantis")}, 1},
        {{room(5, 10, "Yard"), room(5, 12, "Yard")}, 1},
        {{room(6, 10, "Yard"), room(2, 12, "Yard")}, 0},
        {{room(0, 4, "Yard")}, 0},
        {{room(4, 4, "Yard"), room(1, 4, "Atlantis")}, std::nullopt},
        // Quick join asks the map list alone: no island is made for it, and no map is renamed.
        {{room(5, 10, "RandomIsland-3"), room(3, 10, "Dust")}, std::nullopt},
    };
    for (const auto& [servers, chosen] : cases) {
        const std::optional<ServerInfo> best = Content_JoinGame::chooseBestServer(servers);
        ASSERT_EQ(best.has_value(), chosen.has_value());
        if (best) EXPECT_EQ(best->maxPlayers, servers[*chosen].maxPlayers);
    }
}

/// Refreshes the list once with the lobby as given, then again with the lobby as it is, and says whether the second
/// refresh showed the list.
bool listsOnSecondRefresh(Lobby& lobby, const host::RequestPort::Answer& first, bool refused = false) {
    lobby.play(kCloseConsent);
    const std::string lobbyPort = Config::text("master.lobby_port");
    const host::RefusingPort nobody;
    if (refused) Config::set("master.lobby_port", std::to_string(nobody.port()));
    lobby.host.lobbyScript = first;
    System_Multiplayer::RequestServerList();
    lobby.run(1);
    Config::set("master.lobby_port", lobbyPort);
    lobby.host.lobbyScript = nullptr;
    lobby.play(format("{}wait 1", kOpenBrowser));
    return contains(Content_JoinGame::singleton->stats->text, "ROOMS: 1");
}

TEST(ServerBrowser, AsksAgainAfterAFailedConnect) {
    Lobby lobby;
    EXPECT_TRUE(listsOnSecondRefresh(lobby, nullptr, true));
    EXPECT_EQ(lobby.host.lobbyRequests.size(), 1U);
}

// A lobby that hangs up without a word, or says something else, leaves the request waiting for good.
TEST(ServerBrowser, AsksNoMoreAfterTheLobbyHangsUpWithoutAWord) {
    Lobby lobby;
    EXPECT_FALSE(listsOnSecondRefresh(lobby, [](const Bytes&) { return Bytes(); }));
    EXPECT_EQ(lobby.host.lobbyRequests.size(), 1U);
}

TEST(ServerBrowser, AsksNoMoreAfterAnotherKindOfReply) {
    Lobby lobby;
    EXPECT_FALSE(listsOnSecondRefresh(lobby, [](const Bytes&) { return fromHex("02 0700 00000000"); }));
    EXPECT_EQ(lobby.host.lobbyRequests.size(), 1U);
}

TEST(QuickPlay, SearchesUntilCancelledAndSaysWhenNobodyListens) {
    Lobby lobby;
    lobby.play(kCloseConsent);
    lobby.host.lobbyScript = [](const Bytes&) { return fromHex("02 0700 00000000"); };
    System_Multiplayer::RequestQuickPlay();
    lobby.play("expect \"[2] Searching for game...\" 3\ntap CANCEL\nabsent Searching");
    EXPECT_EQ(lobby.host.lobbyRequests, std::vector<Bytes>{fromHex("02 0700 00000000")});

    const host::RefusingPort nobody;
    Config::set("master.lobby_port", std::to_string(nobody.port()));
    System_Multiplayer::RequestQuickPlay();
    lobby.play("expect \"Cannot connect to server.\" 1\ntap CANCEL\nabsent \"Cannot connect\"");
}

TEST(QuickPlay, AnAssignmentCutShortLeavesTheSearchRunning) {
    Lobby lobby;
    lobby.play(kCloseConsent);
    lobby.host.lobbyScript = [](const Bytes&) { return fromHex("03 0a00 00000000 0000 41"); };
    System_Multiplayer::RequestQuickPlay();
    lobby.play("expect \"[2] Searching for game...\" 3");
    EXPECT_EQ(NetGame::state, NetGameState::Offline);
}

TEST(QuickPlay, CancelStopsOnlyTheSearchAndNotTheConnectionToAServerItFound) {
    Lobby lobby;
    host::DatagramPort silent;
    lobby.host.lobbyScript = [&](const Bytes&) {
        return NetSecurity::Encode(M2C::M2C_WaiterGoToServer, Payload().u16(0).text("Yard").u16(silent.port()).out);
    };
    lobby.play(format("{}tap \"QUICK MATCH\"\nexpect \"Game found!\" 1\nwait 1", kCloseConsent));
    // No search runs any more, so the service leaves the panel alone; the button itself puts it away.
    System_Multiplayer::RequestLookingForGameStop();
    lobby.play("expect \"Game found!\"\ntap CANCEL\nabsent \"Game found!\"");
    EXPECT_EQ(NetGame::state, NetGameState::Connecting);
    silent.receive();
    lobby.run(1);
    EXPECT_GE(silent.receive().size(), 3U);
}

TEST(QuickPlay, LoadsTheServersMapOrStaysInTheMenu) {
    Lobby lobby;
    lobby.server.map = "Atlantis";
    System_Multiplayer::RequestQuickPlay();
    lobby.play("expect \"You don't have this map.\" 2\nwait 0.2");
    EXPECT_EQ(Scenes::main().name(), "MainMenu");
    EXPECT_TRUE(lobby.server.clients.empty());

    lobby.server.map = "RandomIsland-1234";
    lobby.play("online");
    EXPECT_EQ(Scene_Play::pref_randomTerrainPellgrimLevel, 4);
    EXPECT_EQ(Scene_Play::pref_randomTerrainPellgrimSeed, 246);
    EXPECT_EQ(NetGame::gameType, MultiGameType::ERROR);
}

TEST(QuickPlay, JoinsTheMatchFoundOnlyOnceTheRunningConnectionHasEnded) {
    Lobby lobby;
    host::DatagramPort silent;
    ServerInfo{.port = silent.port()}.beginConnecting("");
    System_Multiplayer::RequestQuickPlay();
    lobby.run(1);
    EXPECT_EQ(lobby.host.lobbyRequests.size(), 1U);
    EXPECT_TRUE(lobby.server.clients.empty());

    NetGame::onGoToMenu();
    lobby.driver.waitUntil([&] { return NetGame::isPlaying(); }, 5, "the match found");
    EXPECT_EQ(lobby.server.clients.size(), 1U);
    EXPECT_EQ(NetGame::gameType, MultiGameType::ERROR);
}

TEST(SideChannels, AnnounceUsAndShowOnlySoundRepliesOfTheMasterHost) {
    Lobby lobby;
    const auto announcement = lobby.host.promotion.receive().at(0);
    // Kind 1 and the platform, with no header; the language is the machine's, then edition 0 and the player's name.
    EXPECT_EQ(toHex(ByteSpan(announcement.bytes).first(2)), "0101");
    EXPECT_EQ(toHex(ByteSpan(announcement.bytes).subspan(3, 16)), "00" + toHex(asBytes("Unknown Player")) + "00");
    EXPECT_TRUE(asText(announcement.bytes).ends_with(std::string_view("MainMenuLoaded\0", 15)));
    NetGameExt::sendPacket("Saved");
    EXPECT_TRUE(contains(asText(lobby.host.diagnostics.receive().at(0).bytes), "Saved"));

    const Bytes message = NetSecurity::Encode(2, Payload().text("Ahoy").text("Fair winds").out.data());
    Bytes garbled = message;
    garbled[3] ^= 1;
    lobby.host.diagnostics.send(announcement.peer, message);
    lobby.host.promotion.send(announcement.peer, garbled);
    lobby.play("wait 0.2\nabsent Ahoy");
    // A garbled one is just dropped; one whose header or texts are cut short throws on to the caller.
    EXPECT_NO_THROW(NetGameExtPromo::parsePromoMessage(garbled));
    for (const Bytes& cut :
         {Bytes(), fromHex("02"), fromHex("02 0400 00"), NetSecurity::Encode(2, Payload().text("Ahoy").out.data())}) {
        EXPECT_THROW(NetGameExtPromo::parsePromoMessage(cut), DataError) << toHex(cut);
    }
    // Even an empty one is taken, and the next is heard.
    lobby.host.promotion.send(announcement.peer, {});
    lobby.host.promotion.send(announcement.peer, message);
    lobby.play("expect \"Fair winds\" 0.2");
    std::ignore = lobby.takeErrors();
}

}  // namespace
}  // namespace skerry::game
