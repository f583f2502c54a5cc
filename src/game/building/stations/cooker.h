#pragma once

#include <string>

#include "game/building/stations/station.h"
#include "game/building/stations/station_records.h"
#include "game/core/interaction/ui_action_chooser.h"

namespace skerry::game {

/// Cooks one potato or fish at a time over its child "Fire".
class Cooker : public Station, public IListener_ActionChooser, public CookerRecord {
public:
    Ref<Object> cookingObj;  ///< The food on the grill.

    Cooker() : Station(1, InteractionIconType::Pickup) {}
    void onStart() override;
    void onUpdate() override;

    /// Takes one `t` from the inventory and starts, or tells the player that there is none.
    void tryStartCooking(ItemType t);
    void startCooking(ItemType t, bool bStartedByLocalPlayer);
    void handleCookingFinished();
    void onFoodTakenFromCooker();
    void setState(CookerState s) { state = s; }
    void setCookingType(ItemType t) { cookingType = t; }

    void netEventStartCooker(ItemType t) { startCooking(t, false); }
    void netEventCookerReadey(ItemType t);
    void netEventFoodTakenFromCooker() { onFoodTakenFromCooker(); }

    void writeTo(CookerRecord& record) const { record = *this; }
    void readFrom(const CookerRecord& record);

    std::string GetHint() override;
    bool GetState() override { return state == CookerState::Empty || state == CookerState::Ready; }
    void OnLocalPlayerInteraction() override;
    void OnActionChoosed(int id, const std::string& codeName, const std::string& label) override;

private:
    /// Shows the food on the grill, and the fire under it, as they are while cooking or once it is ready.
    void show();
    void showCookingObject();
    void showCookedObject();
    void setupCookingObject(ItemType food);
    void setupFireIfNeeded();
    void showFire(bool burning);

    Ref<Object> fire;
};

}  // namespace skerry::game
