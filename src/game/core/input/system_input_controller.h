#pragma once

#include "game/core/input/system_input_action.h"
#include "game/core/system_settings.h"

namespace skerry::game {

/// Defines the game's actions, carries them out, and holds play still while a window is open.
class System_InputController : public ISystem, public IActionInputListener, public IListener_Settings {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_InputController> singleton;

    /// Their `value` is this frame's turn in degrees, and the wish to move from -1 to 1. They are empty until the
    /// system is ready.
    static inline Ref<InputAction> lookX, lookY, actionMoveX, actionMoveY;

    static constexpr float baseMouseLookSensitivity = 1;
    static constexpr float baseScreenLookSensitivity = 2;
    static constexpr float basePadLookSensitivity = 1;  ///< Kept for a game pad, which nothing reads yet.

    static bool isAnyGUIBlockingInput();

    void SetupInputs();
    /// Binds looking and moving as the control mode and the sensitivity say.
    void UpdateControllMode();

    void Load() override;
    void OnReady() override;
    void OnUpdate() override;
    void Unload() override;
    void OnInputAction(TypeActionInput actionInputType, std::string_view actionName, float value) override;
    void OnSettingsChanged(std::string_view name) override;
};

}  // namespace skerry::game
