#pragma once

#include "game/core/system.h"

namespace skerry::game {

class IUITrader;
class UI_AnimsWin;
class UI_Crafting;
class UI_Extras;
class UI_Inventory;
class UI_Trade;

/// Brings in the item windows, which enter themselves here. An operation whose window is missing does nothing.
class System_UIItems : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_UIItems> singleton;

    Ref<UI_Inventory> ui_inventory;
    Ref<UI_Crafting> ui_crafting;
    Ref<UI_Trade> ui_trade;
    Ref<UI_Extras> ui_extras;
    Ref<UI_AnimsWin> ui_anims;

    static void ShowInventory();
    static void HideInventory();
    static void ShowCrafting();
    static void HideCrafting();
    static void ShowExtras();
    static void HideExtras();
    static void ShowAnims();
    static void HideAnims();
    static void ShowTrading(Ref<IUITrader> trader);
    static void RefreshTradingTraderItems();
    static void HideTrading();

    void Load() override;
};

}  // namespace skerry::game
