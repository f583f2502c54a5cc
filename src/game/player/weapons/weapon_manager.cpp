/*
 * Keeps the table of weapon templates and answers questions about it by id, item type or class.
 * The index in the table is the id, so the look-ups by type first find an index and then go
 * through `getWeaponDefForId`, which checks the range. Random picks walk the same table and filter
 * it by the game's rules for bazookas and flamers. Turrets have a list of their own, and extra
 * packs add their entries to the weapon and item tables once the managers exist.
 */
#include "game/player/weapons/weapon_manager.h"

#include <algorithm>
#include <span>

#include "engine/scene/pool.h"
#include "game/core/scenes/scene_play.h"
#include "game/items/item_manager.h"
#include "game/items/item_pickup.h"
#include "game/items/item_type.h"
#include "game/player/weapons/effect_pools.h"
#include "game/vehicles/turret.h"

namespace skerry::game {
namespace {

// What a game's request says about bazookas, and about flamers.
constexpr int kAllowed = 1;
// With a value other than 1 or 2, both the "enabled" and the "only" test fail, and
// `pickAllowedWeapon` passes over the weapons that use that ammunition.
constexpr int kNothingElse = 2;

constexpr int kPreloadedCopies = 20;

// All copies are out at the same time before the first goes back. Released one by one, a single
// copy could be handed out twenty times over, and the pool would hold just that one.
void preload(const Ref<Object>& original) {
    if (!original) return;
    std::vector<Ref<Object>> copies;
    for (int i = 0; i < kPreloadedCopies; ++i) copies.push_back(Pool::spawn(original, kZero, kNoRotation));
    for (const Ref<Object>& copy : copies) Pool::release(copy);
}

bool isAllowedByRules(const Weapon& weapon) {
    if (weapon.ammoType == ItemType::Ammo_Rocket) return WeaponManager::isBazookaEnabled();
    return weapon.ammoType != ItemType::Ammo_Flamer || WeaponManager::isFlamerEnabled();
}

}  // namespace

void WeaponManager::describe(Fields<WeaponManager>& fields) {
    fields.add("weapons", &WeaponManager::weapons)
        .add("turrets", &WeaponManager::turrets)
        .add("pfb_rocket_full", &WeaponManager::pfb_rocket_full)
        .add("pfb_explosion", &WeaponManager::pfb_explosion)
        .add("pfb_BImpact_SoftBody", &WeaponManager::pfb_BImpact_SoftBody)
        .add("pfb_BImpact_SoftBody_noDecal", &WeaponManager::pfb_BImpact_SoftBody_noDecal)
        .add("pfb_muzzleFlash1", &WeaponManager::pfb_muzzleFlash1)
        .add("pfb_fire1", &WeaponManager::pfb_fire1)
        .add("pfb_shell", &WeaponManager::pfb_shell)
        .add("stream_blood", &WeaponManager::stream_blood);
}

void WeaponManager::onCreate() {
    Singleton = this;
}

void WeaponManager::onStart() {
    shellsParent = Object::create("shellsParent");
    Singleton = this;
    numberWeapons();
    preload(pfb_explosion);
    preload(pfb_rocket_full);
}

// Overwrites the number on each template, so that `weaponId` agrees with the index that
// `getWeaponDefForId` takes. Empty entries still use up a number: in a table of A, empty, B, the
// last one gets 2.
void WeaponManager::numberWeapons() {
    for (int id = 0; id < std::ssize(weapons); ++id) {
        if (weapons[id]) weapons[id]->weaponId = id;
    }
}

// New templates go to the end, so the indices of those already there do not change. One that is in
// the table is passed over, so registering the same weapons twice adds nothing.
void WeaponManager::registerNewWeapons(std::span<const Ref<Weapon>> newWeapons) {
    for (const Ref<Weapon>& weapon : newWeapons) {
        if (std::find(weapons.begin(), weapons.end(), weapon) == weapons.end()) weapons.push_back(weapon);
    }
}

int WeaponManager::getIndexForitemType(ItemType t) const {
    const auto found = std::ranges::find_if(weapons, [&](const Ref<Weapon>& w) { return w && w->itemType == t; });
    // The -1 can be passed straight on: `getWeaponDefForId` turns it into an empty reference, and
    // the look-ups by item type then give their own "nothing" value.
    return found == weapons.end() ? -1 : static_cast<int>(found - weapons.begin());
}

Ref<Weapon> WeaponManager::getWeaponDefForId(int id) const {
    return id >= 0 && id < std::ssize(weapons) ? weapons[id] : nullptr;
}

int WeaponManager::getMaxClipSizeForItemType(ItemType t) const {
    const Ref<Weapon> weapon = getWeaponDefForItemType(t);
    return weapon ? weapon->maxClip : 0;
}

ItemType WeaponManager::getAmmoTypeForItemType(ItemType t) const {
    const Ref<Weapon> weapon = getWeaponDefForItemType(t);
    return weapon ? weapon->ammoType : ItemType::None;
}

ItemType WeaponManager::getItemTypeForWeaponIndex(int id) const {
    const Ref<Weapon> weapon = getWeaponDefForId(id);
    return weapon ? weapon->itemType : ItemType::None;
}

std::string WeaponManager::getNameForId(int id) const {
    if (const Ref<Weapon> weapon = getWeaponDefForId(id)) return weapon->uiName;
    return id < 0 ? "negative index" : "index overflow";
}

Ref<Weapon> WeaponManager::instanceWeaponForId(int id) const {
    const Ref<Weapon> original = getWeaponDefForId(id);
    if (!original) return nullptr;
    const Ref<Weapon> copy = instantiate(original);
    copy->object()->setActive(false);
    return copy;
}

bool WeaponManager::isBazookaEnabled() {
    return Scene_Play::prefs_singleplayer_gamemode_allow_bazookas == kAllowed;
}

bool WeaponManager::isOnlyBazookaGame() {
    return Scene_Play::prefs_singleplayer_gamemode_allow_bazookas == kNothingElse;
}

bool WeaponManager::isFlamerEnabled() {
    return Scene_Play::prefs_singleplayer_gamemode_allow_flamers == kAllowed;
}

bool WeaponManager::isOnlyFlamerGame() {
    return Scene_Play::prefs_singleplayer_gamemode_allow_flamers == kNothingElse;
}

// A game of a single weapon ignores both `isWanted` and the walk through the table, and gives -1
// if the table lacks that weapon.
int WeaponManager::pickAllowedWeapon(bool (*isWanted)(const Weapon&), int firstStep) const {
    if (isOnlyBazookaGame()) return getIndexForitemType(ItemType::WP_Bazooka);
    if (isOnlyFlamerGame()) return getIndexForitemType(ItemType::WP_Flamer);
    const int count = static_cast<int>(weapons.size());
    const int start = Random::range(0, count);
    for (int i = 0; i < count; ++i) {
        // With 8 entries, a start of 6 and a `firstStep` of 1, the walk goes 7, 0, 1 and on to 6,
        // so each entry is tried once at most. An entry behind refused ones is picked more often:
        // if 3 and 4 are refused, 5 gets their turns as well.
        const int id = (start + firstStep + i) % count;
        if (weapons[id] && isWanted(*weapons[id]) && isAllowedByRules(*weapons[id])) return id;
    }
    return 0;
}

int WeaponManager::getRandomWeaponId() const {
    return pickAllowedWeapon(
        [](const Weapon& w) { return w.itemType != ItemType::Hammer && w.itemType != ItemType::WP_Wrench; }, 1);
}

int WeaponManager::getRandomGunId() const {
    return pickAllowedWeapon(
        [](const Weapon& w) { return w.weaponClass != WeaponClass::Grenade && w.weaponClass != WeaponClass::Melee; },
        0);
}

ItemType WeaponManager::getRandomItemOfClass(WeaponClass wc) {
    // This request goes through `pickAllowedWeapon`, so here the bazooka and flamer rules do
    // apply.
    if (wc == WeaponClass::RandomWeaponClass) return Singleton->getRandomWeaponItemType();
    // Picks can repeat, so the tries may miss a class that is in the table. With 12 entries, one
    // of them fitting and all equally likely, that happens about 35 times in 100, and the first
    // entry of the class is given instead.
    for (std::size_t tries = Singleton->weapons.size(); tries > 0; --tries) {
        const Ref<Weapon> weapon = Random::pick(Singleton->weapons);
        if (!weapon) continue;
        // The bazooka is held like a rifle, so its entry may name that class.
        if (wc == WeaponClass::Bazooka && weapon->itemType == ItemType::WP_Bazooka) return ItemType::WP_Bazooka;
        if (weapon->weaponClass == wc) return weapon->itemType;
    }
    return getFirstItemOfClass(wc);
}

ItemType WeaponManager::getFirstItemOfClass(WeaponClass wc) {
    for (const Ref<Weapon>& weapon : Singleton->weapons) {
        if (weapon && weapon->weaponClass == wc) return weapon->itemType;
    }
    return ItemType::None;
}

Ref<Turret> WeaponManager::findTurretPrefab(ItemType t) {
    // Without a manager nothing counts as a turret, so `isTurret` can be asked before one exists.
    // The picks by class above need the manager.
    if (!Singleton) return nullptr;
    for (const Ref<Turret>& turret : Singleton->turrets) {
        // An entry that is empty or has no `Weapon` never matches.
        const Ref<Weapon> gun = turret ? turret->get<Weapon>() : nullptr;
        if (gun && gun->itemType == t) return turret;
    }
    return nullptr;
}

bool WeaponManager::isTurret(ItemType t) {
    return findTurretPrefab(t) != nullptr;
}

Ref<Turret> WeaponManager::instantiateTurret(ItemType t) {
    const Ref<Turret> original = findTurretPrefab(t);
    return original ? instantiate(original) : nullptr;
}

void ExtraWeaponPack::describe(Fields<ExtraWeaponPack>& fields) {
    fields.add("weapons", &ExtraWeaponPack::weapons).add("items", &ExtraWeaponPack::items);
}

// Runs on creation, on start and at each update until both managers have been there. The two flags
// are separate because one manager may appear before the other, and each table is to get its
// entries once.
void ExtraWeaponPack::tryToRegister() {
    if (!itemsRegistered && ItemManager::Singleton) {
        ItemManager::Singleton->registerNewItems(items);
        itemsRegistered = true;
    }
    if (!weaponsRegistered && WeaponManager::Singleton) {
        WeaponManager::Singleton->registerNewWeapons(weapons);
        weaponsRegistered = true;
    }
    if (itemsRegistered && weaponsRegistered) object()->destroy();
}

}  // namespace skerry::game
