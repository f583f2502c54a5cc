/*
 * Takes health off a vehicle and carries it from the fatal hit through a staged explosion to a
 * wreck. A hit that empties `curHealth` leads to `die`, which retires the AI driver and starts the
 * explosion as a task spread over many frames. The task ends in `becomeWreck`, unless `curHealth`
 * has risen above zero meanwhile, which it takes for a repair.
 */
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"
#include "game/characters/character.h"
#include "game/core/system_main.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/ui/system_ui_notification.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_ai.h"

namespace skerry::game {
namespace {

// Each round waits twice, so the blasts take about 5 * 2 * 0.25 = 2.5 seconds, during which a
// repair can still prevent the wreck.
constexpr int kExplosionRounds = 5;
constexpr float kSecondsBetweenBlasts = 0.25f;

void showBlast(Vec3 point) {
    if (WeaponManager::Singleton) WeaponManager::Singleton->doFX_Explosion(point + kUp, kUp);
}

bool piercesArmour(ItemType weapon) {
    return weapon == ItemType::Fall || weapon == ItemType::WP_Bazooka;
}

}  // namespace

void Vehicle::applyDamage_offline(Ref<Character> attacker, float dmg, ItemType atkWpn) {
    // The health test also stops hits that land during the explosion from starting a second one.
    if (curHealth <= 0 || (isArmed() && !piercesArmour(atkWpn))) return;
    curHealth -= dmg;
    if (curHealth <= 0) die(attacker, dmg, atkWpn);
    // Comes after `die`, which sets health to exactly 0: a hit of 100 on 30 health leaves -70 for
    // a moment, but the owner is told at 0.
    if (owner) owner->onHealthChange();
}

void Vehicle::die(Ref<Character> attacker, float dmg, ItemType cause) {
    if (vehAI) {
        vehAI->onVehicleDeath(attacker, dmg, cause);
        vehAI->setEnabled(false);
        vehAI->destroy();
    }
    killThisVehWithExplosion();
    if (!owner) return;
    System_UINotification::SafeShow(cause == ItemType::Fall
                                        ? "The tank has fallen outside the world!"
                                        : "Your tank has been damaged! You can repair it in Extras menu "
                                          "(tap GREEN ICON at the bottom of the screen).");
}

void Vehicle::killThisVehWithExplosion() {
    // Needed when this is called on a healthy vehicle, since the task would take any health left
    // for a repair and stop after one round.
    curHealth = 0;
    doTankExplosion();
}

void Vehicle::doTankExplosion() {
    startTask(doExplosionAnimation());
}

Task Vehicle::doExplosionAnimation() {
    for (int round = 0; round < kExplosionRounds; ++round) {
        showBlast(object()->position());
        const float front = Random::range(-1.f, 1.f);
        const float side = Random::range(-0.5f, 0.5f);
        co_await waitSeconds(kSecondsBetweenBlasts);
        showBlast(object()->position() + object()->right() * side + object()->forward() * front);
        co_await waitSeconds(kSecondsBetweenBlasts);

        while (System_Main::isPaused()) co_await nextFrame();
        if (curHealth > 0) {
            Log::info("Player fixed tank during explosion!");
            co_return;
        }
    }
    becomeWreck();
}

void Vehicle::becomeWreck() {
    ejectDriver();
    if (td) setMaterial(td->mat_damaged);
    // An armed vehicle keeps its wheels and doors, so `repairTank` has only health and material to
    // restore.
    if (isArmed()) return;
    dropWheels();
    for (const auto& door : object()->getAllInChildren<VehicleComponentInteraction>(true)) door->destroyNow();
}

void Vehicle::setMaterial(const std::shared_ptr<Material>& material) {
    const int hullLayer = Layers::named("Vehicle");
    for (const auto& renderer : object()->getAllInChildren<MeshRenderer>()) {
        if (renderer->object()->layer() == hullLayer) renderer->setMaterial(material);
    }
}

void Vehicle::dropWheels() {
    for (const Ref<WheelCollider>& collider : object()->getAllInChildren<WheelCollider>()) {
        Object& hub = *collider->object();
        hub.setParent(nullptr);
        collider->destroyNow();
        if (hub.get<MeshRenderer>()) hub.add<MeshCollider>()->setConvex(true);
        hub.add<Rigidbody>();
    }
    // The entries refer to colliders just destroyed, and `VehiclePhysics` walks this list at every
    // step.
    wheels.clear();
}

void Vehicle::removeWheelColliders() {
    for (const Ref<WheelCollider>& collider : object()->getAllInChildren<WheelCollider>()) {
        collider->setEnabled(false);
        collider->destroyNow();
    }
    wheels.clear();
}

void Vehicle::repairTank() {
    System_Main::IncreaseStat(StatCode::TankRepairsDone, 1);
    // This is also what ends an explosion under way, at the check that closes its current round.
    curHealth = startHealth;
    if (td) setMaterial(td->mat_working);
    if (owner) owner->onHealthChange();
}

}  // namespace skerry::game
