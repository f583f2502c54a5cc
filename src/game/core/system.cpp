/*
 * Gives systems a common base that remembers the scenes they add, so that unloading a system also
 * removes its scenes.
 */
#include "game/core/system.h"

#include "game/core/core.h"

namespace skerry::game {

void ISystem::Load() {
    Log::info("ISystem:Load:{} frame={}", className(typeid(*this)), Time::frame());
}

void ISystem::Unload() {
    Log::info("ISystem:Unload:{}", className(typeid(*this)));
    // The list is emptied before the loop, so a second Unload removes nothing twice.
    for (const std::string& scene : std::exchange(loadedScenes, {})) Core::UnloadScene(scene);
}

void ISystem::loadScene(std::string name) {
    Core::LoadScene(name, LoadMode::Additive);
    loadedScenes.push_back(std::move(name));
}

}  // namespace skerry::game
