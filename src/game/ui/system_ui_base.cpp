/*
 * Sets the system's singleton, then loads the Additive_UIBase scene.
 */
#include "game/ui/system_ui_base.h"

namespace skerry::game {

void System_UIBase::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_UIBase");
}

}  // namespace skerry::game
