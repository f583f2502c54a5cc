#pragma once

#include "game/prelude.h"

namespace skerry::game {

/// Every item, and the codes of weapons, vehicles and causes of death. The
/// numbers are saved and sent.
SKERRY_ENUM(ItemType, None = 0, WP_Ak47 = 1, WP_Revolver = 2, WP_Makarov = 3, Grenade = 4, Crowbar = 5, Axe = 6,
            Hammer = 7, Adrenaline = 8, Pills = 9, Bandage = 10, FirstAidKit = 11, EnergyDrink = 12, ColaDrink = 13,
            Potato = 14, Fish = 15, Plank = 16, Scrap = 17, Vest1 = 18, Helmet_M88 = 19, Helmet_Stanhelm = 20,
            Helmet_rx7gp = 21, Ammo_9mm = 22, Ammo_Rocket = 23, Ammo_Flamer = 24, BottleOfWater = 25,
            WP_HeavyMachineGun = 26, WP_G36 = 27, Helmet_Bust = 28, Helmet_Barbute = 29, Helmet_Spartan = 30,
            Helmet_AmericanFootball = 31, Fists = 32, Zone = 33, WP_Bazooka = 34, Tank = 35, Fall = 36, GoldBar = 37,
            WP_Flamer = 38, WP_Shotgun = 39, Ammo_Shotgun = 40, WP_Sniper = 41, WP_Turret1 = 42, Jeep = 43,
            WP_Enfield = 44, WP_Wrench = 45, WP_Harpoon = 46, Fish_Cooked = 47, Potato_Cooked = 48, Fish2 = 49,
            Fish2_Cooked = 50, EmptyMug = 51, SaltWaterMug = 52, DrinkableWaterMug = 53, Rope = 54, FishingRod = 55,
            Torch = 56, Spear = 57, Cn_Cooker = 58, Cn_WaterPurifier = 59, Cn_Bed = 60, Cn_Chair = 61, Cn_Bench = 62,
            Cn_Chest = 63, Cn_StandingTorch = 64, Cn_Table = 65, Cn_PalmBox = 66, Cn_SeedBox = 67, Leaves = 68,
            Seeds = 69, Barrel = 70, FloatingWoodenBox = 71, Nails = 72, Stone = 73, Thirst = 74, Hunger = 75,
            Drowning = 76, Bomb = 77, TotalItemsCount = 78, IT_FirstCustomVehicle = 5000);

/// The kind of an item, which decides the slots that may hold it.
SKERRY_ENUM(ItemClass, Any = 0, Standard = 1, Gun = 2, MeleeWeapon = 3, Throwable = 4, Ammo = 5, Helmet = 6, Vest = 7,
            Consumable = 8, Bomb = 9);

/// Where in the inventory a slot lies. A container's slots are `Any`; `Fists`
/// only marks bare hands. Saved by number.
SKERRY_ENUM(SlotType, Any = 0, Backpack = 1, Head = 2, Chest = 3, Weapon1 = 4, Weapon2 = 5, Weapon3 = 6, Throwable = 7,
            Consumable = 8, Fists = 9, Weapon4 = 10);

/// So many pieces of one item. The count of a gun is the rounds in its clip.
struct ItemStack {
    ItemType type = ItemType::None;
    int count = 0;

    bool operator==(const ItemStack&) const = default;
};

/// Whether it is one of the stations and pieces of furniture that the wrench
/// places.
constexpr bool isStationItem(ItemType type) {
    return type >= ItemType::Cn_Cooker && type <= ItemType::Cn_SeedBox;
}

}  // namespace skerry::game
