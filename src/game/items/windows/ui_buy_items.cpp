/*
 * Lists the buyable items as tiles and sells the chosen one for gold. InitItemShop fills the tile
 * list once the item manager exists, OnSelectedBuyableItem stores the choice, and each change of
 * amount goes through setAmount, which first corrects the amount and then derives the price and
 * the texts from it. RequestBuyActualBuyableItem relies on the amount and price stored that way,
 * so a new way of changing the amount must go through setAmount too.
 */
#include "game/items/windows/ui_buy_items.h"

#include <algorithm>

#include "engine/ui/controls.h"
#include "game/core/edition.h"
#include "game/items/item_manager.h"
#include "game/items/system_inventory.h"
#include "game/items/system_items.h"
#include "game/items/windows/ui_item_box.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/ui/money/system_gold.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

using enum ItemType;

constexpr int kLargestAmount = 1'000'000;
constexpr ItemType kNeverSold[] = {None,   Grenade, Vest1,      Fists, Zone,   Tank,
                                   Fall,   GoldBar, WP_Turret1, Jeep,  Barrel, FloatingWoodenBox,
                                   Thirst, Hunger,  Drowning};

/// What does not stack is delivered piece by piece, and guns come loaded.
std::vector<ItemStack> deliveryOf(ItemType type, int amount) {
    if (!System_Items::GetItemInfo(type)->isNonStackable) return {{type, amount}};
    const Ref<Weapon> weapon = WeaponManager::Singleton->getWeaponDefForItemType(type);
    // Three guns with a clip of 30 become three stacks of 30: a gun's count is its rounds. Without
    // a weapon definition each piece has a count of 1.
    return std::vector<ItemStack>(amount, {type, weapon ? weapon->maxClip : 1});
}

}  // namespace

bool ShopItemAvailability::canBuyItem(ItemType t) {
    // Decided by the edition alone, ahead of the station and never-sold tests.
    if (t == WP_Harpoon) return !isEdition(8);
    return !isStationItem(t) && std::ranges::count(kNeverSold, t) == 0;
}

void UI_BuyItems::describe(Fields<UI_BuyItems>& fields) {
    fields.add("Prefab_ItemInfoBox", &UI_BuyItems::Prefab_ItemInfoBox)
        .add("BuyableWindowContent", &UI_BuyItems::BuyableWindowContent)
        .add("WindowItemShop", &UI_BuyItems::WindowItemShop)
        .add("WindowItemShopInfo", &UI_BuyItems::WindowItemShopInfo)
        .add("ItemShop_ItemName", &UI_BuyItems::ItemShop_ItemName)
        .add("ItemShop_ItemDesc", &UI_BuyItems::ItemShop_ItemDesc)
        .add("ItemShop_GoldTxt", &UI_BuyItems::ItemShop_GoldTxt)
        .add("ItemShop_Amount", &UI_BuyItems::ItemShop_Amount)
        .operation("HideItemShop", &UI_BuyItems::HideItemShop)
        .operation("ShowGoldWindow", &UI_BuyItems::ShowGoldWindow)
        .operation("ItemShopIncreseAmount", &UI_BuyItems::ItemShopIncreseAmount)
        .operation("ItemShopDecreseAmount", &UI_BuyItems::ItemShopDecreseAmount)
        .operation("OnItemAmountChangedFromUI", &UI_BuyItems::OnItemAmountChangedFromUI)
        .operation("RequestBuyActualBuyableItem", &UI_BuyItems::RequestBuyActualBuyableItem);
}

void UI_BuyItems::ShowItemShop() {
    if (IsVisible()) return;
    // onStart may have run before there was an item manager, which leaves the list empty; it is
    // then filled here.
    if (allItems.empty()) InitItemShop();
    WindowItemShop->setActive(true);
}

void UI_BuyItems::InitItemShop() {
    if (!ItemManager::Singleton) return;
    for (int number = 0; number < static_cast<int>(TotalItemsCount); ++number) {
        const auto type = static_cast<ItemType>(number);
        // A type without a pickup is left out as well, even when it may be sold.
        if (!ShopItemAvailability::canBuyItem(type) || !ItemManager::Singleton->findPickupForItemType(type)) continue;
        allItems.push_back(UI_ItemBox::create(Prefab_ItemInfoBox, *BuyableWindowContent,
                                              {.type = UI_ItemBoxType::ItemShop, .itemType = type}));
    }
}

void UI_BuyItems::ShowGoldWindow() {
    System_Gold::ShowGoldWindow();
}

void UI_BuyItems::OnSelectedBuyableItem(Ref<UI_ItemBox> item) {
    ItemShop_ItemAmount = 1;
    ItemShop_GoldPrice = 0;
    ItemShop_SelectedItemType = item->itemType;
    WindowItemShopInfo->setActive(true);
    ItemShop_ItemName->text = item->GetItemInfo()->Name;
    ItemShop_ItemDesc->text = item->GetItemInfo()->Desc;
    // Needs the selected type set above, from which the minimum and the price are taken. For cheap
    // items the 1 is raised to the minimum.
    setAmount(1);
}

void UI_BuyItems::OnItemAmountChangedFromUI(const std::string& newAmount) {
    // Text that is no number leaves the amount as it was.
    if (const std::optional<int> amount = parseInt(newAmount)) setAmount(*amount);
}

void UI_BuyItems::ValidateItemAmountNum(int amount) {
    // The minimum is applied last, but the lower bound of 1 still matters: for an item worth 3
    // gold the minimum rounds to 0.
    ItemShop_ItemAmount = std::max(std::clamp(amount, 1, kLargestAmount), GetMinItemAmount(ItemShop_SelectedItemType));
}

int UI_BuyItems::GetMinItemAmount(ItemType /*itemType*/) const {
    // At 0.1 gold apiece the smallest batch is 10, which costs 1 gold.
    return roundToInt(1 / System_Items::getGoldValue(ItemShop_SelectedItemType));
}

void UI_BuyItems::UpdateBuyableInfo() {
    ItemShop_Amount->setText(std::to_string(ItemShop_ItemAmount));
    ItemShop_GoldPrice =
        roundToInt(System_Items::getGoldValue(ItemShop_SelectedItemType) * static_cast<float>(ItemShop_ItemAmount));
    ItemShop_GoldTxt->text = format("{} Gold", ItemShop_GoldPrice);
}

void UI_BuyItems::setAmount(int amount) {
    ValidateItemAmountNum(amount);
    UpdateBuyableInfo();
}

void UI_BuyItems::RequestBuyActualBuyableItem() {
    // The amount is 0 until a tile has been chosen.
    if (ItemShop_ItemAmount == 0 || !System_Items::GetItemInfo(ItemShop_SelectedItemType)) return;
    const std::vector<ItemStack> delivery = deliveryOf(ItemShop_SelectedItemType, ItemShop_ItemAmount);
    System_Inventory& inventory = *System_Inventory::singleton;
    // Obvious fault: taken gold for goods the inventory then refuses would be lost while the shop says "bought".
    if (System_Gold::GetGold() >= ItemShop_GoldPrice && !inventory.canFit(delivery)) {
        System_UINotification::SafeShow(System_Inventory::kNoRoomMessage);
        return;
    }
    // Also reached when gold is short, since the room check applies only to a player who can pay.
    // A refusal here ends the purchase before anything is delivered.
    if (!System_Gold::TryTakeGold(ItemShop_GoldPrice)) return;
    inventory.addItems(delivery);
    System_UINotification::SafeShow(format("You have bought {} (Amount: {}). It's now in your inventory!",
                                           ItemShop_ItemName->text, ItemShop_ItemAmount));
}

}  // namespace skerry::game
