#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace skerry::game {

enum class SystemGroup { Default, Engine, Game };

/// A service of the game, owned by `Core` from `Load` to `Unload`. A subclass may redeclare any of the three statics.
/// One that publishes itself does so in a `Ref`, which empties by itself when the system is unloaded:
///
///     void System_Lamp::Load() {
///         ISystem::Load();
///         singleton = this;
///         loadScene("Additive_Lamp");
///     }
class ISystem : public Referent {
public:
    static constexpr SystemGroup group = SystemGroup::Default;
    /// Where it goes in the order of updates; at the end when negative.
    static constexpr int executeOrder = -1;
    /// Whether it lives on from the menu into the next scene.
    static constexpr bool isSupportingSceneChanging = false;

    virtual void Load();
    virtual void Start() {}
    /// Once, when every scene requested so far has arrived.
    virtual void OnReady() {}
    /// Each frame, except while a requested scene is still loading.
    virtual void OnUpdate() {}
    virtual void OnCoreDestroy() {}
    /// Also unloads the scenes of `loadScene`.
    virtual void Unload();

protected:
    /// Requests a scene on top of the current ones, for as long as the system is loaded.
    void loadScene(std::string name);

private:
    std::vector<std::string> loadedScenes;
};

}  // namespace skerry::game
