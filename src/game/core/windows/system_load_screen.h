#pragma once

#include "game/core/system.h"

namespace skerry::game {

class UI_LoadScreen;

/// Brings in the screen that covers a change of scene. Without that screen the operations do nothing.
class System_LoadScreen : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_LoadScreen> singleton;

    Ref<UI_LoadScreen> loadScreen;

    static void ShowLoadScreen();
    static void HideLoadScreen();
    static bool IsLoadingScreenVisible();

    void Load() override;
};

}  // namespace skerry::game
