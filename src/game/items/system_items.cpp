/*
 * Fills the table of item records and works out what an item is worth in gold. Load turns the
 * constant rows into records and stores them by the number of their type: guns, other items,
 * station items, then the zone, with a later record replacing an earlier one. Lookups read that
 * static table and answer null for a type not stored yet. Prices come from a separate list, but
 * helmets are recognised by the class in their record, so Load must run before prices are asked.
 */
#include "game/items/system_items.h"

#include <string_view>

#include "game/core/edition.h"
#include "game/core/system_main.h"
#include "game/items/system_crafting.h"
#include "game/modes/ai/ai_manager.h"

namespace skerry::game {
namespace {

using enum ItemType;

struct Gun {
    ItemType type;
    std::string_view name;
    std::string_view wandPrefix;  ///< For the edition in which guns are wands.
};

// Each prefix ends in a space, because Load joins it directly to System_Main::MAGIC_WAND_NAME.
constexpr Gun kGuns[] = {
    {WP_Makarov, "Pistol", "Slight "},     {WP_Ak47, "AKM", "Fast Spelling "},
    {WP_Revolver, "Revolver", "Light "},   {WP_HeavyMachineGun, "Machine Gun", "Heavy Spelling "},
    {WP_G36, "GKM", "Quick Spelling "},    {WP_Enfield, "Rifle", "Medium Range "},
    {WP_Bazooka, "Bazooka", "Explosive "}, {WP_Flamer, "Flamer", "Flaming "},
    {WP_Shotgun, "Shotgun", "Scatter "},   {WP_Sniper, "Sniper", "Long Range "},
};

struct Row {
    ItemType type;
    std::string_view name;
    std::string_view description;
    ItemClass itemClass;
    int maxStack = 1;  ///< What does not stack has 1.
};

constexpr std::string_view kHandy = "Might come in handy in many cases";
constexpr std::string_view kHeals = "Use to regenerate health";
constexpr std::string_view kBoosts = "Use to regenerate health and energy";
constexpr std::string_view kDrink = "Drink it when you're thirsty";
constexpr std::string_view kRawFish = "Use this on cooker or eat it raw";
constexpr std::string_view kMeal = "Eat it when you're hungry";
constexpr std::string_view kMaterial = "Useful for crafting new items";
constexpr std::string_view kHelmet = "Protects your head";

// Leaving out the last number gives 1, from which recordOf concludes that the item does not stack:
// Bomb is such a row, while Grenade stacks to 6.
constexpr Row kItems[] = {
    {Bomb, "Bomb", "Should be placed on the Bomb Site", ItemClass::Bomb},
    {Grenade, "Grenade", "", ItemClass::Throwable, 6},

    {Crowbar, "Crowbar", kHandy, ItemClass::MeleeWeapon},
    {Axe, "Axe", "Use this to destroy stuff or harvest resources from trees and rocks", ItemClass::MeleeWeapon},
    {Hammer, "Hammer", "Use this to build structures", ItemClass::MeleeWeapon},
    {WP_Wrench, "Wrench", "Use it for Constructing and placing objects", ItemClass::MeleeWeapon},
    {Torch, "Torch", "Good source of light, very useful at the night", ItemClass::MeleeWeapon},
    {Spear, "Spear", kHandy, ItemClass::MeleeWeapon},
    {WP_Harpoon, "Grapple", "Use it to grab items", ItemClass::MeleeWeapon},
    {FishingRod, "Fishing Rod", "Use this to catch some fishes and eat them", ItemClass::MeleeWeapon},

    {Adrenaline, "Adrenaline", kBoosts, ItemClass::Consumable, 10},
    {Pills, "Pills", kBoosts, ItemClass::Consumable, 10},
    {Bandage, "Bandage", kHeals, ItemClass::Consumable, 5},
    {FirstAidKit, "First Aid Kit", kHeals, ItemClass::Consumable, 5},
    {BottleOfWater, "Bottle of water", kDrink, ItemClass::Consumable, 5},
    {EnergyDrink, "Energy Drink", kBoosts, ItemClass::Consumable, 5},
    {ColaDrink, "Cola Drink", kBoosts, ItemClass::Consumable, 5},
    {Potato, "Raw Potato", "Use this on cooker, plant this in seedbox or eat it raw", ItemClass::Consumable, 50},
    {Fish, "Raw Tench Fish", kRawFish, ItemClass::Consumable, 50},
    {Fish_Cooked, "Cooked Tench Fish", kMeal, ItemClass::Consumable, 50},
    {Potato_Cooked, "Cooked Potato", kMeal, ItemClass::Consumable, 50},
    {Fish2, "Raw Cod Fish", kRawFish, ItemClass::Consumable, 50},
    {Fish2_Cooked, "Cooked Cod Fish", kMeal, ItemClass::Consumable, 50},

    {EmptyMug, "Empty Mug", "Fill it with water and use on the water purifier", ItemClass::Standard, 50},
    {SaltWaterMug, "Salt Water Mug", "Use this on water purifier to get drinkable water", ItemClass::Standard, 50},
    {DrinkableWaterMug, "Drinkable Water Mug", kDrink, ItemClass::Consumable, 50},
    {Leaves, "Leaves", "Useful for crafting rope", ItemClass::Standard, 200},
    {Seeds, "Palm Seed", "Can be planted in the palm box", ItemClass::Standard, 200},
    {Rope, "Rope", kMaterial, ItemClass::Standard, 200},
    {Stone, "Stone", kMaterial, ItemClass::Standard, 200},
    {Nails, "Nails", kMaterial, ItemClass::Standard, 200},
    {Plank, "Wood", kMaterial, ItemClass::Standard, 200},
    {Scrap, "Metal", kMaterial, ItemClass::Standard, 200},
    // The leaves once more, with the description that stays.
    {Leaves, "Leaves", kMaterial, ItemClass::Standard, 200},

    {Vest1, "Vest", "", ItemClass::Vest},
    {Helmet_M88, "Assault Helmet", kHelmet, ItemClass::Helmet},
    {Helmet_Stanhelm, "War Helmet", kHelmet, ItemClass::Helmet},
    {Helmet_rx7gp, "Biker Helmet", kHelmet, ItemClass::Helmet},
    {Helmet_Bust, "Bust Helmet", kHelmet, ItemClass::Helmet},
    {Helmet_Barbute, "Barbute Helmet", kHelmet, ItemClass::Helmet},
    {Helmet_Spartan, "Spartan Helmet", kHelmet, ItemClass::Helmet},
    {Helmet_AmericanFootball, "American Football Helmet", kHelmet, ItemClass::Helmet},

    {Ammo_9mm, "Ammo", "Ammo for guns", ItemClass::Ammo, 500},
    {Ammo_Rocket, "Rocket", "Ammo for Bazooka", ItemClass::Ammo, 500},
    {Ammo_Flamer, "Fuel", "Fuel for Flamer", ItemClass::Ammo, 5000},
    {GoldBar, "Gold", "", ItemClass::Standard, 500},
    {Ammo_Shotgun, "Shotgun Shells", "Ammo for Shotgun", ItemClass::Ammo, 500},
    {WP_Turret1, "Turret", "", ItemClass::Standard},
};

/// Stored after the station items.
constexpr Row kZone{Zone, "Zone", "", ItemClass::Standard};

constexpr int kStationStack = 500;

struct Price {
    ItemType type;
    float usual;
    // A price given once holds in both styles of play: {Potato, 2} is worth 2 on a raft too, while
    // {Plank, 0.2f, 2} is worth ten times as much there.
    float onARaft = usual;
};

constexpr Price kPrices[] = {
    {WP_Revolver, 5, 50},
    {WP_Makarov, 5, 50},

    {WP_Ak47, 25, 250},
    {WP_G36, 25, 250},
    {WP_Enfield, 25, 250},
    {WP_Flamer, 50, 500},
    {WP_Sniper, 50, 500},
    {WP_HeavyMachineGun, 50, 500},
    {WP_Bazooka, 100, 2000},
    {Ammo_9mm, 0.25f},
    {Ammo_Shotgun, 0.5f},
    {Ammo_Flamer, 1},
    {Ammo_Rocket, 10},
    {Potato, 2},
    {Fish, 2},
    {Fish2, 2},
    {Potato_Cooked, 3},
    {Fish_Cooked, 3},
    {Fish2_Cooked, 3},
    {Plank, 0.2f, 2},
    {Scrap, 0.2f, 2},
    {Stone, 0.2f, 2},
    {Nails, 0.4f, 4},
    {Leaves, 3},
};
// One price for every helmet. findPrice picks it by item class, so its type is never compared and
// None will do.
constexpr Price kHelmetPrice{None, 15, 150};
constexpr float kDefaultPrice = 15;

// The class is tested first, so a helmet needs no row in kPrices, and one there would have no
// effect. Null means that there is no fixed price, and getGoldValue goes on to the recipe.
const Price* findPrice(ItemType type) {
    const ItemInfo* info = System_Items::GetItemInfo(type);
    if (info && info->Class == ItemClass::Helmet) return &kHelmetPrice;
    const Price* price = std::ranges::find(kPrices, type, &Price::type);
    return price == std::end(kPrices) ? nullptr : price;
}

ItemInfo recordOf(const Row& row) {
    return {std::string(row.name), std::string(row.description), row.itemClass, row.maxStack == 1, row.maxStack};
}

}  // namespace

void System_Items::Load() {
    ISystem::Load();
    for (const Gun& gun : kGuns) {
        const std::string wand = format("{}{}", gun.wandPrefix, System_Main::MAGIC_WAND_NAME);
        // This may be a view into wand, which has to live until recordOf has copied the text.
        const std::string_view name = isEdition(13) ? wand : gun.name;
        SetItemDesc(gun.type, recordOf({gun.type, name, "Might be useful for defend and attack", ItemClass::Gun}));
    }
    for (const Row& row : kItems) SetItemDesc(row.type, recordOf(row));
    for (const ItemType type : enumValues<ItemType>()) {
        if (isStationItem(type))
            SetItemDesc(type, recordOf({type, nameOf(type), "", ItemClass::Standard, kStationStack}));
    }
    // Comes after the loop, which would otherwise replace this record with one that stacks to 500
    // if Zone counts as a station item.
    SetItemDesc(Zone, recordOf(kZone));
    singleton = this;
}

// The cast turns a negative number into a huge index, which fails the bounds test like any number
// from 80 up. The pointer leads into the static table, so a later SetItemDesc for the type changes
// what it shows.
const ItemInfo* System_Items::GetItemInfo(ItemType item) {
    const auto index = static_cast<std::size_t>(item);
    return index < ItemInfos.size() && ItemInfos[index] ? &*ItemInfos[index] : nullptr;
}

// A number of 80 or more is not tolerated here as it is in GetItemInfo: at throws. An existing
// record is replaced whole.
void System_Items::SetItemDesc(ItemType itemType, ItemInfo desc) {
    ItemInfos.at(static_cast<std::size_t>(itemType)) = std::move(desc);
}

// A fixed price wins; otherwise the materials of the recipe are added up, each valued in the same
// way, so recipes within recipes work. A recipe of 10 Plank and 5 Nails gives 10 * 0.2 + 5 * 0.4 =
// 4, or 40 on a raft. With neither price nor recipe the value is 15. The recursion ends only if no
// chain of unpriced recipes leads back to its start.
float System_Items::getGoldValue(ItemType t) {
    const CraftableDef* recipe = System_Crafting::singleton->FindDefForItem(t);
    if (const Price* price = findPrice(t)) return AIManager::IsAnyRaftGameStyle() ? price->onARaft : price->usual;
    if (!recipe) return kDefaultPrice;
    float total = 0;
    for (const auto [type, count] : recipe->stacks()) total += getGoldValue(type) * static_cast<float>(count);
    return total;
}

// The class in the record decides, not the name: WP_Turret1 is Standard and answers false, as does
// a type without a record.
bool System_Items::isGunOrMelee(ItemType t) {
    const ItemInfo* info = GetItemInfo(t);
    return info && (info->Class == ItemClass::Gun || info->Class == ItemClass::MeleeWeapon);
}

}  // namespace skerry::game
