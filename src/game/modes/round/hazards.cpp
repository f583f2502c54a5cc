/*
 * Counts a delay down frame by frame, then hurts every living character inside a box once a
 * second; separately, keeps a static reference to a marker object that is hidden on start.
 */
#include "game/modes/round/hazards.h"

#include "game/characters/character.h"
#include "game/modes/mapobjects/arena_door.h"
#include "game/modes/mode_support.h"

namespace skerry::game {

bool DelayedDamageZone::PointInOABB(Vec3 p, const BoxCollider& box) {
    return ArenaTrigger::PointInOABB(p, box);
}

void DelayedDamageZone::onStart() {
    bc = get<BoxCollider>();
}

void DelayedDamageZone::onUpdate() {
    constexpr float kDamagePerSecond = 10;
    if (timeUntilCanDamage > 0) {
        timeUntilCanDamage -= Time::delta();
        return;
    }
    // The field that held the first delay now spaces the hits, so 10 damage a hit comes to about
    // 10 a second.
    timeUntilCanDamage = 1;
    // Loops over a copy, so a hit that changes the list cannot upset the loop.
    for (const auto& ch : std::vector(Character::chars)) {
        const Vec3 place = ch->object()->position();
        if (ch->isAlive() && PointInOABB(place, *bc))
            ch->applyDamage_offline(nullptr, kDamagePerSecond, ItemType::Zone, place);
    }
}

void DelayedDamageZone::describe(Fields<DelayedDamageZone>& fields) {
    fields.add("timeUntilCanDamage", &DelayedDamageZone::timeUntilCanDamage);
}

void KillBelowThisPlaneY::onCreate() {
    Singleton = this;
}

void KillBelowThisPlaneY::onStart() {
    hideMarker(*object());
}

}  // namespace skerry::game
