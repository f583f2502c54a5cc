#include "game/core/windows/system_load_screen.h"

#include "engine/render/window.h"
#include "game/ui/visibility.h"
#include "game/ui/windows/ui_load_screen.h"

namespace skerry::game {

void System_LoadScreen::ShowLoadScreen() {
    if (singleton) setVisible(singleton->loadScreen, true);
}

void System_LoadScreen::HideLoadScreen() {
    // What came into the world behind the screen goes to the graphics card before the first frame that shows it.
    Window::prepare();
    if (singleton) setVisible(singleton->loadScreen, false);
}

bool System_LoadScreen::IsLoadingScreenVisible() {
    return singleton && singleton->loadScreen && singleton->loadScreen->object()->isActiveSelf();
}

void System_LoadScreen::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_LoadScreen");
}

}  // namespace skerry::game
