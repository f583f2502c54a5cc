/*
 * Turns touches and pointer events into numbers in the input slots of System_InputAction, where
 * the game reads them like other input. Input_Screen follows raw touches frame by frame, while the
 * stick and the buttons react to pointer events on their own widget. The two meet in
 * bAllowHackedScreenInput, which a held button can set so that Input_Screen listens although the
 * screen itself is not pressed. Releasing or disabling a control writes 0 to its slots, so no
 * press outlives it there.
 */
#include "game/ui/hud/touch_widgets.h"

#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "game/core/edition.h"
#include "game/core/input/system_input_action.h"
#include "game/modes/ai/ai_manager.h"
#include "game/net/networked_game_settings.h"

namespace skerry::game {
namespace {

using enum CustomInputCode;

/// The part of a stick's half width that its knob travels.
constexpr float kKnobReach = 0.9f;

void writeAxes(CustomInputCode x, CustomInputCode y, Vec2 value) {
    System_InputAction::UpdateCustomInput(x, value.x);
    System_InputAction::UpdateCustomInput(y, value.y);
}

// Android counts as telling pressure whatever supportsTouchPressure says, iOS only when that flag
// is set. Elsewhere TouchButton writes a plain 1.
bool reportsPressure(const Device& device) {
    return device.platform == Platform::Android || (device.platform == Platform::IOS && device.supportsTouchPressure);
}

}  // namespace

// Touches only change the tracked state; the slots are written once, after the loop, from what all
// touches left behind. A finger is taken up only in the frame it begins, so one that was already
// down when screen input became allowed moves nothing.
void Input_Screen::onUpdate() {
    if (!Input::isPointerHeld() || !bAllowScreenInput()) return ResetFingerInputs();
    for (const Touch& touch : Input::touches()) {
        switch (touch.phase) {
            case TouchPhase::Began: began(touch); break;
            case TouchPhase::Moved: moved(touch); break;
            case TouchPhase::Stationary: stationary(touch); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: ended(); break;
        }
    }
    UpdateInputs();
}

void Input_Screen::began(const Touch& touch) {
    // The first finger keeps this role until a reset, while a later finger on the same half takes
    // that half over below. One finger thus usually holds two ids, its half and the full screen,
    // and feeds both.
    if (fullScreenFingerID < 0) fullScreenFingerID = touch.finger;
    // Whole pixels: on an odd width the middle column belongs to the right.
    const int half = Screen::width() / 2;
    if (touch.position.x < static_cast<float>(half)) {
        lFingerID = touch.finger;
        lFingerCenter = touch.position;
    } else {
        rFingerID = touch.finger;
        rFingerCenter = touch.position;
    }
}

void Input_Screen::moved(const Touch& touch) {
    if (touch.finger == fullScreenFingerID) fullScreenFingerInput = touch.delta;
    if (touch.finger == lFingerID) {
        mDiff = touch.position - lFingerCenter;
        const float reach = length(mDiff);
        const Vec2 direction = reach > 0 ? mDiff / reach : Vec2();
        // The stick keeps the finger's direction and grows with its distance, up to 1. With
        // moveStickDiff at 100, a finger 50 pixels from its touch-down gives a length of 0.5, and
        // one 250 pixels away gives 1. A reach of 0 has no direction, hence the zero vector above
        // instead of a division.
        lFingerFixedInput = direction * (std::min(reach * 100 / moveStickDiff, 100.f) / 100);
        lFingerInput = touch.delta;
    }
    if (touch.finger == rFingerID) rFingerInput = touch.delta;
}

// Any finger that lifts lets go of all three, whichever it was.
void Input_Screen::ended() {
    fullScreenFingerID = -1;
    fullScreenFingerInput = {};
    lFingerID = -1;
    lFingerCenter = lFingerInput = lFingerFixedInput = {};
    rFingerID = -1;
    rFingerInput = {};
}

// A resting finger has no movement, so the last delta must not be written again. lFingerFixedInput
// stays, because it measures the distance from the touch-down: a thumb held still off centre keeps
// its deflection.
void Input_Screen::stationary(const Touch& touch) {
    if (touch.finger == fullScreenFingerID) fullScreenFingerInput = {};
    if (touch.finger == lFingerID) lFingerInput = {};
    if (touch.finger == rFingerID) rFingerInput = {};
}

void Input_Screen::ResetFingerInputs() {
    lFingerID = rFingerID = fullScreenFingerID = -1;
    lFingerCenter = lFingerFixedInput = {};
    lFingerInput = rFingerInput = fullScreenFingerInput = {};
    // onUpdate returns straight after this reset and skips its own write, so the zeros have to go
    // out here.
    UpdateInputs();
}

void Input_Screen::UpdateInputs() const {
    writeAxes(Touch_leftScreen_X, Touch_leftScreen_Y, lFingerInput);
    writeAxes(Touch_leftScreen_X_fixed, Touch_leftScreen_Y_fixed, lFingerFixedInput);
    writeAxes(Touch_rightScreen_X, Touch_rightScreen_Y, rFingerInput);
    writeAxes(Touch_fullScreen_X, Touch_fullScreen_Y, fullScreenFingerInput);
}

// The slots go to 0; the fingers stay tracked.
void Input_Screen::onDisable() {
    downCount = 0;
    for (const CustomInputCode code :
         {Touch_leftScreen_X, Touch_leftScreen_Y, Touch_leftScreen_X_fixed, Touch_leftScreen_Y_fixed,
          Touch_rightScreen_X, Touch_rightScreen_Y, Touch_fullScreen_X, Touch_fullScreen_Y}) {
        System_InputAction::UpdateCustomInput(code, 0);
    }
}

void Input_Screen::describe(Fields<Input_Screen>& fields) {
    fields.add("moveStickDiff", &Input_Screen::moveStickDiff)
        .operation("OnDown", &Input_Screen::OnDown)
        .operation("OnUp", &Input_Screen::OnUp);
}

// A background 200 wide lets the knob go 90 from the middle: 200 * 0.5 * 0.9.
float RaftJoystick::travel() const {
    return imgBg->size().x * 0.5f * kKnobReach;
}

void RaftJoystick::ResetJoystick() {
    writeAxes(AxisXCode, AxisYCode, {});
    joystickImg->position = {};
}

void RaftJoystick::moveStick(const PointerEvent& event) {
    const float r = travel();
    // Obvious fault: a background of no width would divide by zero and write no number; the stick stays.
    if (r <= 0) return;
    const Vec2 local = imgBg->toLocal(event.position);
    // Dividing by the travel makes 1 the edge of the knob's path. With a travel of 90, a pointer
    // 45 to the right gives 0.5. One at 180 gives 2, which is cut back to length 1 in the same
    // direction, so diagonals are no stronger than straight pushes.
    joystickVec = Vec3(local.x / r, 0, local.y / r);
    if (length(joystickVec) > 1) joystickVec = normalize(joystickVec);
    writeAxes(AxisXCode, AxisYCode, {joystickVec.x, joystickVec.z});
    joystickImg->position = Vec2(r * joystickVec.x, r * joystickVec.z);
}

void RaftJoystick::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    // The press alone already deflects the stick, so a touch off centre counts before any drag.
    moveStick(event);
}

void RaftJoystick::onDrag(const PointerEvent& event) {
    moveStick(event);
}

void RaftJoystick::onPointerUp(const PointerEvent& event) {
    Control::onPointerUp(event);
    ResetJoystick();
}

void RaftJoystick::onDisable() {
    Control::onDisable();
    // A stick hidden in mid-drag would otherwise leave its last deflection in the slots.
    ResetJoystick();
}

void RaftJoystick::describe(Fields<RaftJoystick>& fields) {
    fields.add("imgBg", &RaftJoystick::imgBg)
        .add("joystickImg", &RaftJoystick::joystickImg)
        .add("AxisXCode", &RaftJoystick::AxisXCode)
        .add("AxisYCode", &RaftJoystick::AxisYCode);
}

void SimplyTouchButton::onCreate() {
    if (keyInputCode == Touch_buttonCrafting) SingletonCrafting = this;
}

// The check runs each time the button is enabled, so activating it from elsewhere does not bring
// back a command the game lacks. A setting that changes while the button is shown takes effect at
// the next enabling.
void SimplyTouchButton::onEnable() {
    if (!isOffered()) object()->setActive(false);
}

bool SimplyTouchButton::isOffered() const {
    switch (keyInputCode) {
        case Touch_buttonCrafting:
            // An explicit network setting decides in both directions; the game style counts only
            // while none is set.
            return NetworkedGameSettings::bCraftingButtonOverrideSet ? NetworkedGameSettings::bCraftingButtonEnabled
                                                                     : AIManager::IsAnyRaftGameStyle();
        case Touch_buttonItemShop:
        case Touch_buttonUpgrades: return AIManager::IsAnyRaftGameStyle();
        case Touch_buttonToggleFlashlight: return isEdition(7);
        default: return true;
    }
}

void SimplyTouchButton::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    write(true);
}

void SimplyTouchButton::onPointerUp(const PointerEvent& event) {
    Control::onPointerUp(event);
    write(false);
}

void SimplyTouchButton::onDisable() {
    Control::onDisable();
    write(false);
}

void SimplyTouchButton::write(bool held) const {
    System_InputAction::UpdateCustomInput(keyInputCode, held ? 1 : 0);
    // For a button with mouse look, the same press opens Input_Screen to touches even while its
    // downCount is 0, so the finger can fire and turn the view.
    if (supportMouseLook) Input_Screen::bAllowHackedScreenInput = held;
}

void SimplyTouchButton::describe(Fields<SimplyTouchButton>& fields) {
    fields.inherit<Control>()
        .add("keyInputCode", &SimplyTouchButton::keyInputCode)
        .add("supportMouseLook", &SimplyTouchButton::supportMouseLook);
}

// The event holds only the press as it began, so the current pressure is looked up by finger among
// this frame's touches. If the finger is not among them, or the device cannot tell pressure, the
// button counts as fully pressed with 1.
void TouchButton::UpdateDown() const {
    if (!isDown || !downEventData) return;
    const auto touches = Input::touches();
    const auto touch = std::ranges::find(touches, downEventData->finger, &Touch::finger);
    const bool knowsPressure = touch != touches.end() && reportsPressure(Device::current());
    System_InputAction::UpdateCustomInput(keyInputCode, knowsPressure ? touch->pressure : 1);
}

void TouchButton::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    isDown = true;
    downEventData = event;
    // Needs isDown and downEventData set first, as it returns without them. It makes the press
    // count at once instead of at the next onUpdate.
    UpdateDown();
}

void TouchButton::onPointerUp(const PointerEvent& event) {
    Control::onPointerUp(event);
    isDown = false;
    downEventData.reset();
    System_InputAction::UpdateCustomInput(keyInputCode, 0);
}

// Held through being hidden: the press and its finger stay, and the pressure comes back once it is shown again.
void TouchButton::onDisable() {
    Control::onDisable();
    System_InputAction::UpdateCustomInput(keyInputCode, 0);
}

void TouchButton::describe(Fields<TouchButton>& fields) {
    fields.inherit<Control>().add("keyInputCode", &TouchButton::keyInputCode);
}

void ArrayController::write(CustomInputCode axis, float value) {
    System_InputAction::UpdateCustomInput(axis, value);
}

// Runs on enabling as well as on disabling, so the pad starts from the middle whatever the two
// slots held before.
void ArrayController::reset() const {
    writeAxes(AxisXCode, AxisYCode, {});
}

void ArrayController::describe(Fields<ArrayController>& fields) {
    fields.add("AxisXCode", &ArrayController::AxisXCode)
        .add("AxisYCode", &ArrayController::AxisYCode)
        .operation("Array_Up_Down", &ArrayController::Array_Up_Down)
        .operation("Array_Up_Up", &ArrayController::Array_Up_Up)
        .operation("Array_Bottom_Down", &ArrayController::Array_Bottom_Down)
        .operation("Array_Bottom_Up", &ArrayController::Array_Bottom_Up)
        .operation("Array_Left_Down", &ArrayController::Array_Left_Down)
        .operation("Array_Left_Up", &ArrayController::Array_Left_Up)
        .operation("Array_Right_Down", &ArrayController::Array_Right_Down)
        .operation("Array_Right_Up", &ArrayController::Array_Right_Up);
}

}  // namespace skerry::game
