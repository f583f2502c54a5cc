/*
 * The answer to whether a window holds back the player's input is gathered here from groups of
 * windows. Each window is asked through isOpen, which treats one that does not exist as closed.
 * Nothing is remembered between calls, so opening or closing a window counts from the next
 * question on.
 */
#include "game/building/screens/ui_extras.h"
#include "game/building/screens/ui_sleep.h"
#include "game/building/screens/ui_upgrades.h"
#include "game/building/system_upgrades.h"
#include "game/characters/ui_anims_win.h"
#include "game/core/input/system_input_controller.h"
#include "game/core/interaction/ui_action_chooser.h"
#include "game/core/windows/system_load_screen.h"
#include "game/core/windows/system_pause_menu.h"
#include "game/core/windows/system_simply_dialog.h"
#include "game/items/windows/ui_buy_items.h"
#include "game/items/windows/ui_crafting.h"
#include "game/items/windows/ui_inventory.h"
#include "game/items/windows/ui_trade.h"
#include "game/modes/round/game_summary.h"
#include "game/ui/money/offers.h"
#include "game/ui/money/system_gold.h"
#include "game/ui/system_ui_items.h"
#include "game/ui/windows/dialog_rate.h"
#include "game/ui/windows/ui_pause_menu.h"
#include "game/ui/windows/ui_settings.h"

namespace skerry::game {
namespace {

/// A window that the scene does not have is closed.
template <class Window, class Question>
bool isOpen(const Ref<Window>& window, Question question) {
    // The null check comes first, so the question is put only to a window that exists. The
    // question is passed in because the window classes name theirs differently, such as isVisible,
    // IsVisible and AreShownActions.
    return window && std::invoke(question, *window);
}

/// The same for a window that its system holds.
template <class System, class Window, class Question>
bool isOpen(Ref<Window> System::* window, Question question) {
    // The window is given as a pointer to a member, so the system's singleton is looked up at the
    // time of the call and checked before the member is read. A system that is not loaded
    // therefore counts as having its window closed.
    return System::singleton && isOpen(System::singleton.get()->*window, question);
}

// These windows belong to System_UIItems, so all of them count as closed while that system has no
// singleton.
bool isItemWindowOpen() {
    return isOpen(&System_UIItems::ui_inventory, &UI_Inventory::isVisible) ||
           isOpen(&System_UIItems::ui_crafting, &UI_Crafting::isVisible) ||
           isOpen(&System_UIItems::ui_trade, &UI_Trade::isVisible);
}

bool isShopOpen() {
    return isOpen(UI_BuyItems::singleton, &UI_BuyItems::IsVisible) ||
           isOpen(&System_UIItems::ui_extras, &UI_Extras::isVisible) ||
           isOpen(&System_UIItems::ui_anims, &UI_AnimsWin::isVisible) ||
           isOpen(&System_Upgrades::uiUpgrades, &UIUpgrades::IsVisibile) ||
           isOpen(&System_Gold::ui_goldWindow, &UI_GoldWindow::IsVisibile);
}

bool isQuestionOpen() {
    // Windows with a singleton of their own are handed over directly and need no system to be
    // loaded.
    return isOpen(Dialog_DialogFreeGun::Singleton, &EquipmentOffer::IsVisible) ||
           isOpen(Dialog_BaseBetterStart::singleton, &EquipmentOffer::IsVisible) ||
           isOpen(Dialog_RevokeDeath::singleton, &Dialog_RevokeDeath::IsVisible) ||
           isOpen(UI_ActionChooser::singleton, &UI_ActionChooser::AreShownActions) ||
           isOpen(Dialog_Rate::singleton, &Dialog_Rate::IsVisible) ||
           isOpen(Dialog_SimplyDialog::singleton, &Dialog_SimplyDialog::IsVisibile) || UI_Sleep::IsSleepWindowVisible();
}

bool isGameScreenOpen() {
    return isOpen(&System_PauseMenu::ui_pauseMenu, &UI_PauseMenu::isVisible) ||
           isOpen(&System_Settings::ui_settings, &UI_Settings::isVisible) ||
           isOpen(&System_GameSummary::ui_playerSummary, &UI_PlayerSummary::isVisible) ||
           isOpen(&System_GameSummary::ui_gameSummary, &UI_GameSummary::isVisible) ||
           System_LoadScreen::IsLoadingScreenVisible();
}

}  // namespace

bool System_InputController::isAnyGUIBlockingInput() {
    // The first open window settles the answer and the rest are not asked, so a question must not
    // have effects that others rely on. A new window blocks input only once it is added to one of
    // these groups.
    return isItemWindowOpen() || isShopOpen() || isQuestionOpen() || isGameScreenOpen();
}

}  // namespace skerry::game
