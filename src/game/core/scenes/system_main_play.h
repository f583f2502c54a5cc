#pragma once

#include "game/core/system.h"

namespace skerry::game {

/// Brings in what every round has, whatever its map and mode.
class System_MainPlay : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_MainPlay> singleton;

    void Load() override {
        ISystem::Load();
        singleton = this;
        loadScene("Additive_MainPlay");
    }
};

/// Brings in a sun, for a developer's scene that has none.
class System_SceneBaseSetup : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;

    void Load() override {
        ISystem::Load();
        loadScene("Additive_BaseSceneSetup");
    }
};

}  // namespace skerry::game
