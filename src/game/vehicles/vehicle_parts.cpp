/*
 * Gives a vehicle's parts their behaviour: doors that let the local player in, panels that switch
 * between intact and damaged, hinges that break, and the small moving pieces of a tank's tracks. A
 * door registers itself with the interaction system for as long as it lives, and checks who may
 * enter both when asked for its state and when used.
 */
#include "game/vehicles/vehicle_parts.h"

#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/render/renderer.h"
#include "game/characters/character.h"
#include "game/core/core.h"
#include "game/core/interaction/system_interaction.h"
#include "game/core/util/helpers.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"
#include "game/ui/system_ui_notification.h"
#include "game/vehicles/net_vehicle.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_ai.h"

namespace skerry::game {
namespace {

constexpr float kHandleBehindHinge = 0.75f;
constexpr float kSecondsReservedForRemoteDriver = 2;
constexpr float kSecondsToSettle = 1;
constexpr float kHingeBreakForce = 1500;
constexpr float kSmallestVisibleRoller = 0.005f;  ///< As a part of the screen's height.

Ref<Character> localCharacter() {
    return PlayerCharacter::Singleton ? PlayerCharacter::Singleton->ch : nullptr;
}

std::string_view refusalOfWreck(const Vehicle& wreck) {
    // Only an armed wreck in an offline game is said to be repairable.
    if (!wreck.isArmed()) return "This vehicle is destroyed.";
    if (NetGame::isOnline()) return "This tank is destroyed.";
    return "This tank is destroyed. You should repair it before using. "
           "Go to Extras menu (GREEN ICON at the bottom of the screen)";
}

}  // namespace

// Either node may be absent. A part that has only an intact one vanishes when damaged.
void VehicleComponent::SetState(bool damaged) const {
    if (ok) ok->setActive(!damaged);
    if (dam) dam->setActive(damaged);
}

bool VehicleComponentInteraction::isEnterBlockedByOtherNetPlayer() const {
    const Ref<Vehicle> vehicle = vehComponent->owner;
    // A vehicle whose driver left 1.5 seconds ago is still refused; at 2 seconds it opens. One
    // without a `netVeh` is not held back by this.
    return vehicle && vehicle->netVeh && vehicle->netVeh->timeSinceHasNoDriver < kSecondsReservedForRemoteDriver;
}

bool VehicleComponentInteraction::admitsAnyone() const {
    return !(vehComponent->owner && vehComponent->owner->vehAI) && !isEnterBlockedByOtherNetPlayer();
}

Vec3 VehicleComponentInteraction::GetInteractionablePosition() {
    // Obvious fault: a door without an intact leaf has no pose to offer; its entry is where it hangs.
    const Object& door = vehComponent->ok ? *vehComponent->ok : *object();
    return door.position() - door.forward() * kHandleBehindHinge;
}

// Health plays no part here, so the door of a wreck can still be used, and
// `OnLocalPlayerInteraction` then explains the refusal.
bool VehicleComponentInteraction::GetState() {
    const Ref<Character> player = localCharacter();
    return admitsAnyone() && !(player && player->isInVehicle());
}

void VehicleComponentInteraction::OnLocalPlayerInteraction() {
    // Asked again at the moment of use, since a driver may have taken the vehicle after the state
    // was read.
    if (!vehComponent->owner || !admitsAnyone()) return;
    const Ref<Vehicle> vehicle = vehComponent->owner;
    if (vehicle->curHealth <= 0) return System_UINotification::SafeShow(refusalOfWreck(*vehicle));
    if (const Ref<Character> player = localCharacter()) player->warpToVehicle(vehicle, seat);
}

void VehicleComponentInteraction::onStart() {
    System_Interaction::RegisterInteraction(this);
}

void VehicleComponentInteraction::onDestroy() {
    System_Interaction::UnregisterInteraction(this);
}

void VehicleBreakableJoint::onStart() {
    if (const auto collider = get<Collider>()) collider->setEnabled(false);
    // The break force is set only after the first second, so this limit does not apply to the
    // jolts of a vehicle dropping onto its wheels.
    callAfter(kSecondsToSettle, &VehicleBreakableJoint::EnableBreaking);
}

void VehicleBreakableJoint::EnableBreaking() {
    if (const auto hinge = get<HingeJoint>()) hinge->breakForce = kHingeBreakForce;
}

void VehicleBreakableJoint::onJointBreak(float force) {
    Core::DebugLog(format("A force of {} broke off {}", force, object()->name));
    // Must be noted before the part is detached, which loses it.
    originalParent = object()->parent();
    object()->setParent(nullptr);
}

void TankDef::onStart() {
    for (const std::string_view name : {kRightTrack, kLeftTrack}) {
        const Ref<Object> track = TransformDeepChildExtension::FindDeepChild(*object(), name);
        if (!track) continue;
        for (const Ref<Object>& roller : track->children()) {
            // Pieces that already have a `DetailGroup` keep their own setting.
            if (!roller->get<MeshRenderer>() || roller->get<DetailGroup>()) continue;
            // On a screen 1080 pixels high, a roller is dropped below 0.005 * 1080 = 5.4 pixels.
            roller->add<DetailGroup>()->cullBelow(kSmallestVisibleRoller);
        }
    }
    if (const auto ownMesh = get<MeshRenderer>()) ownMesh->destroyNow();
}

void TankDef::describe(Fields<TankDef>& fields) {
    fields.add("mat_working", &TankDef::mat_working).add("mat_damaged", &TankDef::mat_damaged);
}

}  // namespace skerry::game
