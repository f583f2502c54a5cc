/*
 * Turns the three control values into forces on a rigid body and torques on its wheel colliders,
 * then makes the visible wheels follow. `InitializePhysics` has to run first, as it supplies the
 * body and the handling that the rest reads. `setControls` only stores its values; the next
 * physics step works out gear, pedals and steering lock from them and applies these to each wheel.
 * `onUpdate` runs apart from that step and only poses meshes, sharing `traveled` with the tank's
 * turn on the spot.
 */
#include "game/vehicles/vehicle_physics.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/core/system_main.h"
#include "game/core/util/helpers.h"
#include "game/net/net_game.h"
#include "game/vehicles/handling.h"
#include "game/vehicles/net_vehicle.h"
#include "game/vehicles/vehicle.h"

namespace skerry::game {
namespace {

// Grip peaks at a slip of 0.18 and sinks to about 0.16 of that far beyond it, so a sliding tyre
// holds much less than a rolling one.
constexpr FrictionCurve kTyre{
    .extremumSlip = 0.18f, .extremumValue = 1, .asymptoteSlip = 49.99762f, .asymptoteValue = 0.1564344f};

// Newton metres.
constexpr float kTorquePerDriveForce = 100;
constexpr float kFootBrakeTorque = 20000;
constexpr float kHandbrakeTorque = 10000;
constexpr float kIdleBrakeTorque = 2000;

// Slower than this counts as standing still, so that tiny drifts do not turn the throttle into a
// brake.
constexpr float kLeastSpeed = 0.1f;
constexpr float kLeastYawRate = 0.1f;
constexpr float kPushPerUnit = 10;  ///< Newtons for each unit of `steerForce` and `handbrakePower`.

constexpr float kTiltThatNeedsHelp = 0.5f;  ///< 1 is on its side, 2 on its roof.
constexpr float kTiltHelpForce = 8000;
constexpr float kTiltDownForce = 500;

constexpr float kWidestLock = 90;
constexpr float kLockAtSpeed = 10;
constexpr float kKmhOfLeastLock = 200 / 1.5f;
constexpr float kOuterWheelLock = 0.6f;

constexpr float kFastestTurnOnTheSpot = 10;  ///< Kilometres an hour.
constexpr float kSpotTurnPerWheel = 0.5f;    ///< Degrees a step.
constexpr float kSpotTurnRoll = 45;          ///< Degrees a second.

constexpr float kModelsDownloaded = 0.99f;
constexpr float kNetFreezeSeconds = 5;

float shareOf(const VehicleWheel& wheel, float frontShare) {
    // With a front share of 0.6, a front wheel gets 0.6 and any other wheel 0.4, middle ones
    // included. The share is for each wheel and is not divided among those of an axle.
    return wheel.IsFront() ? frontShare : 1 - frontShare;
}

void turnRollers(const Object* track, Quat roll) {
    if (!track) return;
    for (const auto& roller : track->childList()) {
        // A child with children of its own is left alone, as turning it would swing them round
        // with it.
        if (roller->childCount() == 0) roller->setLocalRotation(roll);
    }
}

}  // namespace

void VehiclePhysics::InitializePhysics(Ref<Vehicle> veh, Ref<Handling> handling) {
    vehicle = veh;
    handlingData = handling;
    rb = object()->getOrAdd<Rigidbody>();
    UpdateValues();
}

// Can run again after the handling's values change: it sets the body and the wheels anew from
// them.
void VehiclePhysics::UpdateValues() {
    if (!handlingData) return;
    const Handling& handling = *handlingData;
    chain_left = TransformDeepChildExtension::FindDeepChild(*object(), TankDef::kLeftTrack);
    chain_right = TransformDeepChildExtension::FindDeepChild(*object(), TankDef::kRightTrack);
    bIsTank = handling.handlingName == "Tank";

    // The handling counts drag from 1, so 1.05 there becomes 0.05 on the body.
    rb->drag = handling.drag - 1;
    rb->angularDrag = handling.angularDrag;
    rb->mass = handling.mass;
    rb->setCenterOfMass(handling.centreOfMass);
    // Obvious fault: scaling the tensor as it stands would compound each time the handling is applied again; it is
    // worked out afresh for the new mass first.
    rb->resetInertia();
    rb->setInertia(rb->inertia() * handling.inertiaTensorScale * handling.driveInertia);
    for (const VehicleWheel& wheel : vehicle->wheels) tune(wheel);
}

void VehiclePhysics::tune(const VehicleWheel& wheel) const {
    const Handling& handling = *handlingData;
    WheelCollider& collider = *wheel.collider;
    collider.mass = handling.wheelMass;
    collider.dampingRate = ConstWheelDampingRate;
    collider.center = kUp * handling.wheelDistance;
    collider.suspensionDistance = handling.suspensionDistance;
    collider.spring = handling.suspensionSpring;
    collider.damper = handling.suspensionDamper;
    // The bias is turned round for the front: a bias of 0.4 and a target of 0.5 give front wheels
    // 0.6 * 0.5 = 0.3 and the others 0.4 * 0.5 = 0.2.
    collider.targetPosition = shareOf(wheel, 1 - handling.suspensionBias) * handling.suspensionTargetPosition;
    collider.forwardFriction = collider.sidewaysFriction = kTyre;

    if (!wheel.renderWheel) return;
    wheel.renderWheel->setLocalScale({handling.wheelWidthScale, handling.wheelHeightScale, handling.wheelHeightScale});
    const Bounds mesh = meshBoundsOf(*wheel.renderWheel);
    // The extent is half the mesh's height: 0.35 at a scale of 1.2 makes a radius of 0.42. Without
    // a mesh to measure, the collider keeps its radius.
    if (!mesh.isEmpty()) collider.radius = mesh.extents().y * handling.wheelHeightScale;
}

void VehiclePhysics::setControls(float vertical, float horizontal, float handbrake) {
    controlVertical = vertical;
    controlHorizontal = horizontal;
    controlHandbrake = handbrake;
}

float VehiclePhysics::GetSpeedKmh() const {
    return rb->speed() * kKmhPerMetreASecond;
}

int VehiclePhysics::GetMoveDirection() const {
    // Only motion along the nose counts, so a vehicle sliding sideways has no direction.
    const float ahead = dot(rb->velocity(), object()->forward());
    return std::abs(ahead) < kLeastSpeed ? 0 : ahead > 0 ? 1 : -1;
}

void VehiclePhysics::onPhysicsStep() {
    // The wait has to be called at every online step, because it also runs the freeze timer and
    // sets whether the body is kinematic.
    if (!handlingData || (NetGame::isOnline() && waitForServerModels())) return;
    runEngine();
    readPedals();
    // Reads the throttle, so the pedals must be worked out first.
    pressOntoGround();
    chooseSteeringLock();
    for (const VehicleWheel& wheel : vehicle->wheels) {
        if (wheel.IsFront()) steer(wheel);
        driveAndBrake(wheel);
        if (wheel.IsRear()) pushRear(wheel);
    }
}

/// The ground under a vehicle may be one of the models that are still downloading.
bool VehiclePhysics::waitForServerModels() {
    const bool downloading = NetGame::Singleton && NetGame::Singleton->estimateDownloadProgress() <= kModelsDownloaded;
    // The timer is held at five seconds during the download and runs down only afterwards, so the
    // vehicle stays frozen for five seconds more.
    netFreezeTimeLeft = downloading ? kNetFreezeSeconds : netFreezeTimeLeft - Time::delta();
    const bool frozen = netFreezeTimeLeft > 0;
    if (frozen) {
        rb->setVelocity(kZero);
        rb->setAngularVelocity(kZero);
    }
    // A vehicle held by its `netVeh` is kinematic too, but does not count as frozen, so the rest
    // of the step still runs for it.
    rb->setKinematic(frozen || (vehicle->netVeh && vehicle->netVeh->holdsVehicle()));
    return frozen;
}

void VehiclePhysics::runEngine() {
    const Handling& handling = *handlingData;
    // Obvious fault: a handling without gears would divide by none; it drives in first.
    const int gears = std::max(handling.gears, 1);
    // With a top speed of 160, 4 gears and a switch point of 0.9, a gear spans 36 km/h. At 80 km/h
    // that gives floor(2.2) + 1 = third gear, with a third of the first gear's power. At 150 the
    // `min` below keeps it in fourth.
    const float kmhPerGear = handling.maxVelocity / static_cast<float>(gears) * handling.gearSwitchPoint;
    currentGear = std::min(floorToInt(GetSpeedKmh() / kmhPerGear), gears - 1) + 1;
    currentAccelPower = handling.driveForce * kTorquePerDriveForce / static_cast<float>(currentGear);
    if (GetSpeedKmh() > handling.maxVelocity) {
        rb->setVelocity(clampLength(rb->velocity(), handling.maxVelocity / kKmhPerMetreASecond));
    }
}

void VehiclePhysics::readPedals() {
    // Pulling back at -0.7 while rolling forward gives a brake of 0.7 and no throttle. Once the
    // vehicle has all but stopped, its direction is 0 and the same input becomes a throttle of
    // -0.7, which reverses it.
    const bool againstTheRoll = controlVertical * static_cast<float>(GetMoveDirection()) < 0;
    pedalBrake = againstTheRoll ? std::abs(controlVertical) : 0;
    pedalThrottle = againstTheRoll ? 0 : controlVertical;
}

void VehiclePhysics::pressOntoGround() {
    float downForce = handlingData->downForce * rb->speed();
    // A lean of 60 degrees gives 0.5, which is the limit. Lying on its side gives 1, and with
    // forward throttle that adds 8000 ahead and 500 downwards.
    const float tilt = 1 - object()->up().y;
    if (tilt > kTiltThatNeedsHelp && pedalThrottle > 0) {
        rb->addForce(object()->forward() * tilt * kTiltHelpForce);
        downForce += tilt * kTiltDownForce;
    }
    rb->addForce(-object()->up() * downForce);
}

void VehiclePhysics::chooseSteeringLock() {
    const float lock = handlingData->steeringLock;
    const bool fullLock = GetSpeedKmh() <= ConstMaxLowSpeed || isHandbrakeOn();
    // The lock narrows with speed: 40 degrees becomes 25 at about 67 km/h, halfway to the least
    // lock of 10.
    steerAngle =
        fullLock ? lock : lerpAngle(std::min(lock, kWidestLock), kLockAtSpeed, GetSpeedKmh() / kKmhOfLeastLock);
}

void VehiclePhysics::steer(const VehicleWheel& wheel) const {
    // The outer wheel runs the wider circle and so turns less: at full right with a lock of 30,
    // the left front wheel aims for 18 degrees and the right one for 30.
    const WheelAlignment outer = controlHorizontal > 0 ? WheelAlignment::LeftFront : WheelAlignment::RightFront;
    const float target = steerAngle * controlHorizontal * (wheel.alignment == outer ? kOuterWheelLock : 1);
    // Covers only a part of the way at each step, so the wheels swing round gradually.
    wheel.collider->steerAngle = lerp(wheel.collider->steerAngle, target, lerpSpeed);
}

void VehiclePhysics::driveAndBrake(const VehicleWheel& wheel) const {
    const Handling& handling = *handlingData;
    WheelCollider& collider = *wheel.collider;
    if (pedalBrake > 0 || isHandbrakeOn()) {
        // The motor keeps its torque, which is what pulls the nose through a handbrake turn.
        collider.brakeTorque = pedalBrake * shareOf(wheel, handling.brakeBias) * handling.brakeForce * kFootBrakeTorque;
        // Adds to the value set just above, so it does not build up from step to step.
        if (wheel.IsRear()) collider.brakeTorque += controlHandbrake * kHandbrakeTorque;
    } else {
        collider.motorTorque = shareOf(wheel, handling.driveBias) * currentAccelPower * pedalThrottle;
        collider.brakeTorque = pedalThrottle == 0 ? kIdleBrakeTorque : 0;
    }
}

void VehiclePhysics::pushRear(const VehicleWheel& wheel) {
    // A slow tank is turned by its pose instead of by force, and gets no push at all.
    if (!isHandbrakeOn() && bIsTank && GetSpeedKmh() < kFastestTurnOnTheSpot) return turnOnTheSpot();

    float push = handlingData->steerForce * controlHorizontal;
    // The handbrake's push replaces the steering one. It follows the spin the body already has, so
    // it strengthens a slide but cannot begin one: at 50 km/h, a power of 200 and full handbrake
    // give 200 * 0.5 = 100 units, or 1000 newtons.
    if (isHandbrakeOn()) {
        const float yawRate = rb->angularVelocity().y;
        const float turn = std::abs(yawRate) < kLeastYawRate ? 0 : signOf(yawRate);
        push = handbrakePower * turn * GetSpeedKmh() / 100 * controlHandbrake;
    }
    // Obvious fault: a wheel with nothing to show has no place to be pushed at; it is pushed where its collider is.
    const Vec3 hub = wheel.renderWheel ? wheel.renderWheel->position() : wheel.collider->worldPosition();
    const Vec3 point = withY(hub, object()->position().y);
    // Pushing the rear to the left swings the nose to the right, hence the minus sign.
    rb->addForceAt(-object()->right() * push * kPushPerUnit, point);
}

void VehiclePhysics::turnOnTheSpot() {
    if (std::abs(controlHorizontal) <= 0.01f) return;
    lowSpeedTankRot = object()->angles();
    // Runs once for each rear wheel, so two of them turn the tank by a whole degree a step at full
    // steering.
    lowSpeedTankRot.y += controlHorizontal * kSpotTurnPerWheel;
    object()->setAngles(lowSpeedTankRot);
    // Keeps the rollers moving while the tank turns in place.
    traveled += controlHorizontal * kSpotTurnRoll * Time::delta();
}

void VehiclePhysics::onUpdate() {
    if (!vehicle || vehicle->wheels.empty()) return;
    // The first wheel speaks for all, which keeps a tank's rollers in step with each other.
    traveled += vehicle->wheels.front().collider->rpm() * Time::delta();
    Quat lastTankRoll = kNoRotation;
    for (const VehicleWheel& wheel : vehicle->wheels) {
        // Rear wheels under the handbrake keep their last pose on the body, so they look locked.
        if (!wheel.renderWheel || (wheel.IsRear() && isHandbrakeOn())) continue;
        wheel.renderWheel->setPosition(wheel.collider->worldPosition());
        if (bIsTank) {
            lastTankRoll = euler(traveled, 0, 0);
            wheel.renderWheel->setLocalRotation(lastTankRoll);
        } else {
            // Left wheels are turned half round, so that the same mesh shows its outer face on
            // both sides.
            wheel.renderWheel->setRotation(wheel.collider->worldRotation() * euler(0, wheel.IsLeftHand() ? 180 : 0, 0));
        }
    }
    turnRollers(chain_left, lastTankRoll);
    turnRollers(chain_right, lastTankRoll);
}

}  // namespace skerry::game
