#pragma once

#include <vector>

#include "game/prelude.h"

namespace skerry::engine {
class Camera;
class Rigidbody;
class WheelCollider;
}  // namespace skerry::engine

namespace skerry::game {

class Vehicle;
class VehiclePhysics;

/// Gives a vehicle the player's input while he drives it, and no input while nobody does. It leaves an AI tank alone.
class PlayerVehicleController : public Component {
public:
    void onCreate() override;
    void onUpdate() override;

private:
    Ref<VehiclePhysics> _vehicle;
    Ref<Vehicle> _veh;
};

/// Orbits a camera around its object with the mouse. A click captures the mouse and Escape lets it go.
class VehicleCameraFree : public Component {
public:
    Vec2 CursorSensitivity{2, 2};
    float CarCameraDistance = 6;  ///< Metres; the wheel changes it.
    float PlayerCameraDistance = 3;
    Vec2 PitchClamp{-89, 89};
    Ref<Camera> camera;  ///< The main one unless it is set.

    float Pitch() const { return _pitch; }
    /// From the object's own heading, in 0..360.
    float Yaw() const { return _yaw; }
    void setPitch(float degrees);
    void setYaw(float degrees);

    void onUpdate() override;
    static void describe(Fields<VehicleCameraFree>& fields);

private:
    void followMouse();
    void placeCamera();

    bool _lockedCursor = false;
    float _pitch = 0;
    float _yaw = 0;
};

/// Drives a bare body on wheels from the keyboard, and logs how long it takes to reach 100 km/h.
class TestVehPhysics : public Component {
public:
    std::vector<Ref<WheelCollider>> wheels;
    float controlVertical = 0;
    float controlHorizontal = 0;
    float time_1to100start = 0;  ///< 0 until it has happened.
    float time_1to100finish = 0;

    void onCreate() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    static void describe(Fields<TestVehPhysics>& fields);

private:
    Ref<Rigidbody> rb;
};

}  // namespace skerry::game
