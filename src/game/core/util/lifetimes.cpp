/*
 * Counts down frame time or makes one check at creation or start, then hides, destroys or pools
 * the object that the component sits on.
 */
#include "game/core/util/lifetimes.h"

#include "engine/scene/pool.h"
#include "game/core/system_main.h"

namespace skerry::game {

void HideAfterTime::onUpdate() {
    if (timeToHide <= 0) return;
    // The count stays at 0 or less once it has run out, so an object shown again later stays
    // visible until a new time is set.
    timeToHide -= Time::delta();
    if (timeToHide <= 0) object()->setActive(false);
}

void HideAfterTime::describe(Fields<HideAfterTime>& fields) {
    fields.add("timeToHide", &HideAfterTime::timeToHide);
}

void RemoveAfterTime::onUpdate() {
    timeout -= Time::delta();
    if (timeout < 0) object()->destroy();
}

void RemoveAfterTime::describe(Fields<RemoveAfterTime>& fields) {
    fields.add("timeout", &RemoveAfterTime::timeout);
}

void DePoolAfterTime::onUpdate() {
    timeout -= Time::delta();
    if (timeout < 0) Pool::release(object());
}

void DePoolAfterTime::describe(Fields<DePoolAfterTime>& fields) {
    fields.add("timeout", &DePoolAfterTime::timeout);
}

void ChanceToRemoveOnSpawn::onStart() {
    // The draw starts at 0, so a chance of 0 never removes the object.
    if (Random::range(0, 100) < percentageChance) object()->destroy();
}

void ChanceToRemoveOnSpawn::describe(Fields<ChanceToRemoveOnSpawn>& fields) {
    fields.add("percentageChance", &ChanceToRemoveOnSpawn::percentageChance);
}

void RemoveInSinglePlayer::onStart() {
    if (System_Main::IsSinglePlayer()) object()->destroy();
}

void RemoveOnAwake::onCreate() {
    // The next line still uses the object, so it must outlive this call.
    object()->destroy();
    object()->setActive(false);
}

}  // namespace skerry::game
