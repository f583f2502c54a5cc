/*
 * Declares a window that keeps its recipe tiles once made, rebuilds its ingredient tiles for each
 * chosen recipe, and listens to the inventory between Show and Hide.
 */
#pragma once

#include <vector>

#include "game/items/inventory_slot.h"

namespace skerry::engine {
class Text;
}

namespace skerry::game {

class UI_ItemBox;

/// The crafting window: the recipes, green where the player has the ingredients, and a panel for the chosen one.
class UI_Crafting : public Component, public IListener_Inventory {
public:
    // Keeps a repeated Show from registering the listener twice.
    bool isVisible = false;
    // Kept when the panel closes; CraftSelectedCraftableItem reads it.
    ItemType selectedCraftable = ItemType::None;

    Ref<Object> window;
    Ref<UI_ItemBox> prefab_ItemBox;
    Ref<Object> content_craftables, content_ingredients;
    Ref<Object> craftableSubwindow;
    Ref<Text> craftableSubwindowName, craftableSubwindowDesc;

    // While craftableBoxes is empty, Show tries to fill it.
    std::vector<Ref<UI_ItemBox>> craftableBoxes, ingredientBoxes;

    static void describe(Fields<UI_Crafting>& fields);
    void onCreate() override;

    void Show();
    void Hide();
    void Close();

    void AddAllCraftableItemsIfNeeded();
    void ShowInfoCraftableItem(Ref<UI_ItemBox> item);
    void CraftSelectedCraftableItem();
    void CloseCraftSubwindow();
    void ClearRequiredItemsToCraft();
    void UpdateRequiredCraftItems();
    void UpdateCraftableItems();
    void UpdateAll();

    void OnInventoryModified() override {
        if (object()->isActive()) UpdateAll();
    }
};

}  // namespace skerry::game
