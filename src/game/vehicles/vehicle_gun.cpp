#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/characters/character.h"
#include "game/characters/character_audio.h"
#include "game/net/net_game.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/vehicles/vehicle.h"

namespace skerry::game {
namespace {

constexpr float kReloadSeconds = 1;
constexpr float kGunPitchLimit = 25;
/// The gun slows as it nears its aim; it would run at `gunSpeed` with its direction this far off.
constexpr float kGunEasing = 3;
constexpr float kAimRange = 1000;
constexpr int kStepsToTurnAtOnce = 4;

}  // namespace

void Vehicle::setTurretYaw(float yaw) {
    targetTurretRot = yaw;
    for (int step = 0; step < kStepsToTurnAtOnce; ++step) turnTurret(360);
}

float Vehicle::turretError() const {
    return turret ? deltaAngle(targetTurretRot - object()->angles().y, turret->localAngles().y) : kInfinity;
}

void Vehicle::turnTurret(float maxDegrees) {
    if (!turret || curHealth <= 0) return;
    const float wanted = targetTurretRot - object()->angles().y;
    const Vec3 angles = turret->localAngles();
    const float yaw = moveTowardsAngle(angles.y, wanted, maxDegrees);
    turret->setLocalAngles(withY(angles, yaw));
    // Obvious fault: as a plain difference, a turret a few degrees off could read as nearly a full turn off; the
    // error is measured the shorter way round.
    lastTurrentDelta = deltaAngle(wanted, yaw);
}

void Vehicle::pitchGunTowards(Vec3 point) {
    // Obvious fault: the aim is measured along the muzzle, and a gun without one would fail; it stays as it is.
    if (!gun || !tag_muzzle || curHealth <= 0) return;
    const float shortfall = normalized(point - tag_muzzle->position()).y - tag_muzzle->forward().y;
    const float rise = std::asin(std::clamp(shortfall, -1.f, 1.f)) * kRadToDeg;
    const float step = std::min(std::abs(shortfall) / kGunEasing, 1.f) * gunSpeed * Time::delta();

    Vec3 angles = gun->localAngles();
    const float pitch = deltaAngle(0, moveTowardsAngle(angles.x, angles.x - rise, step));
    angles.x = std::clamp(pitch, -kGunPitchLimit, kGunPitchLimit);
    gun->setLocalAngles(angles);
}

void Vehicle::aimGunWithCamera() {
    static const LayerMask targets = Layers::mask({"Default", "Character"});
    if (!gun) return;
    if (const auto hit = Physics::raycast(Camera::main()->viewportRay(), kAimRange, targets))
        pitchGunTowards(hit->point);
}

void Vehicle::onAttackHeld() {
    if (curHealth <= 0 || reloadTimeLeft > 0) return;
    reloadTimeLeft = kReloadSeconds;
    if (!tag_muzzle) return;
    if (NetGame::isOnline()) NetGame::onTankShoot(this);
    launchShell(owner);
    if (owner && owner->chrAudio) owner->chrAudio->OnTankShoot();
}

void Vehicle::doNetworkedRocketAttack() {
    if (tag_muzzle) launchShell(nullptr);
}

void Vehicle::launchShell(Ref<Character> gunner) {
    if (!WeaponManager::Singleton) return;
    WeaponManager::Singleton->doRocketAttack({tag_muzzle->position(), tag_muzzle->forward()}, gunner, false);
}

}  // namespace skerry::game
