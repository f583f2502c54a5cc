/*
 * Runs the purifier from Empty through Purifying to Ready and back. Use by the player, the
 * countdown, server events and loading all come together in `setState`, which sets the state and
 * makes the fire and mugs match it. The fire must be found first, which `setState` sees to itself.
 */
#include "game/building/stations/water_purifier.h"

#include "game/items/system_inventory.h"
#include "game/net/net_game.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

using enum WaterPurifierState;

constexpr float kPurifyingSeconds = 30;

}  // namespace

void WaterPurifier::onStart() {
    Station::onStart();
    // A state read from the save before the start stays as read.
    if (state != Empty) return;
    // The state is unchanged, but this hides the mugs, however the model was set up.
    setState(Empty);
    setupFireIfNeeded();
}

void WaterPurifier::setupFireIfNeeded() {
    if (fire) return;
    fire = object()->findChild("Fire");
    fire->setActive(false);
}

void WaterPurifier::onUpdate() {
    if (state != Purifying) return;
    timeLeft -= Time::delta();
    // Online the time starts at 99999, so `netEventPurifierReady` normally brings Ready first.
    if (timeLeft >= 0) return;
    Log::info("Water purified");
    setState(Ready);
}

void WaterPurifier::setState(WaterPurifierState s) {
    setupFireIfNeeded();
    state = s;
    // Drops what is left of the countdown, for instance when the server reports Ready early.
    if (state == Ready) timeLeft = -1;
    // A state from the server or a damaged save that is none of the three keeps the looks; emptying keeps the fire.
    if (state != Empty && state != Purifying && state != Ready) return;
    if (state != Empty) fire->setActive(state == Purifying);
    // The source water shows while purifying and the clean water when ready; the mug that receives
    // it shows in both.
    object()->findChild("mug_water_src")->setActive(state == Purifying);
    object()->findChild("mug_water_dst")->setActive(state == Ready);
    object()->findChild("mug_body_dst")->setActive(state != Empty);
}

void WaterPurifier::startPurifier(bool byLocalPlayer) {
    setupFireIfNeeded();
    // A repeated start leaves the running countdown alone and reports nothing.
    if (state != Empty) return;
    timeLeft = jobTime(kPurifyingSeconds);
    setState(Purifying);
    if (byLocalPlayer) NetGame::onLocalPlayerStartedPurifier(this);
}

void WaterPurifier::readFrom(const PurifierRecord& record) {
    setupFireIfNeeded();
    // Set before `setState`, which replaces it with -1 if the record is Ready.
    timeLeft = record.timeLeft;
    setState(record.state);
}

std::string WaterPurifier::GetHint() {
    return state == Ready ? "PICK UP DRINKABLE WATER" : "PURIFY SALT WATER MUG";
}

void WaterPurifier::OnLocalPlayerInteraction() {
    // While purifying neither branch applies, so use changes nothing.
    if (state == Empty) {
        // The mug is paid before the start, so without one the purifier stays Empty.
        if (!takeFromPlayer(ItemType::SaltWaterMug,
                            "Can't start water distillation, you need to have mug of saltwater."))
            return;
        System_UINotification::SafeShow("Water distillation started! Now wait a bit...");
        startPurifier(true);
    } else if (state == Ready) {
        System_Inventory::singleton->addItem(ItemType::DrinkableWaterMug, 1);
        NetGame::onWaterTakenFromPuri(this);
        onWaterTaken();
    }
}

}  // namespace skerry::game
