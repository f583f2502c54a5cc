#pragma once

#include <deque>
#include <span>
#include <string_view>

#include "engine/platform/bytes.h"
#include "game/prelude.h"

namespace skerry::game {

enum class BuildableType : int;
enum class ItemType : int;

/// The numbers are the protocol's.
SKERRY_ENUM(ClientEvent, CE_None, CE_HitPlayer, CE_RequestRespawn, CE_PickedItem, CE_DroppedItem, CE_Heal, CE_Door_Open,
            CE_Door_Close, CE_SpawnedItem, CE_Box_GetContents, CE_TryToTakeItemFromBox, CE_TryToAddItemToChest,
            CE_SetName, CE_ClientSpawnItemsList, CE_RequestRespawnAtPos, CE_MyRocketHitPlayer, CE_RequestClientName,
            CE_PlayerSay, CE_RequestTeamAssign, CE_AFKTimeReached, CE_TankShoot, CE_FellBelowKillPlaneY,
            CE_PlacedBuildable, CE_BuildableHitByPlayer, CE_VehicleHitByPlayer, CE_MyRocketHitVehicle,
            CE_MakeSureThatServerIsAwareAboutMapVehicle, CE_SpawnConstructible, CE_StartPurifier,
            CE_WaterTakenFromPurifier, CE_StartCooker, CE_FoodTakenFromCooker, CE_SeedAddedToSeedBoxSlot,
            CE_SeedBoxSlotTaken, CE_LocalPlayerChangedStandingTorch, CE_ClientGUIResult, CE_ClientSelectResult,
            CE_Prop_Enter, CE_LocalPlayerLeavesHisProp, CE_PlayerZoneDamage);

enum class ClientGUIResult { CGR_None, CGR_Closed, CGR_Yes, CGR_No };

/// One row of the inventory that a dying player leaves behind.
struct ItemOnList {
    ItemType type{};
    int count = 0;
};

struct NetEventData {
    int eventIndex = 0;
    ClientEvent type = ClientEvent::CE_None;
    Bytes data;
};

/// Our events for the server, which must arrive once and in order over datagrams that get lost: each is numbered, and
/// repeated in every state datagram until the server has acknowledged its number.
class NetEventsQueue {
public:
    /// Numbers the event and keeps it until it is acknowledged.
    void addEvent(NetEventData ne);
    void addEvent(ClientEvent type, const ByteWriter& payload = {});
    /// Queues a copy of the first `length` bytes of `data`.
    void addEvent_Raw(ByteSpan data, std::size_t length, ClientEvent type);
    bool hasPendingEventOfType(ClientEvent type) const;
    /// A late or repeated acknowledgement changes nothing.
    void onEventAcked(int highestAckedIndex);
    /// Writes the oldest events that fit one block.
    void writeTo(ByteWriter& out) const;
    void Clear() { *this = {}; }

    const std::deque<NetEventData>& pendingEvents() const { return pending; }
    int lastAcked() const { return lastAckedIndex; }
    int lastQueued() const { return nextEventIndex - 1; }

    // One writer for each kind. Amounts are capped to their field; ids keep their low bits.

    void addEvent_HitPlayer(int hitClientID, int damage);
    void addEvent_RequestRespawn();
    void addEvent_ItemPickedUp(int netPickupID);
    void addEvent_ItemDropped(int netPickupID, Vec3 position);
    void addEvent_Heal(int healAmount);
    void addEvent_DoorStartedOpening(int doorID);
    void addEvent_DoorStartedClosing(int doorID);
    void addEvent_ItemSpawn(int count, ItemType itemType, Vec3 position);
    void addEvent_GetBoxContents(int boxID);
    void addEvent_TryToTakeItemFromChest(int netBoxID, ItemType type, int count);
    void addEvent_TryToAddItemToChest(int netBoxID, ItemType type, int count);
    void addEvent_SetPlayerName(std::string_view newName);
    void addEvent_ClientSpawnItemsList(int clientID, std::span<const ItemOnList> items);
    void addEvent_RequestRespawnAtPos(Vec3 position);
    void addEvent_MyRocketHitPlayer(int netClientID, int damage);
    void addEvent_RequestClientName(int netClientID);
    void addEvent_LocalPlayerSay(std::string_view text);
    void addEvent_RequestTeamAssign();
    void addEvent_AFKTimeReached(int seconds);
    void addEvent_TankShoot(int networkedID);
    void addEvent_FellBelowKillPlaneY();
    void addEvent_PlacedBuildable(BuildableType type, int gridX, int gridY, int gridZ, int rotIndex);
    void addEvent_BuildableHitByPlayer(int netBuildID, ItemType weapon);
    void addEvent_LocalPlayerHitVehicle(int networkedID, int damage, ItemType weapon);
    void addEvent_MyRocketHitVehicle(int networkedID, int damage);
    void addEvent_MakeSureThatServerIsAwareAboutMapVehicle(int networkedID, Vec3 position, ItemType itemType);
    void addEvent_SpawnConstructable(ItemType itemType, Vec3 position, float yaw);
    void addEvent_LocalPlayerStartedPurifier(int stationID);
    void addEvent_WaterTakenFromPuri(int stationID);
    void addEvent_LocalPlayerStartedCooker(int stationID, ItemType food);
    void addEvent_LocalPlayerTakenFoodFromCooker(int stationID);
    void addEvent_LocalPlayerAddedSeed(int stationID, ItemType seed, int slot);
    void addEvent_LocalPlayerTakenPlantsFromSeedBox(int stationID, bool took0, bool took1, bool took2);
    void onLocalPlayerToggledTorch(int stationID, bool active);
    void addEvent_ClientGUIResult(ClientGUIResult result);
    void addEvent_LocalPlayerTryGetIntoProp(int propID);
    void addEvent_LocalPlayerLeavesHisProp(int propID);
    void addEvent_LocalPlayerZoneDamage();

private:
    int nextEventIndex = 1;
    int lastAckedIndex = 0;
    std::deque<NetEventData> pending;
};

}  // namespace skerry::game
