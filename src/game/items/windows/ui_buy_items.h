#pragma once

#include <string>
#include <vector>

#include "game/items/item_type.h"

namespace skerry::engine {
class InputField;
class Text;
}  // namespace skerry::engine

namespace skerry::game {

class UI_ItemBox;

struct ShopItemAvailability {
    /// Whether the shop ever sells it.
    static bool canBuyItem(ItemType t);
};

/// The shop in which gold buys items.
class UI_BuyItems : public Component {
public:
    static inline Ref<UI_BuyItems> singleton;

    ItemType ItemShop_SelectedItemType = ItemType::None;
    int ItemShop_ItemAmount = 0;
    int ItemShop_GoldPrice = 0;      ///< For the whole amount.
    bool IsItemShopVisible = false;  ///< Kept for the scene data; `IsVisible` answers.

    Ref<UI_ItemBox> Prefab_ItemInfoBox;
    Ref<Object> BuyableWindowContent, WindowItemShop, WindowItemShopInfo;
    Ref<Text> ItemShop_ItemName, ItemShop_ItemDesc, ItemShop_GoldTxt;
    Ref<InputField> ItemShop_Amount;

    std::vector<Ref<UI_ItemBox>> allItems;

    static void describe(Fields<UI_BuyItems>& fields);
    void onCreate() override { singleton = this; }
    void onStart() override { InitItemShop(); }

    void ShowItemShop();
    void HideItemShop() { WindowItemShop->setActive(false); }
    bool IsVisible() const { return WindowItemShop->isActiveSelf(); }
    void InitItemShop();
    void ShowGoldWindow();

    void OnSelectedBuyableItem(Ref<UI_ItemBox> item);
    void ItemShopIncreseAmount() { setAmount(ItemShop_ItemAmount + 1); }
    void ItemShopDecreseAmount() { setAmount(ItemShop_ItemAmount - 1); }
    void OnItemAmountChangedFromUI(const std::string& newAmount);
    void ValidateItemAmountNum(int amount);
    /// Cheap things are sold in batches worth one gold. Always of the selected item, whatever is asked.
    int GetMinItemAmount(ItemType itemType) const;
    void UpdateBuyableInfo();
    /// Short of gold, says so; otherwise takes the gold only when the whole purchase fits into the inventory.
    void RequestBuyActualBuyableItem();

private:
    void setAmount(int amount);
};

}  // namespace skerry::game
