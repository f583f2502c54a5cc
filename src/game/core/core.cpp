#include "game/core/core.h"

#include <ranges>

#include "engine/base/asset_caches.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/scene/frame.h"
#include "game/core/saves/data_system.h"
#include "game/core/saves/system_in_game_screenshoot.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/scenes/system_maps.h"

namespace skerry::game {
namespace {

/// A phone may end a game that has been put away, so this runs on pausing as well as on quitting.
void saveBaseInProgress() {
    if (Scene_Play::pref_wantedRaftGameStyle == RaftGameStyle::None) return;
    DataSystem::Wrapper_SaveCurrent();
    if (const auto camera = System_InGameScreenshoot::singleton) {
        camera->TakeMapScreenshoot(DataSystem::Wrapper_GetCurName());
    }
}

}  // namespace

std::vector<Core::LoadedSystem> Core::loadedSystems;

void Core::Start(Object& entry) {
    entry.add<Core>();
    Cleanup();
    CleanEventSystems();
}

void Core::LoadSystem(const SystemType& type) {
    if (GetLoadedSystem(type)) return;
    std::unique_ptr<ISystem> created = type.create();
    const Ref<ISystem> system = created.get();
    system->Load();
    const int place =
        type.executeOrder < 0 ? GetLoadedSystemsCount() : std::min(type.executeOrder, GetLoadedSystemsCount());
    loadedSystems.insert(loadedSystems.begin() + place, {type, std::move(created)});

    if (!singleton) return;
    singleton->onReadyWaiter.push_back(system);
    singleton->DoOnReadyGuard();
}

void Core::UnloadSystem(const SystemType& type) {
    const Ref<ISystem> system = GetLoadedSystem(type);
    if (!system) return;
    guarded(singleton, [&] { system->Unload(); });
    std::erase_if(loadedSystems, [&](const LoadedSystem& loaded) { return loaded.system.get() == system; });
    Cleanup();
}

void Core::ReloadSystem(const SystemType& type) {
    UnloadSystem(type);
    LoadSystem(type);
}

Ref<ISystem> Core::GetLoadedSystem(const SystemType& type) {
    const auto found = std::ranges::find(loadedSystems, type, &LoadedSystem::type);
    return found == loadedSystems.end() ? nullptr : found->system.get();
}

std::vector<std::string> Core::GetLoadedSystemNames() {
    std::vector<std::string> names;
    for (const LoadedSystem& loaded : loadedSystems) names.push_back(className(*loaded.type.id));
    return names;
}

void Core::LoadAllSystems() {
    for (const SystemType& type : allSystemTypes()) LoadSystem(type);
}

void Core::LoadAllSystemsByGroup(SystemGroup group) {
    for (const SystemType& type : allSystemTypes()) {
        if (type.group == group) LoadSystem(type);
    }
}

void Core::UnloadAllSystemsByGroup(SystemGroup group) {
    for (const SystemType& type : allSystemTypes()) {
        if (type.group == group) UnloadSystem(type);
    }
}

void Core::UnloadAllSystemsExcept(std::span<const SystemType> kept) {
    for (const SystemType& type : loadedTypesLastFirst()) {
        if (std::ranges::count(kept, type) == 0) UnloadSystem(type);
    }
}

void Core::UnloadAllSystemsNotSupportingSceneChanging(std::span<const SystemType> exceptList) {
    for (const SystemType& type : loadedTypesLastFirst()) {
        if (!type.isSupportingSceneChanging && std::ranges::count(exceptList, type) == 0) UnloadSystem(type);
    }
}

void Core::LoadScene(const std::string& name, LoadMode mode) {
    // Obvious fault: a scene that does not exist never arrives, and waiting for it would hang every system for good.
    if (mode == LoadMode::Additive && singleton && Scenes::exists(name))
        singleton->additiveLoadingScenes.push_back(name);
    Scenes::load(name, mode);
}

void Core::UnloadScene(const std::string& name) {
    Scenes::unload(name);
    if (singleton) singleton->stopWaitingFor(name);
}

void Core::CleanEventSystems() {
    for (const Ref<Object>& stray : findObjects("EventSystem", true)) stray->destroy();
}

void Core::Cleanup() {
    AssetCaches::requestUnloadUnused();
}

bool Core::IsMobile() {
    // The game ships for phones, where this is always so; only the launch option --desktop runs it as a desktop build.
    return !Application::options.desktop;
}

void Core::QuitGame() {
    Application::quit();
}

void Core::onUpdate() {
    if (!isSettled()) return;
    // By index, because a system may load or unload others.
    for (std::size_t i = 0; i < loadedSystems.size(); ++i) {  // NOLINT(modernize-loop-convert)
        guarded(this, [i] { loadedSystems[i].system->OnUpdate(); });
    }
}

void Core::onDestroy() {
    for (const SystemType& type : loadedTypesLastFirst()) {
        if (const Ref<ISystem> system = GetLoadedSystem(type)) system->OnCoreDestroy();
    }
    UnloadAllSystemsNotSupportingSceneChanging();
}

void Core::onApplicationPause(bool paused) {
    if (!paused) return;
    saveBaseInProgress();
    // Obvious fault: a phone may end a paused game before the preferences reach the disk, and they would be lost.
    Preferences::flush();
}

void Core::onApplicationQuit() {
    saveBaseInProgress();
    UnloadAllSystems();
}

void Core::onSceneLoaded(Scene& scene, LoadMode mode) {
    if (mode == LoadMode::Additive) stopWaitingFor(scene.name());
    if (scene.name() == System_Maps::sceneOf(Scene_Play::requestedMapName)) Scenes::setActive(scene);
    DoOnReadyGuard();
    CleanEventSystems();
}

void Core::onSceneUnloaded(const std::string& /*name*/) {
    Cleanup();
}

std::vector<SystemType> Core::loadedTypesLastFirst() {
    std::vector<SystemType> types;
    for (const LoadedSystem& loaded : std::ranges::reverse_view(loadedSystems)) types.push_back(loaded.type);
    return types;
}

// A system leaves the queue before it is told, since being told may load another and so come back here.
void Core::DoOnReadyGuard() {
    while (isSettled() && !onReadyWaiter.empty()) {
        const Ref<ISystem> system = onReadyWaiter.front();
        onReadyWaiter.pop_front();
        // Obvious fault: a system unloaded while it waited is gone and can't be told.
        if (system) guarded(this, [&] { system->OnReady(); });
    }
}

void Core::stopWaitingFor(std::string_view scene) {
    const auto found = std::ranges::find(additiveLoadingScenes, scene);
    if (found != additiveLoadingScenes.end()) additiveLoadingScenes.erase(found);
}

}  // namespace skerry::game
