/*
 * Runs the transfer window from opening to closing. Show stores the trader, fills both lists with
 * tiles and registers for inventory events, which rebuild the client list while the window is
 * open; Hide undoes this. Selecting a tile enables the move button of its list and presets the
 * amount. The move operations then pass the tile's slot, item type and amount to the trader, which
 * decides whether the move succeeds.
 */
#include "game/items/windows/ui_trade.h"

#include <algorithm>

#include "engine/ui/controls.h"
#include "game/items/system_inventory.h"
#include "game/items/system_items.h"
#include "game/items/windows/ui_item_box.h"
#include "game/ui/system_ui_items.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr int kLargestAmount = 1'000'000;
constexpr float kClientTileScale = 0.75f;
constexpr float kTraderTileScale = 0.8f;

// SelectItem undoes this look on the one chosen tile, so it has to run after the dimming.
void drawUnselected(const std::vector<Ref<UI_ItemBox>>& tiles) {
    for (const Ref<UI_ItemBox>& tile : tiles) {
        tile->setOpacity(0.4f);
        tile->UpdateIconColor(Color::bytes(38, 26, 12));
    }
}

}  // namespace

void UI_Trade::describe(Fields<UI_Trade>& fields) {
    fields.add("window", &UI_Trade::window)
        .add("prefab_itemBox", &UI_Trade::prefab_itemBox)
        .add("content_clientItems", &UI_Trade::content_clientItems)
        .add("content_traderItems", &UI_Trade::content_traderItems)
        .add("txt_traderName", &UI_Trade::txt_traderName)
        .add("txt_tradeRightButtonName", &UI_Trade::txt_tradeRightButtonName)
        .add("field_itemAmount", &UI_Trade::field_itemAmount)
        .add("btn_left", &UI_Trade::btn_left)
        .add("btn_right", &UI_Trade::btn_right)
        .add("win_ready", &UI_Trade::win_ready)
        .operation("Clicked_Close", &UI_Trade::Clicked_Close)
        .operation("TradeToRight", &UI_Trade::TradeToRight)
        .operation("TradeToLeft", &UI_Trade::TradeToLeft)
        .operation("IncreseAmount", &UI_Trade::IncreseAmount)
        .operation("DecreaseAmount", &UI_Trade::DecreaseAmount)
        .operation("OnItemAmountChangedFromUI", &UI_Trade::OnItemAmountChangedFromUI);
}

void UI_Trade::onCreate() {
    System_UIItems::singleton->ui_trade = this;
}

void UI_Trade::Show(Ref<IUITrader> source, TradeMode mode) {
    // Returning when already visible keeps a second call from replacing the trader or registering
    // the handler again.
    if (!source || isVisible) return;
    SetReady(false);
    // Each button is hidden only by the opposite mode: Left leaves btn_left alone, Right leaves
    // btn_right alone, and Both shows the two.
    btn_left->object()->setActive(mode != TradeMode::Right);
    btn_right->object()->setActive(mode != TradeMode::Left);
    trader = source;
    txt_traderName->text = toUpper(source->getTraderName());
    txt_tradeRightButtonName->text = toUpper("Move to " + source->getTraderName());
    setAmount(1);

    UpdateTraderItems();
    UpdateClientItems();
    System_Inventory::eventHandlers.AddHandler(this);
    window->setActive(true);
    isVisible = true;
}

void UI_Trade::Hide() {
    // The trader is told first, while the reference is still set; it is cleared a few lines below.
    if (trader) trader->onTradeFinished();
    CleanClientItems();
    CleanTraderItems();
    trader = nullptr;
    window->setActive(false);
    isVisible = false;
    System_Inventory::eventHandlers.RemoveHandler(this);
}

void UI_Trade::Clicked_Close() {
    System_UIItems::HideTrading();
}

void UI_Trade::SetReady(bool state) {
    win_ready->setActive(state);
}

void UI_Trade::UpdateClientItems() {
    CleanClientItems();
    for (const SlotPtr& slot : System_Inventory::singleton->slots) {
        clientBoxes.push_back(
            UI_ItemBox::create(prefab_itemBox, *content_clientItems,
                               {.type = UI_ItemBoxType::TradingClient, .slot = slot, .scale = kClientTileScale}));
    }
    // Fresh tiles start unselected, so btn_left is disabled again after each rebuild, including
    // those caused by inventory events. The state of btn_right is left as it was.
    DeselectAllClientItems();
}

void UI_Trade::UpdateTraderItems() {
    // Without a trader there is nothing to list, and the existing tiles are left alone.
    if (!trader) return;
    CleanTraderItems();
    for (const SlotPtr& slot : trader->getItems()) {
        traderBoxes.push_back(
            UI_ItemBox::create(prefab_itemBox, *content_traderItems,
                               {.type = UI_ItemBoxType::TradingTrader, .slot = slot, .scale = kTraderTileScale}));
    }
    DeselectAllTraderItems();
}

void UI_Trade::CleanClientItems() {
    UI_ItemBox::destroyAll(clientBoxes);
}

void UI_Trade::CleanTraderItems() {
    UI_ItemBox::destroyAll(traderBoxes);
}

void UI_Trade::DeselectAllClientItems() {
    drawUnselected(clientBoxes);
    btn_left->interactable = false;
}

void UI_Trade::DeselectAllTraderItems() {
    drawUnselected(traderBoxes);
    btn_right->interactable = false;
}

// Clears both lists before highlighting, so at most one tile is lit and one button enabled. A
// stackable item that is no gun or melee weapon presets its whole count: a stack of 30 gives 30.
// Anything else, or an item without info, gives 1.
void UI_Trade::SelectItem(Ref<UI_ItemBox> item) {
    DeselectAllClientItems();
    DeselectAllTraderItems();
    (item->type == UI_ItemBoxType::TradingTrader ? btn_right : btn_left)->interactable = true;
    item->UpdateIconDefColor();
    item->setOpacity(1);
    selectedItem = item;
    const ItemInfo* info = item->GetItemInfo();
    const bool movesWhole = info && !info->isNonStackable && !System_Items::isGunOrMelee(item->itemType);
    setAmount(movesWhole ? item->inventorySlot->count : 1);
}

bool UI_Trade::hasSelectionAmong(const std::vector<Ref<UI_ItemBox>>& tiles) const {
    // Compares tile pointers, so a selection made in the other list, or a tile dropped by a
    // rebuild, does not count for this one.
    if (trader && selectedItem && std::ranges::count(tiles, selectedItem.get(), &Ref<UI_ItemBox>::get) > 0) return true;
    System_UINotification::SafeShow("Select any slot!");
    return false;
}

void UI_Trade::TradeToRight() {
    if (!hasSelectionAmong(clientBoxes)) return;
    // A refused move keeps the selection, so the player can change the amount and try again. A
    // successful one requires a new pick.
    if (trader->tryAddItem(selectedItem->inventorySlot, selectedItem->itemType, itemAmount)) selectedItem = nullptr;
}

void UI_Trade::TradeToLeft() {
    if (!hasSelectionAmong(traderBoxes)) return;
    if (trader->tryTakeItem(selectedItem->inventorySlot, selectedItem->itemType, itemAmount)) selectedItem = nullptr;
}

void UI_Trade::OnItemAmountChangedFromUI(const std::string& newAmount) {
    // Text that does not parse as a number leaves the previous amount in force.
    if (const std::optional<int> amount = parseInt(newAmount)) ValidatemItemAmountNum(*amount);
}

void UI_Trade::ValidatemItemAmountNum(int amount) {
    // Keeps itemAmount between 1 and kLargestAmount: 0 becomes 1, and 2,000,000 becomes 1,000,000.
    itemAmount = std::clamp(amount, 1, kLargestAmount);
}

void UI_Trade::UpdateFieldInput() {
    field_itemAmount->setText(std::to_string(itemAmount));
}

// Clamps before writing the field, so the field shows the amount that will be moved. Decreasing
// from 1 therefore stays at 1.
void UI_Trade::setAmount(int amount) {
    ValidatemItemAmountNum(amount);
    UpdateFieldInput();
}

}  // namespace skerry::game
