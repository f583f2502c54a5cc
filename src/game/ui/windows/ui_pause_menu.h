#pragma once

#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace skerry::game {

class UI_PauseMenu : public Component {
public:
    Ref<Object> window;
    Ref<Object> restartButton, btn_rate, btn_help;
    std::vector<Ref<Object>> baseModeButtonsOnly;

    bool isVisible() const { return window->isActiveSelf(); }
    void Show();
    void Hide();
    /// Unlike `Show`, opening this way also saves the base.
    void Toggle();
    void updateGameModeDependentButtonsVisibility();
    /// An unknown command does nothing.
    void DoAction(std::string_view name);

    void onCreate() override;
    static void describe(Fields<UI_PauseMenu>& fields);
};

}  // namespace skerry::game
