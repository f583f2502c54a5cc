#pragma once

#include "game/prelude.h"

namespace skerry::engine {
class Rigidbody;
}

namespace skerry::game {

class Handling;
class Vehicle;
struct VehicleWheel;

/// Turns three controls into torque, steering and brakes on a vehicle's wheels, and shows the wheels where they are.
class VehiclePhysics : public Component {
public:
    static constexpr float SlipLimit = 0.1f;  ///< From here on a tyre leaves a mark.
    static constexpr float ConstWheelDampingRate = 0.25f;
    static constexpr float ConstMaxLowSpeed = 30;  ///< Up to this many km/h the wheels have their full lock.
    static constexpr float kKmhPerMetreASecond = 3.6f;

    Ref<Vehicle> vehicle;
    Ref<Rigidbody> rb;
    Ref<Handling> handlingData;

    float controlVertical = 0;    ///< -1 to 1. Against the way that it rolls, it brakes.
    float controlHorizontal = 0;  ///< -1 to 1, positive to the right.
    float controlHandbrake = 0;   ///< 0 or 1.

    int currentGear = 1;
    float currentAccelPower = 0;  ///< Newton metres at full throttle.
    float pedalThrottle = 0;      ///< Negative in reverse.
    float pedalBrake = 0;
    float handbrakePower = 500;
    float steerAngle = 0;    ///< The lock that the speed allows.
    float lerpSpeed = 0.1f;  ///< The part of the way that the front wheels turn in a step.
    bool bIsTank = false;
    float traveled = 0;           ///< Degrees that a tank's wheels are shown to have rolled.
    Vec3 lowSpeedTankRot{};       ///< The angles given to a tank turning on the spot.
    float netFreezeTimeLeft = 5;  ///< Online, it waits this long for the server's models to stand.

    void InitializePhysics(Ref<Vehicle> veh, Ref<Handling> handling);
    /// Applies the handling to the body and the wheels.
    void UpdateValues();
    void setControls(float vertical, float horizontal, float handbrake = 0);

    float GetSpeedKmh() const;
    /// 1 forward, -1 backward, 0 at rest.
    int GetMoveDirection() const;

    void onPhysicsStep() override;
    void onUpdate() override;

private:
    void tune(const VehicleWheel& wheel) const;

    bool waitForServerModels();
    void runEngine();
    void readPedals();
    void pressOntoGround();
    void chooseSteeringLock();
    bool isHandbrakeOn() const { return controlHandbrake > 0; }
    void steer(const VehicleWheel& wheel) const;
    void driveAndBrake(const VehicleWheel& wheel) const;
    void pushRear(const VehicleWheel& wheel);
    void turnOnTheSpot();

    Ref<Object> chain_left;
    Ref<Object> chain_right;
};

}  // namespace skerry::game
