#pragma once

#include <string>

#include "game/core/core.h"
#include "game/net/server_info.h"

namespace skerry::game {

/// The entry of the "MainMenu" scene.
class Scene_MainMenu : public Component {
public:
    static constexpr int kExecutionOrder = Core::ScriptExecutionOrder_MainScenes;

    /// A notice that the menu shows when it opens, and then clears.
    static inline std::string startingMessage;
    /// A server that has asked us to join it again as soon as the menu is ready.
    static inline ServerInfo onStartConnectTo;
    static inline bool bOnStartConnectTo = false;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override { Core::Stop(); }
};

}  // namespace skerry::game
