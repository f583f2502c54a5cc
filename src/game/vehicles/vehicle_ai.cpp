/*
 * Lets a bot fight from a vehicle: it looks for the nearest visible opponent at intervals, then
 * steers, aims and fires each frame. Its decisions leave as `controlHorizontal` and
 * `controlVertical` on `VehiclePhysics` and as `targetTurretRot` on `Vehicle`, whose own update
 * turns the turret. A `Character` and a `CharacterAI` added to the same object stand in for a
 * crew, and `onVehicleDeath` removes them again.
 */
#include "game/vehicles/vehicle_ai.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/characters/character.h"
#include "game/core/display/auto_camera_updater.h"
#include "game/core/system_main.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/round/game_mode_base.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_physics.h"

namespace skerry::game {
namespace {

constexpr float kLookInterval = 0.5f;
constexpr std::size_t kSightHits = 32;
constexpr float kAdvanceThrottle = 0.4f;

// Metres.
constexpr float kEyeHeight = 2;
constexpr float kCabinHeight = 0.8f;
constexpr float kSightOnFallingTiles = 20;
constexpr float kStandOffFromVehicles = 30;
constexpr float kStandOffFromPeople = 5;
constexpr float kTrackHeight = 1;

// Degrees.
constexpr float kErrorToElevate = 15;
constexpr float kErrorToFire = 5;
constexpr float kErrorToSteer = 5;

}  // namespace

void VehicleAI::onStart() {
    v = get<Vehicle>();
    vp = get<VehiclePhysics>();
    fakeChar = object()->add<Character>();
    fakeCharAI = object()->add<CharacterAI>();
    fakeCharAI->myVeh = this;
    fakeChar->myAI = fakeCharAI;
    fakeChar->team = team;
    fakeChar->myAIVeh = this;
    // Obvious fault: the stand-in takes the hull's body for a limb of its ragdoll, and its respawn would freeze the
    // hull as a kinematic hit box, so that the tank could never drive; it has no limbs.
    fakeChar->ragdollBodies.clear();
}

bool VehicleAI::isAlive() const {
    return v && v->curHealth > 0;
}

bool VehicleAI::applyDamage_offline(Ref<Character> other, int dam, ItemType atkWpn) {
    // Hits from its own team are dropped, while damage without an attacker counts. The vehicle
    // takes the damage, and the result is false either way.
    if (v && (!other || other->team != team)) v->applyDamage_offline(other, static_cast<float>(dam), atkWpn);
    return false;
}

void VehicleAI::onUpdate() {
    if (!isAlive()) {
        // The controls keep their last values until written, so a dead vehicle would go on driving
        // without this.
        vp->controlHorizontal = 0;
        vp->controlVertical = 0;
        return;
    }

    timeBeforeNextLook -= Time::delta();
    if (timeBeforeNextLook < 0) {
        lookForEnemy();
        timeBeforeNextLook = kLookInterval;
    }
    // Matters only while there is no enemy: `attackEnemy` comes later and sets the same control.
    if (forcedBeh == TankBehaviour::TankForceForwarDRive) vp->controlVertical = kAdvanceThrottle;
    if (enemy) attackEnemy();
}

void VehicleAI::lookForEnemy() {
    myEyes = object()->position() + kUp * kEyeHeight;
    Ref<Character> nearest;
    // The search starts from the camera's far distance, so anyone at or beyond it goes unseen.
    float nearestDistance = AutoCameraUpdater::zFarReadOnly;
    for (const Ref<Character>& character : Character::chars) {
        if (!character || character->team == team || !character->isAlive()) continue;
        const auto sight = sightDistanceTo(*character);
        if (!sight || *sight >= nearestDistance) continue;
        nearest = character;
        nearestDistance = *sight;
    }

    // In this mode an opponent more than 20 metres away counts as not found.
    if (!nearest || (GameMode_Base::isMode(AIGameMode::DropOutGame) && nearestDistance > kSightOnFallingTiles)) {
        timeSinceSeenEnemy += Time::delta() * System_Main::gameSpeed;
        return;
    }
    enemy = nearest;
    timeSinceSeenEnemy = 0;
    lastSeenEnemyPos = enemy->getEyes();
}

std::optional<float> VehicleAI::sightDistanceTo(const Character& character) {
    // An empty result means that the character can't be seen; otherwise it is the distance from
    // `myEyes`, which `lookForEnemy` must have set first.
    if (character.isInvisible()) return std::nullopt;
    const Ref<Object> ride = character.getCurrentVehicleObject();
    // A rider is looked for at his vehicle's cabin, not at his own eyes.
    const Vec3 target = ride ? ride->position() + kUp * kCabinHeight : character.getEyes();
    lastSeeDelta = target - myEyes;
    lastSeeDir = normalized(lastSeeDelta);
    lastSeeDist = length(lastSeeDelta);
    ra = {myEyes, lastSeeDir};

    std::vector<RayHit> hits = Physics::raycastAll(ra, lastSeeDist, AIManager::aiCanSeeMask);
    if (hits.size() > kSightHits) hits.resize(kSightHits);
    // Nothing on the ray means a clear view.
    if (hits.empty()) return lastSeeDist;

    const Object* blocker = hits.front().object.get();
    if (blocker == character.object()) return lastSeeDist;
    if (blocker->layer() != Layers::named("Vehicle") || !ride) return std::nullopt;
    // The ride itself, a direct child of it or its direct parent doesn't hide the rider. Any other
    // vehicle in front does, and so does any vehicle in front of someone on foot.
    const bool partOfTheRide =
        blocker == ride.get() || blocker->parent().get() == ride.get() || ride->parent().get() == blocker;
    return partOfTheRide ? std::optional(lastSeeDist) : std::nullopt;
}

void VehicleAI::attackEnemy() {
    const Vec3 target = enemy->object()->position();
    rotateTowards(target, true, true);
    // Uses the error left by the turret's last turn. That starts at 10000, so the gun isn't raised
    // before the turret has turned at least once.
    if (std::abs(v->lastTurrentDelta) < kErrorToElevate) v->pitchGunTowards(target);
    // Ambiguous: it fires "below 5 degrees" of the turret's last error, yet "never fires while more than 5 degrees
    // off"; the error is taken against the bearing just chosen, so that both hold.
    if (std::abs(v->turretError()) < kErrorToFire) v->onAttackHeld();
}

void VehicleAI::rotateTowards(Vec3 targetPos, bool rotGun, bool rotBody) {
    const Vec3 way = targetPos - object()->position();
    const float bearing = yawOf(way);
    if (rotGun) v->targetTurretRot = bearing;

    const float hullError = deltaAngle(object()->angles().y, bearing);
    const float standOff = enemy && enemy->isInVehicle() ? kStandOffFromVehicles : kStandOffFromPeople;
    // Errors over 5 degrees clamp to full steering: -30 gives -1 and 12 gives 1, while -3 gives 0.
    // The dead zone keeps the hull from swinging about the bearing.
    vp->controlHorizontal = rotBody && std::abs(hullError) > kErrorToSteer ? std::clamp(hullError, -1.f, 1.f) : 0;
    // Full throttle or none, never reverse. At 12 metres it advances on someone on foot but stops
    // for someone in a vehicle.
    vp->controlVertical = length(way) > standOff ? 1 : 0;
}

void VehicleAI::onVehicleDeath(Ref<Character> /*oh*/, float /*dmg*/, ItemType /*atkWpn*/) {
    for (Component* crew : std::initializer_list<Component*>{fakeChar, fakeCharAI}) {
        if (!crew) continue;
        // Switched off as well as destroyed, so that neither acts in the time before it is gone.
        crew->setEnabled(false);
        crew->destroy();
    }
    get<Vehicle>()->removeWheelColliders();

    // Without wheels to carry it, the hull has to reach the ground by itself.
    if (const auto first = get<BoxCollider>(); first && first->isTrigger()) first->destroyNow();
    // The trigger box had to go at once, or this lookup could return it again instead of the solid
    // one.
    if (const auto hull = get<BoxCollider>()) {
        // Lowering the centre by half of what the height gains keeps the top in place. A box from
        // 0.25 to 1.75 becomes one from -0.75 to 1.75.
        hull->setCenter(hull->center() - kUp * kTrackHeight / 2.f);
        hull->setSize(hull->size() + kUp * kTrackHeight);
    }
}

}  // namespace skerry::game
