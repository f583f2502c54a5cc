/*
 * Moves a pooled projectile through flight, explosion and a short wait before the blast's push,
 * one step for each unpaused frame. `launch` resets the state, `onUpdate` picks the phase from
 * `elapsedTime` and `dieTime`, and `retire` hands the object back to the pool. The blast reaches
 * the weapon manager in two calls, damage first and force later, both at the point where the
 * rocket exploded.
 */
#include "game/player/weapons/rocket.h"

#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "game/characters/character.h"
#include "game/characters/character_audio.h"
#include "game/core/system_main.h"
#include "game/items/item_type.h"
#include "game/modes/mapobjects/props.h"
#include "game/player/weapons/weapon_manager.h"

namespace skerry::game {
namespace {

constexpr float kFlightTime = 5;
constexpr float kLaunchSpeed = 40;
constexpr float kHalfLength = 0.4f;
/// The dead need a moment to become ragdolls before they can be thrown.
constexpr float kPushDelay = 0.2f;

}  // namespace

void Rocket::describe(Fields<Rocket>& fields) {
    fields.add("myFX", &Rocket::myFX);
}

void Rocket::launch(const Ray& path, Ref<Character> shooter, bool explodeAtOnce) {
    bImmediateExplode = explodeAtOnce;
    speed = kLaunchSpeed;
    object()->setPosition(path.origin);
    object()->setRotation(lookRotation(path.direction));
    owner = shooter;
    myFX->setActive(true);
    // A pooled rocket keeps its last values, and an old `elapsedTime` above 5 would retire it on
    // its first update.
    elapsedTime = dieTime = 0;
}

void Rocket::onUpdate() {
    if (System_Main::isPaused()) return;
    const float seconds = Time::delta() * System_Main::gameSpeed;
    if (elapsedTime > kFlightTime) {
        retire();
    } else if (dieTime > 0) {
        dieTime -= seconds;
        if (dieTime > 0) return;
        WeaponManager::Singleton->doExplosion_Interaction(object()->position(), owner, false, true);
        retire();
    } else if (bImmediateExplode) {
        explode(object()->position());
    } else {
        fly(seconds);
    }
}

void Rocket::fly(float seconds) {
    const float step = speed * seconds;
    const Vec3 next = object()->position() + object()->forward() * step;
    // The ray runs from the tail now to the nose after the move, so a thin target between two
    // frames is still met. At 40 m/s a frame of 0.02 s gives a step of 0.8 m and a ray of 1.6 m.
    r = {object()->position() - object()->forward() * kHalfLength, object()->forward()};
    const auto hit = Physics::raycast(r, step + 2 * kHalfLength, Character::shootableMaskInteger);
    if (!hit || (owner && hit->object->isWithin(owner->object()))) {
        // Only flight counts here, so the time limit cannot cut off the wait after an explosion.
        elapsedTime += seconds;
        return object()->setPosition(next);
    }
    if (const Ref<BarrelExplosive> barrel = hit->object->get<BarrelExplosive>()) barrel->explodeBarrel(owner);
    explode(hit->point);
}

void Rocket::explode(Vec3 point) {
    WeaponManager::Singleton->doFX_Explosion(point - r.direction * 0.1f, kUp);
    // The delayed push in `onUpdate` reads this position.
    object()->setPosition(point);
    WeaponManager::Singleton->doExplosion_Interaction(point, owner, true, false);
    dieTime = kPushDelay;
    myFX->setActive(false);
    if (owner && owner->chrAudio)
        CharacterAudio::OnWeaponHit(owner->bLocalPlayer, ItemType::WP_Bazooka, owner->curWeapon, point);
}

void Rocket::retire() {
    myFX->setActive(false);
    Pool::release(object());
}

}  // namespace skerry::game
