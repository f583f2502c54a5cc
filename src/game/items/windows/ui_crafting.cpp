/*
 * Shows the recipes as tiles and the ingredients of the chosen one in a panel. Show creates the
 * recipe tiles on first use, brings counts and verdicts up to date and registers for inventory
 * changes, which then lead to UpdateAll until Hide unregisters. Choosing a recipe through
 * ShowInfoCraftableItem stores its type, and CraftSelectedCraftableItem passes that type to
 * System_Crafting.
 */
#include "game/items/windows/ui_crafting.h"

#include "engine/ui/controls.h"
#include "game/items/item_manager.h"
#include "game/items/system_crafting.h"
#include "game/items/system_inventory.h"
#include "game/items/windows/ui_item_box.h"
#include "game/ui/system_ui_items.h"

namespace skerry::game {
namespace {

constexpr float kIngredientScale = 0.75f;

}  // namespace

void UI_Crafting::describe(Fields<UI_Crafting>& fields) {
    fields.add("window", &UI_Crafting::window)
        .add("prefab_ItemBox", &UI_Crafting::prefab_ItemBox)
        .add("content_craftables", &UI_Crafting::content_craftables)
        .add("content_ingredients", &UI_Crafting::content_ingredients)
        .add("craftableSubwindow", &UI_Crafting::craftableSubwindow)
        .add("craftableSubwindowName", &UI_Crafting::craftableSubwindowName)
        .add("craftableSubwindowDesc", &UI_Crafting::craftableSubwindowDesc)
        .operation("Close", &UI_Crafting::Close)
        .operation("CloseCraftSubwindow", &UI_Crafting::CloseCraftSubwindow)
        .operation("CraftSelectedCraftableItem", &UI_Crafting::CraftSelectedCraftableItem);
}

void UI_Crafting::onCreate() {
    System_UIItems::singleton->ui_crafting = this;
    // The panel starts closed, as no recipe has been chosen yet.
    CloseCraftSubwindow();
}

void UI_Crafting::Show() {
    if (isVisible) return;
    AddAllCraftableItemsIfNeeded();
    // A hidden window is not registered for inventory changes, so tiles kept from the last time
    // are refreshed before it appears.
    UpdateRequiredCraftItems();
    UpdateCraftableItems();
    System_Inventory::eventHandlers.AddHandler(this);
    window->setActive(true);
    isVisible = true;
}

void UI_Crafting::Hide() {
    System_Inventory::eventHandlers.RemoveHandler(this);
    window->setActive(false);
    isVisible = false;
}

void UI_Crafting::Close() {
    System_UIItems::HideCrafting();
}

void UI_Crafting::AddAllCraftableItemsIfNeeded() {
    // The tiles are made once. Without an item manager nothing is added, and the next Show tries
    // again.
    if (!ItemManager::Singleton || !craftableBoxes.empty()) return;
    for (const CraftableDef& def : System_Crafting::singleton->defs) {
        if (!ItemManager::Singleton->findPickupForItemType(def.createdType)) continue;
        const Ref<UI_ItemBox> tile = UI_ItemBox::create(
            prefab_ItemBox, *content_craftables, {.type = UI_ItemBoxType::Craftables, .itemType = def.createdType});
        tile->UpdateIconColor(Color::white);
        craftableBoxes.push_back(tile);
    }
}

void UI_Crafting::ShowInfoCraftableItem(Ref<UI_ItemBox> item) {
    // The previous recipe's ingredient tiles go first, or the new ones would be added after them.
    ClearRequiredItemsToCraft();
    craftableSubwindow->setActive(true);
    craftableSubwindowName->text = item->txt_name->text;
    selectedCraftable = item->itemType;
    // The result of the lookup is used unchecked, so the item must be one that has a recipe, as
    // the tiles built from `defs` are.
    for (const auto [type, count] : System_Crafting::singleton->FindDefForItem(selectedCraftable)->stacks()) {
        const Ref<UI_ItemBox> tile = UI_ItemBox::create(prefab_ItemBox, *content_ingredients,
                                                        {.type = UI_ItemBoxType::CraftingIngredients,
                                                         .itemType = type,
                                                         .requiredCount = count,
                                                         .scale = kIngredientScale});
        // Ingredients share the prefab of the recipe tiles, so their button is switched off to
        // make them display only.
        tile->get<Button>()->setEnabled(false);
        ingredientBoxes.push_back(tile);
    }
}

void UI_Crafting::CraftSelectedCraftableItem() {
    // The tiles are not refreshed here but when OnInventoryModified arrives.
    System_Crafting::singleton->CraftItem(selectedCraftable);
}

void UI_Crafting::CloseCraftSubwindow() {
    // The choice and its ingredient tiles stay until another recipe is chosen.
    craftableSubwindow->setActive(false);
}

void UI_Crafting::ClearRequiredItemsToCraft() {
    UI_ItemBox::destroyAll(ingredientBoxes);
}

void UI_Crafting::UpdateRequiredCraftItems() {
    for (const Ref<UI_ItemBox>& tile : ingredientBoxes) tile->UpdateCount();
}

void UI_Crafting::UpdateCraftableItems() {
    for (const Ref<UI_ItemBox>& tile : craftableBoxes)
        tile->showVerdict(System_Crafting::singleton->CanCraft(tile->itemType));
}

void UI_Crafting::UpdateAll() {
    UpdateRequiredCraftItems();
    UpdateCraftableItems();
}

}  // namespace skerry::game
