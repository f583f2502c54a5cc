/*
 * Registers a weapon's fields by name and controls the flame object of weapons that use flamer
 * ammunition. `onStart` looks that object up, and while there is none the calls to show and hide
 * it do nothing.
 */
#include "game/player/weapons/weapon.h"

#include "engine/audio/sound.h"

namespace skerry::game {

void Weapon::describe(Fields<Weapon>& fields) {
    fields.add("weaponId", &Weapon::weaponId)
        .add("weaponClass", &Weapon::weaponClass)
        .add("uiName", &Weapon::uiName)
        .add("damage", &Weapon::damage)
        .add("itemType", &Weapon::itemType)
        .add("maxClip", &Weapon::maxClip)
        .add("ammoType", &Weapon::ammoType)
        .add("bSemiAuto", &Weapon::bSemiAuto)
        .add("soundShoot", &Weapon::soundShoot)
        .add("soundReload", &Weapon::soundReload)
        .add("fireRate", &Weapon::fireRate)
        .add("bHasScope", &Weapon::bHasScope);
}

void Weapon::onStart() {
    if (ammoType != ItemType::Ammo_Flamer) return;
    // The emitter has to stay the first child; another object in that place would be scaled and
    // switched instead.
    flamerEmitter = object()->child(0);
    if (flamerEmitter) flamerEmitter->setLocalScale(Vec3(2));
}

void Weapon::showFlamerEmitter() {
    if (flamerEmitter) flamerEmitter->setActive(true);
}

void Weapon::hideFlamerEmitter() {
    if (flamerEmitter) flamerEmitter->setActive(false);
}

}  // namespace skerry::game
