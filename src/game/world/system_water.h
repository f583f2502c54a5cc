#pragma once

#include "game/core/system.h"

namespace skerry::game {

class Water_Manager;

/// The one flat sea. Its static queries are safe at any time, in scenes without water too.
class System_Water : public ISystem {
public:
    static constexpr float kNoWater = -99999;

    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_Water> singleton;
    Ref<Water_Manager> waterManager;

    /// In metres; `kNoWater` without a sea.
    static float getWaterLevel();
    static bool isWaterEnabled();
    /// Forgotten without a sea. A few maps insist on a level of their own.
    static void SetWaterLevel(float lvl);

    void Load() override;
};

}  // namespace skerry::game
