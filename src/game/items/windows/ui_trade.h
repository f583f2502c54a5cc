#pragma once

#include <string>
#include <vector>

#include "game/items/ui_trader.h"

namespace skerry::engine {
class Button;
class InputField;
class Text;
}  // namespace skerry::engine

namespace skerry::game {

class UI_ItemBox;

/// Which move buttons the transfer window offers.
enum class TradeMode { Both, Left, Right };

/// The transfer window: the player's slots on the left, a container's on the right.
class UI_Trade : public Component, public IListener_Inventory {
public:
    bool isVisible = false;
    Ref<IUITrader> trader;
    Ref<UI_ItemBox> selectedItem;
    int itemAmount = 1;

    Ref<Object> window;
    Ref<UI_ItemBox> prefab_itemBox;
    Ref<Object> content_clientItems, content_traderItems;
    Ref<Text> txt_traderName, txt_tradeRightButtonName;
    Ref<InputField> field_itemAmount;
    Ref<Button> btn_left;   ///< Moves from the left list.
    Ref<Button> btn_right;  ///< Moves from the right list.
    Ref<Object> win_ready;

    std::vector<Ref<UI_ItemBox>> clientBoxes, traderBoxes;

    static void describe(Fields<UI_Trade>& fields);
    void onCreate() override;

    void Show(Ref<IUITrader> source, TradeMode mode);
    void Hide();
    void Clicked_Close();
    void SetReady(bool state);

    void UpdateClientItems();
    void UpdateTraderItems();
    void CleanClientItems();
    void CleanTraderItems();
    void DeselectAllClientItems();
    void DeselectAllTraderItems();
    void SelectItem(Ref<UI_ItemBox> item);

    void TradeToRight();
    void TradeToLeft();

    void IncreseAmount() { setAmount(itemAmount + 1); }
    void DecreaseAmount() { setAmount(itemAmount - 1); }
    void OnItemAmountChangedFromUI(const std::string& newAmount);
    void ValidatemItemAmountNum(int amount);
    void UpdateFieldInput();

    void OnInventoryModified() override { UpdateClientItems(); }

private:
    void setAmount(int amount);
    /// Whether one of these is selected; tells the player if not.
    bool hasSelectionAmong(const std::vector<Ref<UI_ItemBox>>& tiles) const;
};

}  // namespace skerry::game
