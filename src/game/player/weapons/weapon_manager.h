#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/player/weapons/weapon.h"

namespace skerry::game {

class Character;
class ItemPickup;
class MyShellPooler;
class ParticleStream;
class Turret;

/// The table of weapon templates and the effects of weapons. A look-up by item type takes the first match.
class WeaponManager : public Component {
public:
    static inline Ref<WeaponManager> Singleton;

    std::vector<Ref<Weapon>> weapons;  ///< Templates; the index is the weapon id. Entries may be empty.
    std::vector<Ref<Turret>> turrets;  ///< Templates, each with a `Weapon` that names its item type.
    Ref<Object> pfb_rocket_full;
    Ref<Object> pfb_explosion;
    Ref<Object> pfb_BImpact_SoftBody;
    Ref<Object> pfb_BImpact_SoftBody_noDecal;
    Ref<Object> pfb_muzzleFlash1;
    Ref<Object> pfb_fire1;  ///< The flames on a burning character.
    Ref<Object> pfb_shell;
    Ref<Object> shellsParent;
    Ref<ParticleStream> stream_blood;
    MyShellPooler* shellsPooler = nullptr;  ///< A shared pool of shell cases, when a scene gives one; none does yet.

    static void describe(Fields<WeaponManager>& fields);
    void onCreate() override;
    void onStart() override;

    /// @name The table
    /// What is not found gives -1, nothing, 0 or `None`.
    /// @{
    int getIndexForitemType(ItemType t) const;
    bool isWeapon(ItemType t) const { return getIndexForitemType(t) != -1; }
    Ref<Weapon> getWeaponDefForId(int id) const;
    Ref<Weapon> getWeaponByIndexSafe(int id) const { return getWeaponDefForId(id); }
    Ref<Weapon> getWeaponDefForItemType(ItemType t) const { return getWeaponDefForId(getIndexForitemType(t)); }
    int getMaxClipSizeForItemType(ItemType t) const;
    ItemType getAmmoTypeForItemType(ItemType t) const;
    ItemType getItemTypeForWeaponIndex(int id) const;
    std::string getNameForId(int id) const;
    /// An inactive copy to put in a hand.
    Ref<Weapon> instanceWeaponForId(int id) const;
    Ref<Weapon> instanceWeaponForitemType(ItemType t) const { return instanceWeaponForId(getIndexForitemType(t)); }
    void registerNewWeapons(std::span<const Ref<Weapon>> newWeapons);
    /// @}

    /// @name The rules of the game that was asked for
    /// "Enabled" means beside other weapons: it is false in a game of only that weapon.
    /// @{
    static bool isBazookaEnabled();
    static bool isOnlyBazookaGame();
    static bool isFlamerEnabled();
    static bool isOnlyFlamerGame();
    /// @}

    /// @name Random weapons
    /// @{
    /// Anything that the rules allow but the building tools.
    int getRandomWeaponId() const;
    ItemType getRandomWeaponItemType() const { return getItemTypeForWeaponIndex(getRandomWeaponId()); }
    int getRandomGunId() const;
    /// Ignores the bazooka and flamer rules.
    static ItemType getRandomItemOfClass(WeaponClass wc);
    static ItemType getFirstItemOfClass(WeaponClass wc);
    /// @}

    /// @name Turrets and stations
    /// @{
    static Ref<Turret> findTurretPrefab(ItemType t);
    static bool isTurret(ItemType t);
    static Ref<Turret> instantiateTurret(ItemType t);
    /// The stations go by names that begin alike.
    static bool isConstructible(ItemType t) { return nameOf(t).starts_with("Cn_"); }
    /// @}

    /// @name Rockets, explosions and hits (explosions.cpp)
    /// @{
    void doRocketAttack(const Ray& r, Ref<Character> character, bool bImmediateExplode);
    void doFX_Explosion(Vec3 p, Vec3 n);
    /// Hurts the vehicles and characters within 12 m of `p`, or throws the dead among them, or both.
    void doExplosion_Interaction(Vec3 p, Ref<Character> owner, bool bApplyDamage, bool bApplyForce);
    void doFX_BulletHit(Vec3 p, Vec3 n, bool bLeaveDecal);
    static bool isCameraNotLookingAndIsFartherThan(Vec3 p, float dSquare);
    /// @}

private:
    void numberWeapons();
    /// The first one from `firstStep` entries after a random place in the table on; 0 when there is none.
    int pickAllowedWeapon(bool (*isWanted)(const Weapon&), int firstStep) const;
};

/// Adds weapons and pickups to the managers' tables as soon as those exist, and then removes its object.
class ExtraWeaponPack : public Component {
public:
    std::vector<Ref<Weapon>> weapons;
    std::vector<Ref<ItemPickup>> items;

    static void describe(Fields<ExtraWeaponPack>& fields);
    void onCreate() override { tryToRegister(); }
    void onStart() override { tryToRegister(); }
    void onUpdate() override { tryToRegister(); }

private:
    void tryToRegister();

    bool itemsRegistered = false;
    bool weaponsRegistered = false;
};

}  // namespace skerry::game
