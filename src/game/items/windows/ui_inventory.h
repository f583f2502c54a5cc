#pragma once

#include <string>
#include <vector>

#include "game/items/inventory_slot.h"

namespace skerry::engine {
class Button;
class RawImage;
class Text;
}  // namespace skerry::engine

namespace skerry::game {

class UI_ItemBox;
class UI_ItemBoxDropdownMenu;

/// The inventory window: the backpack in pages, a tile for each piece of equipment, and a figure of the player.
class UI_Inventory : public Component, public IListener_Inventory {
public:
    static constexpr int itemsPerPage = 12;

    bool isVisible = false;
    bool isDragging = false;  ///< One of its tiles is being dragged.
    int page = 0;

    Ref<Object> window;
    Ref<UI_ItemBox> prefab_ItemBox;
    Ref<Button> button_backPage, button_nextPage;
    Ref<Object> content;  ///< Holds the backpack's tiles.
    Ref<Text> txt_pageNum;
    Ref<Object> selectedItemWindow;
    Ref<Text> selectedItemWindowDesc, selectedItemWindowName;
    std::vector<Ref<UI_ItemBox>> equipmentItems;
    Ref<Object> oneDrop;  ///< Equipment that is dropped here goes to the backpack.
    Ref<UI_ItemBoxDropdownMenu> dropdownMenu;
    Ref<Object> RTWorld;  ///< The figure's stage and the camera that draws it into `portrait`.
    Ref<Object> characterPoint;
    Ref<RawImage> portrait;

    std::vector<Ref<UI_ItemBox>> inventoryItems;  ///< The tiles of this page.
    Ref<Object> equipmentChrGO;                   ///< The figure, made at the first opening.

    static void describe(Fields<UI_Inventory>& fields);
    void onCreate() override;
    void onEnable() override;

    void Show();
    void Hide();
    void ClickedCloseInventory();

    void SetInventoryPage(int requestedPage);
    void NextInventoryPage() { SetInventoryPage(page + 1); }
    void BackInventoryPage() { SetInventoryPage(page - 1); }
    void RefreshInventoryPage() { SetInventoryPage(page); }
    /// Turns to the page that holds a backpack slot.
    void showPageOf(const SlotPtr& slot);
    void RemoveAllInventoryItems();

    void ShowDropdownMenu(Ref<UI_ItemBox> item);
    void OnDropdownMenuAction(Ref<UI_ItemBox> itemBox, const std::string& actionName);
    void OnSelectedItemInInv(Ref<UI_ItemBox> item);

    /// Colours the tiles by whether the dragged one may be dropped on them.
    void OnStartedDraggingItemBox(Ref<UI_ItemBox> draggableItem);
    void OnEndedDraggingItemBox() { ClearAfterDragging(); }
    void ClearAfterDragging();

    /// Puts an object and all that it holds on a render layer.
    static void SetLayer(int newLayer, Object& trans);
    void UpdateAll() {}

    void OnInventoryModified() override;

private:
    void fillEquipmentTiles();
    void fillBackpackTiles(int shownPage, int capacity);

    // ui_inventory_figure.cpp
    void makePresentationCharacter();
    void showPresentationCharacter();
    void internalSetPresentationCharacterLookFromPrefs();
    Task garageSetPresentationCharacterLookFromPrefs();
};

/// Marks the part of a scene that is kept for nearby pickups.
class UI_PickupItems : public Component {};

/// One entry of the item menu.
class CSItemMenu : public Component {
public:
    std::string actionName;
    Ref<UI_ItemBox> AttachedCSItem;
    Ref<Text> Title;

    static void describe(Fields<CSItemMenu>& fields);
    void OnClicked();
};

/// The menu that opens on a tile of the inventory window. A touch elsewhere closes it.
class UI_ItemBoxDropdownMenu : public Component {
public:
    Ref<CSItemMenu> Prefab_CSItemMenu;
    std::vector<Ref<CSItemMenu>> CachedItems;
    bool IsShowing = false;
    Ref<UI_ItemBox> SelectedCSItem;

    static void describe(Fields<UI_ItemBoxDropdownMenu>& fields);
    void onUpdate() override;

    /// Closes it instead when it is open.
    void Show(Ref<UI_ItemBox> item);
    void AddItem(const std::string& title, Ref<UI_ItemBox> ListenerCSItem, const std::string& actionName);
    void Hide();

private:
    void keepOnScreen();
};

}  // namespace skerry::game
