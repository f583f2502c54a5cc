/*
 * Turns the player's input into vehicle controls, orbits a camera around a vehicle, and drives a
 * test rig that times its own acceleration. Each frame the controller checks who owns the vehicle
 * and passes throttle, steering and handbrake to VehiclePhysics. The camera first takes in the
 * mouse and the wheel, and then places itself from the resulting angles and distance. The rig
 * reads the keyboard each frame and applies it in the physics step.
 */
#include "game/vehicles/driving_controls.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "game/core/input/system_input_controller.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_physics.h"

namespace skerry::game {
namespace {

constexpr float kNearestOrbit = 2;
constexpr float kFarthestOrbit = 32;

// 55.555557 * 3.6 = 200 km/h.
constexpr float kRigTopSpeed = 55.555557f;  ///< Metres a second.
constexpr float kRigTorque = 160000;
constexpr float kRigStartKmh = 0.5f;
constexpr float kRigFinishKmh = 100;
/// The rig drops onto its wheels first, which is not a start.
constexpr float kRigSettlingSeconds = 1;

// Gives 1, -1 or 0; holding both keys cancels out to 0.
float keyAxis(Key positive, Key negative) {
    return (Input::isHeld(positive) ? 1.f : 0.f) - (Input::isHeld(negative) ? 1.f : 0.f);
}

/// Steering in x, throttle in y.
Vec2 keyboardStick() {
    return {keyAxis(Key::D, Key::A), keyAxis(Key::W, Key::S)};
}

// Uses the input controller when there is one and the keyboard otherwise. A controller without a
// throttle action gives a stick at rest and does not fall back to the keys.
Vec2 playersStick() {
    using Controller = System_InputController;
    if (!Controller::singleton) return keyboardStick();
    if (!Controller::actionMoveY) return {};
    // Obvious fault: without a steering action there is no value to read; it drives straight.
    const float steering = Controller::actionMoveX ? Controller::actionMoveX->value : 0;
    return {steering, Controller::actionMoveY->value};
}

/// Into 0 to 360, a negative angle counting back from 360.
float wrapYaw(float degrees) {
    // fmod keeps the sign of its input: 370 gives 10, while -400 gives -40 and so 320.
    const float remainder = std::fmod(degrees, 360.f);
    return degrees < 0 ? 360 + remainder : remainder;
}

}  // namespace

void PlayerVehicleController::onCreate() {
    _vehicle = get<VehiclePhysics>();
}

void PlayerVehicleController::onUpdate() {
    // Tries again each frame, so a component that was added after this one is still picked up.
    if (!_vehicle) _vehicle = get<VehiclePhysics>();
    if (!_veh) _veh = get<Vehicle>();
    if (!_vehicle || !_veh) return;

    if (!_veh->owner) {
        // A tank AI drives on its own; anything else rolls to a stop, its handbrake left as the driver left it.
        if (!_veh->vehAI) _vehicle->setControls(0, 0, _vehicle->controlHandbrake);
    } else if (_veh->isLocalPlayerInside()) {
        const Vec2 stick = playersStick();
        // The throttle comes first and the steering second, the reverse of the stick's x and y.
        _vehicle->setControls(stick.y, stick.x, Input::isHeld(Key::Space) ? 1 : 0);
    } else {
        // Owned, but the local player is not inside: his input must not reach it, and the
        // handbrake is released too.
        _vehicle->setControls(0, 0, 0);
    }
}

void VehicleCameraFree::setPitch(float degrees) {
    // The angle is kept even without a camera, and placeCamera uses it once there is one.
    _pitch = std::clamp(degrees, PitchClamp.x, PitchClamp.y);
    if (!camera) return;
    Vec3 angles = camera->object()->localAngles();
    angles.x = _pitch;
    camera->object()->setLocalAngles(angles);
}

void VehicleCameraFree::setYaw(float degrees) {
    _yaw = wrapYaw(degrees);
    if (camera) camera->object()->setLocalAngles(withY(camera->object()->localAngles(), _yaw));
}

void VehicleCameraFree::onUpdate() {
    if (!camera) camera = Camera::main();
    followMouse();
    // Scrolling forward brings the camera closer: from 6, a scroll of 1 gives 5.
    CarCameraDistance = std::clamp(CarCameraDistance - Input::scroll(), kNearestOrbit, kFarthestOrbit);
    placeCamera();
}

void VehicleCameraFree::followMouse() {
    // One key matters at a time: Escape while the cursor is captured, the left button while it is
    // free.
    if (Input::wasPressed(_lockedCursor ? Key::Escape : Key::Mouse0)) {
        _lockedCursor = !_lockedCursor;
        Input::setCursorLocked(_lockedCursor);
    }
    if (!_lockedCursor) return;
    setYaw(_yaw + Input::axis("Mouse X") * CursorSensitivity.x);
    // Subtracted, because a smaller pitch looks further up. At a sensitivity of 2, a movement of
    // 1.5 turns the view by 3 degrees.
    setPitch(_pitch - Input::axis("Mouse Y") * CursorSensitivity.y);
}

void VehicleCameraFree::placeCamera() {
    if (!camera) return;
    // Takes only the heading from the object, so the horizon stays level when the vehicle pitches
    // or rolls.
    const Quat view = euler(_pitch, object()->angles().y + _yaw, 0);
    camera->object()->setPose(object()->position() - view * kForward * CarCameraDistance, view);
}

void VehicleCameraFree::describe(Fields<VehicleCameraFree>& fields) {
    // Pitch and Yaw are read through their setters, so loaded values are clamped and wrapped like
    // any others.
    fields.add("CursorSensitivity", &VehicleCameraFree::CursorSensitivity)
        .add("CarCameraDistance", &VehicleCameraFree::CarCameraDistance)
        .add("PlayerCameraDistance", &VehicleCameraFree::PlayerCameraDistance)
        .add("PitchClamp", &VehicleCameraFree::PitchClamp)
        .add("Camera", &VehicleCameraFree::camera)
        .keep(&VehicleCameraFree::_pitch)
        .keep(&VehicleCameraFree::_yaw)
        .custom("Pitch", [](VehicleCameraFree& free, const Node& value) { free.setPitch(value.as<float>()); })
        .custom("Yaw", [](VehicleCameraFree& free, const Node& value) { free.setYaw(value.as<float>()); });
}

void TestVehPhysics::onCreate() {
    rb = get<Rigidbody>();
}

void TestVehPhysics::onUpdate() {
    const Vec2 stick = keyboardStick();
    controlVertical = stick.y;
    controlHorizontal = stick.x;

    const float kmh = rb->speed() * VehiclePhysics::kKmhPerMetreASecond;
    // The test for 0 records the first start only. Starting at 2 s and reaching 100 km/h at 9.5 s
    // logs 7.5.
    if (kmh > kRigStartKmh && time_1to100start == 0 && Time::now() > kRigSettlingSeconds)
        time_1to100start = Time::now();
    if (kmh >= kRigFinishKmh && time_1to100finish == 0) {
        time_1to100finish = Time::now();
        Log::info("1 to 100 kmh: {}", toText(time_1to100finish - time_1to100start));
    }
}

void TestVehPhysics::onPhysicsStep() {
    rb->setVelocity(clampLength(rb->velocity(), kRigTopSpeed));
    // Each wheel gets the full torque, not a share of it; S makes it negative.
    for (const Ref<WheelCollider>& wheel : wheels) wheel->motorTorque = controlVertical * kRigTorque;
}

void TestVehPhysics::describe(Fields<TestVehPhysics>& fields) {
    fields.add("wheels", &TestVehPhysics::wheels);
}

}  // namespace skerry::game
