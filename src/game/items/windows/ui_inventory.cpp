/*
 * Shows the player's equipment and a paged backpack, with a menu of actions for a tile.
 * SetInventoryPage rebuilds the view: equipment tiles are fixed and refilled, backpack tiles are
 * destroyed and created anew, so a backpack tile must not be relied on across a page change.
 * ShowDropdownMenu offers the entries of kActions that apply; a click goes through
 * CSItemMenu::OnClicked to OnDropdownMenuAction, which finds the action by its key. Starting a
 * drag marks the possible targets until ClearAfterDragging.
 */
#include "game/items/windows/ui_inventory.h"

#include <algorithm>
#include <string_view>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/ui/ui.h"
#include "game/items/system_inventory.h"
#include "game/items/system_items.h"
#include "game/items/windows/ui_item_box.h"
#include "game/player/system_characters.h"
#include "game/ui/system_ui_items.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr float kTileScale = 0.97f;
constexpr Color kEmptyTile = Color::white.withAlpha(0.35f);

System_Inventory& inventory() {
    return *System_Inventory::singleton;
}

/// An entry of the item menu. What it does is given the slot's record, when it has one.
struct Action {
    const char* title;
    // Links a menu entry to its action. It must be unique, as OnDropdownMenuAction runs every
    // action whose key matches.
    const char* key;
    bool (*applies)(const InventorySlot& slot, const ItemInfo& info);
    // `info` may be null here, while `applies` is given a reference.
    void (*perform)(const SlotPtr& slot, const ItemInfo* info);
};

bool always(const InventorySlot&, const ItemInfo&) {
    return true;
}

// Guns and melee weapons get no entry that acts on a single piece.
bool comesInPieces(const InventorySlot& slot, const ItemInfo&) {
    return !System_Items::isGunOrMelee(slot.type);
}

bool isUsable(const InventorySlot&, const ItemInfo& info) {
    return System_Inventory::isItemUsable(info.Class);
}

// The slot type splits equipable items between this test and isEquipped, so the menu never offers
// both Equip and Unequip.
bool canBeEquipped(const InventorySlot& slot, const ItemInfo& info) {
    return System_Inventory::isItemEquipable(info.Class) && slot.slotType == SlotType::Backpack;
}

bool isEquipped(const InventorySlot& slot, const ItemInfo& info) {
    return System_Inventory::isItemEquipable(info.Class) && slot.slotType != SlotType::Backpack;
}

void use(const SlotPtr& slot, const ItemInfo* info) {
    System_Characters::useConsumable(slot);
    if (info && !info->Desc.empty()) System_UINotification::SafeShow("YOU HAVE USED CONSUMABLE: " + info->Name);
}

void showDescription(const SlotPtr&, const ItemInfo* info) {
    if (info && !info->Desc.empty()) System_UINotification::SafeShow(info->Desc);
}

constexpr Action kActions[] = {
    {"Use", "use", isUsable, use},
    {"Equip", "equip", canBeEquipped, [](auto& slot, auto*) { inventory().equipInventorySlot(slot, false); }},
    {"Unequip", "enequip", isEquipped, [](auto& slot, auto*) { inventory().unequipInventorySlot(slot); }},
    {"Info", "item_info", always, showDescription},
    {"Drop", "drop_all", always, [](auto& slot, auto*) { inventory().dropAllInventorySlot(slot); }},
    {"Drop One", "drop_one", comesInPieces, [](auto& slot, auto*) { inventory().dropOneInventorySlot(slot); }},
    {"Destroy", "destroy", always, [](auto& slot, auto*) { inventory().deleteIventorySlot(slot); }},
    {"Destroy One", "destroy_single", comesInPieces,
     [](auto& slot, auto*) { inventory().decrementInventorySlotCount(slot); }},
};

}  // namespace

void UI_Inventory::describe(Fields<UI_Inventory>& fields) {
    fields.add("window", &UI_Inventory::window)
        .add("prefab_ItemBox", &UI_Inventory::prefab_ItemBox)
        .add("button_backPage", &UI_Inventory::button_backPage)
        .add("button_nextPage", &UI_Inventory::button_nextPage)
        .add("content", &UI_Inventory::content)
        .add("txt_pageNum", &UI_Inventory::txt_pageNum)
        .add("selectedItemWindow", &UI_Inventory::selectedItemWindow)
        .add("selectedItemWindowDesc", &UI_Inventory::selectedItemWindowDesc)
        .add("selectedItemWindowName", &UI_Inventory::selectedItemWindowName)
        .add("equipmentItems", &UI_Inventory::equipmentItems)
        .add("oneDrop", &UI_Inventory::oneDrop)
        .add("dropdownMenu", &UI_Inventory::dropdownMenu)
        .add("RTWorld", &UI_Inventory::RTWorld)
        .add("characterPoint", &UI_Inventory::characterPoint)
        .add("portrait", &UI_Inventory::portrait)
        .operation("ClickedCloseInventory", &UI_Inventory::ClickedCloseInventory)
        .operation("NextInventoryPage", &UI_Inventory::NextInventoryPage)
        .operation("BackInventoryPage", &UI_Inventory::BackInventoryPage)
        .operation("OnSelectedItemInInv", &UI_Inventory::OnSelectedItemInInv);
}

void UI_Inventory::onCreate() {
    System_UIItems::singleton->ui_inventory = this;
    // Both stay off until SetInventoryPage has worked out the number of pages.
    button_backPage->interactable = button_nextPage->interactable = false;
}

void UI_Inventory::onEnable() {
    dropdownMenu->Hide();
}

void UI_Inventory::Show() {
    if (isVisible) return;
    if (!equipmentChrGO) makePresentationCharacter();
    System_Inventory::eventHandlers.AddHandler(this);
    showPresentationCharacter();
    selectedItemWindow->setActive(false);
    // The window must be active and isVisible set before the refresh, since SetInventoryPage
    // builds nothing without both.
    window->setActive(true);
    isVisible = true;
    RefreshInventoryPage();
    startTask(garageSetPresentationCharacterLookFromPrefs());
    internalSetPresentationCharacterLookFromPrefs();
}

void UI_Inventory::Hide() {
    RTWorld->setActive(false);
    RemoveAllInventoryItems();
    System_Inventory::eventHandlers.RemoveHandler(this);
    window->setActive(false);
    isVisible = false;
}

void UI_Inventory::ClickedCloseInventory() {
    System_UIItems::HideInventory();
}

void UI_Inventory::SetInventoryPage(int requestedPage) {
    // Done ahead of the checks, so that a refused request also clears the drag marks and closes
    // the menu.
    ClearAfterDragging();
    dropdownMenu->Hide();
    if (!isVisible || requestedPage < 0 || !window->isActive()) return;

    const int capacity = System_Inventory::getMaxSlotsForSlotType(SlotType::Backpack);
    // Rounds up: 25 places at 10 a page give 34 / 10 = 3 pages.
    const int pages = (capacity + itemsPerPage - 1) / itemsPerPage;
    // Pages count from zero, so with 3 pages a request for page 5 shows page 2, the last. Without
    // any capacity it is page 0.
    const int shown = std::min(requestedPage, std::max(pages - 1, 0));
    button_backPage->interactable = shown != 0;
    button_nextPage->interactable = pages != 0 && shown + 1 != pages;
    RemoveAllInventoryItems();
    fillEquipmentTiles();
    fillBackpackTiles(shown, capacity);
    page = shown;
    txt_pageNum->text = format("{}/{}", page + 1, std::max(pages, 1));
}

void UI_Inventory::showPageOf(const SlotPtr& slot) {
    // The position counts from one: with 10 to a page, position 10 is still on page 0 and 11 is on
    // page 1.
    SetInventoryPage((inventory().getSlotInSlotTypeId(slot, SlotType::Backpack) - 1) / itemsPerPage);
}

void UI_Inventory::fillEquipmentTiles() {
    // These tiles outlive a refresh, so each is emptied first; otherwise an item that was
    // unequipped would stay on show.
    for (const Ref<UI_ItemBox>& tile : equipmentItems) {
        tile->inventorySlot = nullptr;
        tile->itemType = ItemType::None;
        tile->itemInfo = nullptr;
        tile->CleanupDraggingAfterDragging();
        tile->UpdateData();
    }
    // Should two slots claim one place, the later one is shown there.
    for (const SlotPtr& slot : inventory().slots) {
        if (slot->slotType == SlotType::Backpack) continue;
        const auto tile = std::ranges::find(equipmentItems, slot->slotType, &UI_ItemBox::slotType);
        if (tile != equipmentItems.end()) (*tile)->setSlot(slot);
    }
}

void UI_Inventory::fillBackpackTiles(int shownPage, int capacity) {
    const SlotList backpack = inventory().getAllInventorySlotsOfSlotType(SlotType::Backpack);
    const int first = shownPage * itemsPerPage;
    // Tiles are made up to the capacity, not just for the slots held: with 25 places and 10 to a
    // page, the third page gets the indices 20 to 24.
    for (int index = first; index < std::min(first + itemsPerPage, capacity); ++index) {
        const SlotPtr slot = index < std::ssize(backpack) ? backpack[index] : nullptr;
        const Ref<UI_ItemBox> tile = UI_ItemBox::create(
            prefab_ItemBox, *content,
            {.type = UI_ItemBoxType::Inventory, .slot = slot, .scale = kTileScale, .refreshed = slot != nullptr});
        tile->slotType = SlotType::Backpack;
        if (!slot) {
            tile->get<Button>()->setEnabled(false);
            tile->originalColor = kEmptyTile;
        }
        inventoryItems.push_back(tile);
    }
}

void UI_Inventory::RemoveAllInventoryItems() {
    UI_ItemBox::destroyAll(inventoryItems);
}

void UI_Inventory::ShowDropdownMenu(Ref<UI_ItemBox> item) {
    const ItemInfo* info = item->GetItemInfo();
    if (!info) return;
    // When the menu is already open this closes it, and the AddItem calls below then add nothing,
    // so a second request works as a toggle.
    dropdownMenu->Show(item);
    for (const Action& action : kActions) {
        if (action.applies(*item->inventorySlot, *info)) dropdownMenu->AddItem(action.title, item, action.key);
    }
}

void UI_Inventory::OnDropdownMenuAction(Ref<UI_ItemBox> itemBox, const std::string& actionName) {
    // The tile may be given another slot while the action runs.
    const SlotPtr slot = itemBox->inventorySlot;
    if (!slot) return;
    const ItemInfo* info = itemBox->GetItemInfo();
    for (const Action& action : kActions) {
        if (actionName == action.key) action.perform(slot, info);
    }
}

void UI_Inventory::OnSelectedItemInInv(Ref<UI_ItemBox> item) {
    selectedItemWindow->setActive(true);
    selectedItemWindowName->text = selectedItemWindowDesc->text = item->txt_name->text;
}

void UI_Inventory::OnStartedDraggingItemBox(Ref<UI_ItemBox> draggableItem) {
    const SlotPtr& dragged = draggableItem->inventorySlot;
    const auto markAsTarget = [&](UI_ItemBox& tile) {
        if (&tile == draggableItem) return;
        // An occupied tile must allow a swap with the dragged slot; an empty one must accept that
        // slot under its own slot type.
        tile.showVerdict(tile.inventorySlot
                             ? inventory().canSwapInventorySlots(dragged, tile.inventorySlot, false)
                             : inventory().canInventorySlotChangeSlotTypeTo(dragged, tile.slotType, false));
    };

    for (const Ref<UI_ItemBox>& tile : equipmentItems) markAsTarget(*tile);
    if (draggableItem->type == UI_ItemBoxType::Equipment) {
        // For something dragged out of the equipment, oneDrop is shown and the backpack tiles stay
        // unmarked.
        oneDrop->setActive(true);
        return;
    }
    for (const Ref<UI_ItemBox>& tile : inventoryItems) {
        if (tile->inventorySlot) markAsTarget(*tile);
    }
}

void UI_Inventory::ClearAfterDragging() {
    oneDrop->setActive(false);
    for (const Ref<UI_ItemBox>& tile : equipmentItems) tile->UpdateColor();
    for (const Ref<UI_ItemBox>& tile : inventoryItems) {
        // Empty backpack places are not marked when a drag starts, so there is no colour to
        // restore.
        if (tile->itemType != ItemType::None) tile->UpdateColor();
    }
}

void UI_Inventory::OnInventoryModified() {
    if (object()->isActive()) RefreshInventoryPage();
}

void CSItemMenu::describe(Fields<CSItemMenu>& fields) {
    fields.add("Title", &CSItemMenu::Title).operation("OnClicked", &CSItemMenu::OnClicked);
}

void CSItemMenu::OnClicked() {
    UI_Inventory& window = *System_UIItems::singleton->ui_inventory;
    // Closed before the action runs. If the action leads to a page refresh, the Hide called there
    // returns at once, as IsShowing is already false.
    window.dropdownMenu->Hide();
    // A tile that is gone or inactive by now gets no action.
    if (AttachedCSItem && AttachedCSItem->object()->isActive()) window.OnDropdownMenuAction(AttachedCSItem, actionName);
}

void UI_ItemBoxDropdownMenu::describe(Fields<UI_ItemBoxDropdownMenu>& fields) {
    fields.add("Prefab_CSItemMenu", &UI_ItemBoxDropdownMenu::Prefab_CSItemMenu);
}

void UI_ItemBoxDropdownMenu::onUpdate() {
    if (!IsShowing || !Input::wasPointerPressed()) return;
    const std::vector<Ref<Object>> hits = Ui::hitsAt(Input::pointerPosition());
    // A press on the menu is meant for its entries, and one on an item tile is left to that tile:
    // were the menu closed here, a Show from the tile would reopen it instead of closing it. A
    // press that hits no UI at all leaves the menu open.
    if (!hits.empty() && !hits.front()->isWithin(object()) && !hits.front()->get<UI_ItemBox>()) Hide();
}

void UI_ItemBoxDropdownMenu::Show(Ref<UI_ItemBox> item) {
    // Show on an open menu closes it, whichever tile asks.
    if (IsShowing) {
        Hide();
        return;
    }
    SelectedCSItem = item;
    Widget& menu = Widget::of(*object());
    menu.pivot = Vec2(0, 1);  // It hangs from the pointer.
    menu.setScreenPosition(Input::pointerPosition());
    object()->setActive(true);
    IsShowing = true;
}

void UI_ItemBoxDropdownMenu::AddItem(const std::string& title, Ref<UI_ItemBox> ListenerCSItem,
                                     const std::string& actionName) {
    if (!IsShowing) return;
    const Ref<CSItemMenu> entry = instantiate(Prefab_CSItemMenu, object());
    entry->object()->setLocalScale(Vec3(1));
    entry->object()->setActive(true);
    entry->AttachedCSItem = ListenerCSItem;
    entry->Title->text = toUpper(title);
    entry->actionName = actionName;
    CachedItems.push_back(entry);
    // Each entry can make the menu larger, so its place is checked again after each one.
    keepOnScreen();
}

void UI_ItemBoxDropdownMenu::Hide() {
    if (!IsShowing) return;
    for (const Ref<CSItemMenu>& entry : CachedItems) {
        // Switched off first, so that the entry vanishes at once even if its destruction takes
        // effect later.
        entry->object()->setActive(false);
        entry->object()->destroy();
    }
    CachedItems.clear();
    SelectedCSItem = nullptr;
    IsShowing = false;
    object()->setActive(false);
}

void UI_ItemBoxDropdownMenu::keepOnScreen() {
    // Obvious fault: opened low on the screen, its last entries would lie below the edge, out of reach; it moves up.
    layOut(*object());
    Widget& menu = Widget::of(*object());
    // Measured after the layout, so that the newest entry counts.
    const Rect rect = menu.screenRect();
    const Rect screen = Screen::safeArea();
    // On each axis the first term pushes away from the lower bound and the second from the upper
    // one. With a screen from 0 to 1080 and a menu from -30 to 170 they are 30 and 0, so the menu
    // shifts by 30.
    const Vec2 shift = max(screen.min() - rect.min(), Vec2(0)) + min(screen.max() - rect.max(), Vec2(0));
    // The position set is that of the pivot, not of the corner. A menu with its minimum at (100,
    // -30), size (150, 200) and pivot (0, 1) has it at (100, 170); a shift of (0, 30) makes that
    // (100, 200).
    if (shift != Vec2(0)) menu.setScreenPosition(menu.screenRect().min() + menu.pivot * rect.size() + shift);
}

}  // namespace skerry::game
