/*
 * Holds the pictures for item tiles and picks one by item type. The component publishes itself as
 * a singleton when created, describe ties each picture to a field name, and UI_ItemBox::UpdateIcon
 * then asks iconFor for the sprite to show. Many types share a picture, so the choice is a plain
 * switch with a default for the rest.
 */
#include "engine/ui/sprite.h"
#include "game/core/core.h"
#include "game/items/windows/ui_item_box.h"

namespace skerry::game {

// UpdateIcon shows no picture while the singleton is null, so a tile refreshed before this has run
// stays without one until its next refresh.
void UI_ItemIcons::onCreate() {
    Core::SetScriptExecutionOrder(*this, -1);
    singleton = this;
}

// A further picture needs a member in the class, an entry here and a case in iconFor.
void UI_ItemIcons::describe(Fields<UI_ItemIcons>& fields) {
    fields.add("defaultIco", &UI_ItemIcons::defaultIco)
        .add("axe", &UI_ItemIcons::axe)
        .add("free_slot", &UI_ItemIcons::free_slot)
        .add("barrel", &UI_ItemIcons::barrel)
        .add("fish", &UI_ItemIcons::fish)
        .add("fishing_rod", &UI_ItemIcons::fishing_rod)
        .add("hammer", &UI_ItemIcons::hammer)
        .add("hand", &UI_ItemIcons::hand)
        .add("hook", &UI_ItemIcons::hook)
        .add("leaves", &UI_ItemIcons::leaves)
        .add("mug", &UI_ItemIcons::mug)
        .add("plank", &UI_ItemIcons::plank)
        .add("potato", &UI_ItemIcons::potato)
        .add("rope", &UI_ItemIcons::rope)
        .add("scrap", &UI_ItemIcons::scrap)
        .add("spear", &UI_ItemIcons::spear)
        .add("seeds", &UI_ItemIcons::seeds)
        .add("torch", &UI_ItemIcons::torch)
        .add("crowbar", &UI_ItemIcons::crowbar)
        .add("ammo", &UI_ItemIcons::ammo)
        .add("pistol", &UI_ItemIcons::pistol)
        .add("assault_rifle", &UI_ItemIcons::assault_rifle)
        .add("rifle", &UI_ItemIcons::rifle)
        .add("bandage", &UI_ItemIcons::bandage)
        .add("pills", &UI_ItemIcons::pills)
        .add("firstAidKit", &UI_ItemIcons::firstAidKit)
        .add("bottle", &UI_ItemIcons::bottle)
        .add("helmet", &UI_ItemIcons::helmet)
        .add("adrenaline", &UI_ItemIcons::adrenaline)
        .add("fuel", &UI_ItemIcons::fuel)
        .add("wrench", &UI_ItemIcons::wrench)
        .add("stone", &UI_ItemIcons::stone)
        .add("grapplingHook", &UI_ItemIcons::grapplingHook)
        .add("nails", &UI_ItemIcons::nails);
}

// Returns a reference to the member itself, so it is good only as long as this component lives; a
// caller that keeps the sprite should copy the pointer.
const std::shared_ptr<Sprite>& UI_ItemIcons::iconFor(ItemType type) const {
    using enum ItemType;
    // Enumerators and members may differ only in their first letter: Axe is the item type, axe its
    // picture.
    switch (type) {
        case WP_Ak47:
        case WP_HeavyMachineGun:
        case WP_G36:
        case WP_Bazooka:
        case WP_Flamer:
        case WP_Enfield: return assault_rifle;
        case WP_Revolver:
        case WP_Makarov: return pistol;
        case WP_Shotgun:
        case WP_Sniper: return rifle;
        case Crowbar: return crowbar;
        case Axe: return axe;
        case Hammer: return hammer;
        case WP_Wrench: return wrench;
        case WP_Harpoon: return grapplingHook;
        case Spear: return spear;
        case FishingRod: return fishing_rod;
        case Torch: return torch;
        case Adrenaline: return adrenaline;
        case Pills: return pills;
        case Bandage: return bandage;
        case FirstAidKit: return firstAidKit;
        case EnergyDrink:
        case ColaDrink:
        case BottleOfWater: return bottle;
        // Raw and cooked food look alike here, so only the tile's name tells them apart.
        case Potato:
        case Potato_Cooked: return potato;
        case Fish:
        case Fish_Cooked:
        case Fish2:
        case Fish2_Cooked: return fish;
        case EmptyMug:
        case SaltWaterMug:
        case DrinkableWaterMug: return mug;
        case Plank: return plank;
        case Scrap: return scrap;
        case Rope: return rope;
        case Leaves: return leaves;
        case Seeds: return seeds;
        case Nails: return nails;
        case Stone: return stone;
        case Helmet_M88:
        case Helmet_Stanhelm:
        case Helmet_rx7gp:
        case Helmet_Bust:
        case Helmet_Barbute:
        case Helmet_Spartan:
        case Helmet_AmericanFootball: return helmet;
        case Ammo_9mm:
        case Ammo_Rocket:
        case Ammo_Shotgun: return ammo;
        // Flamer ammunition has the fuel picture, unlike the other ammunition types listed above.
        case Ammo_Flamer: return fuel;
        // A type without a case ends here, so a new item type still gets a picture, provided
        // defaultIco is set.
        default: return defaultIco;
    }
}

}  // namespace skerry::game
