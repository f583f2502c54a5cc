/*
 * Fires rockets, deals out the harm and push of an explosion, and shows the effects of blasts and
 * bullet hits. doExplosion_Interaction measures a strength from 1 to 0 for each target in reach
 * and turns it into damage and, for dead bodies, a throw. Online the damage is reported to the
 * network; offline it is applied here. The visual effects are separate calls, so one that is left
 * out for being out of sight changes nothing in the damage.
 */
#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/pool.h"
#include "game/characters/character.h"
#include "game/core/system_main.h"
#include "game/core/util/lifetimes.h"
#include "game/items/item_type.h"
#include "game/net/net_game.h"
#include "game/player/weapons/rocket.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_ai.h"

namespace skerry::game {
namespace {

constexpr float kBlastRadius = 12;
constexpr float kDamageAtCentre = 250;
constexpr float kPushAtCentre = 1000;  ///< Newtons on each limb.
constexpr float kPushSteepness = 6;    ///< Metres up for each metre away.
constexpr float kExplosionSeconds = 2;
constexpr float kUnseenExplosionDistance = 10;

/// From 1 at the centre to 0 at the rim; nothing beyond it.
std::optional<float> blastStrength(Vec3 centre, const Component& target) {
    // At 3 metres the strength is 1 - 3/12 = 0.75. At exactly 12 it is 0 but still a hit.
    const float away = distance(centre, target.object()->position());
    return away > kBlastRadius ? std::nullopt : std::optional(1 - away / kBlastRadius);
}

int blastDamage(float strength) {
    // The fraction is cut off: a strength of 0.75 gives 187.5 and so 187.
    return static_cast<int>(strength * kDamageAtCentre);
}

void blastVehicle(Vehicle& vehicle, const Ref<Character>& owner, int damage) {
    if (NetGame::isOnline()) {
        NetGame::onRocketHitVehicle(owner, &vehicle, damage);
    } else if (const Ref<VehicleAI> crew = vehicle.get<VehicleAI>()) {
        // A vehicle with an AI crew passes the damage to the crew in place of the vehicle itself.
        crew->applyDamage_offline(owner, damage, ItemType::WP_Bazooka);
    } else {
        vehicle.applyDamage_offline(owner, static_cast<float>(damage), ItemType::WP_Bazooka);
    }
}

void blastCharacter(Character& victim, const Ref<Character>& owner, int damage) {
    if (NetGame::isOnline()) return NetGame::onRocketHitCharacter(owner, &victim, damage);
    const Vec3 place = victim.object()->position();
    // Goes on to the score only if applyDamage_offline answers true and there is an owner to
    // credit; an explosion may have none.
    if (!victim.applyDamage_offline(owner, static_cast<float>(damage), ItemType::WP_Bazooka, place) || !owner) return;
    if (owner->bLocalPlayer) System_Main::IncreaseStat(StatCode::ExplodedEnemies, 1);
    owner->addKill();
}

void throwBody(Character& body, Vec3 centre, float strength) {
    const Vec3 away = normalized(flat(body.object()->position() - centre));
    // The direction is made level and of length 1 before the height is set, so the angle is the
    // same at any distance and only the force fades. It is about 80 degrees up; a strength of 0.5
    // pushes with 500.
    body.applyRagdollForce(normalized(withY(away, kPushSteepness)) * (strength * kPushAtCentre));
}

}  // namespace

void WeaponManager::doRocketAttack(const Ray& r, Ref<Character> character, bool bImmediateExplode) {
    const Ref<Object> rocket = Pool::spawn(pfb_rocket_full, r.origin, lookRotation(r.direction));
    // The rocket comes from a pool and may have flown before, so launch has to be given its path,
    // owner and mode each time.
    rocket->get<Rocket>()->launch(r, character, bImmediateExplode);
}

void WeaponManager::doExplosion_Interaction(Vec3 p, Ref<Character> owner, bool bApplyDamage, bool bApplyForce) {
    // Both lists are copied, as a death may end the round and change them.
    for (const Ref<Vehicle>& vehicle : std::vector(Vehicle::allVehs)) {
        // The owner's own vehicle is spared, but the owner's character is not left out of the loop
        // below. Vehicles take damage only; the push is for bodies.
        if (!bApplyDamage || !vehicle || vehicle->isOwner(owner)) continue;
        if (const auto strength = blastStrength(p, *vehicle)) blastVehicle(*vehicle, owner, blastDamage(*strength));
    }
    for (const Ref<Character>& victim : std::vector(Character::chars)) {
        const auto strength = victim ? blastStrength(p, *victim) : std::nullopt;
        if (!strength) continue;
        if (bApplyDamage) blastCharacter(*victim, owner, blastDamage(*strength));
        // Comes after the damage, so that someone killed by this very blast is thrown too. The
        // living are not pushed.
        if (bApplyForce && !victim->isAlive()) throwBody(*victim, p, *strength);
    }
}

void WeaponManager::doFX_Explosion(Vec3 p, Vec3 n) {
    if (!pfb_explosion || isCameraNotLookingAndIsFartherThan(p, square(kUnseenExplosionDistance))) return;
    // A pooled explosion may still carry the timer from its last use, so it is added only if
    // missing and its time is set anew.
    Pool::spawn(pfb_explosion, p, lookRotation(n))->getOrAdd<DePoolAfterTime>()->timeout = kExplosionSeconds;
}

void WeaponManager::doFX_BulletHit(Vec3 p, Vec3 n, bool bLeaveDecal) {
    const Ref<Object> impact = bLeaveDecal ? pfb_BImpact_SoftBody : pfb_BImpact_SoftBody_noDecal;
    if (impact) instantiate(impact, p, lookRotation(n));
}

// Takes the distance squared, which saves a root. Without a camera nobody can see the effect, so
// the answer is true. A point nearer than the limit gives false even behind the camera, as a close
// effect can reach into view.
bool WeaponManager::isCameraNotLookingAndIsFartherThan(Vec3 p, float dSquare) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return true;
    if (distanceSquared(camera->object()->position(), p) < dSquare) return false;
    const Vec3 seen = camera->worldToViewport(p);
    // The view spans 0 to 1 in x and y. A point behind the camera can still land in that span,
    // hence the test of z.
    return seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1 || seen.z < 0;
}

}  // namespace skerry::game
