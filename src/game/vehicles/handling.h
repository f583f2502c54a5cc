#pragma once

#include <memory>
#include <string>

#include "game/prelude.h"

namespace skerry::engine {
class Sound;
}

namespace skerry::game {

class IExternalHandling;

SKERRY_ENUM(HandlingFlag, None, USE_MAXSP_LIMIT);

/// How a vehicle drives. Every bias is the front wheels' share unless it says otherwise.
class Handling : public Component {
public:
    Ref<IExternalHandling> externalHandling;  ///< Overwrites these values when the object first becomes active.
    std::shared_ptr<Sound> engineSound;
    std::string handlingName;  ///< What spawners ask for. "Tank" turns on the spot.

    float mass = 1400;  ///< Kilograms.
    Vec3 centreOfMass{0, -0.1f, 0};
    float downForce = 200;    ///< Newtons for each metre a second.
    float steeringLock = 32;  ///< Degrees.
    float drag = 1;           ///< 1 is none.
    float driveForce = 1;     ///< Hundreds of newton metres in first gear, for a front and a rear wheel together.
    float driveBias = 0.5f;
    Vec3 inertiaTensorScale = kOne;
    float driveInertia = 1;
    float maxVelocity = 200;  ///< Kilometres an hour.
    int gears = 5;
    float gearSwitchPoint = 0.66f;  ///< The gears are spread over this part of `maxVelocity`.
    float brakeForce = 1;
    float brakeBias = 0.65f;
    HandlingFlag handlingFlags = HandlingFlag::None;

    float wheelHeightScale = 1;
    float wheelWidthScale = 1;
    float suspensionTargetPosition = 0.5f;
    float suspensionDistance = 0.1f;
    float suspensionSpring = 35000;
    float suspensionDamper = 4500;
    float suspensionBias = 0.5f;  ///< The rear wheels' share of the target position.
    float wheelDistance = 0.5f;   ///< From a wheel's node up to the top of its travel.
    float wheelMass = 100;
    float steerForce = 150;  ///< Tens of newtons that push each rear wheel out of a turn.
    float tractionMultiplier = 1;
    float tractionLoss = 1;
    float tractionBias = 0.5f;
    float angularDrag = 0.5f;

    /// Applies changed values to a vehicle that is already assembled.
    void UpdatePhysics();

    void onCreate() override;
    static void describe(Fields<Handling>& fields);
};

/// A source of values for a `Handling`.
class IExternalHandling : public Component {
public:
    Ref<Handling> targetHandling;

    virtual void ImportTo(Handling& /*handling*/) {}
    virtual void Init(Handling& handling) { targetHandling = &handling; }
    /// Passes on a change to this source's own fields.
    virtual void OnValidate();
};

SKERRY_ENUM(HandlingPreset, Sedan, Racer, Offroad, Coupe, Hatch_RWD, Hatch_AWD, Hatch_FWD, Bike);

/// Takes a handling from one of the built-in data sheets.
class PresetHandling : public IExternalHandling {
public:
    HandlingPreset chosenPreset = HandlingPreset::Sedan;
    float fMass = 0;
    float fTurnMass = 0;
    float fDragMult = 0;
    Vec3 CentreOfMass;  ///< With z as the height.
    int nPercentSubmerged = 0;
    float fTractionMultiplier = 0;
    float fTractionLoss = 0;
    float fTractionBias = 0;
    int nNumberOfGears = 0;
    float fMaxVelocity = 0;
    float fEngineAcceleration = 0;
    float fEngineInertia = 0;
    std::string nDriveType;  ///< "R" for the rear wheels, "F" for the front ones, "4" for all.
    std::string nEngineType;
    float fBrakeDeceleration = 0;
    float fBrakeBias = 0;
    bool bABS = false;
    float fSteeringLock = 0;
    float fSuspensionForceLevel = 0;
    float fSuspensionDampingLevel = 0;
    float fSuspensionHighSpdComDamp = 0;
    float fSuspensionUpperLimit = 0;
    float fSuspensionLowerLimit = 0;
    float fSuspensionBias = 0;
    float fSuspensionAntiDive = 0;
    int nMonetaryValue = 0;
    bool isBike = false;
    float steerForce = 150;

    /// A field that the preset does not name keeps its value, and an unknown preset changes nothing.
    void LoadHandling(HandlingPreset handler);

    void ImportTo(Handling& handling) override;
    void Init(Handling& handling) override;
    void OnValidate() override;
    static void describe(Fields<PresetHandling>& fields);

private:
    void loadCommonValues();
};

}  // namespace skerry::game
