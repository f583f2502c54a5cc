/*
 * Puts the first items into a player's inventory, by edition, game mode and the weapons the match
 * allows. giveStartingItems makes that choice and hands over to the sniper or gun set where one
 * fits; the other sets are complete in themselves and are chosen by their callers. Everything goes
 * through give, which needs the inventory system to exist. Random ranges here leave out their
 * upper end.
 */
#include <array>

#include "game/core/edition.h"
#include "game/core/scenes/scene_play.h"
#include "game/items/system_inventory.h"
#include "game/modes/round/ai_game_mode.h"
#include "game/modes/round/game_mode_base.h"
#include "game/player/player_character.h"
#include "game/player/weapons/weapon_manager.h"

// The count of a gun is the rounds in its clip.

namespace skerry::game {
namespace {

using enum ItemType;

void give(std::initializer_list<ItemStack> stacks) {
    for (const auto& [type, count] : stacks) System_Inventory::singleton->addItem(type, count);
}

/// The modes in which enemies come in crowds.
bool needsHeapsOfAmmunition() {
    // Goes by the order of the enumerators, both ends included, so a mode inserted between these
    // two counts as crowded as well.
    const AIGameMode mode = Scene_Play::prefs_singleplayer_gamemode_id;
    return mode >= AIGameMode::Zombie1vsAll && mode <= AIGameMode::DropOutGame;
}

ItemType randomOnlineGun() {
    // Upper ends of the bands of one roll of 0 to 99; the rifles come twice, so that they come most often.
    struct Band {
        int below;
        ItemType gun;
    };
    // The first band above the roll wins, so the ends must rise. 0 to 19 gives the Ak47, 20 to 39
    // the G36, and 70 to 74 and 75 to 79 give them again, which makes 25 in 100 for each. A roll
    // of 72 fails against 20, 40, 60 and 70 and stops at 75.
    constexpr auto kBands = std::to_array<Band>({{20, WP_Ak47},
                                                 {40, WP_G36},
                                                 {60, WP_Shotgun},
                                                 {70, WP_HeavyMachineGun},
                                                 {75, WP_G36},
                                                 {80, WP_Ak47},
                                                 {90, WP_Sniper}});
    const int roll = Random::range(0, 100);
    for (const auto& [below, gun] : kBands) {
        if (roll < below) return gun;
    }
    // Reached by rolls of 90 to 99. Of the values 0 to 4, two give the Makarov and three the
    // Revolver, so 4 and 6 in 100 overall.
    return Random::range(0, 5) > 2 ? WP_Makarov : WP_Revolver;
}

/// That edition is about surviving the sea, not each other.
bool startsUnarmed() {
    return isEdition(8);
}

}  // namespace

// The order of the tests matters: the unarmed edition comes before any mode, and the modes limited
// to one weapon return before the common gun is given.
void PlayerCharacter::giveStartingItems() {
    if (startsUnarmed()) return;
    if (GameMode_Base::isMode(AIGameMode::SnipersAllVsPlayer)) return giveStartingItems_SNIPER();
    if (!WeaponManager::Singleton) return giveStartingItems_ONLYGUNs();
    const bool alone = GameMode_Base::isMode(AIGameMode::Zombie1vsAll);
    if (WeaponManager::isOnlyBazookaGame()) return give({{WP_Bazooka, 1}, {Ammo_Rocket, alone ? 60 : 20}});
    // No return here: the bazooka comes on top of the gun given at the end.
    if (WeaponManager::isBazookaEnabled()) {
        give({{WP_Bazooka, 1}, {Ammo_Rocket, alone ? 6 : 3}});
    } else if (WeaponManager::isOnlyFlamerGame()) {
        return give({{WP_Flamer, 1}, {Ammo_Flamer, 600}});
    }
    giveStartingItems_ONLYGUNs();
}

void PlayerCharacter::giveStartingItems_SNIPER() {
    give({{WP_Sniper, 1}, {Ammo_9mm, 100}});
    // True for 0, 1 and 2 out of 0 to 4, so three times in five.
    if (Random::range(0, 5) <= 2) give({{Bandage, 3}});
}

void PlayerCharacter::giveStartingItems_ONLYGUNs() {
    // An entry's share of the list is its chance: three in five for the G36, one in five for each
    // of the others.
    constexpr auto kGuns =
        std::to_array<ItemStack>({{WP_G36, 30}, {WP_G36, 30}, {WP_G36, 30}, {WP_Ak47, 30}, {WP_HeavyMachineGun, 100}});
    give({Random::pick(kGuns)});
    // Crowded modes give 2 to 5 times 300, so 600 to 1500 rounds; the others 2 to 4 times 30, so
    // 60 to 120.
    give({{Ammo_9mm, needsHeapsOfAmmunition() ? 300 * Random::range(2, 6) : 30 * Random::range(2, 5)}});
}

void PlayerCharacter::giveStartingItems_pistol() {
    give({{Ammo_9mm, 150}, {Random::range(0, 2) == 0 ? WP_Makarov : WP_Revolver, 8}});
}

// Reads the weapon table without a test, so WeaponManager must exist by now. A gun with a clip of
// 30 comes loaded and with 300 rounds besides.
void PlayerCharacter::giveStartingItems_anyWeapon() {
    const ItemType gun = randomOnlineGun();
    const int clip = WeaponManager::Singleton->getMaxClipSizeForItemType(gun);
    give({{gun, clip}, {WeaponManager::Singleton->getAmmoTypeForItemType(gun), 10 * clip}});
}

void PlayerCharacter::giveStartingItems_kettrow() {
    give({{BottleOfWater, 2}, {Bandage, 2}});
}

void PlayerCharacter::giveOneTimeRaftBaseStarterItemsPack() {
    // The unarmed edition gets an axe in place of the pistol and its rounds; the rest of the pack
    // is the same for both.
    if (startsUnarmed()) {
        give({{Hammer, 1}, {Axe, 1}, {WP_Wrench, 1}});
    } else {
        give({{WP_Makarov, 8}, {Hammer, 1}, {WP_Wrench, 1}, {Ammo_9mm, 64}});
    }
    give({{ItemType::Torch, 1}, {FirstAidKit, 1}, {Adrenaline, 1}, {Bandage, 1}, {BottleOfWater, 1}});
}

}  // namespace skerry::game
