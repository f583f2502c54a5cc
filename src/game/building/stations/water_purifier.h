#pragma once

#include <string>

#include "game/building/stations/station.h"
#include "game/building/stations/station_records.h"

namespace skerry::game {

/// Turns a mug of salt water into a drinkable one. Its children "Fire", "mug_water_src", "mug_water_dst" and
/// "mug_body_dst" show how far it is.
class WaterPurifier : public Station, public PurifierRecord {
public:
    Ref<Object> fire;  ///< Its child "Fire", hidden when it is first found.

    WaterPurifier() : Station(1, InteractionIconType::Pickup) {}
    void onStart() override;
    void onUpdate() override;

    void setState(WaterPurifierState s);
    /// Only an empty purifier starts.
    void startPurifier(bool byLocalPlayer);
    void onWaterTaken() { setState(WaterPurifierState::Empty); }

    void netEventPurifierStarted() { startPurifier(false); }
    void netEventPurifierReady() { setState(WaterPurifierState::Ready); }
    void netEventWaterTakenFromPurifier() { onWaterTaken(); }

    /// The purifier takes no notice of what the player holds.
    void onPlayerItemInHand(ItemType /*type*/) {}

    void writeTo(PurifierRecord& record) const { record = *this; }
    void readFrom(const PurifierRecord& record);

    std::string GetHint() override;
    bool GetState() override { return state == WaterPurifierState::Empty || state == WaterPurifierState::Ready; }
    void OnLocalPlayerInteraction() override;

private:
    void setupFireIfNeeded();
};

}  // namespace skerry::game
