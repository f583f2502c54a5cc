#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/random.h"
#include "engine/platform/digest.h"
#include "engine/platform/sockets.h"
#include "game/core/interaction/ui_action_chooser.h"
#include "game/net/events/net_events_queue.h"
#include "game/net/server_info.h"

namespace skerry::game {

class BoxOfItems;
class Character;
class ItemPickup;
class MasterLink;
class NetModel;
class NetPhysObj;
class NetPlayer;
class Vehicle;
struct BuyableExtras;

enum class NetGameState { Offline, Connecting, Spawning, Playing };
enum class NetGameProtocol { IPV4, IPV6 };
SKERRY_ENUM(ServerState, SS_Unused, SS_Warmup, SS_Game, SS_Ending, SS_ServerClosedAfterGame);

/// Our side of one online match: the socket, the remote players, and the events in both directions. There is one for
/// the whole run, which `System_Multiplayer` drives each frame.
class NetGame : public Referent, public IListener_ActionChooser {
public:
    static inline Ref<NetGame> Singleton;
    static inline NetGameState state = NetGameState::Offline;
    /// How the lobby was last reached. Game and side channels go the same way.
    static inline NetGameProtocol lastPositiveTcpProtocol = NetGameProtocol::IPV4;
    /// The mode of the server joined last, kept after it is left; `ERROR` for one found by quick play.
    static inline MultiGameType gameType = MultiGameType::ERROR;
    static inline ServerInfo chosenServer;
    static inline ServerState serverState = ServerState::SS_Unused;
    static inline bool bVehiclesEnabled = true;
    static inline int stat_totalSVPacketsReceived = 0;

    NetGame();
    ~NetGame() override;

    Ref<Character> localPlayer;
    std::vector<Ref<NetPlayer>> netPlayers;
    NetEventsQueue eventsQueue;
    int clientID = 0;
    int lastAckedServerEvent = 0;             ///< The newest server event that has taken effect.
    bool bRespawnPingPong = false;            ///< Flips at each respawn, which is how the server sees it happen.
    float timeSinceLastServerPacket = 0;      ///< In seconds.
    float timeSinceLocalPlayerIsAlive = 0;    ///< In seconds.
    int counter_every10PacketsGAMESTATE = 0;  ///< Game states since the team counts were last repeated.

    static bool isOnline() { return state != NetGameState::Offline; }
    static bool isPlaying() { return state == NetGameState::Playing; }
    static bool isTeamGame();
    static bool isZombieGame();
    static bool isAutoRespawnEnabled();
    static bool isExtrasAllowed(const BuyableExtras& /*extra*/) { return true; }
    static std::string getGameTypeString();
    static std::string getGameStageString() { return nameOf(serverState); }

    // The connection

    /// Keeps knocking until the server answers or `onGoToMenu` is called.
    void BeginConnect(const ServerInfo& server);
    void updateNetGame();
    /// Make the game socket and its endpoint, on the master host at that address.
    bool TryBindUDP4(const std::string& address, int port);
    bool TryBindUDP6(const std::string& address, int port);
    // The steps of `updateNetGame`, which calls them itself.
    void updateNetGame_Connecting();
    void updateNetGame_Playing();
    /// At most one datagram a frame.
    void receivePackets();
    void sendPackets_Connecting();
    void sendPackets_Playing();
    /// Says goodbye four times a second. No state asks for it.
    void sendPackets_Disconnecting();
    /// Nobody waits for the answer, and nothing is sent before the first connection.
    void forceSendPacketDisconnectMe();
    void onEvery5Seconds();
    /// Tells the server that we are leaving that we are leaving, and goes offline at once. The caller loads the menu.
    static void onGoToMenu();
    /// Goes offline and drops the players. The socket stays until the next connection replaces it.
    void clearNetGame();
    /// The socket is made by `BeginConnect`.
    static void setupUDPClient();
    /// Applies one datagram. Throws `DataError` at the first thing wrong with it; what came before stays applied.
    void parseServerMessage(ByteSpan datagram);
    /// The device block of our connect message and of the lobby's and side channels' requests.
    static void writeLocalUserInfo(ByteWriter& out);
    /// The datagrams that we would send now.
    Bytes connectMessage() const;
    Bytes playerStateMessage();
    Bytes disconnectMessage() const;
    /// The id and 1 of the weapon that the local player holds or is about to; 0 for none.
    int getPlayerWeaponNetID() const;

    // What the local player does, for the server to hear. All of these do nothing offline.

    /// These four report only what the local player has done.
    static void onCharacterHitCharacter(const Character* attacker, const Character* victim, int damage);
    static void OnLocalPlayerHitVehicle(const Character* shooter, const Vehicle* vehicle, int damage, ItemType weapon);
    static void onRocketHitCharacter(const Character* owner, const Character* victim, int damage);
    static void onRocketHitVehicle(const Character* owner, const Vehicle* vehicle, int damage);
    static void onBuildableHitByLocalPlayer(const Character* character, int netBuildID);
    static void onTankShoot(const Vehicle* vehicle);
    static void onLocalPlayerZoneDamage();
    static void onFellBelowKillPlaneY();
    static void sendAddHealth(int healthToAdd);
    static void requestRespawnAtPos(Vec3 position);
    static void onAFKTimeReached(int seconds);
    /// Offline the line is only shown.
    static void OnLocalPlayerChatSay(std::string_view text);
    void onLocalPlayerSay(std::string_view text);

    static void OnItemPickedUp(const ItemPickup* pickup);
    static void OnItemDropped(const ItemPickup* pickup);
    static void SendItemSpawn(int count, ItemType itemType, Vec3 position);
    static void onLocalPlayerDeathDropItems(std::span<const ItemOnList> items);
    static void onBoxOpened(const BoxOfItems* box);
    static void onLocalPlayerTryTakeItemFromChest(const BoxOfItems* box, ItemType type, int count);
    static void onLocalPlayerTryAddItemToChest(const BoxOfItems* box, ItemType type, int count);
    static void OnDoorStartedOpening(int doorID);
    static void OnDoorStartedClosing(int doorID);
    static void sendPlayerTryToGetIntoProp(int propID);
    static void onLocalPlayerLeavesHisProp(int netElementID);

    static void onBuildablePlaced(BuildableType type, int gridX, int gridY, int gridZ, int rotIndex);
    static void onConstructablePlaced(ItemType type, Vec3 position, Vec3 eulerAngles);
    /// The id of the station on that component's object. While it is 0, the station's hooks below are silent.
    static int getConstructibleID(const Component* station);
    static void onLocalPlayerStartedPurifier(const Component* purifier);
    static void onWaterTakenFromPuri(const Component* purifier);
    static void onLocalPlayerStartedCooker(const Component* cooker, ItemType food);
    static void onLocalPlayerTakenFoodFromCooker(const Component* cooker);
    static void onLocalPlayerAddedSeed(const Component* seedBox, ItemType seed, int slot);
    static void onLocalPlayerTakenPlantsFromSeedBox(const Component* seedBox, bool took0, bool took1, bool took2);
    static void onLocalPlayerToggledTorch(const Component* torch, bool active);

    // Dialogs that the server opens

    static void onServerEventMessageBox(std::string_view title, std::string_view text);
    static void onServerEventYesNoBox(std::string_view title, std::string_view text);
    void onServerEventChooseBox(std::string_view title, std::span<const std::string> options);
    static void onNetSimpleDialogYES();
    static void onNetSimpleDialogNO();
    static void onNetSimpleDialogCLOSE();
    void OnActionChoosed(int id, const std::string& codeName, const std::string& label) override;

    // Remote players, and the counts in the HUD

    Ref<NetPlayer> findNetPlayer(int playerID) const;
    /// Finds that player's puppet, or makes one. Empty when the scene cannot spawn characters.
    Ref<NetPlayer> registerNetPlayer(int playerID, bool& created);
    Ref<NetPlayer> findFirstNetPlayerWithoutNameSet() const;

    int lastAlivePlayers = 0, lastTotalPlayers = 0;
    int last_redsAlive = 0, last_redsTot = 0, last_bluesAlive = 0, last_bluesTot = 0;
    void updateAliveNumber(int alive, int total);
    static void updateAliveNumberTeam(int redsAlive, int redsTotal, int bluesAlive, int bluesTotal);
    static void updateAliveNumberZombie(int zombiesAlive, int zombiesTotal, int survivorsAlive, int survivorsTotal);
    /// Shows the last team counts again, in a team game.
    void force_updateAliveNumberTeam() const;

    // What the server puts into the world

    /// Whether a vehicle of that id now stands there. One that exists is moved.
    static bool netSpawnVehicle(int netID, ItemType type, Vec3 position, float yaw, float turretYaw);
    static void netSpawnTurret(int netID, ItemType type, Vec3 position);
    /// Adopts the station that we have placed there ourselves, or makes one.
    static void netSpawnConstructible(int netID, ItemType type, Vec3 position);
    static void setMultiplayerVehiclesEnabled(bool enabled) { bVehiclesEnabled = enabled; }
    static void destroyAllDoors();
    static void destroyAllItems();
    static void destroyAllItemsAndDoors();

    void netSpawnPhys(int netPhysID, int modelID, Vec3 position, Vec3 angles);
    Ref<NetPhysObj> findNetPhysObj(int netPhysID) const;
    void onNetPhysDestroyed(const NetPhysObj* body);

    /// The models come with the server's events, so there is nothing to prepare.
    static void initNetModels_onGameConnected() {}
    void registerModel(int id, std::string path, const Md5& md5);
    Ref<NetModel> findModelForID(int id) const;
    void onNetModelDestroy(const NetModel* model);
    /// The mean progress, 0 to 1, of the server's models that are not ready; 1 when all are.
    float estimateDownloadProgress() const;

    void gameZone_setGameZone(bool enabled);
    void gameZone_setGameZonePos(Vec3 centre);
    /// `speed` is added to the radius each second, so a zone shrinks when it is negative.
    void gameZone_setGameZoneRadius(float radius, float speed);
    void updateNetGameZone(float seconds);
    /// Once in a run the zone system is loaded afresh, for the server's zone.
    void loadGZIfNeeded();

private:
    struct Zone {
        bool gameZoneEnabled = false;
        bool gameZoneLoadRequested = false;
        Vec3 net_gzPos;
        float net_gzRadius = 0;
        float net_gzSpeed = 0;
    };

    /// A datagram of ours that cannot leave ends the frame's step.
    void sendOrThrow(ByteSpan datagram);
    bool isPacketDue(float interval);
    void updateNetGame_Spawning();
    void onConnected(ByteReader& in);
    void returnToMenu(const std::string& reason);
    bool hasRunOutOfEventNumbers() const;
    void announceMapVehicles();

    /// Every eleventh game state repeats the team counts.
    void countGameState();
    void parseGameState(ByteReader& in);
    void applyLocalHealth(int health);
    void parsePlayers(ByteReader& in);
    void parsePendingServerEvents(ByteReader& in);
    void removePlayersMarkedForDelete();

    void parsePhysState(ByteReader& in);
    void sendPhysState(ByteWriter& out);
    void removeNullObjsForSafety();

    std::string targetIP;                    ///< The master host's IPv4 address, as the settings give it.
    int targetPort = 0;                      ///< The game server's port there.
    std::unique_ptr<MasterLink> link;        ///< The game socket with `remoteEndPoint`, the server's address and port.
    IpAddress serverIPAdrV4, serverIPAdrV6;  ///< The one of the family in use is the server's.
    engine::RandomStream ra;  ///< Seeded with the frame counter when made; the game's own generator is left alone.
    int randomSeed = 0;       ///< Tells this connection's datagrams from those of an earlier one.
    float timeSinceNextPacket = 0;
    float delayUntilNext_every5seconds = 0;
    std::string playersInfoStr;  ///< "[3 players]", for error messages.

    std::vector<Ref<NetModel>> models;
    std::vector<Ref<NetPhysObj>> allPhysObjs;
    std::vector<Ref<NetPhysObj>> syncedByMe;
    Zone zone;
};

}  // namespace skerry::game
