#include <utility>

#include "engine/physics/character_controller.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/prop_camo.h"
#include "game/net/connection/net_player.h"
#include "game/net/net_game.h"
#include "game/net/objects/net_element.h"
#include "game/player/player_character.h"
#include "game/player/system_characters.h"
#include "game/vehicles/turret.h"
#include "game/vehicles/vehicle.h"

namespace skerry::game {
namespace {

constexpr float kHeightAboveSeat = 0.5f;
/// How fast a remote gunner's turret follows the server, in degrees a second.
constexpr float kRemoteTurretRate = 45;

}  // namespace

void Character::enableController(bool enabled) {
    if (controller) controller->setEnabled(enabled);
}

void Character::warpToVehicle(Ref<Vehicle> v, int seat) {
    removeFromVehicle();
    if (!v) return;
    if (myPC) myPC->setFirstPersonView(false);
    currentVehicle = lastUsedVehicle = v;
    currentVehicleSeat = seat;
    v->owner = this;
    enableController(false);

    // A tank's commander turns with its turret.
    object()->setParent(v->turret ? v->turret.get() : v->object());
    const Vec3 place =
        v->turret ? v->GetTankTurretCommanderLocalPos() : v->GetSeatLocalPosition(seat) + kUp * kHeightAboveSeat;
    object()->setLocalPose(place, kNoRotation);
    if (ca) ca->setAnimation(CharacterState::SittingIdle, true);
    onHealthChange();
    placePlayerCamera();
    recalcEyes();
}

void Character::removeFromVehicle() {
    if (!currentVehicle) return;
    const Ref<Vehicle> vehicle = std::exchange(currentVehicle, nullptr);
    vehicle->owner = nullptr;
    object()->setParent(nullptr);
    object()->setPosition(vehicle->GetNearVehiclePositionForSeat(currentVehicleSeat));
    enableController(true);
    if (ca) ca->setAnimation(CharacterState::UnarmedIdle, true);
    onHealthChange();
    recalcEyes();
}

bool Character::isInArmedVehicle() const {
    return currentVehicle && currentVehicle->isArmed();
}

Ref<Object> Character::getCurrentVehicleObject() const {
    return currentVehicle ? currentVehicle->object() : nullptr;
}

bool Character::repairLastUsedVehicle() {
    if (!lastUsedVehicle) return true;
    lastUsedVehicle->repairTank();
    return false;
}

void Character::mountToGun(Ref<Turret> turret) {
    immediatelyRemoveNextOrCurWeapon();
    // Obvious fault: mid-switch the weapon being put away would stay in the hand for good once the gun takes it.
    removeCurrentWeapon();
    if (myPC) System_Characters::clearActiveItem();
    // Obvious fault: a turret left for another would keep its gunner, and nobody could man it again.
    if (usingTurret && usingTurret != turret) usingTurret->owner = nullptr;
    usingTurret = turret;
    turret->owner = this;
    enableController(false);
    if (myPC) myPC->setCamYaw(yawOf(turret->getFacinggDir()) + 180);
}

void Character::updateTurret() {
    if (timeUntilNextAttack >= 0) timeUntilNextAttack -= Time::delta();
    enableController(false);
    object()->setPose(usingTurret->getGunnerPosition(), lookRotation(flat(usingTurret->getFacinggDir())));
    // Obvious fault: a gunner's eyes would stay where he stood before he mounted, and bots shoot at the eyes.
    recalcEyes();
    placePlayerCamera();

    if (myPC) {
        usingTurret->setYaw(myPC->getCamYaw() + 90);
        usingTurret->setPitch(-myPC->getCamPitch());
    } else if (myNetPlayer) {
        usingTurret->moveYawTo(myNetPlayer->tgYaw - 90, kRemoteTurretRate * Time::delta());
        usingTurret->movePitchTo(-myNetPlayer->tgPitch, kRemoteTurretRate * Time::delta());
    }
    if (isAttackHeld()) usingTurret->onAttackHeld();
}

void Character::removeFromTurret() {
    if (!usingTurret) return;
    setWeaponState(CharWeaponState::NoWeapon);
    // The gun stays the turret's.
    curWeapon = nextWeapon = nullptr;
    usingTurret->owner = nullptr;
    usingTurret = nullptr;
    enableController(true);
}

void Character::warpToProp(Ref<PropCamo> v) {
    const bool wasWorn = curProp == v;
    removeFromProp();
    if (wasWorn || !v) return;
    // Obvious fault: wearing a prop restarts the list of meshes hidden for first person, and a body hidden for that
    // view would never be shown again; the view goes back to third person first.
    if (myPC) myPC->setFirstPersonView(false);
    curProp = v;
    if (v->owner) v->owner->removeFromProp();
    v->owner = this;
    v->object()->setParent(object());
    v->object()->setLocalPose(kZero, kNoRotation);
    immediatelyRemoveNextOrCurWeapon();
    hideThirdPersonMeshes(true);
}

void Character::removeFromProp() {
    if (!curProp) return;
    curProp->owner = nullptr;
    curProp->object()->setParent(nullptr);
    curProp = nullptr;
    restoreHiddenThirdPersonMeshes();
}

bool Character::isAttachedToCurProp(Ref<Object> go) const {
    return curProp && go && go->isWithin(curProp->object());
}

void Character::onButtonExitVehicle() {
    if (curProp && NetGame::isOnline()) {
        if (const Ref<NetElement> element = curProp->get<NetElement>()) {
            NetGame::onLocalPlayerLeavesHisProp(element->netElementID);
        }
    }
    removeFromProp();
    removeFromVehicle();
    removeFromTurret();
}

}  // namespace skerry::game
