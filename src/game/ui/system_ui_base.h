#pragma once

#include "game/core/system.h"

namespace skerry::game {

/// Brings in the windows that create and load bases.
class System_UIBase : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_UIBase> singleton;

    void Load() override;
};

}  // namespace skerry::game
