/*
 * Gives access to the sea through its manager, and copes with the system or the manager being
 * absent.
 */
#include "game/world/system_water.h"

#include "game/world/water/water_manager.h"

namespace skerry::game {

float System_Water::getWaterLevel() {
    return isWaterEnabled() ? singleton->waterManager->waterLevel : kNoWater;
}

bool System_Water::isWaterEnabled() {
    return singleton && singleton->waterManager;
}

void System_Water::SetWaterLevel(float lvl) {
    if (!isWaterEnabled()) return;
    // Stored first, since updateWaterPosition is given no level.
    singleton->waterManager->waterLevel = lvl;
    singleton->waterManager->updateWaterPosition();
}

void System_Water::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_Water");
}

}  // namespace skerry::game
