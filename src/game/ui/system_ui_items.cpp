/*
 * Gives the rest of the game static calls to open, close and refresh the item windows without
 * holding references to them. Each of these looks its window up through the singleton at that
 * moment, so a call made too early, before Load or before the window has entered itself, simply
 * has no effect.
 */
#include "game/ui/system_ui_items.h"

#include "game/building/screens/ui_extras.h"
#include "game/characters/ui_anims_win.h"
#include "game/items/ui_trader.h"
#include "game/items/windows/ui_crafting.h"
#include "game/items/windows/ui_inventory.h"
#include "game/items/windows/ui_trade.h"

namespace skerry::game {
namespace {

// Takes a pointer to member, so that one lookup serves every window type. The result is null when
// either the system or that window is missing, and each caller tests it in its if.
template <class Window>
Ref<Window> registered(Ref<Window> System_UIItems::* window) {
    return System_UIItems::singleton ? System_UIItems::singleton.get()->*window : nullptr;
}

}  // namespace

void System_UIItems::ShowInventory() {
    if (const auto window = registered(&System_UIItems::ui_inventory)) window->Show();
}

void System_UIItems::HideInventory() {
    if (const auto window = registered(&System_UIItems::ui_inventory)) window->Hide();
}

void System_UIItems::ShowCrafting() {
    if (const auto window = registered(&System_UIItems::ui_crafting)) window->Show();
}

void System_UIItems::HideCrafting() {
    if (const auto window = registered(&System_UIItems::ui_crafting)) window->Hide();
}

void System_UIItems::ShowExtras() {
    if (const auto window = registered(&System_UIItems::ui_extras)) window->Show();
}

void System_UIItems::HideExtras() {
    if (const auto window = registered(&System_UIItems::ui_extras)) window->Hide();
}

void System_UIItems::ShowAnims() {
    if (const auto window = registered(&System_UIItems::ui_anims)) window->Show();
}

void System_UIItems::HideAnims() {
    if (const auto window = registered(&System_UIItems::ui_anims)) window->Hide();
}

void System_UIItems::ShowTrading(Ref<IUITrader> trader) {
    if (const auto window = registered(&System_UIItems::ui_trade)) window->Show(trader, TradeMode::Both);
}

void System_UIItems::RefreshTradingTraderItems() {
    if (const auto window = registered(&System_UIItems::ui_trade)) window->UpdateTraderItems();
}

void System_UIItems::HideTrading() {
    if (const auto window = registered(&System_UIItems::ui_trade)) window->Hide();
}

void System_UIItems::Load() {
    ISystem::Load();
    // Published before the scene is loaded, so that windows created from it find a system to enter
    // themselves in.
    singleton = this;
    loadScene("Additive_UIItems");
}

}  // namespace skerry::game
