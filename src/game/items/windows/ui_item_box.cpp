/*
 * Fills the tiles of the item windows and carries out clicks and drags on them. A tile's type
 * picks what it shows and which window a click goes to; UpdateData then refreshes name, count,
 * icon and bar from itemType, inventorySlot and the cached itemInfo. A drag runs through
 * OnBeginDrag, OnDrag and OnEndDrag, with a copy of the tile under the finger and the window's
 * isDragging flag shared by its tiles. The drop asks System_Inventory to move or swap slots, after
 * CleanupDraggingAfterDragging has ended the drag.
 */
#include "game/items/windows/ui_item_box.h"

#include "engine/ui/ui.h"
#include "game/core/edition.h"
#include "game/core/util/helpers.h"
#include "game/items/system_inventory.h"
#include "game/items/system_items.h"
#include "game/items/windows/ui_buy_items.h"
#include "game/items/windows/ui_crafting.h"
#include "game/items/windows/ui_inventory.h"
#include "game/items/windows/ui_trade.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/ui/system_ui_items.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr Color kIconBrown = Color::bytes(94, 65, 31);
constexpr Color kPriceGold = Color::bytes(255, 216, 0);
// Takes the place of a count for melee weapons and for guns whose clip size is -1.
constexpr std::string_view kEndless = "oo";

// Dereferences both pointers unchecked, so the window must exist; CleanupDraggingAfterDragging
// tests for it first.
UI_Inventory& inventoryWindow() {
    return *System_UIItems::singleton->ui_inventory;
}

// Asks which places accept guns instead of listing them, so a place that is later allowed to hold
// guns counts too.
bool isWeaponSlot(SlotType slotType) {
    return System_Inventory::canInventorySlotTypeContainItemOfClass(slotType, ItemClass::Gun);
}

std::string equipmentName(SlotType slotType) {
    if (!isWeaponSlot(slotType)) return nameOf(slotType);
    // A name like "Weapon1" would become "Weapon 1"; UpdateName puts it in capitals afterwards.
    return isEdition(5) ? "Hand" : replaceAll(nameOf(slotType), "Weapon", "Weapon ");
}

// A gun with 7 rounds and a clip of 30 gives "7/30", and a stack of 3 gives "3x". Guns and melee
// weapons are settled before isNonStackable is looked at, so that flag does not blank their text.
// A type without a record is treated as stackable.
std::string countText(const InventorySlot& slot) {
    const ItemInfo* info = System_Items::GetItemInfo(slot.type);
    if (info && info->Class == ItemClass::Gun) {
        const int clip = WeaponManager::Singleton->getMaxClipSizeForItemType(slot.type);
        return clip == -1 ? std::string(kEndless) : format("{}/{}", slot.count, clip);
    }
    if (info && info->Class == ItemClass::MeleeWeapon) return std::string(kEndless);
    return info && info->isNonStackable ? "" : format("{}x", slot.count);
}

// Colours an equipment place with nothing in it. It differs from the overload for item classes: a
// consumable place is blue, a consumable item green.
Color barColor(SlotType emptyPlace) {
    switch (emptyPlace) {
        case SlotType::Throwable: return Color::red;
        case SlotType::Consumable: return UI_ItemBox::blue;
        case SlotType::Chest: return UI_ItemBox::fiolet;
        case SlotType::Head: return UI_ItemBox::green;
        default: return isWeaponSlot(emptyPlace) ? Color::red : UI_ItemBox::brown;
    }
}

Color barColor(ItemClass itemClass) {
    switch (itemClass) {
        case ItemClass::Gun:
        case ItemClass::MeleeWeapon:
        case ItemClass::Throwable: return Color::red;
        case ItemClass::Ammo: return UI_ItemBox::black;
        case ItemClass::Consumable:
        case ItemClass::Helmet: return UI_ItemBox::green;
        case ItemClass::Vest: return UI_ItemBox::fiolet;
        default: return UI_ItemBox::brown;
    }
}

}  // namespace

Ref<UI_ItemBox> UI_ItemBox::create(Ref<UI_ItemBox> prefab, Object& parent, const Contents& contents) {
    const Ref<UI_ItemBox> tile = instantiate(prefab, &parent);
    tile->object()->setActive(true);
    tile->object()->setLocalScale(Vec3(contents.scale));
    tile->type = contents.type;
    tile->inventorySlot = contents.slot;
    // A slot's own type wins over contents.itemType, which counts only when no slot is given.
    tile->itemType = contents.slot ? contents.slot->type : contents.itemType;
    tile->requiredCountToCraft = contents.requiredCount;
    if (!contents.refreshed) return tile;
    // The background is reset before the data, because UpdateCount paints the verdict of a
    // crafting ingredient on it. The other way round, the reset would wipe the green or red.
    tile->UpdateColor();
    tile->UpdateData();
    return tile;
}

void UI_ItemBox::destroyAll(std::vector<Ref<UI_ItemBox>>& tiles) {
    for (const Ref<UI_ItemBox>& tile : tiles) {
        tile->object()->setActive(false);
        tile->object()->destroy();
    }
    tiles.clear();
}

void UI_ItemBox::describe(Fields<UI_ItemBox>& fields) {
    fields.add("img_picture", &UI_ItemBox::img_picture)
        .add("img_bg", &UI_ItemBox::img_bg)
        .add("img_bottom", &UI_ItemBox::img_bottom)
        .add("txt_num", &UI_ItemBox::txt_num)
        .add("txt_name", &UI_ItemBox::txt_name)
        .add("countBadge", &UI_ItemBox::countBadge)
        .add("type", &UI_ItemBox::type)
        .add("slotType", &UI_ItemBox::slotType)
        .keep(&UI_ItemBox::itemType)
        .keep(&UI_ItemBox::inventorySlot)
        .operation("OnClicked", &UI_ItemBox::OnClicked);
}

void UI_ItemBox::onCreate() {
    UpdateIconDefColor();
    // An equipment place without a slot can already show its name and colour here, as both come
    // from slotType alone.
    if (isEmptyEquipment()) UpdateData();
}

void UI_ItemBox::onEnable() {
    if (type == UI_ItemBoxType::Equipment) DefaultColor();
}

// Also refreshes the cached itemInfo, even to null, which UpdateBottom relies on.
const ItemInfo* UI_ItemBox::GetItemInfo() {
    itemInfo = System_Items::GetItemInfo(itemType);
    return itemInfo;
}

void UI_ItemBox::setSlot(SlotPtr slot) {
    itemType = slot ? slot->type : ItemType::None;
    // An empty equipment tile is named without a lookup, so the old record would otherwise stay
    // and UpdateBottom would colour the bar for the item that has left.
    if (!slot) itemInfo = nullptr;
    inventorySlot = std::move(slot);
    UpdateData();
}

// The name comes before the bar: UpdateName may renew itemInfo, and UpdateBottom run first would
// use the previous item's class.
void UI_ItemBox::UpdateData() {
    UpdateName();
    UpdateCount();
    UpdateIcon();
    UpdateBottom();
}

void UI_ItemBox::UpdateName() {
    if (isEmptyEquipment()) {
        txt_name->text = equipmentName(slotType);
    } else {
        UpdateNameBasedOnInfo();
    }
    txt_name->text = toUpper(txt_name->text);
    // Set last, so it replaces whatever name the lookup gave for ItemType::None.
    if (type == UI_ItemBoxType::Inventory && itemType == ItemType::None) txt_name->text = "EMPTY";
}

void UI_ItemBox::UpdateNameBasedOnInfo() {
    const ItemInfo* info = GetItemInfo();
    txt_name->text = info ? info->Name : Helpers::FixSpacesInStr(nameOf(itemType));
}

void UI_ItemBox::UpdateCount() {
    switch (type) {
        case UI_ItemBoxType::Default: break;
        case UI_ItemBoxType::CraftingIngredients: {
            // Compares the total held in the inventory, not one slot: 3 held of 5 needed shows
            // "3/5" on red, 5 of 5 turns green.
            const int held = System_Inventory::singleton->getItemCount(itemType);
            txt_num->text = format("{}/{}", held, requiredCountToCraft);
            showVerdict(held >= requiredCountToCraft);
            break;
        }
        case UI_ItemBoxType::ItemShop:
            txt_num->text = toText(System_Items::getGoldValue(itemType)) + " G";
            txt_num->color = kPriceGold;
            break;
        case UI_ItemBoxType::Craftables: txt_num->text.clear(); break;
        case UI_ItemBoxType::Inventory:
            txt_num->text = inventorySlot && itemType != ItemType::None ? countText(*inventorySlot) : "";
            break;
        // Equipment and both trading types end up here.
        default: txt_num->text = inventorySlot ? countText(*inventorySlot) : "";
    }
    // Runs for every type, Default included, where the badge follows whatever text the tile
    // already has.
    if (countBadge) countBadge->setActive(!txt_num->text.empty());
}

void UI_ItemBox::UpdateIcon() {
    img_picture->setEnabled(true);
    setOpacity(1);
    if (isEmptyEquipment()) setOpacity(0.6f);
    // Without the icon component the picture is switched off instead of failing. A type that
    // merely lacks its own picture still gets the default one from iconFor.
    const bool hasPicture = !isEmptyEquipment() && itemType != ItemType::None && UI_ItemIcons::singleton;
    img_picture->sprite = hasPicture ? UI_ItemIcons::singleton->iconFor(itemType) : nullptr;
    img_picture->setEnabled(hasPicture);
}

void UI_ItemBox::UpdateBottom() {
    // The record is the one that the name looked up last.
    img_bottom->color = Color::gray;
    // Later lines win: gray, then the colour of the empty place, then that of the item's class if
    // there is a record.
    if (isEmptyEquipment()) img_bottom->color = barColor(slotType);
    if (itemInfo) img_bottom->color = barColor(itemInfo->Class);
}

void UI_ItemBox::UpdateColor() {
    img_bg->color = originalColor;
}

void UI_ItemBox::DefaultColor() {
    img_bg->color = Color::white;
}

void UI_ItemBox::showVerdict(bool yes) {
    img_bg->color = yes ? colorCellBgGreen : colorCellBgRed;
}

void UI_ItemBox::UpdateIconColor(Color color) {
    img_picture->color = color;
}

void UI_ItemBox::UpdateIconDefColor() {
    UpdateIconColor(kIconBrown);
}

void UI_ItemBox::setOpacity(float opacity) {
    group().opacity = opacity;
}

// Adds the component on first use, so a template without one works too.
OpacityGroup& UI_ItemBox::group() {
    const Ref<OpacityGroup> found = get<OpacityGroup>();
    return found ? *found : *object()->add<OpacityGroup>();
}

void UI_ItemBox::OnClicked() {
    switch (type) {
        case UI_ItemBoxType::Inventory:
        case UI_ItemBoxType::Equipment:
            // While a drag is going on, a click must not open the menu.
            if (!inventoryWindow().isDragging) inventoryWindow().ShowDropdownMenu(this);
            break;
        case UI_ItemBoxType::Craftables: System_UIItems::singleton->ui_crafting->ShowInfoCraftableItem(this); break;
        case UI_ItemBoxType::TradingClient:
        case UI_ItemBoxType::TradingTrader: System_UIItems::singleton->ui_trade->SelectItem(this); break;
        case UI_ItemBoxType::ItemShop: UI_BuyItems::singleton->OnSelectedBuyableItem(this); break;
        default: break;
    }
}

void UI_ItemBox::OnBeginDrag(Vec2 position) {
    // One drag at a time, and only from a tile that holds something.
    if (!isInInventoryWindow() || inventoryWindow().isDragging || isEmptyEquipment() || itemType == ItemType::None)
        return;
    UI_Inventory& window = inventoryWindow();

    // The copy only looks like the tile: it stands for no slot.
    draggingItem = instantiate(Ref<UI_ItemBox>(this), window.object());
    draggingItem->inventorySlot = nullptr;
    draggingItem->itemInfo = nullptr;
    Widget& widget = Widget::of(*draggingItem->object());
    widget.pin(Vec2(0.5f));
    widget.pivot = Vec2(0.5f);
    widget.setSize(Widget::of(*object()).size());
    draggingItem->object()->setLocalScale(Vec3(1));
    // The copy lies under the finger, so it must let touches through to the tiles below it.
    draggingItem->group().catchesTouches = false;
    draggingItem->setOpacity(0.5f);
    // With no slot, an equipment copy would count as an empty place and show that place's name, so
    // it gets the slot back.
    if (type == UI_ItemBoxType::Equipment) {
        draggingItem->itemType = itemType;
        draggingItem->inventorySlot = inventorySlot;
        draggingItem->UpdateData();
    }

    window.OnStartedDraggingItemBox(this);
    img_bg->color.a = 0.75f;
    // Has to be set before OnDrag, which returns at once without it and would leave the copy away
    // from the finger.
    window.isDragging = true;
    OnDrag(position);
    window.dropdownMenu->Hide();
}

void UI_ItemBox::OnDrag(Vec2 position) {
    if (!isInInventoryWindow() || itemType == ItemType::None || !inventoryWindow().isDragging || !draggingItem) return;
    // A backpack tile's copy has no slot, so this blanks its count and hides the badge.
    draggingItem->UpdateCount();
    Widget::of(*draggingItem->object()).setScreenPosition(position);
}

void UI_ItemBox::OnEndDrag(Vec2 position) {
    if (!isInInventoryWindow() || !inventoryWindow().isDragging || !draggingItem) return;
    const std::vector<Ref<Object>> hits = Ui::hitsAt(position);
    // The drag is closed before any slot changes, so whatever reacts to the inventory meets no
    // half-finished drag.
    CleanupDraggingAfterDragging();

    System_Inventory& inventory = *System_Inventory::singleton;
    const SlotPtr dragged = inventorySlot;
    for (const Ref<Object>& hit : hits) {
        if (type == UI_ItemBoxType::Equipment && hit == inventoryWindow().oneDrop) {
            // The page turns only if the move succeeded, but the drop ends here either way.
            if (inventory.trySetInventorySlotType(dragged, SlotType::Backpack)) inventoryWindow().showPageOf(dragged);
            return;
        }
        const Ref<UI_ItemBox> target = hit->get<UI_ItemBox>();
        if (!target) continue;
        // An empty place has no slot to swap with, so the dragged one is moved there. A backpack
        // tile without a slot fits neither branch and is passed over.
        if (target->isEmptyEquipment()) {
            inventory.trySetInventorySlotType(dragged, target->slotType);
        } else if (target->inventorySlot) {
            const bool swapped = inventory.trySwapInventorySlots(dragged, target->inventorySlot);
            System_UINotification::SafeShow(swapped ? "Slots swapped!" : "Failed to swap slots!");
        }
    }
}

void UI_ItemBox::OnPointerOver() {
    highlightAsDropTarget(0.5f);
}

void UI_ItemBox::OnPointerOverLeft() {
    highlightAsDropTarget(1);
}

// Changes only the alpha, so the colour that marks a tile as a possible target stays.
void UI_ItemBox::highlightAsDropTarget(float alpha) {
    if (isInInventoryWindow() && itemType != ItemType::None && inventoryWindow().isDragging) img_bg->color.a = alpha;
}

// Runs at the drop and from onDisable, so a tile disabled in mid-drag does not leave its copy
// behind. A second call finds draggingItem null and stops early.
void UI_ItemBox::CleanupDraggingAfterDragging() {
    if (!isInInventoryWindow()) return;
    img_bg->color.a = 1;
    const bool hasWindow = System_UIItems::singleton && System_UIItems::singleton->ui_inventory;
    if (hasWindow) inventoryWindow().isDragging = false;
    if (!draggingItem) return;
    if (hasWindow) inventoryWindow().ClearAfterDragging();
    draggingItem->object()->destroy();
    draggingItem = nullptr;
}

}  // namespace skerry::game
