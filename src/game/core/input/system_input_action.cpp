#include "game/core/input/system_input_action.h"

#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "game/core/core.h"

namespace skerry::game {
namespace {

/// The number of the key or slot of that name. Axes are read by name, so any will do for them.
std::optional<int> codeOf(InputType type, std::string_view name) {
    if (type == InputType::VeyraAxis) return 0;
    return (type == InputType::VeyraKey ? enumNamesOf(Key{}) : enumNamesOf(CustomInputCode{})).valueOf(name);
}

}  // namespace

bool InputBind::IsInputOk(InputType type, std::string_view name) {
    if (codeOf(type, name)) return true;
    Core::DebugLog(format("IsInputOk: Incorrect for: {}", name));
    return false;
}

void InputBind::SetInput(InputType type, std::string_view name) {
    if (!IsInputOk(type, name)) {
        Core::DebugLog(format("SetInput: Incorrect1 for: {}", name));
        return;
    }
    inputType = type;
    inputName = name;
    fastInputCode = *codeOf(type, name);
}

void InputBind::poll() {
    switch (inputType) {
        case InputType::VeyraAxis: value = Input::axis(inputName); break;
        case InputType::VeyraKey: value = Input::isHeld(static_cast<Key>(fastInputCode)) ? 1 : 0; break;
        default: value = System_InputAction::customInputs[static_cast<std::size_t>(fastInputCode)];
    }
    value *= multipler;
    if (System_InputAction::IsZero(value)) value = 0;
}

void InputAction::Reset() {
    value = 0;
    downCount = 0;
}

void InputAction::SetActive(bool state) {
    active = state;
    Reset();
}

InputBind* InputAction::GetBind(std::string_view bindName) {
    const auto found = std::ranges::find(binds, bindName, &InputBind::bindName);
    return found == binds.end() ? nullptr : &*found;
}

void InputAction::RemoveBind(std::string_view bindName) {
    std::erase_if(binds, [bindName](const InputBind& bind) { return bind.bindName == bindName; });
}

void InputAction::poll() {
    Reset();
    for (InputBind& bind : binds) {
        bind.poll();
        value += bind.value;
        if (bind.value != 0) ++downCount;
    }
    if (downCount > 0) value /= static_cast<float>(downCount);
}

Ref<InputAction> System_InputAction::RegisterAction(std::string_view name) {
    const Ref<InputAction> existing = GetAction(name);
    return existing ? existing : Ref<InputAction>(&actions.emplace_back(name));
}

Ref<InputAction> System_InputAction::GetAction(std::string_view name) {
    const auto found = std::ranges::find(actions, name, &InputAction::name);
    return found == actions.end() ? nullptr : &*found;
}

InputBind* System_InputAction::AddBind(InputAction* action, std::string_view bindName,
                                       std::string_view defaultInputName, InputType defaultInputType, float multipler) {
    if (!action) {
        Core::DebugLog("AddBind(): action is null");
        return nullptr;
    }
    InputBind& bind = RegisterActionBind(*action, bindName);
    bind.multipler = multipler;
    bind.defaultInputName = defaultInputName;
    bind.defaultInputType = defaultInputType;
    bind.SetInput(defaultInputType, defaultInputName);
    return &bind;
}

InputBind& System_InputAction::RegisterActionBind(InputAction& action, std::string_view bindName) {
    if (InputBind* existing = action.GetBind(bindName)) return *existing;
    InputBind& bind = action.binds.emplace_back();
    bind.bindName = bindName;
    return bind;
}

void System_InputAction::ResetBind(InputAction& action, InputBind& bind) {
    bind.SetInput(bind.defaultInputType, bind.defaultInputName);
    action.Reset();
}

void System_InputAction::UnregisterListener(const IActionInputListener* listener) {
    const auto found = std::ranges::find(listeners, listener, &Ref<IActionInputListener>::get);
    if (found != listeners.end()) listeners.erase(found);
}

// A listener that fails must not cost the other actions their release.
void System_InputAction::TriggerInputAction(TypeActionInput type, std::string_view actionName, float value) {
    // By index, because a listener may register another listener.
    for (std::size_t i = 0; i < listeners.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (listeners[i]) guarded(nullptr, [&] { listeners[i]->OnInputAction(type, actionName, value); });
    }
}

void System_InputAction::Load() {
    ISystem::Load();
    singleton = this;
    ResetInputs();
}

void System_InputAction::OnUpdate() {
    // By index, because a listener may register another action.
    for (std::size_t i = 0; i < actions.size(); ++i) {  // NOLINT(modernize-loop-convert)
        InputAction& action = actions[i];
        if (!action.GetActive()) continue;
        const bool wasDown = action.downCount > 0;
        action.poll();
        const bool isDown = action.downCount > 0;
        if (isDown && !wasDown) TriggerInputAction(TypeActionInput::OnDown, action.name, action.value);
        if (isDown) TriggerInputAction(TypeActionInput::Hold, action.name, action.value);
        if (wasDown && !isDown) TriggerInputAction(TypeActionInput::OnUp, action.name, 0);
    }
}

void System_InputAction::Unload() {
    ISystem::Unload();
    ResetInputs();
    Input::resetAxes();
}

}  // namespace skerry::game
