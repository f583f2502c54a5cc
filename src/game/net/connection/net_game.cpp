#include "game/net/net_game.h"

#include <random>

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
constexpr int kLastEventNumber = std::numeric_limits<std::int16_t>::max();

/// The reason of a disconnect that asks us to come straight back.
const std::string kReconnect = "$reconnect$";

}  // namespace

NetGame::NetGame() = default;
NetGame::~NetGame() = default;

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

void NetGame::BeginConnect(const ServerInfo& server) {
    chosenServer = server;
    gameType = server.netGameType;
    link = std::make_unique<MasterLink>(server.port);
    state = NetGameState::Connecting;
    timeSinceNextPacket = 0;
    // Not from the game's generator: two clients that were started with one seed must still differ.
    randomSeed = static_cast<int>(std::random_device()() >> 1);
}

void NetGame::updateNetGame() {
    NetGameExtPromo::receivePacketsPromo();
    if (!isOnline()) return;

    const float seconds = Time::delta();
    updateNetGameZone(seconds);
    timeSinceLastServerPacket += seconds;
    timeSinceNextPacket -= seconds;
    delayUntilNext_every5seconds -= seconds;
    if (delayUntilNext_every5seconds < 0) {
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
    // Leaving an offline round comes here too, and its player is none of our business.
    if (localPlayer && isOnline()) localPlayer->object()->destroy();
    for (const Ref<NetPlayer>& player : std::exchange(netPlayers, {})) {
        if (player) player->Clear();
    }
    link.reset();
    eventsQueue.Clear();
    zone = {};
    NetworkedGameSettings::setDefaults();
    gameType = ERROR;
    state = NetGameState::Offline;
}

void NetGame::updateNetGame_Connecting() {
    receivePackets();
    if (state == NetGameState::Connecting) sendPackets_Connecting();
}

void NetGame::sendPackets_Connecting() {
    if (isPacketDue(kConnectInterval)) link->send(connectMessage());
}

void NetGame::updateNetGame_Spawning() {
    if (Scenes::isLoading()) return;  // The player must not be spawned into the menu.
    bVehiclesEnabled = true;
    lastAckedServerEvent = 0;
    System_GameMode_BR::doCharacterSpawnIfNeeded();
    eventsQueue.addEvent_RequestTeamAssign();
    state = NetGameState::Playing;
}

void NetGame::updateNetGame_Playing() {
    if (System_DbgTxt::singleton) {
        System_DbgTxt::AddDbgTxt(format("Time since last server packet: {}s", toText(timeSinceLastServerPacket)));
        System_DbgTxt::AddDbgTxt(
            format("Last acked S2C {}, last acked C2S {}", lastAckedServerEvent, eventsQueue.lastAcked()));
    }
    const bool isAlive = localPlayer && localPlayer->isAlive();
    timeSinceLocalPlayerIsAlive = isAlive ? timeSinceLocalPlayerIsAlive + Time::delta() : 0;

    receivePackets();
    if (!isPlaying()) return;
    if (hasRunOutOfEventNumbers()) {
        forceSendPacketDisconnectMe();
        returnToMenu(kReconnect);
    } else {
        sendPackets_Playing();
    }
}

void NetGame::sendPackets_Playing() {
    if (isPacketDue(kStateInterval)) link->send(playerStateMessage());
}

void NetGame::receivePackets() {
    const std::optional<Bytes> datagram = link->receive();
    if (!datagram) return;
    ++stat_totalSVPacketsReceived;
    timeSinceLastServerPacket = 0;
    try {
        parseServerMessage(*datagram);
    } catch (const DataError& error) {
        Log::warning("Bad datagram from the server: {}", error.what());
    }
}

bool NetGame::isPacketDue(float interval) {
    if (timeSinceNextPacket > 0) return false;
    timeSinceNextPacket = interval;
    return true;
}

void NetGame::forceSendPacketDisconnectMe() {
    if (link) link->send(disconnectMessage());
}

void NetGame::onConnected(ByteReader& in) {
    std::string map = BinaryUtils::readStr(in);
    const int id = in.u16();
    chosenServer.map = std::move(map);
    if (state != NetGameState::Connecting) return;
    state = NetGameState::Spawning;
    clientID = id;
    System_Multiplayer::Trigger_OnMultiplayerServerConnectionRequestResult(MultiplayerConnectionRequestResult::Success,
                                                                           chosenServer);
}

void NetGame::returnToMenu(const std::string& reason) {
    clearNetGame();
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
    if (nameless && !eventsQueue.hasPendingEventOfType(ClientEvent::CE_RequestClientName)) {
        eventsQueue.addEvent_RequestClientName(nameless->playerID);
    }
    announceMapVehicles();
}

void NetGame::announceMapVehicles() {
    int announced = 0;
    for (const Ref<Vehicle>& vehicle : Vehicle::allVehs) {
        if (!vehicle || vehicle->netVeh || std::exchange(vehicle->bSentNotifToServer, true)) continue;
        eventsQueue.addEvent_MakeSureThatServerIsAwareAboutMapVehicle(
            vehicle->networkedID, vehicle->object()->position(), vehicle->getVehicleType());
        if (++announced == kVehiclesAnnouncedAtOnce) return;
    }
}

}  // namespace skerry::game
