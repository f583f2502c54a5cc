#pragma once

#include <string>

#include "game/core/system.h"

namespace skerry::engine {
class Text;
}

namespace skerry::game {

class UI_PauseMenu;

/// One line of the console.
class VirtualDebugConsoleItem : public Component {
public:
    Ref<Text> txt;

    static void describe(Fields<VirtualDebugConsoleItem>& fields);
};

/// Shows the log on the screen: errors in one window, which they open, and plain lines in a second. It also keeps this
/// run's errors in "log.txt" in the data folder.
class VirtualDebugConsole : public Component {
public:
    Ref<Object> window;
    Ref<Object> content;
    Ref<Object> window2;
    Ref<Object> content2;
    Ref<VirtualDebugConsoleItem> prefab_virtualDebug;
    Ref<VirtualDebugConsoleItem> prefab_virtualDebug2;  ///< Kept for the log window; it uses the first.

    void HandleLog(const LogLine& line);

    void togle(bool show);
    void Show() { togle(true); }
    void Hide() { togle(false); }
    void togleshow() { togle(!showing); }

    void togle2(bool show);
    void Show2() { togle2(true); }
    void Hide2() { togle2(false); }
    void togleshow2() { togle2(!showing2); }

    bool showing = false;
    bool showing2 = false;

    void onCreate() override;
    void onDestroy() override { Log::removeReceiver(receiverId); }
    static void describe(Fields<VirtualDebugConsole>& fields);

private:
    void addItem(Object& list, std::string text) const;
    void recordError(const LogLine& line);

    std::string dfileText;
    int receiverId = 0;
    bool isHandling = false;
};

/// Brings in the console. A developer loads it by hand.
class System_VirtualDebugConsole : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<UI_PauseMenu> ui_pauseMenu;  ///< Kept empty: the console has no pause window of its own.

    void Load() override;
};

}  // namespace skerry::game
