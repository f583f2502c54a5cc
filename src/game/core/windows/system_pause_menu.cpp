/*
 * Forwards static calls to the pause window, checking both the system and its window, since `Load`
 * sets the singleton but leaves the window to be filled in elsewhere.
 */
#include "game/core/windows/system_pause_menu.h"

#include "game/ui/windows/ui_pause_menu.h"

namespace skerry::game {

void System_PauseMenu::ShowPauseMenu() {
    if (singleton && singleton->ui_pauseMenu) singleton->ui_pauseMenu->Show();
}

void System_PauseMenu::HidePauseMenu() {
    if (singleton && singleton->ui_pauseMenu) singleton->ui_pauseMenu->Hide();
}

void System_PauseMenu::TogglePuaseMenu() {
    if (singleton && singleton->ui_pauseMenu) singleton->ui_pauseMenu->Toggle();
}

void System_PauseMenu::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_PauseMenu");
}

}  // namespace skerry::game
