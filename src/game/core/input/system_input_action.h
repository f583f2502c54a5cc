#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/input/custom_input_code.h"
#include "game/core/system.h"

namespace skerry::game {

/// Where a binding reads: a key, an axis of the mouse, or a slot of the on-screen controls.
enum class InputType { None, VeyraKey, VeyraAxis, CustomInput };

enum class TypeActionInput { OnUp, Hold, OnDown };

class IActionInputListener {
public:
    /// A press is `OnDown` and `Hold` in one frame, `Hold` in each one after, and `OnUp` at the release.
    virtual void OnInputAction(TypeActionInput actionInputType, std::string_view actionName, float value) = 0;

protected:
    ~IActionInputListener() = default;
};

/// One source of an action.
class InputBind {
public:
    std::string bindName;
    std::string defaultInputName;
    InputType defaultInputType = InputType::None;
    float multipler = 1;
    float value = 0;  ///< This frame's scaled reading; 0 inside the dead zone.

    static bool IsInputOk(InputType type, std::string_view name);
    /// A name that is no key or slot leaves the binding as it was. Bindings are kept nowhere, so `save` changes
    /// nothing.
    void SetInput(InputType type, std::string_view name, bool save = false);
    const std::string& GetInputName() const { return inputName; }
    InputType GetInputType() const { return inputType; }

    /// This frame's scaled reading, before the dead zone.
    float read() const;

private:
    std::string inputName;
    InputType inputType = InputType::None;
    int fastInputCode = 0;  ///< The key or slot, looked up once.
};

/// Something that the player can ask for, by any of its bindings.
class InputAction : public Referent {
public:
    explicit InputAction(std::string_view name) : name(name) {}

    const std::string name;
    float value = 0;    ///< The average of the bindings that are down.
    int downCount = 0;  ///< How many are.
    std::deque<InputBind> binds;

    void Reset();
    /// An inactive action is not polled.
    void SetActive(bool state);
    bool GetActive() const { return active; }
    InputBind* GetBind(std::string_view bindName);
    void RemoveBind(std::string_view bindName);

    /// Reads every binding, and answers whether the action was down before.
    bool poll();

private:
    bool active = true;
};

/// Turns keys, axes and the on-screen controls into named actions, before any other system runs.
class System_InputAction : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Engine;
    static constexpr int executeOrder = 0;
    static inline Ref<System_InputAction> singleton;
    static constexpr float InputDeadZone = 0.01f;
    static inline std::array<float, kCustomInputCount> customInputs{};

    static void UpdateCustomInput(CustomInputCode code, float value) {
        customInputs.at(static_cast<std::size_t>(code)) = value;
    }
    static void ResetInputs() { customInputs.fill(0); }
    static bool IsZero(float value) { return std::abs(value) < InputDeadZone; }

    /// The action of that name, made if it is new.
    Ref<InputAction> RegisterAction(std::string_view name);
    Ref<InputAction> GetAction(std::string_view name);
    /// Points the action's binding of that name, made if it is new, at an input. Null without an action.
    static InputBind* AddBind(InputAction* action, std::string_view bindName, std::string_view defaultInputName,
                              InputType defaultInputType, float multipler = 1);
    static InputBind& RegisterActionBind(InputAction& action, std::string_view bindName);
    static void ResetBind(InputAction& action, InputBind& bind);
    /// Bindings are never read from a file in this game: there is none to find.
    static InputBind* GetActionBindFromFile(std::string_view /*bindName*/) { return nullptr; }
    /// Raw inputs are read through the bindings alone.
    static bool IsInput(std::string_view /*inputName*/) { return false; }

    void RegisterListener(Ref<IActionInputListener> listener) { listeners.push_back(listener); }
    void UnregisterListener(const IActionInputListener* listener);
    void TriggerInputAction(TypeActionInput type, std::string_view actionName, float value);

    void Load() override;
    void OnUpdate() override;
    void Unload() override;

private:
    std::deque<InputAction> actions;
    std::vector<Ref<IActionInputListener>> listeners;
};

}  // namespace skerry::game
