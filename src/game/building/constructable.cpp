/*
 * Passes server events on to the station component that sits on the same object. Each handler
 * looks its station up afresh, so a constructable stores no link to it. The state of cooking,
 * purifying, growing and light is left to the station classes.
 */
#include "game/building/constructable.h"

#include "game/building/stations/cooker.h"
#include "game/building/stations/seed_box.h"
#include "game/building/stations/standing_torch_script.h"
#include "game/building/stations/water_purifier.h"

namespace skerry::game {

void Constructable::describe(Fields<Constructable>& fields) {
    // `reqTypes` and `reqCnts` are inherited, so the cost is described along with the type.
    // `netTurrID` and `singlePlayerHitsCounter` belong to a placed object and are left out.
    fields.add("type", &Constructable::type)
        .add("reqTypes", &Constructable::reqTypes)
        .add("reqCnts", &Constructable::reqCnts);
}

void Constructable::netEventStartCooker(ItemType cookingItemType) {
    if (const auto cooker = get<Cooker>()) cooker->netEventStartCooker(cookingItemType);
}

void Constructable::netEventCookerReadey(ItemType cookedItemType) {
    if (const auto cooker = get<Cooker>()) cooker->netEventCookerReadey(cookedItemType);
}

void Constructable::netEventFoodTakenFromCooker() {
    if (const auto cooker = get<Cooker>()) cooker->netEventFoodTakenFromCooker();
}

void Constructable::netEventPurifierStarted() {
    if (const auto purifier = get<WaterPurifier>()) purifier->netEventPurifierStarted();
}

void Constructable::netEventPurifierReady() {
    if (const auto purifier = get<WaterPurifier>()) purifier->netEventPurifierReady();
}

void Constructable::netEventWaterTakenFromPurifier() {
    if (const auto purifier = get<WaterPurifier>()) purifier->netEventWaterTakenFromPurifier();
}

// The slot index and the time are handed on unchanged; their range and meaning are the seed box's
// affair.
void Constructable::netEventSeedboxSlotStarted(int slotIndex, float time) {
    if (const auto box = get<SeedBox>()) box->netEventSeedboxSlotStarted(slotIndex, time);
}

void Constructable::netEventSeedboxSlotFinished(int slotIndex) {
    if (const auto box = get<SeedBox>()) box->netEventSeedboxSlotFinished(slotIndex);
}

void Constructable::netEventSeedboxSlotTaken(int slotIndex) {
    if (const auto box = get<SeedBox>()) box->netEventSeedboxSlotTaken(slotIndex);
}

void Constructable::netEventSetTorchState(bool bEnabled) {
    if (const auto torch = get<StandingTorchScript>()) torch->netEventSetTorchState(bEnabled);
}

}  // namespace skerry::game
