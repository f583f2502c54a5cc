/*
 * Picks and loads the menu scene for the running edition, then sets up the world behind it. `Load`
 * asks for the scene and frees the cursor; `OnReady` sets the water and sky and starts a
 * connection if one was requested beforehand. Page changes are passed on to the registered
 * listeners.
 */
#include "game/core/windows/system_main_menu.h"

#include "engine/input/input.h"
#include "engine/render/light.h"
#include "game/core/edition_looks.h"
#include "game/core/scenes/scene_main_menu.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/visibility.h"
#include "game/world/sky/day_sky.h"
#include "game/world/system_time_of_day.h"
#include "game/world/system_water.h"

namespace skerry::game {
namespace {

constexpr float kMenuWaterLevel = -1.9f;

// Editions 1 and 10 share a scene, and a number without a case gets the new menu, so the result is
// never null.
const char* menuSceneOf(ProjectType edition) {
    switch (edition) {
        case 1:
        case 10: return "Additive_MainMenu_Old";
        case 5: return "Additive_MainMenu_Raft";
        case 6: return "Additive_MainMenu_Islands";
        case 7: return "Additive_MainMenu_Zembra";
        case 8: return "Additive_MainMenu_Morv";
        case 11: return "Additive_MainMenu_Pallidors_Censored";
        case 13: return "Additive_MainMenu_Pallidors";
        default: return "Additive_MainMenu_New";
    }
}

void holdAtDawn(DaySky& sky) {
    sky.longitude = 40;
    sky.hour = 6.3f;
    sky.dayCycle = 0;
    setVisible(sky.sun, false);
}

}  // namespace

void System_MainMenu::Trigger_OnMainMenuContentChanged(IContent* newContent) {
    if (singleton) singleton->eventHandlers.notify(&IListener_MainMenu::OnMainMenuContentChanged, newContent);
}

void System_MainMenu::Load() {
    ISystem::Load();
    // Set before the scene is requested, so that what arrives with it can find this system.
    singleton = this;
    menuSceneName = menuSceneOf(CurrentProjectType::type);
    loadScene(menuSceneName);
    Log::info("System_MainMenu:Load={}", Time::frame());
    Input::setCursorLocked(false);
    GUIReskinner::updateSkinning();
}

void System_MainMenu::OnReady() {
    System_Water::SetWaterLevel(kMenuWaterLevel);
    if (const Ref<DaySky> sky = System_TimeOfDay::sky()) holdAtDawn(*sky);
    // `exchange` clears the request as it reads it, so coming back to the menu later does not
    // connect again.
    if (std::exchange(Scene_MainMenu::bOnStartConnectTo, false)) Scene_MainMenu::onStartConnectTo.beginConnecting("");
}

}  // namespace skerry::game
