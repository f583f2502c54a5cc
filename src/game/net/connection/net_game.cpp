/*
 * Runs the client's side of a match as a state machine that takes one step per call of
 * updateNetGame. BeginConnect opens the link and enters Connecting, the server's answer leads to
 * Spawning, and the spawn step leads to Playing. Received datagrams go to parseServerMessage,
 * which calls back into onConnected or returnToMenu. Connect and state messages share one
 * countdown, and queued events travel inside the state messages. clearNetGame drops the players
 * and the queue and goes back to Offline.
 */
#include "game/net/net_game.h"

#include "engine/platform/config.h"
#include "game/characters/character.h"
#include "game/core/debug/debug_texts.h"
#include "game/core/scenes/scene_main_menu.h"
#include "game/core/util/binary_utils.h"
#include "game/core/windows/system_load_screen.h"
#include "game/modes/round/system_game_mode_br.h"
#include "game/net/connection/net_player.h"
#include "game/net/connection/protocol.h"
#include "game/net/networked_game_settings.h"
#include "game/net/side_channels.h"
#include "game/net/system_multiplayer.h"
#include "game/vehicles/vehicle.h"

namespace skerry::game {
namespace {

using enum MultiGameType;

constexpr float kConnectInterval = 0.25f;
constexpr float kStateInterval = 0.125f;
constexpr float kHousekeepingInterval = 5;
constexpr int kVehiclesAnnouncedAtOnce = 11;
// Event numbers travel as signed 16-bit values, so the one after 32767 would be read as negative
// and skipped as already applied.
constexpr int kLastEventNumber = std::numeric_limits<std::int16_t>::max();

/// The reason of a disconnect that asks us to come straight back.
const std::string kReconnect = "$reconnect$";

}  // namespace

NetGame::~NetGame() = default;

// The zombie modes do not count as team games here, so force_updateAliveNumberTeam does nothing in
// them.
bool NetGame::isTeamGame() {
    return gameType == ENDLESS_TDM || gameType == ROUNDS_TDM;
}

bool NetGame::isZombieGame() {
    return gameType == ROUNDS_ZOMBIES || gameType == ENDLESS_ZOMBIES;
}

bool NetGame::isAutoRespawnEnabled() {
    return gameType == ENDLESS_DM || gameType == ENDLESS_TDM || gameType == NOFIGHTING || gameType == ENDLESS_ZOMBIES;
}

std::string NetGame::getGameTypeString() {
    switch (gameType) {
        case ENDLESS_DM: return "DeathMatch Endless Respawn";
        case ENDLESS_TDM: return "TeamDeathMatch Endless Respawn";
        case ROUNDS_DM: return "DeathMatch Rounds";
        case ROUNDS_TDM: return "TeamDeathMatch Rounds";
        case NOFIGHTING: return "Peace";
        default: return nameOf(gameType);
    }
}

NetGame::NetGame() : ra(static_cast<std::uint64_t>(Time::frame())) {}

void NetGame::BeginConnect(const ServerInfo& server) {
    // The address is the master's, and the chosen server contributes just its port.
    targetIP = NetworkSettings::MASTER_IP();
    targetPort = server.port;
    chosenServer = server;
    gameType = server.netGameType;
    if (lastPositiveTcpProtocol == NetGameProtocol::IPV6) {
        TryBindUDP6(NetworkSettings::MASTER_IP_6(), targetPort);
    } else {
        TryBindUDP4(targetIP, targetPort);
    }
    state = NetGameState::Connecting;
    // Drawn once per connection, then repeated at the head of each connect, state and disconnect
    // message.
    randomSeed = ra.range(0, std::numeric_limits<int>::max());
}

bool NetGame::TryBindUDP4(const std::string& address, int port) {
    link = std::make_unique<MasterLink>(IpFamily::V4, address, port);
    // Without an endpoint, serverIPAdrV4 keeps its earlier value.
    if (link->endpoint()) serverIPAdrV4 = link->endpoint()->address;
    return true;
}

bool NetGame::TryBindUDP6(const std::string& address, int port) {
    link = std::make_unique<MasterLink>(IpFamily::V6, address, port);
    if (link->endpoint()) serverIPAdrV6 = link->endpoint()->address;
    return true;
}

void NetGame::updateNetGame() {
    NetGameExtPromo::receivePacketsPromo();
    if (!isOnline()) return;

    if (isPlaying() && System_DbgTxt::singleton) {
        System_DbgTxt::AddDbgTxt(format("Time since last server packet: {}s", toText(timeSinceLastServerPacket)));
        System_DbgTxt::AddDbgTxt(
            format("Last acked S2C {}, last acked C2S {}", lastAckedServerEvent, eventsQueue.lastAcked()));
    }
    const float seconds = Time::delta();
    updateNetGameZone(seconds);
    timeSinceLastServerPacket += seconds;
    // Despite its name this counts down: it holds the seconds left until the next message is due,
    // and isPacketDue refills it.
    timeSinceNextPacket -= seconds;
    delayUntilNext_every5seconds -= seconds;
    if (delayUntilNext_every5seconds < 0) {
        // Set afresh, not added to, so a single frame of 12 seconds brings one round of
        // housekeeping and not two.
        delayUntilNext_every5seconds = kHousekeepingInterval;
        onEvery5Seconds();
    }

    switch (state) {
        case NetGameState::Connecting: return updateNetGame_Connecting();
        case NetGameState::Spawning: return updateNetGame_Spawning();
        default: return updateNetGame_Playing();
    }
}

void NetGame::onGoToMenu() {
    if (!Singleton) return;
    // Twice, as nobody will repeat it if it is lost.
    Singleton->forceSendPacketDisconnectMe();
    Singleton->forceSendPacketDisconnectMe();
    Singleton->clearNetGame();
}

void NetGame::clearNetGame() {
    if (localPlayer) localPlayer->object()->destroy();
    // The exchange empties the member first, so the loop walks a list of its own and code that
    // runs while puppets are destroyed finds no players left.
    for (const Ref<NetPlayer>& player : std::exchange(netPlayers, {})) {
        if (player) player->Clear();
    }
    eventsQueue.Clear();
    // Obvious fault: a server's switches would otherwise rule later offline games, and with its raft items off the
    // pickups of a loaded base could not be made again, so the next save would lose them; they end with its match.
    NetworkedGameSettings::setDefaults();
    state = NetGameState::Offline;
}

void NetGame::setupUDPClient() {}

void NetGame::updateNetGame_Connecting() {
    receivePackets();
    sendPackets_Connecting();
}

void NetGame::sendPackets_Connecting() {
    // Datagrams can be lost, so the request is repeated, at most four times a second, until
    // onConnected changes the state.
    if (isPacketDue(kConnectInterval)) sendOrThrow(connectMessage());
}

void NetGame::sendPackets_Disconnecting() {
    if (isPacketDue(kConnectInterval)) forceSendPacketDisconnectMe();
}

// Needs the link that BeginConnect makes. Unlike the disconnect message, a failure here is thrown
// on to the caller of the frame's step.
void NetGame::sendOrThrow(ByteSpan datagram) {
    if (const std::error_code error = link->send(datagram)) throw std::system_error(error, "Cannot send to the server");
}

void NetGame::updateNetGame_Spawning() {
    // Like every system, this step waits while a scene that the game asked for is loading; the play scene's own load
    // is one the registry does not watch. The player must not be spawned into the menu, nor the first events lost.
    if (Scenes::isLoading()) return;
    bVehiclesEnabled = true;
    // Events up to this number are skipped as already applied. A 40 left from an earlier match
    // would swallow events 1 to 40 of the new one.
    lastAckedServerEvent = 0;
    System_GameMode_BR::doCharacterSpawnIfNeeded();
    eventsQueue.addEvent_RequestTeamAssign();
    state = NetGameState::Playing;
}

void NetGame::updateNetGame_Playing() {
    // Tested before anything is received or sent, so that no event goes out with a number past the
    // last.
    if (hasRunOutOfEventNumbers()) {
        forceSendPacketDisconnectMe();
        return returnToMenu(kReconnect);
    }
    const bool isAlive = localPlayer && localPlayer->isAlive();
    // Seconds since the player was last seen dead or missing; a single such frame sets it back to
    // 0.
    timeSinceLocalPlayerIsAlive = isAlive ? timeSinceLocalPlayerIsAlive + Time::delta() : 0;
    // Receiving comes first so that a state message sent in the same frame already acknowledges
    // the events just applied.
    receivePackets();
    sendPackets_Playing();
}

void NetGame::sendPackets_Playing() {
    if (isPacketDue(kStateInterval)) sendOrThrow(playerStateMessage());
}

// A bad datagram throws on through the frame's step, which then sends nothing more.
void NetGame::receivePackets() {
    // At most one datagram is handled per call, and so per frame.
    const std::optional<Bytes> datagram = link->receive();
    if (!datagram) return;
    ++stat_totalSVPacketsReceived;
    // Reset before parsing, so even a datagram that turns out to be malformed counts as a sign of
    // life.
    timeSinceLastServerPacket = 0;
    parseServerMessage(*datagram);
}

bool NetGame::isPacketDue(float interval) {
    // The overshoot is not carried over. At 60 frames a second an interval of 0.125 s is 7.5
    // frames long, so a message goes out at every eighth frame.
    if (timeSinceNextPacket > 0) return false;
    timeSinceNextPacket = interval;
    return true;
}

// Nobody waits for the answer, so a failure to send changes nothing.
void NetGame::forceSendPacketDisconnectMe() {
    if (link && link->hasEndpoint()) std::ignore = link->send(disconnectMessage());
}

void NetGame::onConnected(ByteReader& in) {
    std::string map = BinaryUtils::readStr(in);
    const int id = in.u16();
    chosenServer.map = std::move(map);
    // Repeated requests can bring repeated answers. Only the first moves the state on and sets
    // clientID; a later one must not spawn the player again.
    if (state != NetGameState::Connecting) return;
    state = NetGameState::Spawning;
    clientID = id;
    System_Multiplayer::Trigger_OnMultiplayerServerConnectionRequestResult(MultiplayerConnectionRequestResult::Success,
                                                                           chosenServer);
}

void NetGame::returnToMenu(const std::string& reason) {
    clearNetGame();
    // The server can send this text too, as its reason for a disconnect. Either way the menu is
    // handed chosenServer to connect to, and no message is shown.
    if (reason == kReconnect) {
        Scene_MainMenu::bOnStartConnectTo = true;
        Scene_MainMenu::onStartConnectTo = chosenServer;
    } else {
        Scene_MainMenu::startingMessage = reason;
    }
    System_LoadScreen::ShowLoadScreen();
    Core::LoadScene("MainMenu");
}

/// Past their last number, events would be ignored for good. A new connection counts from 1 again.
bool NetGame::hasRunOutOfEventNumbers() const {
    return std::max(lastAckedServerEvent, eventsQueue.lastQueued()) >= kLastEventNumber;
}

void NetGame::onEvery5Seconds() {
    if (!isPlaying()) return;
    const Ref<NetPlayer> nameless = findFirstNetPlayerWithoutNameSet();
    // One name is asked for at a time: while a request is pending no other is queued, so twelve
    // nameless players need at least twelve rounds.
    if (nameless && !eventsQueue.hasPendingEventOfType(ClientEvent::CE_RequestClientName)) {
        eventsQueue.addEvent_RequestClientName(nameless->playerID);
    }
    announceMapVehicles();
}

void NetGame::announceMapVehicles() {
    int announced = 0;
    for (const Ref<Vehicle>& vehicle : Vehicle::allVehs) {
        // The exchange stands last so that a vehicle is marked as announced only if it passes the
        // other tests. The marks let the next round go on where this one stopped: 30 new vehicles
        // go out as 11, 11 and 8.
        if (!vehicle || vehicle->netVeh || std::exchange(vehicle->bSentNotifToServer, true)) continue;
        eventsQueue.addEvent_MakeSureThatServerIsAwareAboutMapVehicle(
            vehicle->networkedID, vehicle->object()->position(), vehicle->getVehicleType());
        if (++announced == kVehiclesAnnouncedAtOnce) return;
    }
}

}  // namespace skerry::game
