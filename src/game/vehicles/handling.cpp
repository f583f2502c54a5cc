/*
 * Fills a vehicle's Handling with values from one of several built-in data sheets. On creation,
 * Handling lets its external handling initialise itself and then import its values; for a preset,
 * that means loading the chosen sheet into the preset's own fields and converting them to the
 * units and axes Handling uses. OnValidate repeats the import for a target that is already known.
 * A Handling without an external one keeps the values it was given.
 */
#include "game/vehicles/handling.h"

#include <array>
#include <optional>

#include "engine/audio/sound.h"
#include "game/vehicles/vehicle_physics.h"

namespace skerry::game {
namespace {

// The rows below are filled in by position, so a field that is added or moved here shifts the
// meaning of every number after it in all of them.
struct DataSheet {
    float mass;
    float turnMass;
    Vec3 centreOfMass;
    float maxVelocity;
    float acceleration;
    const char* drive;
    float brakeBias;
    float steeringLock;
    Vec2 suspensionLimits;  ///< Upper and lower.
    float suspensionBias;
    Vec3 traction;  ///< Multiplier, loss and bias.
    // Last, so that a row can leave it out. LoadHandling then keeps the steer force the preset
    // already has.
    std::optional<float> steerForce;
};

/// In the order of `HandlingPreset`.
// clang-format off
const std::array<DataSheet, 8> kDataSheets{{
    {1600, 3921.3f, {0, -0.4f, 0},    200, 22,  "R", 0.53f, 35, {0.28f, -0.12f}, 0.38f, {0.75f, 0.85f, 0.52f}},
    {1400, 2725.3f, {0, 0, -0.25f},   400, 30,  "4", 0.51f, 30, {0.25f, -0.1f},  0.5f,  {0.7f, 0.8f, 0.5f}},
    {3000, 6000,    {0, 0, -0.25f},   160, 100, "4", 0.45f, 35, {0.45f, -0.21f}, 0.45f, {0.62f, 0.89f, 0.5f}},
    {1500, 3500.3f, {0, 0, -0.15f},   200, 50,  "R", 0.51f, 35, {0.2f, -0.1f},   0.5f,  {0.65f, 0.9f, 0.5f}},
    {1500, 3500.3f, {0, 0.3f, -0.2f}, 200, 80,  "R", 0.51f, 35, {0.2f, -0.1f},   0.5f,  {0.65f, 0.9f, 0.5f}, 200},
    {1500, 3500.3f, {0, 0.3f, -0.2f}, 200, 80,  "4", 0.51f, 35, {0.2f, -0.1f},   0.5f,  {1, 0.9f, 0.5f},     200},
    {1500, 3500.3f, {0, 0.3f, -0.2f}, 200, 80,  "F", 0.51f, 35, {0.2f, -0.1f},   0.5f,  {1, 0.9f, 0.45f},    200},
    {400,  2725.3f, {0, -0.01f, 0},   400, 30,  "R", 0.51f, 15, {-0.06f, -0.1f}, 0.5f,  {2, 1, 0.5f}},
}};
// clang-format on

constexpr float kBikeWheelMass = 40;

// The share of the drive that goes to the front wheels: 0 for "R", 1 for "F" and 0.5 for "4". Any
// other text gives no value, and ImportTo then leaves the driveBias as it was.
std::optional<float> frontShareOf(std::string_view driveType) {
    if (driveType == "R") return 0.f;
    if (driveType == "F") return 1.f;
    if (driveType == "4") return 0.5f;
    return std::nullopt;
}

}  // namespace

void Handling::onCreate() {
    if (!externalHandling) return;
    // Init has to come first: it loads the preset's fields, which ImportTo then copies.
    externalHandling->Init(*this);
    externalHandling->ImportTo(*this);
}

void Handling::UpdatePhysics() {
    // Does nothing on an object without a VehiclePhysics.
    if (const auto physics = get<VehiclePhysics>()) physics->UpdateValues();
}

void Handling::describe(Fields<Handling>& fields) {
    fields.add("externalHandling", &Handling::externalHandling)
        .add("engineSound", &Handling::engineSound)
        .add("handlingName", &Handling::handlingName)
        .add("mass", &Handling::mass)
        .add("centreOfMass", &Handling::centreOfMass)
        .add("downForce", &Handling::downForce)
        .add("steeringLock", &Handling::steeringLock)
        .add("drag", &Handling::drag)
        .add("driveForce", &Handling::driveForce)
        .add("driveBias", &Handling::driveBias)
        .add("inertiaTensorScale", &Handling::inertiaTensorScale)
        .add("driveInertia", &Handling::driveInertia)
        .add("maxVelocity", &Handling::maxVelocity)
        .add("gears", &Handling::gears)
        .add("gearSwitchPoint", &Handling::gearSwitchPoint)
        .add("brakeForce", &Handling::brakeForce)
        .add("brakeBias", &Handling::brakeBias)
        .add("handlingFlags", &Handling::handlingFlags)
        .add("wheelHeightScale", &Handling::wheelHeightScale)
        .add("wheelWidthScale", &Handling::wheelWidthScale)
        .add("suspensionTargetPosition", &Handling::suspensionTargetPosition)
        .add("suspensionDistance", &Handling::suspensionDistance)
        .add("suspensionSpring", &Handling::suspensionSpring)
        .add("suspensionDamper", &Handling::suspensionDamper)
        .add("suspensionBias", &Handling::suspensionBias)
        .add("wheelDistance", &Handling::wheelDistance)
        .add("wheelMass", &Handling::wheelMass)
        .add("steerForce", &Handling::steerForce)
        .add("tractionMultiplier", &Handling::tractionMultiplier)
        .add("tractionLoss", &Handling::tractionLoss)
        .add("tractionBias", &Handling::tractionBias)
        .add("angularDrag", &Handling::angularDrag);
}

void IExternalHandling::OnValidate() {
    // Without a target there is nothing to import into.
    if (!targetHandling) return;
    ImportTo(*targetHandling);
    targetHandling->UpdatePhysics();
}

void PresetHandling::Init(Handling& handling) {
    IExternalHandling::Init(handling);
    LoadHandling(chosenPreset);
}

void PresetHandling::OnValidate() {
    if (!targetHandling) return;
    // Reloads before importing, so a newly chosen preset is the one that reaches the target.
    LoadHandling(chosenPreset);
    ImportTo(*targetHandling);
}

void PresetHandling::LoadHandling(HandlingPreset handler) {
    // The value is used as an index below, so an undeclared one stops here and the fields stay as
    // they were.
    if (!isDeclared(handler)) return;
    loadCommonValues();
    // Works only while the rows and the enumerators keep the same order, counted from 0. A new
    // preset needs its row at the matching place.
    const DataSheet& sheet = kDataSheets[static_cast<std::size_t>(handler)];
    fMass = sheet.mass;
    fTurnMass = sheet.turnMass;
    CentreOfMass = sheet.centreOfMass;
    fMaxVelocity = sheet.maxVelocity;
    fEngineAcceleration = sheet.acceleration;
    nDriveType = sheet.drive;
    fBrakeBias = sheet.brakeBias;
    fSteeringLock = sheet.steeringLock;
    fSuspensionUpperLimit = sheet.suspensionLimits.x;
    fSuspensionLowerLimit = sheet.suspensionLimits.y;
    fSuspensionBias = sheet.suspensionBias;
    fTractionMultiplier = sheet.traction.x;
    fTractionLoss = sheet.traction.y;
    fTractionBias = sheet.traction.z;
    steerForce = sheet.steerForce.value_or(steerForce);
    // Sets the flag for the bike and leaves it alone for the others, so a flag set through
    // describe survives.
    if (handler == HandlingPreset::Bike) isBike = true;
}

// Values that are the same for every preset. ImportTo passes on the gear count from here.
void PresetHandling::loadCommonValues() {
    nNumberOfGears = 5;
    fDragMult = 1;
    nPercentSubmerged = 50;
    fEngineInertia = 1;
    nEngineType = "P";
    fBrakeDeceleration = 9;
    bABS = false;
    fSuspensionForceLevel = 1;
    fSuspensionDampingLevel = 0.1f;
    fSuspensionHighSpdComDamp = 0;
    fSuspensionAntiDive = 0;
}

// Overwrites most of the target. What it does not assign, such as downForce, angularDrag and
// wheelWidthScale, keeps the target's own value.
void PresetHandling::ImportTo(Handling& handling) {
    handling.mass = fMass;
    // Swaps y and z as well as scaling: {0, -0.4, 0} becomes {0, 0, -0.8}, and {0, 0, -0.25}
    // becomes {0, -0.75, 0}.
    handling.centreOfMass = {CentreOfMass.x * 2, CentreOfMass.z * 3, CentreOfMass.y * 2};
    handling.inertiaTensorScale = kOne;
    handling.driveInertia = 1;
    handling.drag = 1;

    handling.driveForce = fEngineAcceleration;
    handling.driveBias = frontShareOf(nDriveType).value_or(handling.driveBias);
    handling.maxVelocity = fMaxVelocity;
    handling.gears = nNumberOfGears;
    handling.gearSwitchPoint = 0.5f;
    handling.brakeForce = 1;
    handling.brakeBias = fBrakeBias;

    handling.steeringLock = fSteeringLock;
    handling.steerForce = steerForce;
    handling.tractionMultiplier = fTractionMultiplier;
    handling.tractionLoss = fTractionLoss;
    handling.tractionBias = fTractionBias;

    // A quarter of the turn mass for each wheel, so 3921.3 gives about 980. A bike gets a fixed
    // mass whatever its sheet says.
    handling.wheelMass = isBike ? kBikeWheelMass : fTurnMass / 4;
    handling.wheelHeightScale = 1;
    handling.wheelDistance = fSuspensionUpperLimit;
    // The full travel between the limits. The lower one is negative, so 0.28 and -0.12 give 0.4.
    handling.suspensionDistance = fSuspensionUpperLimit - fSuspensionLowerLimit;
    handling.suspensionTargetPosition = 0.5f;
    handling.suspensionBias = fSuspensionBias;
    handling.suspensionSpring = 50000;
    handling.suspensionDamper = 5000;
}

// isBike and steerForce are listed because LoadHandling can leave them as they are, so values set
// from outside count.
void PresetHandling::describe(Fields<PresetHandling>& fields) {
    // The preset overwrites the other fields.
    fields.add("chosenPreset", &PresetHandling::chosenPreset)
        .add("isBike", &PresetHandling::isBike)
        .add("steerForce", &PresetHandling::steerForce);
}

}  // namespace skerry::game
