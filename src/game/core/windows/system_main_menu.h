/*
 * Declares the main menu's system and the interface through which others hear of page changes;
 * both are reached through the static singleton.
 */
#pragma once

#include <string>

#include "game/core/event_handlers.h"
#include "game/core/system.h"

namespace skerry::game {

class IContent;
class UI_MainMenu;

class IListener_MainMenu {
public:
    virtual void OnMainMenuContentChanged(IContent* newContent) = 0;

protected:
    // Protected and not virtual: a listener can't be deleted through this interface, so its owner
    // must do that.
    ~IListener_MainMenu() = default;
};

/// Brings in the running edition's main menu.
class System_MainMenu : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_MainMenu> singleton;

    // May still be empty after `Load`, which does not set it.
    Ref<UI_MainMenu> ui_mainMenu;
    EventHandlers<IListener_MainMenu> eventHandlers;
    std::string menuSceneName;

    /// Empty outside the menu.
    static Ref<UI_MainMenu> menu() { return singleton ? singleton->ui_mainMenu : nullptr; }
    static void Trigger_OnMainMenuContentChanged(IContent* newContent);

    void Load() override;
    void OnReady() override;
};

}  // namespace skerry::game
