/*
 * Locks a harvestable object for a minute once it has been hit too often, keeping the recent hit
 * times in a component that recordHit adds at the first hit; an object without one can be hit
 * freely.
 */
#include "game/items/tools/harvestable_object_counter.h"

#include <algorithm>

#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr float kMinute = 60;

}  // namespace

bool HarvestableObjectCounter::canBeHitAgainWrapper(Ref<Object> go, float& cooldown) {
    cooldown = 0;
    const auto counter = go->get<HarvestableObjectCounter>();
    return !counter || counter->canBeHitAgain(cooldown);
}

bool HarvestableObjectCounter::checkAndNotify(Ref<Object> go) {
    float cooldown = 0;
    if (canBeHitAgainWrapper(go, cooldown)) return true;
    System_UINotification::SafeShow(format(
        "Harvestable cooldown: {} seconds left! Wait or try to harvest something else.", static_cast<int>(cooldown)));
    return false;
}

void HarvestableObjectCounter::recordHit(Ref<Object> go) {
    go->getOrAdd<HarvestableObjectCounter>()->onNextHit();
}

bool HarvestableObjectCounter::canBeHitAgain(float& cooldown) const {
    cooldown = std::max(lockedUntilTime - Time::now(), 0.f);
    return cooldown == 0;
}

// The hit that fills the list of recent times starts the lock: with five places, it is the fifth
// within a minute, which finds four recent ones. If all are recent already, the lock is renewed
// and no time is stored. Times up to 0.1 count as unused places.
void HarvestableObjectCounter::onNextHit() {
    const float now = Time::now();
    const auto isRecent = [now](HarvestableHit hit) { return hit.time > 0.1f && now - hit.time < kMinute; };
    if (std::ranges::count_if(hits, isRecent) >= std::ssize(hits) - 1) lockedUntilTime = now + kMinute;
    if (const auto spare = std::ranges::find_if_not(hits, isRecent); spare != hits.end()) spare->time = now;
}

}  // namespace skerry::game
