#include "game/core/input/system_input_action.h"

#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "game/core/core.h"

namespace skerry::game {
namespace {

/// The number of the key or slot of that name.
std::optional<int> codeOf(InputType type, std::string_view name) {
    return (type == InputType::VeyraKey ? enumNamesOf(Key{}) : enumNamesOf(CustomInputCode{})).valueOf(name);
}

}  // namespace

bool InputBind::IsInputOk(InputType type, std::string_view name) {
    if (type == InputType::VeyraAxis || codeOf(type, name)) return true;
    Core::DebugLog(format("IsInputOk: Incorrect for: {}", name));
    return false;
}

void InputBind::SetInput(InputType type, std::string_view name, bool /*save*/) {
    if (!IsInputOk(type, name)) {
        Core::DebugLog(format("SetInput: Incorrect1 for: {}", name));
        return;
    }
    inputType = type;
    inputName = name;
    // An axis is read by its name, and keeps whatever number the binding had.
    if (type != InputType::VeyraAxis) fastInputCode = *codeOf(type, name);
}

float InputBind::read() const {
    switch (inputType) {
        case InputType::VeyraAxis: return Input::axis(inputName) * multipler;
        case InputType::VeyraKey: return (Input::isHeld(static_cast<Key>(fastInputCode)) ? 1.f : 0.f) * multipler;
        default: return System_InputAction::customInputs[static_cast<std::size_t>(fastInputCode)] * multipler;
    }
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
    const auto found = std::ranges::find(binds, bindName, &InputBind::bindName);
    if (found != binds.end()) binds.erase(found);
}

// The count follows each binding as it leaves and re-enters the dead zone, so a reset while held waits for a release.
bool InputAction::poll() {
    const int prevCount = downCount;
    const int bindCount = static_cast<int>(binds.size());
    int n = 0;
    float sum = 0;
    for (InputBind& bind : binds) {
        const float prev = bind.value;
        const float v = bind.read();
        bind.value = v;
        if (System_InputAction::IsZero(v)) {
            if (prev != 0) downCount = std::max(downCount - 1, 0);
            bind.value = 0;
        } else {
            if (prev == 0) downCount = std::min(downCount + 1, bindCount);
            ++n;
            sum += v;
        }
    }
    // Obvious fault: a count that outlived the binding behind it would divide by no readings; the value is 0.
    value = downCount > 0 && n > 0 ? sum / static_cast<float>(n) : 0;
    if (downCount <= 0) downCount = 0;
    return prevCount > 0;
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
    bind.bindName = bindName;
    bind.multipler = multipler;
    bind.defaultInputName = defaultInputName;
    bind.defaultInputType = defaultInputType;
    bind.SetInput(defaultInputType, defaultInputName);
    return &bind;
}

InputBind& System_InputAction::RegisterActionBind(InputAction& action, std::string_view bindName) {
    if (InputBind* existing = action.GetBind(bindName)) return *existing;
    // A new one is named by `AddBind`.
    return action.binds.emplace_back();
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
        const bool wasDown = action.poll();
        if (wasDown && action.downCount == 0) {
            TriggerInputAction(TypeActionInput::OnUp, action.name, 0);
        } else if (wasDown) {
            TriggerInputAction(TypeActionInput::Hold, action.name, action.value);
        } else if (action.downCount > 0) {
            TriggerInputAction(TypeActionInput::OnDown, action.name, action.value);
            TriggerInputAction(TypeActionInput::Hold, action.name, action.value);
        }
    }
}

void System_InputAction::Unload() {
    ISystem::Unload();
    ResetInputs();
    Input::resetAxes();
}

}  // namespace skerry::game
