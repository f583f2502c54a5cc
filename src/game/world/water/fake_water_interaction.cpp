/*
 * Trades one empty mug for one of salt water each time the local player uses the point. The object
 * registers with the interaction system in onStart and leaves it in onDestroy; between them, each
 * update runs down the pause between uses and glides the object toward targetPos.
 */
#include "game/world/water/fake_water_interaction.h"

#include "game/core/interaction/system_interaction.h"
#include "game/items/system_inventory.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr float kCoolDown = 0.25f;
constexpr float kGlideSpeed = 4;

}  // namespace

void FakeWaterInteraction::OnLocalPlayerInteraction() {
    // Set before the early returns, so a try without an empty mug also keeps GetState false for
    // the next 0.25 seconds.
    timeUntilNextUse = kCoolDown;
    const Ref<System_Inventory> inventory = System_Inventory::singleton;
    if (!inventory || !inventory->takeFunds(ItemType::EmptyMug, 1)) return;
    // Obvious fault: a full inventory would lose the empty mug and still say it was filled; the mug goes back.
    if (!inventory->addItem(ItemType::SaltWaterMug, 1)) {
        inventory->addItem(ItemType::EmptyMug, 1, true, true);
        return;
    }
    System_UINotification::SafeShow(
        format("You have filled empty mug with salt water. Now you have {} empty mugs and {} salt water mugs.",
               inventory->getItemCount(ItemType::EmptyMug), inventory->getItemCount(ItemType::SaltWaterMug)));
}

void FakeWaterInteraction::onStart() {
    System_Interaction::RegisterInteraction(this);
}

void FakeWaterInteraction::onUpdate() {
    if (timeUntilNextUse >= 0) timeUntilNextUse -= Time::delta();
    object()->setPosition(moveTowards(object()->position(), targetPos, kGlideSpeed * Time::delta()));
}

void FakeWaterInteraction::onDestroy() {
    System_Interaction::UnregisterInteraction(this);
}

}  // namespace skerry::game
