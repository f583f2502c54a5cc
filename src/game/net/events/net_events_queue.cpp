/*
 * Turns game events into numbered byte payloads and keeps them until the server acknowledges them.
 * Each typed writer builds a Payload and passes it to addEvent, which copies the bytes, gives the
 * event the next index and appends it to pending. writeTo copies the oldest events into a datagram
 * without removing them, so the same events go out again on the next call; only onEventAcked takes
 * them off the front. Rows carry no length, so the field order in each writer is the protocol and
 * must match what the server reads for that type.
 */
#include "game/net/events/net_events_queue.h"

#include "game/core/util/binary_utils.h"

namespace skerry::game {
namespace {

using enum ClientEvent;

constexpr std::size_t kMaxRows = 255;         // A count is one byte.
constexpr std::size_t kMaxBlockSize = 32768;  // Leaves room for the rest of the datagram.

/// A payload under construction, in the protocol's own field types.
class Payload {
public:
    Payload& u8(int value) { return with(out.u8(value)); }
    Payload& u16(int value) { return with(out.u16(value)); }
    Payload& item(ItemType type) { return u8(static_cast<int>(type)); }
    // Three full floats, 12 bytes; halves sends the same vector in 6, after a conversion to
    // shorts.
    Payload& position(Vec3 value) { return with(out.f32(value.x).f32(value.y).f32(value.z)); }
    Payload& half(float value) { return u16(BinaryUtils::coordToShort(value)); }
    Payload& halves(Vec3 value) { return half(value.x).half(value.y).half(value.z); }
    Payload& text(std::string_view value) {
        // Obvious fault: the server reads at most that much of a text, and would take the rest for the next event.
        BinaryUtils::writeStr(out, value.substr(0, BinaryUtils::kMaxStringLength));
        return *this;
    }

    // Lets a finished chain be passed where addEvent wants a ByteWriter. The reference points into
    // the Payload, which lives until that call ends, and the queue has copied the bytes by then.
    operator const ByteWriter&() const { return out; }

private:
    // The write has already happened when the argument was evaluated, so its result is ignored.
    // Returning the Payload keeps a chain on this class's methods instead of the ByteWriter's.
    Payload& with(const ByteWriter& /*written*/) { return *this; }

    ByteWriter out;
};

}  // namespace

void NetEventsQueue::addEvent(ClientEvent type, const ByteWriter& payload) {
    addEvent_Raw(payload.data(), payload.size(), type);
}

void NetEventsQueue::addEvent(NetEventData ne) {
    // Events from the other overload and from addEvent_Raw end up here too, and an index set by
    // the caller is replaced. Numbers start at 1 and rise by one, so pending is always an unbroken
    // run, on which writeTo relies.
    ne.eventIndex = nextEventIndex++;
    pending.push_back(std::move(ne));
}

void NetEventsQueue::addEvent_Raw(ByteSpan data, std::size_t length, ClientEvent type) {
    // A length beyond the data is cut down to it, because first() with more than the span holds is
    // undefined behaviour.
    const ByteSpan payload = data.first(std::min(length, data.size()));
    addEvent(NetEventData{.type = type, .data = Bytes(payload.begin(), payload.end())});
}

bool NetEventsQueue::hasPendingEventOfType(ClientEvent type) const {
    // Only events not yet acknowledged are found; this turns false again once the last of that
    // type is.
    return std::ranges::count(pending, type, &NetEventData::type) > 0;
}

void NetEventsQueue::onEventAcked(int highestAckedIndex) {
    if (highestAckedIndex <= lastAckedIndex) return;
    // With 4, 5 and 6 pending, an acknowledgement of 5 leaves only 6. Indexes rise from the front,
    // so the loop can stop at the first higher one.
    lastAckedIndex = highestAckedIndex;
    while (!pending.empty() && pending.front().eventIndex <= lastAckedIndex) pending.pop_front();
}

void NetEventsQueue::writeTo(ByteWriter& out) const {
    // The rows get a writer of their own because their count stands ahead of them and is known
    // only after the loop.
    ByteWriter events;
    std::size_t count = 0;
    // The size is tested before a row is added, so the last row may run past kMaxBlockSize. In
    // return a large event at the front is still written and cannot hold up the queue.
    for (; count < std::min(pending.size(), kMaxRows) && events.size() < kMaxBlockSize; ++count) {
        events.u8(static_cast<int>(pending[count].type)).bytes(pending[count].data);
    }
    out.u8(static_cast<int>(count));
    // Only the first index is sent, and the others follow from their place: events 8 and 9 go out
    // as count 2, index 8 and two rows. An empty queue is a single 0 byte with no index.
    if (count > 0) out.i16(pending.front().eventIndex).bytes(events.data());
}

void NetEventsQueue::addEvent_HitPlayer(int hitClientID, int damage) {
    // Two bytes of id and one of damage. Ids take two bytes in the other writers as well.
    addEvent(CE_HitPlayer, Payload().u16(hitClientID).u8(damage));
}

void NetEventsQueue::addEvent_RequestRespawn() {
    // The default payload is empty, so the row is the type byte alone.
    addEvent(CE_RequestRespawn);
}

void NetEventsQueue::addEvent_ItemPickedUp(int netPickupID) {
    addEvent(CE_PickedItem, Payload().u16(netPickupID));
}

void NetEventsQueue::addEvent_ItemDropped(int netPickupID, Vec3 position) {
    addEvent(CE_DroppedItem, Payload().u16(netPickupID).position(position));
}

void NetEventsQueue::addEvent_Heal(int healAmount) {
    addEvent(CE_Heal, Payload().u16(healAmount));
}

void NetEventsQueue::addEvent_DoorStartedOpening(int doorID) {
    addEvent(CE_Door_Open, Payload().u16(doorID));
}

void NetEventsQueue::addEvent_DoorStartedClosing(int doorID) {
    addEvent(CE_Door_Close, Payload().u16(doorID));
}

void NetEventsQueue::addEvent_ItemSpawn(int count, ItemType itemType, Vec3 position) {
    addEvent(CE_SpawnedItem, Payload().u16(count).item(itemType).position(position));
}

void NetEventsQueue::addEvent_GetBoxContents(int boxID) {
    addEvent(CE_Box_GetContents, Payload().u16(boxID));
}

void NetEventsQueue::addEvent_TryToTakeItemFromChest(int netBoxID, ItemType type, int count) {
    // The count has two bytes here, but only one in addEvent_ClientSpawnItemsList.
    addEvent(CE_TryToTakeItemFromBox, Payload().u16(netBoxID).item(type).u16(count));
}

void NetEventsQueue::addEvent_TryToAddItemToChest(int netBoxID, ItemType type, int count) {
    addEvent(CE_TryToAddItemToChest, Payload().u16(netBoxID).item(type).u16(count));
}

void NetEventsQueue::addEvent_SetPlayerName(std::string_view newName) {
    addEvent(CE_SetName, Payload().text(newName));
}

void NetEventsQueue::addEvent_ClientSpawnItemsList(int clientID, std::span<const ItemOnList> items) {
    // The count is its low byte, as every amount is; an inventory has far fewer slots than that holds.
    Payload payload;
    // Three bytes, then two for each item: 10 items make 23. An empty list still queues the three.
    payload.u16(clientID).u8(static_cast<int>(items.size()));
    for (const auto& [type, count] : items) payload.item(type).u8(count);
    addEvent(CE_ClientSpawnItemsList, payload);
}

void NetEventsQueue::addEvent_RequestRespawnAtPos(Vec3 position) {
    addEvent(CE_RequestRespawnAtPos, Payload().position(position));
}

void NetEventsQueue::addEvent_MyRocketHitPlayer(int netClientID, int damage) {
    addEvent(CE_MyRocketHitPlayer, Payload().u16(netClientID).u8(damage));
}

void NetEventsQueue::addEvent_RequestClientName(int netClientID) {
    addEvent(CE_RequestClientName, Payload().u16(netClientID));
}

void NetEventsQueue::addEvent_LocalPlayerSay(std::string_view text) {
    addEvent(CE_PlayerSay, Payload().text(text));
}

void NetEventsQueue::addEvent_RequestTeamAssign() {
    addEvent(CE_RequestTeamAssign);
}

void NetEventsQueue::addEvent_AFKTimeReached(int seconds) {
    addEvent(CE_AFKTimeReached, Payload().u16(seconds));
}

void NetEventsQueue::addEvent_TankShoot(int networkedID) {
    addEvent(CE_TankShoot, Payload().u16(networkedID));
}

void NetEventsQueue::addEvent_FellBelowKillPlaneY() {
    addEvent(CE_FellBelowKillPlaneY);
}

void NetEventsQueue::addEvent_PlacedBuildable(BuildableType type, int gridX, int gridY, int gridZ, int rotIndex) {
    // Eight bytes: the type, three grid coordinates of two bytes each, and the rotation.
    addEvent(CE_PlacedBuildable, Payload().u8(static_cast<int>(type)).u16(gridX).u16(gridY).u16(gridZ).u8(rotIndex));
}

void NetEventsQueue::addEvent_BuildableHitByPlayer(int netBuildID, ItemType weapon) {
    // The weapon goes ahead of the id, the reverse of the parameters and of
    // addEvent_LocalPlayerHitVehicle.
    addEvent(CE_BuildableHitByPlayer, Payload().item(weapon).u16(netBuildID));
}

void NetEventsQueue::addEvent_LocalPlayerHitVehicle(int networkedID, int damage, ItemType weapon) {
    addEvent(CE_VehicleHitByPlayer, Payload().u16(networkedID).u8(damage).item(weapon));
}

void NetEventsQueue::addEvent_MyRocketHitVehicle(int networkedID, int damage) {
    addEvent(CE_MyRocketHitVehicle, Payload().u16(networkedID).u8(damage));
}

void NetEventsQueue::addEvent_MakeSureThatServerIsAwareAboutMapVehicle(int networkedID, Vec3 position,
                                                                       ItemType itemType) {
    // Nine bytes, with the position in the short form, unlike the full floats of a dropped or
    // spawned item.
    addEvent(CE_MakeSureThatServerIsAwareAboutMapVehicle, Payload().item(itemType).u16(networkedID).halves(position));
}

void NetEventsQueue::addEvent_SpawnConstructable(ItemType itemType, Vec3 position, float yaw) {
    // The yaw goes through the same conversion to a short as the coordinates.
    addEvent(CE_SpawnConstructible, Payload().item(itemType).halves(position).half(yaw));
}

void NetEventsQueue::addEvent_LocalPlayerStartedPurifier(int stationID) {
    addEvent(CE_StartPurifier, Payload().u16(stationID));
}

void NetEventsQueue::addEvent_WaterTakenFromPuri(int stationID) {
    addEvent(CE_WaterTakenFromPurifier, Payload().u16(stationID));
}

void NetEventsQueue::addEvent_LocalPlayerStartedCooker(int stationID, ItemType food) {
    addEvent(CE_StartCooker, Payload().u16(stationID).item(food));
}

void NetEventsQueue::addEvent_LocalPlayerTakenFoodFromCooker(int stationID) {
    addEvent(CE_FoodTakenFromCooker, Payload().u16(stationID));
}

void NetEventsQueue::addEvent_LocalPlayerAddedSeed(int stationID, ItemType seed, int slot) {
    addEvent(CE_SeedAddedToSeedBoxSlot, Payload().u16(stationID).item(seed).u8(slot));
}

void NetEventsQueue::addEvent_LocalPlayerTakenPlantsFromSeedBox(int stationID, bool took0, bool took1, bool took2) {
    // One bit for each slot: slots 0 and 2 taken without slot 1 give 1 | 4 = 5.
    addEvent(CE_SeedBoxSlotTaken, Payload().u16(stationID).u8((took0 ? 1 : 0) | (took1 ? 2 : 0) | (took2 ? 4 : 0)));
}

void NetEventsQueue::onLocalPlayerToggledTorch(int stationID, bool active) {
    addEvent(CE_LocalPlayerChangedStandingTorch, Payload().u16(stationID).u8(active ? 1 : 0));
}

void NetEventsQueue::addEvent_ClientGUIResult(ClientGUIResult result) {
    // The enumerator's place is what is sent, Closed as 1, Yes as 2 and No as 3, so reordering
    // ClientGUIResult would change the protocol.
    addEvent(CE_ClientGUIResult, Payload().u8(static_cast<int>(result)));
}

void NetEventsQueue::addEvent_LocalPlayerTryGetIntoProp(int propID) {
    addEvent(CE_Prop_Enter, Payload().u16(propID));
}

void NetEventsQueue::addEvent_LocalPlayerLeavesHisProp(int propID) {
    addEvent(CE_LocalPlayerLeavesHisProp, Payload().u16(propID));
}

void NetEventsQueue::addEvent_LocalPlayerZoneDamage() {
    addEvent(CE_PlayerZoneDamage);
}

}  // namespace skerry::game
