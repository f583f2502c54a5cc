/*
 * Copies the chosen screen size into `Screen::size`, then runs every module's installer in one
 * fixed order, platform first.
 */
#include "engine/modules.h"

#include "engine/platform/application.h"

namespace skerry::engine {

void installEngine() {
    Screen::size = Application::options.size;
    installPlatform();
    installInput();
    installAudio();
    installRender();
    installModels();
    installMaps();
    installPhysics();
    installNavigation();
    installAnimation();
    installUi();
}

}  // namespace skerry::engine
