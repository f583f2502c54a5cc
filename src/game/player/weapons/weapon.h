#pragma once

#include <memory>
#include <string>

#include "game/items/item_type.h"
#include "game/prelude.h"

namespace skerry::engine {
class Sound;
}

namespace skerry::game {

/// How a weapon is held. `RandomWeaponClass` is only ever a request for a weapon of any class.
SKERRY_ENUM(WeaponClass, WP_Pistol, Rifle, Grenade, Bazooka, RandomWeaponClass, Melee);

/// What makes an object a weapon: on each template of the weapon table, and on each turret.
class Weapon : public Component {
public:
    int weaponId = 0;  ///< Its index in the weapon table, which is also its id on the wire.
    WeaponClass weaponClass = WeaponClass::WP_Pistol;
    std::string uiName = "Unknown weapon";
    int damage = 10;  ///< Of one bullet or pellet.
    ItemType itemType = ItemType::None;
    int maxClip = 30;
    ItemType ammoType = ItemType::Ammo_9mm;  ///< Rocket and flamer ammunition also change what a shot is.
    bool bSemiAuto = false;
    std::shared_ptr<Sound> soundShoot;
    std::shared_ptr<Sound> soundReload;
    float fireRate = 0.25f;     ///< Seconds from one shot to the next.
    Ref<Object> flamerEmitter;  ///< A flamer's first child.
    bool bHasScope = false;

    void showFlamerEmitter();
    void hideFlamerEmitter();

    static void describe(Fields<Weapon>& fields);
    void onStart() override;
};

/// The world pose of a muzzle at the end of the last frame, when animation and the bend of the spine had been applied.
/// Shots leave from here, so that they go where the barrel was seen to point.
class FixedMuzzlePosition : public Component {
public:
    Vec3 savedPosition;
    Quat savedRotation;
    Vec3 savedRight;  ///< Along the barrel.
};

}  // namespace skerry::game
