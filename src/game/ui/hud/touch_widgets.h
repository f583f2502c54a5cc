#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "game/core/input/custom_input_code.h"

namespace skerry::game {

// The on-screen controls. Each writes its slots of `System_InputAction`, and zeroes them when it is hidden.

/// The screen behind the buttons, for looking around and for the invisible stick of its left half.
class Input_Screen : public Component {
public:
    /// A button is held that lets its finger look around as well.
    static inline bool bAllowHackedScreenInput = false;

    float moveStickDiff = 100;  ///< Pixels from the touch-down to the stick's full deflection.

    void OnDown() { ++downCount; }
    void OnUp() { downCount = std::max(downCount - 1, 0); }
    bool bAllowScreenInput() const { return downCount > 0 || bAllowHackedScreenInput; }
    void ResetFingerInputs();
    void UpdateInputs() const;

    void onEnable() override { downCount = 0; }
    void onUpdate() override;
    void onDisable() override;
    static void describe(Fields<Input_Screen>& fields);

    int lFingerID = -1;
    int rFingerID = -1;
    int fullScreenFingerID = -1;
    Vec2 lFingerCenter;  ///< Where each finger touched down.
    Vec2 rFingerCenter;
    Vec2 lFingerInput;  ///< Each finger's movement in this frame, in pixels.
    Vec2 rFingerInput;
    Vec2 fullScreenFingerInput;
    Vec2 lFingerFixedInput;  ///< The left finger's stick, up to a length of 1.
    Vec2 mDiff;              ///< The left finger from where it touched down.
    int downCount = 0;

    // Kept for smoothing the look of the whole screen, which takes each frame's movement as it is.
    int finger = -1;
    Vec2 fullScreenFingerLerp;
    Vec2 fullScreenFingerVel;
    float fullScreenTraveled = 0;

private:
    void began(const Touch& touch);
    void moved(const Touch& touch);
    void ended();
    void stationary(const Touch& touch);
};

/// A round analogue stick.
class RaftJoystick : public Control {
public:
    Ref<Widget> imgBg;
    Ref<Widget> joystickImg;
    CustomInputCode AxisXCode = CustomInputCode::Touch_joystick1_X;
    CustomInputCode AxisYCode = CustomInputCode::Touch_joystick1_Y;

    Vec3 joystickVec;  ///< Sideways in x and forward in z.

    void ResetJoystick();

    Color tint() const override { return Color::white; }
    DragUse dragUse() const override { return DragUse::AtOnce; }
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDisable() override;
    static void describe(Fields<RaftJoystick>& fields);

private:
    /// How far the knob goes from the middle.
    float travel() const;
    void moveStick(const PointerEvent& event);
};

/// Writes 1 while it is held. It hides itself in games that do not offer its command.
class SimplyTouchButton : public Control {
public:
    static inline Ref<SimplyTouchButton> SingletonCrafting;

    CustomInputCode keyInputCode = CustomInputCode::Touch_buttonShoot;
    bool supportMouseLook = false;

    void onCreate() override;
    void onEnable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDisable() override;
    static void describe(Fields<SimplyTouchButton>& fields);

private:
    bool isOffered() const;
    void write(bool held) const;
};

/// Writes how hard it is held, on devices that can tell.
class TouchButton : public Control {
public:
    CustomInputCode keyInputCode = CustomInputCode::Touch_buttonShoot;
    bool isDown = false;

    void UpdateDown() const;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onUpdate() override { UpdateDown(); }
    void onDisable() override;
    static void describe(Fields<TouchButton>& fields);

private:
    std::optional<PointerEvent> downEventData;
};

/// Four arrows that write -1, 0 or 1 to two axes.
class ArrayController : public Component {
public:
    CustomInputCode AxisXCode = CustomInputCode::Touch_joystick2_X;
    CustomInputCode AxisYCode = CustomInputCode::Touch_joystick2_Y;

    void Array_Up_Down() { write(AxisYCode, 1); }
    void Array_Up_Up() { write(AxisYCode, 0); }
    void Array_Bottom_Down() { write(AxisYCode, -1); }
    void Array_Bottom_Up() { write(AxisYCode, 0); }
    void Array_Left_Down() { write(AxisXCode, -1); }
    void Array_Left_Up() { write(AxisXCode, 0); }
    void Array_Right_Down() { write(AxisXCode, 1); }
    void Array_Right_Up() { write(AxisXCode, 0); }

    void onEnable() override { reset(); }
    void onDisable() override { reset(); }
    static void describe(Fields<ArrayController>& fields);

private:
    static void write(CustomInputCode axis, float value);
    void reset() const;
};

}  // namespace skerry::game
