/*
 * Loads the additive vehicle scene and publishes the system through `singleton`, which is set
 * before the scene is requested and cleared again in `Unload`.
 */
#pragma once

#include "game/core/system.h"

namespace skerry::game {

/// Brings the scene of the `VehicleManager`.
class System_Vehicle : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_Vehicle> singleton;

    void Load() override {
        ISystem::Load();
        singleton = this;
        loadScene("Additive_VehicleSystem");
    }

    void Unload() override {
        ISystem::Unload();
        singleton = nullptr;
    }
};

}  // namespace skerry::game
