/*
 * Runs the pause menu: it shows and hides the window, decides which buttons suit the current game,
 * and carries out the command a button sends by name. Show and Toggle refresh the mode-dependent
 * buttons before they touch the window. DoAction compares the command with fixed names and passes
 * the work on to the settings, base and help windows or to the scene loader. Leaving and
 * restarting share leaveGame, which must come before the next scene is loaded.
 */
#include "game/ui/windows/ui_pause_menu.h"

#include "game/building/screens/base_screens.h"
#include "game/core/edition.h"
#include "game/core/saves/data_system.h"
#include "game/core/saves/system_in_game_screenshoot.h"
#include "game/core/scenes/scene_main_menu.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/scenes/system_maps.h"
#include "game/core/system_main.h"
#include "game/core/system_settings.h"
#include "game/core/windows/system_load_screen.h"
#include "game/core/windows/system_pause_menu.h"
#include "game/modes/ai/ai_manager.h"
#include "game/net/net_game.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/system_ui_notification.h"
#include "game/ui/visibility.h"
#include "game/ui/windows/dialog_rate.h"
#include "game/ui/windows/ui_help.h"
#include "game/ui/windows/ui_load_screen.h"

namespace skerry::game {
namespace {

// Window needs a static singleton and a Show method. When the singleton is null, the player sees
// the excuse as a notification.
template <class Window>
void showOrSay(std::string_view excuse) {
    if (Window::singleton) {
        Window::singleton->Show();
    } else {
        System_UINotification::SafeShow(excuse);
    }
}

void hideWindowsOpenedFromPause() {
    if (!UI_NewBase::singleton) return;
    UI_NewBase::singleton->Hide();
    if (UI_LoadBase::singleton) UI_LoadBase::singleton->Hide();
    if (UI_Help::singleton) UI_Help::singleton->Hide();
}

void leaveGame() {
    NetGame::onGoToMenu();
    Scene_MainMenu::startingMessage.clear();
}

// Covers the screen before the load begins. Clearing loadedMap records that no map is open,
// whereas startRequestedGame may set it again.
void goToMenu() {
    System_LoadScreen::ShowLoadScreen();
    Scenes::load("MainMenu");
    System_Maps::loadedMap.clear();
}

void saveBase() {
    DataSystem::Wrapper_SaveMapChanges();
    // The picture is taken only in the base-building styles and is filed under the current save's
    // name; the save above runs in every mode.
    if (AIManager::IsAnyRaftGameStyle() && System_InGameScreenshoot::singleton) {
        System_InGameScreenshoot::singleton->TakeMapScreenshoot(DataSystem::Wrapper_GetCurName());
    }
}

}  // namespace

void UI_PauseMenu::onCreate() {
    if (System_PauseMenu::singleton) System_PauseMenu::singleton->ui_pauseMenu = this;
    const bool onRandomIsland = Scene_Play::requestedMapName.starts_with("RandomIsland");
    // Restart needs all three conditions, so a requested map named "RandomIsland2", say, hides it
    // even in single player.
    setVisible(restartButton, System_Main::IsSinglePlayer() && !isEdition(8) && !onRandomIsland);
    setVisible(btn_rate, UI_MainMenu::bIsReleased);
    if (AIManager::IsAnyRaftGameStyle()) setVisible(btn_help, true);
}

void UI_PauseMenu::updateGameModeDependentButtonsVisibility() {
    const bool onBase = AIManager::IsAnyRaftGameStyle();
    setVisible(baseModeButtonsOnly, onBase);
    // Only hides: away from a base, the choice made in onCreate stands.
    if (onBase) setVisible(restartButton, false);
}

void UI_PauseMenu::Show() {
    updateGameModeDependentButtonsVisibility();
    window->setActive(true);
    Scene_Play::CloseAllWindowsForPause();
}

void UI_PauseMenu::Hide() {
    window->setActive(false);
}

void UI_PauseMenu::Toggle() {
    updateGameModeDependentButtonsVisibility();
    window->setActive(!isVisible());
    // Read after the flip, so this is true when the menu has just opened. Closing it does not save
    // again.
    if (isVisible()) {
        Scene_Play::CloseAllWindowsForPause();
        saveBase();
    }
    if (Dialog_Rate::singleton) Dialog_Rate::singleton->DecideToShowRaitingWindow();
}

void UI_PauseMenu::DoAction(std::string_view name) {
    hideWindowsOpenedFromPause();
    if (name == "resume") {
        Hide();
    } else if (name == "help") {
        showOrSay<UI_Help>("Not available.");
    } else if (name == "menu") {
        leaveGame();
        // Comes after leaveGame, so the network game has been told before its scene is replaced.
        goToMenu();
    } else if (name == "options") {
        System_Settings::ShowSettingsWindow();
    } else if (name == "rate") {
        System_Main::OpenRate();
    } else if (name == "create_base") {
        showOrSay<UI_NewBase>("Creating not possible now.");
    } else if (name == "load_base") {
        showOrSay<UI_LoadBase>("Loading not possible now.");
    } else if (name == "restart_play") {
        leaveGame();
        startRequestedGame();
    }
}

void UI_PauseMenu::describe(Fields<UI_PauseMenu>& fields) {
    fields.add("window", &UI_PauseMenu::window)
        .add("restartButton", &UI_PauseMenu::restartButton)
        .add("btn_rate", &UI_PauseMenu::btn_rate)
        .add("btn_help", &UI_PauseMenu::btn_help)
        .add("baseModeButtonsOnly", &UI_PauseMenu::baseModeButtonsOnly)
        .operation("DoAction", &UI_PauseMenu::DoAction);
}

}  // namespace skerry::game
