/*
 * Makes the clouds system reachable, then loads its scene.
 */
#include "game/world/system_clouds.h"

namespace skerry::game {

void System_Clouds::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_Clouds");
}

}  // namespace skerry::game
