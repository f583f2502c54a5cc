/*
 * Turns the server's player records into the movement and actions of a puppet character. apply
 * runs once per record: it reads the optional parts, settles vehicle, turret, prop, team and
 * health, and stores the rest as targets. onUpdate runs between records and moves the puppet
 * towards those targets, then sets its inputs from the stored flags. A puppet in a vehicle is
 * simply carried along, and a dead one is left alone.
 */
#include "game/net/connection/net_player.h"

#include "engine/animation/animator.h"
#include "engine/render/lines.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/character_input.h"
#include "game/characters/prop_camo.h"
#include "game/items/tools/fishing_rod.h"
#include "game/items/tools/hook_logic.h"
#include "game/net/connection/protocol.h"
#include "game/net/objects/net_element.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/vehicles/net_vehicle.h"
#include "game/vehicles/turret.h"
#include "game/vehicles/vehicle.h"

namespace skerry::game {
namespace {

// A puppet is a little slower than its player, so that it is still on its way when the next record comes.
constexpr float kSpeedShare = 0.95f;
constexpr float kParachuteSpeedFactor = 2;
constexpr float kCatchUpDistance = 1;
constexpr float kCatchUpRate = 1.5f;  // Extra speed for each metre beyond that.
constexpr float kJumpDistance = 10;
// Degrees per second: half a turn takes a quarter of a second.
constexpr float kYawSpeed = 720;
constexpr float kPitchSpeed = 180;
constexpr float kThrownPartSpeed = 15;

// The order decides if a record carries several team flags: Survivors wins over Zombies, then
// Reds, then Blues.
AITeam teamOf(const PlayerRecord& record) {
    if (record.has(PF_Survivors)) return AITeam::Survivors;
    if (record.has(PF_Zombies)) return AITeam::Zombies;
    if (record.has(PF_Reds)) return AITeam::Reds;
    return record.has(PF_Blues) ? AITeam::Blues : AITeam::None;
}

// No position means that the float is in. It is then switched off but kept, ready for the next
// cast, and the line goes with it.
void showFloat(FishingRod& rod, std::optional<Vec3> position) {
    if (position) {
        rod.allocFloaterIfNeeded();
        rod.showFloater();
        rod.inst->object()->setPosition(*position);
    } else if (rod.inst) {
        rod.inst->object()->setActive(false);
    }
    if (rod.lr) rod.lr->setEnabled(position.has_value());
}

}  // namespace

// The optional parts follow each other in the stream without lengths, so they must be read in just
// this order. Each read is made even if its result finds no use, or the next part and the next
// player would be read from the wrong place.
void NetPlayer::apply(PlayerRecord& record, ByteReader& in, bool isFirst) {
    bHasTGWpPos = record.has(PF_WeaponHasTargetPos);
    record.readWeaponTarget(in);
    if (bHasTGWpPos) tgWpPos = record.weaponTarget;
    applyParachute(record);
    const Ref<NetVehicle> driven = applyVehicle(record, in);
    applyTurret(record, in);
    applyProp(record, in);
    // Null for a player on foot, which makes onUpdate go back to gliding.
    myNetVehicle = driven;
    applyTeam(record);

    // The flag is a toggle: a change in either direction means a respawn, and an unchanged value
    // means none, so the news survives a lost datagram. has() still looks at the previous record
    // here, so this must come before tgFlags is replaced.
    const bool hasRespawned = isFirst || record.has(PF_Respawned) != has(PF_Respawned);
    bMarkedForDelete = false;
    tgYaw = record.yaw;
    tgPitch = record.pitch;
    // Weapons are sent as ID plus one, so 0 becomes -1, which stands for no weapon.
    tgWeapon = record.weapon - 1;
    tgPos = record.position;
    tgFlags = record.flags;

    if (hasRespawned) {
        object()->setPosition(tgPos);
        ch->handleRespawn(false, false);
        ch->setEnabled(true);
    }
    applyHealth(record.health);
    // has() sees the new flags by now. A puppet that has left its vehicle or gun must not go on
    // moving with it.
    if (!has(PF_InVehicle | PF_InTurret) && object()->parent()) object()->setParent(nullptr);
}

void NetPlayer::makeSureThatTeamGameSkinIsSet() {
    if (ch) ch->setupSkinForTeamIfRequired();
}

void NetPlayer::Clear() {
    // The puppet's object goes with it. A second call finds `go` null and does nothing.
    if (go) go->destroy();
    inp = nullptr;
    ch = nullptr;
    go = nullptr;
}

void NetPlayer::onUpdate() {
    if (!ch || ch->health <= 0) return;
    if (myNetVehicle) {
        // Held at 0 for as long as the puppet is the driver.
        myNetVehicle->timeSinceHasNoDriver = 0;
        object()->setPosition(myNetVehicle->object()->position());
        return;
    }
    glide();
    turn();
    pressButtons();
    moveThrownPart();
}

// The animation has just put the hook back into the hand.
void NetPlayer::onLateUpdate() {
    if (ch && bHasTGWpPos && ch->hasHookEquipped()) ch->curWeapon->object()->setPosition(curWPPos);
}

void NetPlayer::applyParachute(const PlayerRecord& record) {
    const bool isGliding = record.has(PF_HasParachute) && ch->health != 0;
    // Records come several times a second, so the parachute is touched only when its state
    // differs.
    if (isGliding != ch->isParachuting()) isGliding ? ch->enableParachute() : ch->detachParachute();
}

Ref<NetVehicle> NetPlayer::applyVehicle(PlayerRecord& record, ByteReader& in) {
    record.readVehicle(in);
    // An unknown vehicle ID is treated as being on foot, though its data is still read.
    const Ref<Vehicle> vehicle = record.has(PF_InVehicle) ? Vehicle::findByNetVehicleID(record.vehicleID) : nullptr;
    Ref<NetVehicle> driven;
    if (vehicle) {
        vehicle->detachLocalPlayer();
        // Setting netVeh also keeps announceMapVehicles from reporting this vehicle.
        driven = vehicle->netVeh = vehicle->object()->getOrAdd<NetVehicle>();
        driven->veh = vehicle;
        driven->tgPos = record.position;
        driven->tgRot = euler(record.vehicleAngles);
    }
    record.readVehicleTurret(in);
    if (vehicle && record.has(PF_VehicleHasTurret)) vehicle->targetTurretRot = record.turretYaw;
    // Obvious fault: a player who has got out would leave his puppet seated in the vehicle, walking without its
    // controller; a record without a vehicle takes him out too.
    if (ch->currentVehicle.get() != vehicle.get()) ch->warpToVehicle(vehicle, 0);
    return driven;
}

void NetPlayer::applyTurret(PlayerRecord& record, ByteReader& in) {
    record.readTurret(in);
    // An ID that matches no turret takes the puppet off its gun, just as a record without one
    // does.
    const Ref<Turret> turret = record.has(PF_InTurret) ? Turret::findByNetTurretID(record.turretID) : nullptr;
    if (turret) {
        ch->mountToGun(turret);
    } else if (ch->usingTurret) {
        ch->removeFromTurret();
    }
}

void NetPlayer::applyProp(PlayerRecord& record, ByteReader& in) {
    record.readProp(in);
    const auto element = record.has(PF_InsideProp) ? NetElement::getNetElementByID(record.propElementID) : nullptr;
    // An element that is missing or has no PropCamo counts as no prop, and the puppet comes out of
    // the one it was in.
    const Ref<PropCamo> prop = element ? element->get<PropCamo>() : nullptr;
    if (ch->curProp.get() != prop.get()) prop ? ch->warpToProp(prop) : ch->removeFromProp();
}

void NetPlayer::applyTeam(const PlayerRecord& record) {
    const AITeam team = teamOf(record);
    // Each record names the team, but the skin is set up only when it changes.
    if (std::exchange(ch->team, team) != team) ch->setupSkinForTeamIfRequired();
}

void NetPlayer::applyHealth(int health) {
    ch->health = static_cast<float>(health);
    if (health == 0 && ch->isParachuting()) ch->detachParachute();
    // Only a living puppet whose character is switched off goes on from here, to be set back on
    // its feet.
    if (health == 0 || ch->isEnabled()) return;
    ch->setEnabled(true);
    if (const auto animator = get<Animator>()) animator->setEnabled(true);
    if (ch->ca) ch->ca->setEnabled(true);
    // Can't be built: our skinned meshes have no off-screen update to switch off and on again; they always update.
    ch->stopRagdollMode();
}

void NetPlayer::glide() {
    inp->bSprint = has(PF_Sprinting);
    const float behind = distance(object()->position(), tgPos);
    // Beyond the first metre, distance adds speed: a puppet 5 m behind gets (5 - 1) * 1.5 = 6 m/s
    // on top of its usual pace.
    float speed = (has(PF_Sprinting) ? ch->sprintSpeed : ch->runSpeed) * kSpeedShare;
    if (ch->isParachuting()) speed *= kParachuteSpeedFactor;
    // A jump is no step: the frame after it counts as standing still.
    if (behind >= kJumpDistance)
        object()->setPosition(tgPos);
    else
        speed += std::max(behind - kCatchUpDistance, 0.f) * kCatchUpRate;

    const Vec3 from = object()->position();
    const Vec3 to = moveTowards(from, tgPos, speed * Time::delta());
    object()->setPosition(to);
    lastMoveDelta = normalized(from - to);
    // The delta has length 1 or 0, so the small threshold just tells moving from standing.
    timeSinceDeltaBecameZero = lengthSquared(lastMoveDelta) < 0.001f ? timeSinceDeltaBecameZero + Time::delta() : 0;
}

void NetPlayer::turn() {
    CharacterInput& input = *inp;
    angles.y = moveTowardsAngle(angles.y, tgYaw, kYawSpeed * Time::delta());
    input.pitch = moveTowardsAngle(input.pitch, tgPitch, kPitchSpeed * Time::delta());
    // Taken before input.yaw is renewed below, so camYaw holds the yaw of the frame before.
    input.camYaw = input.yaw;
    object()->setAngles(angles);
    input.yaw = angles.y;
}

void NetPlayer::pressButtons() {
    ch->bCrouch = has(PF_Crouched);
    ch->doForcedRayGroundCheck();
    inp->bAim = has(PF_Aiming);
    inp->bAttack = has(PF_Attack);
    // The flag stays set over many frames; starting only from Idle keeps a running reload from
    // being started over.
    if (has(PF_Reloading) && ch->wpState == CharWeaponState::Idle) ch->startReload();
    // This is tested every frame, so without the switching test a new weapon would be made in each
    // frame until the switch was over.
    if (WeaponManager::Singleton && !ch->isSwitchingWeapon() && ch->getCurWeaponID() != tgWeapon) {
        ch->setNextWeapon(WeaponManager::Singleton->instanceWeaponForId(tgWeapon));
    }
}

void NetPlayer::moveThrownPart() {
    const Ref<Weapon> weapon = ch->curWeapon;
    if (!weapon) {
        // Kept at the puppet, so that a later throw does not start from some old place.
        curWPPos = object()->position();
        return;
    }
    // While nothing is thrown this follows the weapon, so a throw sets out from the hand; at 15
    // m/s a target 6 m away is reached in 0.4 s.
    curWPPos =
        bHasTGWpPos ? moveTowards(curWPPos, tgWpPos, kThrownPartSpeed * Time::delta()) : weapon->object()->position();
    if (ch->hasFishingRodEquipped()) {
        showFloat(*weapon->get<FishingRod>(), bHasTGWpPos ? std::optional(curWPPos) : std::nullopt);
    } else if (ch->hasHookEquipped() && bHasTGWpPos) {
        weapon->object()->setPosition(curWPPos);
        weapon->get<HookLogic>()->ownerHand = ch->lastHandBone;
    } else if (ch->hasHookEquipped()) {
        // The hook is in again, so it goes back to the hand from wherever the flight left it.
        ch->attachWeapon(weapon);
    }
}

}  // namespace skerry::game
