#include "game/modes/raids/air_drop_plane.h"

#include <cmath>

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "game/characters/character.h"
#include "game/core/system_main.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/mode_support.h"
#include "game/modes/raids/air_drop_box.h"
#include "game/player/player_character.h"
#include "game/world/system_water.h"

namespace skerry::game {

namespace {

constexpr float kEngineRange = 6000;
constexpr float kFadesOutBeyond = 2000;
constexpr float kJumpOffset = 2;  ///< From the plane to whoever leaves it.

/// Of the ground or the water, whichever is higher.
float surfaceHeightAt(Vec3 place) {
    const auto ground =
        Physics::raycast({place + kUp * 1000.f, kDown}, 2000, Layers::mask({"Default", "Rock", "Buildable"}));
    return std::max(System_Water::getWaterLevel(), ground ? ground->point.y : -kInfinity);
}

}  // namespace

Vec3 AirDropPlane::GetSeatLocalPosition(int) const {
    return kDown;
}

Vec3 AirDropPlane::passengerLandingPoint() const {
    return withY(target, surfaceHeightAt(target) + 1);
}

void AirDropPlane::onCreate() {
    drone.start(*object(), engineSound, kEngineRange);
}

void AirDropPlane::onStart() {
    // The vehicle's own start is left out on purpose: a plane must not join the vehicles that blasts damage and
    // that a client announces to the server, nor take a vehicle's health and engine.
    if (fire_right_wing) fire_right_wing->setActive(mode == AirDropMode::Player);
}

void AirDropPlane::onUpdate() {
    const auto camera = cameraPosition();
    if (!camera || System_Main::isPaused()) return;
    const bool isFarAway = length(flat(*camera - object()->position())) > kFadesOutBeyond;
    if (isFarAway) drone.targetVolume = 0;
    drone.ease();

    if (!bDroppedCargo && hasReachedDropPoint()) dropCargo();
    if (bDroppedCargo && mode == AirDropMode::Enemies) dropParatroopers();
    object()->moveBy(object()->forward() * speed * Time::delta());
    if (mode == AirDropMode::Player) goDown();
    if (owner && owner->myPC) owner->myPC->updatePlayerCam();
    elapsedFlyTime += Time::delta();
}

bool AirDropPlane::hasReachedDropPoint() {
    const float distance2 = lengthSquared(flat(target - object()->position()));
    const bool hasPassed = distance2 > std::exchange(prevDistanceToDestinationSQ, distance2);
    return hasPassed || distance2 < 0.5f;
}

void AirDropPlane::dropCargo() {
    bDroppedCargo = true;
    if (mode == AirDropMode::Enemies) timeUntilNextEnemy = 0;
    if (mode == AirDropMode::Items) dropCrate();
    if (mode == AirDropMode::Player) releasePlayer();
}

void AirDropPlane::dropCrate() {
    const Ref<AirDropManager> manager = System_AirDrop::airDropMgr;
    if (!manager || manager->prefabsForBoxes.empty()) return;
    // The draw is made in every edition, so that what follows sees the same random numbers everywhere.
    const auto& drawn = Random::pick(manager->prefabsForBoxes);
    const bool cratesVary = isEdition(1);
    const auto& model = cratesVary ? drawn : manager->prefabsForBoxes.front();
    instantiate(model, withY(target, object()->position().y), kNoRotation)->boxID = boxID;
}

void AirDropPlane::releasePlayer() {
    const Ref<Character> passenger = owner;
    if (!passenger) return;
    passenger->removeFromVehicle();
    // Obvious fault: by now the plane has dived so far that 2 m below it may lie under the water or inside a hill,
    // where the player would be stuck; he is let out no lower than 1 m above the ground or the water.
    const Vec3 below = object()->position() + kDown * kJumpOffset;
    passenger->object()->setPosition(withY(below, std::max(below.y, surfaceHeightAt(below) + 1)));
}

void AirDropPlane::dropParatroopers() {
    timeUntilNextEnemy -= Time::delta();
    if (timeUntilNextEnemy > 0 || modeRepeats <= 0) return;
    const Vec3 door = object()->right() * (modeRepeats % 2 == 1 ? kJumpOffset : -kJumpOffset);
    AIManager::spawnAI(object()->position() + door, AITeam::Reds, ItemType::None, CharacterType::Brompels, true);
    timeUntilNextEnemy = 0.01f;
    --modeRepeats;
}

void AirDropPlane::goDown() {
    constexpr float kSecondsUntilFullBank = 2;
    constexpr float kSecondsUntilDive = 6;
    // Both the bank and the dive deepen by a degree each second.
    const float rocking = -30 * (1 + std::sin(Time::now()) / 2) * clamp01(elapsedFlyTime / kSecondsUntilFullBank);
    const float bank = rocking - extraAnglePitch;
    extraAnglePitch = std::max(0.f, elapsedFlyTime - kSecondsUntilFullBank);
    const float dive = std::max(0.f, elapsedFlyTime - kSecondsUntilDive);
    object()->setAngles({dive, yawOf(object()->forward()), bank});
}

void AirDropPlane::describe(Fields<AirDropPlane>& fields) {
    fields.add("speed", &AirDropPlane::speed)
        .add("fire_right_wing", &AirDropPlane::fire_right_wing)
        .add("engineSound", &AirDropPlane::engineSound);
}

}  // namespace skerry::game
