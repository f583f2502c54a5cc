/*
 * Mirrors the ad service's state in the card's widgets on each late update, so the window opens
 * and closes without being told.
 */
#include "game/ui/money/house_ad_card.h"

#include "engine/platform/ad_service.h"
#include "engine/ui/graphics.h"

namespace skerry::game {

void HouseAdCard::onLateUpdate() {
    const auto card = AdService::showing();
    window->setActive(card.has_value());
    if (!card) return;
    // The bar fills as time runs out: with 12 of 30 seconds left it stands at 0.6.
    progress->fill = inverseLerp(card->seconds, 0, card->secondsLeft);
    status->text = format("BACK TO THE GAME IN {}", std::max(ceilToInt(card->secondsLeft), 1));
}

void HouseAdCard::describe(Fields<HouseAdCard>& fields) {
    fields.add("window", &HouseAdCard::window)
        .add("progress", &HouseAdCard::progress)
        .add("status", &HouseAdCard::status);
}

}  // namespace skerry::game
