#include "game/building/stations/water_purifier.h"

#include "game/net/net_game.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

using enum WaterPurifierState;

constexpr float kPurifyingSeconds = 30;

}  // namespace

void WaterPurifier::onStart() {
    Station::onStart();
    // The fire is hidden until the first mug goes in; a state read from the save before the start stays as read.
    if (state == Empty) object()->findChild("Fire")->setActive(false);
    setState(state);
}

void WaterPurifier::onUpdate() {
    if (state != Purifying) return;
    timeLeft -= Time::delta();
    if (timeLeft >= 0) return;
    Log::info("Water purified");
    setState(Ready);
}

void WaterPurifier::setState(WaterPurifierState s) {
    state = s;
    if (state == Ready) timeLeft = -1;
    // A state from the server or a damaged save that is none of the three keeps the looks; emptying keeps the fire.
    if (state != Empty && state != Purifying && state != Ready) return;
    if (state != Empty) object()->findChild("Fire")->setActive(state == Purifying);
    object()->findChild("mug_water_src")->setActive(state == Purifying);
    object()->findChild("mug_water_dst")->setActive(state == Ready);
    object()->findChild("mug_body_dst")->setActive(state != Empty);
}

void WaterPurifier::startPurifier(bool byLocalPlayer) {
    if (state != Empty) return;
    timeLeft = jobTime(kPurifyingSeconds);
    setState(Purifying);
    if (byLocalPlayer) NetGame::onLocalPlayerStartedPurifier(this);
}

void WaterPurifier::readFrom(const PurifierRecord& record) {
    timeLeft = record.timeLeft;
    setState(record.state);
}

std::string WaterPurifier::GetHint() {
    return state == Ready ? "PICK UP DRINKABLE WATER" : "PURIFY SALT WATER MUG";
}

void WaterPurifier::OnLocalPlayerInteraction() {
    if (state == Empty) {
        if (!takeFromPlayer(ItemType::SaltWaterMug,
                            "Can't start water distillation, you need to have mug of saltwater."))
            return;
        System_UINotification::SafeShow("Water distillation started! Now wait a bit...");
        startPurifier(true);
    } else if (state == Ready) {
        // A full inventory leaves the water in the purifier, rather than pour it away.
        if (!giveToPlayer(ItemType::DrinkableWaterMug, 1)) return;
        NetGame::onWaterTakenFromPuri(this);
        onWaterTaken();
    }
}

}  // namespace skerry::game
