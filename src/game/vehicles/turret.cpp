/*
 * Keeps the list of turrets, places camera and gunner around the gun, turns it in limited steps
 * and passes the trigger on to the gunner. A turret joins `allTurs` on creation but is offered for
 * mounting only once `onStart` has registered it; `onDestroy` undoes both.
 */
#include "game/vehicles/turret.h"

#include "engine/physics/physics.h"
#include "game/characters/character.h"
#include "game/core/interaction/system_interaction.h"
#include "game/player/player_character.h"
#include "game/player/weapons/weapon.h"

namespace skerry::game {
namespace {

// Metres.
constexpr float kCameraPivotHeight = 0.5f;
constexpr float kHintHeight = 1.5f;
constexpr float kGunnerSetback = 1;
constexpr float kGunnerLift = 0.1f;
constexpr float kFloorSearch = 1;

}  // namespace

Ref<Turret> Turret::findByNetTurretID(int id) {
    // Dead references go first, because the search below dereferences each entry.
    std::erase_if(allTurs, [](const Ref<Turret>& turret) { return !turret; });
    const auto found =
        std::find_if(allTurs.begin(), allTurs.end(), [id](const auto& t) { return t->netTurretID == id; });
    return found == allTurs.end() ? nullptr : *found;
}

Vec3 Turret::getCamBasePosition() const {
    return object()->position() + kUp * kCameraPivotHeight;
}

Vec3 Turret::getGunnerPosition() const {
    // With the turret at the origin and its barrel along +x, the gunner stands at (-1, 0.1, 0).
    return object()->position() - getFacinggDirXZ() * kGunnerSetback + kUp * kGunnerLift;
}

void Turret::moveYawTo(float y, float delta) {
    setYaw(moveTowardsAngle(gunYaw->angles().y, y, delta));
}

void Turret::movePitchTo(float v, float delta) {
    setPitch(moveTowardsAngle(gunPitch->localAngles().z, v, delta));
}

void Turret::onAttackHeld() {
    if (!owner) return;
    // Weapon and muzzle are handed over on each call, before the shot. The wait between shots is
    // counted on the gunner, not on the turret.
    owner->curWeapon = w;
    owner->curWeaponMuzzle = muzzle;
    if (owner->timeUntilNextAttack <= 0) owner->doFiring();
}

void Turret::dropToFloor() {
    const auto floor = Physics::raycast({object()->position(), kDown}, kFloorSearch, Layers::mask({"Default"}));
    // With no floor in reach the turret stays where it is.
    if (floor) object()->setPosition(floor->point);
}

Vec3 Turret::GetInteractionablePosition() {
    return object()->position() + kUp * kHintHeight;
}

void Turret::OnLocalPlayerInteraction() {
    if (PlayerCharacter::Singleton) PlayerCharacter::Singleton->ch->mountToGun(this);
}

void Turret::onStart() {
    w = get<Weapon>();
    System_Interaction::RegisterInteraction(this);
}

void Turret::onDestroy() {
    // Obvious fault: a gunner left on a turret that is gone could never get off it; he is taken off first.
    if (owner) owner->removeFromTurret();
    std::erase(allTurs, this);
    System_Interaction::UnregisterInteraction(this);
}

void Turret::describe(Fields<Turret>& fields) {
    fields.add("netTurretID", &Turret::netTurretID)
        .add("muzzle", &Turret::muzzle)
        .add("gunYaw", &Turret::gunYaw)
        .add("gunPitch", &Turret::gunPitch)
        .add("gunReal", &Turret::gunReal);
}

}  // namespace skerry::game
