/*
 * Runs the small behaviours of map objects: a door, a shuttling platform, an exploding barrel, a
 * sign, a ball and a link marker. The door borrows its travel from `SlidingGate`, which counts the
 * metres and changes the state, while the code here turns those metres into a move of the object.
 * Door and platform both stand still while the game is paused and scale their steps with the game
 * speed.
 */
#include "game/modes/mapobjects/props.h"

#include "engine/navigation/nav_surface.h"
#include "engine/physics/colliders.h"
#include "game/characters/character.h"
#include "game/characters/character_audio.h"
#include "game/core/system_main.h"
#include "game/modes/mode_support.h"
#include "game/player/player_character.h"
#include "game/player/weapons/weapon_manager.h"

namespace skerry::game {

void SmartDistanceSensingDoor::onStart() {
    measure(*object(), "SmartDistanceSensingDoor DOOR WITHOUT COLLIDER!!!!");
}

void SmartDistanceSensingDoor::onUpdate() {
    if (System_Main::isPaused()) return;
    if (isMoving()) {
        // Read before `advance`, which may end the movement and set the state to `Open`; asked
        // afterwards, the last step of an opening door would go down.
        const bool opening = state == DoorState::Opening;
        const float step = advance(gameDelta());
        object()->moveBy((opening ? kUp : kDown) * step);
    } else if (state == DoorState::Closed) {
        const auto camera = cameraPosition();
        // Without a camera the door stays shut, as it does at exactly `distanceToAutoOpen`.
        if (!camera || length(flat(*camera - object()->position())) >= distanceToAutoOpen) return;
        state = DoorState::Opening;
        CharacterAudio::OnGateOpen(object()->position());
    }
}

void SmartDistanceSensingDoor::describe(Fields<SmartDistanceSensingDoor>& fields) {
    fields.add("moveSpeed", &SmartDistanceSensingDoor::moveSpeed)
        .add("distanceToAutoOpen", &SmartDistanceSensingDoor::distanceToAutoOpen);
}

void PlatformSimpleUpDown::onPhysicsStep() {
    if (System_Main::isPaused()) return;
    object()->moveBy(d * moveSpeed * gameDelta());
    // The game speed changes the length of a leg but not its duration: with `d` one metre up,
    // `moveSpeed` 1 and `moveTime` 10, a leg is about 10 m at speed 1 and 5 m at speed 0.5.
    curTime += Time::delta();
    if (curTime > moveTime) {
        curTime = 0;
        d = -d;
    }
}

void PlatformSimpleUpDown::describe(Fields<PlatformSimpleUpDown>& fields) {
    fields.add("d", &PlatformSimpleUpDown::d)
        .add("moveTime", &PlatformSimpleUpDown::moveTime)
        .add("moveSpeed", &PlatformSimpleUpDown::moveSpeed);
}

void BarrelExplosive::explodeBarrel(Character* atker) {
    Log::info("BarrelExplosive: EXPLODING!");
    // Effect and damage share this one position, and the barrel is destroyed only after both
    // calls.
    const Vec3 place = object()->position();
    WeaponManager::Singleton->doFX_Explosion(place, kUp);
    WeaponManager::Singleton->doExplosion_Interaction(place, atker, true, false);
    object()->destroy();
}

void WaySignScript::onStart() {
    if (!isEdition(1)) hideMarker(*object());
}

void Football::onCreate() {
    PlayerCharacter::makeSureThatPlayerCanPush();
}

void Football::onStart() {
    PlayerCharacter::makeSureThatPlayerCanPush();
}

void PlayerNavLink::describe(Fields<PlayerNavLink>& fields) {
    fields.add("end", &PlayerNavLink::end)
        .add("link", &PlayerNavLink::link)
        .add("col", &PlayerNavLink::col)
        .add("reverseDir", &PlayerNavLink::reverseDir);
}

}  // namespace skerry::game
