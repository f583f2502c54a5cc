#pragma once

#include "game/core/system.h"

namespace skerry::game {

class UI_PauseMenu;

/// Brings in the pause window. Without that window the operations do nothing.
class System_PauseMenu : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_PauseMenu> singleton;

    Ref<UI_PauseMenu> ui_pauseMenu;

    static void ShowPauseMenu();
    static void HidePauseMenu();
    static void TogglePuaseMenu();

    void Load() override;
};

}  // namespace skerry::game
