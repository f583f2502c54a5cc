/*
 * Holds the table of recipes and carries out a craft against the inventory. A request passes
 * through three checks, for a recipe, for the ingredients and for room, and the inventory is left
 * untouched until all have passed. Each outcome is shown to the player as a notification.
 */
#include "game/items/system_crafting.h"

#include <algorithm>

#include "game/core/util/helpers.h"
#include "game/items/system_inventory.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr float kMugHintSeconds = 10;

// Types and counts go into two parallel lists, where equal positions belong together. The torch
// gets Rope and Plank in one, 2 and 8 in the other.
CraftableDef recipe(ItemType made, std::initializer_list<ItemStack> ingredients) {
    CraftableDef def;
    def.createdType = made;
    for (const auto [type, count] : ingredients) {
        def.reqTypes.push_back(type);
        def.reqCnts.push_back(count);
    }
    return def;
}

// Returns false so that a caller can report and fail in one statement.
bool refuse(const std::string& reason) {
    System_UINotification::SafeShow(reason);
    return false;
}

}  // namespace

void System_Crafting::Load() {
    using enum ItemType;
    singleton = this;
    defs = {
        recipe(Rope, {{Leaves, 2}}),
        recipe(EmptyMug, {{Scrap, 2}}),
        recipe(FishingRod, {{Rope, 2}, {Plank, 2}, {Scrap, 1}}),
        recipe(Axe, {{Rope, 2}, {Plank, 2}, {Scrap, 4}}),
        recipe(WP_Harpoon, {{Rope, 2}, {Plank, 1}, {Scrap, 2}}),
        recipe(Spear, {{Rope, 1}, {Plank, 3}, {Scrap, 3}}),
        recipe(Hammer, {{Rope, 2}, {Plank, 2}, {Scrap, 2}}),
        recipe(Crowbar, {{Rope, 1}, {Plank, 1}, {Scrap, 8}}),
        recipe(Torch, {{Rope, 2}, {Plank, 8}}),
        recipe(Nails, {{Scrap, 2}}),
        recipe(WP_Wrench, {{Rope, 2}, {Plank, 2}, {Scrap, 2}}),
    };
}

// The pointer leads into defs, so it must not be kept across a change to that list.
const CraftableDef* System_Crafting::FindDefForItem(ItemType t) const {
    const auto found = std::ranges::find(defs, t, &CraftableDef::createdType);
    return found == defs.end() ? nullptr : &*found;
}

// Room for the result is not tested here, so CraftItem can still refuse after this has said yes.
bool System_Crafting::CanCraft(ItemType t) const {
    const CraftableDef* def = FindDefForItem(t);
    return def && System_Inventory::singleton->canBuy(*def);
}

bool System_Crafting::CraftItem(ItemType t) {
    const CraftableDef* def = FindDefForItem(t);
    if (!def) return refuse(nameOf(t) + " is not craftable.");
    System_Inventory& inventory = *System_Inventory::singleton;
    if (!inventory.canBuy(*def)) return refuse("Don't have required");
    const ItemStack piece[] = {{t, 1}};
    // Obvious fault: with no room for the piece, both it and the ingredients would be lost under a success message.
    if (!inventory.canFit(piece, *def)) return refuse(System_Inventory::kNoRoomMessage);

    // Taking comes before adding, so that slots emptied by the ingredients are already gone when
    // the new piece looks for a place. The result can be ignored, since canBuy has just succeeded.
    inventory.takeFunds(*def);
    inventory.addItem(t, 1);
    if (t == ItemType::EmptyMug) {
        System_HUD::TriggerFastNotifcation("Find some water so you can fill mug.", "", kMugHintSeconds);
    }
    System_UINotification::SafeShow(
        format("Successfully crafted {}. You can find it in your Inventory.", Helpers::FixSpacesInStr(nameOf(t))));
    return true;
}

}  // namespace skerry::game
