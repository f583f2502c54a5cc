#pragma once

#include "game/items/cost.h"

namespace skerry::game {

/// A station, piece of furniture or turret that the wrench places, or the template of one.
class Constructable : public Component, public Cost {
public:
    ItemType type = ItemType::None;
    int netTurrID = 0;                ///< The server's number for it; 0 until it has one.
    int singlePlayerHitsCounter = 0;  ///< Axe hits taken.

    static void describe(Fields<Constructable>& fields);

    /// @name The server's events
    /// Each goes to the station on the same object, and does nothing if that is not the kind it is meant for.
    /// @{
    void netEventStartCooker(ItemType cookingItemType);
    void netEventCookerReadey(ItemType cookedItemType);
    void netEventFoodTakenFromCooker();
    void netEventPurifierStarted();
    void netEventPurifierReady();
    void netEventWaterTakenFromPurifier();
    void netEventSeedboxSlotStarted(int slotIndex, float time);
    void netEventSeedboxSlotFinished(int slotIndex);
    void netEventSeedboxSlotTaken(int slotIndex);
    void netEventSetTorchState(bool bEnabled);
    /// @}
};

}  // namespace skerry::game
