#pragma once

#include "game/core/system.h"

namespace skerry::game {

/// Brings the scene of drifting clouds.
class System_Clouds : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_Clouds> singleton;

    void Load() override;
};

}  // namespace skerry::game
