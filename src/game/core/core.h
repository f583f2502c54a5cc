#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/core/system.h"

namespace skerry::game {

/// What the registry knows of one system class.
struct SystemType {
    const std::type_info* id;
    std::unique_ptr<ISystem> (*create)();
    SystemGroup group;
    int executeOrder;
    bool isSupportingSceneChanging;

    bool operator==(const SystemType& other) const { return *id == *other.id; }
};

template <std::derived_from<ISystem> T>
constexpr SystemType systemType{&typeid(T), []() -> std::unique_ptr<ISystem> { return std::make_unique<T>(); },
                                T::group, T::executeOrder, T::isSupportingSceneChanging};

/// Every system of the game. The `Engine` group loads in this order.
std::span<const SystemType> allSystemTypes();

/// The registry of systems. The list of loaded ones is static and outlives scenes; the component, which each entry
/// scene has, readies and updates them whenever no requested scene is still loading.
class Core : public Component, public SceneListener {
public:
    static constexpr int ScriptExecutionOrder_Core = -10;
    static constexpr int ScriptExecutionOrder_MainScenes = -20;
    static constexpr int kExecutionOrder = ScriptExecutionOrder_Core;

    static inline Ref<Core> singleton;

    /// Attaches the registry to a scene's entry object.
    static void Start(Object& entry);
    static void Stop() { singleton = nullptr; }

    /// Loading a loaded system, or unloading one that is not, does nothing.
    static void LoadSystem(const SystemType& type);
    static void UnloadSystem(const SystemType& type);
    static void ReloadSystem(const SystemType& type);
    static Ref<ISystem> GetLoadedSystem(const SystemType& type);

    /// Loads each in turn.
    template <class... Systems>
    static void LoadSystem() {
        (LoadSystem(systemType<Systems>), ...);
    }
    template <class T>
    static void UnloadSystem() {
        UnloadSystem(systemType<T>);
    }
    template <class T>
    static Ref<T> GetLoadedSystem() {
        return GetLoadedSystem(systemType<T>).template as<T>();
    }
    template <class T>
    static bool IsSystemLoaded() {
        return GetLoadedSystem(systemType<T>) != nullptr;
    }
    template <class T>
    static constexpr bool IsSystem() {
        return std::derived_from<T, ISystem> && !std::same_as<T, ISystem>;
    }
    static SystemGroup GetSystemGroup(const SystemType& type) { return type.group; }
    static int GetLoadedSystemsCount() { return static_cast<int>(loadedSystems.size()); }
    /// The class names of the loaded systems, in the order of their updates.
    static std::vector<std::string> GetLoadedSystemNames();

    static void LoadAllSystems();
    static void LoadAllSystemsByGroup(SystemGroup group);
    static void UnloadAllSystemsByGroup(SystemGroup group);
    /// These three unload the last in the list first.
    static void UnloadAllSystems() { UnloadAllSystemsExcept({}); }
    static void UnloadAllSystemsExcept(std::span<const SystemType> kept);
    static void UnloadAllSystemsNotSupportingSceneChanging(std::span<const SystemType> exceptList = {});

    /// Systems wait for an additive scene until it has arrived. One that does not exist is logged and dropped.
    static void LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    static void UnloadScene(const std::string& name);
    /// Removes the "EventSystem" objects that windows bring along; the entry scene's "MainEventSystem" serves them all.
    static void CleanEventSystems();

    /// Frees the assets that nothing uses any more, once this frame's destroyed objects are gone.
    static void Cleanup();
    static bool IsMobile();
    static void QuitGame();
    /// A hook for tracing by hand: what is passed goes nowhere.
    template <class Value>
    static void DebugLog(const Value& /*value*/) {}
    /// Where a component's callbacks stand among the others' is fixed in its registration, so asking here does nothing.
    static void SetScriptExecutionOrder(const Component& /*component*/, int /*order*/) {}

    /// Whether every requested scene has arrived, so that the systems are running.
    bool isSettled() const { return additiveLoadingScenes.empty(); }

    void onCreate() override { singleton = this; }
    void onEnable() override { Scenes::addListener(this); }
    void onUpdate() override;
    void onDisable() override { Scenes::removeListener(this); }
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onSceneLoaded(Scene& scene, LoadMode mode) override;
    void onSceneUnloaded(const std::string& name) override;

private:
    struct LoadedSystem {
        SystemType type;
        std::unique_ptr<ISystem> system;
    };

    static std::vector<SystemType> loadedTypesLastFirst();
    void DoOnReadyGuard();
    void stopWaitingFor(std::string_view scene);

    static std::vector<LoadedSystem> loadedSystems;
    std::vector<std::string> additiveLoadingScenes;
    std::deque<Ref<ISystem>> onReadyWaiter;
};

}  // namespace skerry::game
