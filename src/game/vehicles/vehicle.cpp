/*
 * Runs what a vehicle does apart from its physics: seats and exits, engine sound, noise for bots,
 * death by falling or sinking, riding on platforms and serving its driver. `onStart` enters it in
 * `allVehs`, so `findByNetVehicleID` can't find it before then. Each frame `onUpdate` goes through
 * these steps in order and serves the driver last, since the earlier ones may already have put him
 * out.
 */
#include "game/vehicles/vehicle.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/characters/character.h"
#include "game/core/edition.h"
#include "game/core/system_main.h"
#include "game/modes/ai/ai_manager.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"
#include "game/vehicles/handling.h"
#include "game/vehicles/vehicle_ai.h"
#include "game/world/system_water.h"

namespace skerry::game {
namespace {

constexpr int kUnderwaterEdition = 9;
constexpr float kEngineAudibleRange = 50;
constexpr float kEnginePitchPerSpeed = 1.5f / 60;  ///< For each metre a second.
constexpr float kNoiseInterval = 0.25f;
constexpr float kNoiseSpeed = 10;  ///< Bots hear a vehicle like someone running this fast.
constexpr float kWadingDepth = 1;
constexpr float kBottomOfTheWorld = -100;
constexpr float kFallDamagePerFrame = 1000;
constexpr float kStepOutDistance = 0.9f;

bool isLeftSeat(int seat) {
    return seat % 2 == 0;
}

bool isSeat(int seat) {
    // Also guards the indexing of `kSeatDoors`, so check a seat with this before using it there.
    return seat >= 0 && seat < static_cast<int>(kSeatDoors.size());
}

}  // namespace

Ref<Vehicle> Vehicle::findByNetVehicleID(int id) {
    std::erase_if(allVehs, [](const Ref<Vehicle>& vehicle) { return !vehicle; });
    const auto found =
        std::find_if(allVehs.begin(), allVehs.end(), [id](const auto& v) { return v->networkedID == id; });
    return found == allVehs.end() ? nullptr : *found;
}

Vec3 Vehicle::GetSeatLocalPosition(int seat) const {
    const Ref<Object> dummy = seat < 2 ? ped_frontseat : ped_backseat;
    // A vehicle without the dummy for that row answers zero, just as a bad seat number does.
    if (!isSeat(seat) || !dummy) return kZero;
    const Vec3 onTheRight = object()->toLocalPoint(dummy->position());
    // Only the x is mirrored: a front dummy at local (0.4, 0.5, 1) gives seat 1 that point and
    // seat 0 (-0.4, 0.5, 1).
    return isLeftSeat(seat) ? onTheRight * Vec3(-1, 1, 1) : onTheRight;
}

Vec3 Vehicle::GetNearVehiclePositionForSeat(int seat) const {
    if (!isSeat(seat)) return GetNearVehiclePosition();
    const auto door = std::find_if(components.begin(), components.end(), [seat](const auto& part) {
        return part->type == VehicleComponentType::Door &&
               part->name.starts_with(kSeatDoors[static_cast<std::size_t>(seat)]);
    });
    // A door that is missing or has lost its object can't mark the exit, so the driver is put two
    // metres above the vehicle's origin instead.
    if (door == components.end() || !(*door)->ok) return GetNearVehiclePosition();
    const Object& leaf = *(*door)->ok;
    return leaf.position() + leaf.right() * (isLeftSeat(seat) ? -kStepOutDistance : kStepOutDistance);
}

Vec3 Vehicle::GetNearVehiclePosition() const {
    return object()->position() + kUp * 2.f;
}

bool Vehicle::isLocalPlayerInside() const {
    return owner && owner->myPC;
}

void Vehicle::detachLocalPlayer() {
    if (isLocalPlayerInside()) ejectDriver();
}

void Vehicle::ejectDriver() {
    if (owner) owner->removeFromVehicle();
}

Ref<Rigidbody> Vehicle::body() {
    // Looked up again on each call until there is one, so callers still have to allow for null.
    if (!rb) rb = get<Rigidbody>();
    return rb;
}

void Vehicle::onStart() {
    allVehs.emplace_back(this);
    td = get<TankDef>();
    // The turret starts out in line with the hull rather than swinging round from yaw 0.
    targetTurretRot = object()->angles().y;
    startEngineSound();
    // Needs `td` from above to tell a tank from a jeep. A health that was set beforehand is kept.
    if (startHealth == 0) startHealth = td ? TANK_HEALTH : JEEP_HEALTH;
    curHealth = startHealth;
    vehAI = get<VehicleAI>();
    setTurretYaw(targetTurretRot);
    if (isEdition(kUnderwaterEdition)) object()->destroy();
}

void Vehicle::startEngineSound() {
    const auto handling = get<Handling>();
    if (!handling) return;
    source = object()->add<AudioSource>();
    source->loop = true;
    source->spatialBlend = 1;
    // Can't be built: the engine has no reverb zones, so the source has no reverb mix to set.
    source->dopplerLevel = 0;
    source->maxDistance = kEngineAudibleRange;
    source->clip = handling->engineSound;
    source->play();
}

void Vehicle::onUpdate() {
    // Without a main camera, or while paused, nothing below runs: no reloading, no fall damage, no
    // turning of the turret.
    if (!Camera::main() || System_Main::isPaused()) return;
    if (NetGame::isOnline() && !NetGame::bVehiclesEnabled) {
        // Obvious fault: the driver is a child of the vehicle, and would be destroyed with it; he is put out first.
        ejectDriver();
        object()->destroy();
    }
    if (owner) makeDrivingNoise();
    // At 20 metres a second the pitch is 1 + 0.025 * 20 = 1.5.
    if (source && body()) source->pitch = 1 + kEnginePitchPerSpeed * body()->speed();
    takeFallDamage();
    ridePlatforms();
    if (vehAI) turnTurret(turretSpeed * Time::delta());
    // Reloading stands still while the vehicle has neither a driver nor an AI.
    if ((owner || vehAI) && reloadTimeLeft >= 0) reloadTimeLeft -= Time::delta();
    if (owner) serveDriver();
}

void Vehicle::makeDrivingNoise() {
    if (timeUntilNextWalkEvent > 0) {
        timeUntilNextWalkEvent -= Time::delta();
        return;
    }
    if (System_AI::aiMgr) System_AI::aiMgr->OnCharacterDriving(owner, GroundType::Default, kNoiseSpeed);
    timeUntilNextWalkEvent = kNoiseInterval;
}

void Vehicle::takeFallDamage() {
    const bool hasSea = System_Water::isWaterEnabled();
    // With the water level at 5 the limit is 4; without a sea it is -100.
    const float lowestSafeHeight = hasSea ? System_Water::getWaterLevel() - kWadingDepth : kBottomOfTheWorld;
    if (object()->position().y >= lowestSafeHeight) return;
    // Dealt on each frame below the limit and not scaled by its length. One dose is four times a
    // jeep's full health; a tank's takes three.
    applyDamage_offline(nullptr, kFallDamagePerFrame, ItemType::Fall);
    if (hasSea) ejectDriver();
}

void Vehicle::ridePlatforms() {
    static const LayerMask floors = Layers::mask({"Default"});
    // The ray starts a metre above the origin, so a floor that the hull has sunk into slightly is
    // still found. It ends a metre below the origin.
    const auto floor = Physics::raycast({object()->position() + kUp, kDown}, 2, floors);
    Object* platform = floor && floor->object->tag == "Platform" ? floor->object.get() : nullptr;
    // As a child of the platform the vehicle is carried along with it. Off a platform the parent
    // becomes null, so any other parent given to a vehicle is lost here.
    if (object()->parent() != platform) object()->setParent(platform);
}

void Vehicle::serveDriver() {
    // Has to come first: after the ejection there may be no `owner` left for the lines below.
    if (!owner->isAlive()) return ejectDriver();
    owner->updateSpecialConditions();
    owner->recalcEyes();
    turnTurret(turretSpeed * Time::delta());
    // The camera follows only a driver who has a player character; the steps above serve any
    // driver.
    if (!isLocalPlayerInside()) return;
    aimGunWithCamera();
    owner->myPC->updatePlayerCam();
}

void Vehicle::onDestroy() {
    std::erase(allVehs, this);
}

void Vehicle::onTriggerEnter(Collider& other) {
    // Passes on the triggers that the hull enters, so that a seated player still sets them off.
    if (isLocalPlayerInside()) owner->myPC->onTriggerEnter(other);
}

}  // namespace skerry::game
