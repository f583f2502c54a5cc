/*
 * Flies its object as a camera: look input builds up yaw and pitch, and move input becomes travel
 * along the resulting view through a controller added at the start.
 */
#include "game/characters/spectator_camera.h"

#include <algorithm>

#include "engine/physics/character_controller.h"
#include "game/core/input/system_input_controller.h"
#include "game/player/play_input.h"

namespace skerry::game {
namespace {

constexpr float kSpeed = 10;
constexpr float kSteepestPitch = 70;

}  // namespace

void SpectatorCamera::onStart() {
    cc = object()->add<CharacterController>();
    camYaw = object()->angles().y;
    camPitch = object()->angles().x;
    Singleton = this;
}

void SpectatorCamera::onUpdate() {
    if (System_InputController::isAnyGUIBlockingInput()) return;
    const Vec2 look = lookInput();
    camYaw += look.x;
    float pitch = camPitch - look.y;
    // The starting pitch may be given as 350 rather than -10. Unwrapped, it would be clamped to 70
    // and tip the view over.
    if (pitch > 180) pitch -= 360;
    if (pitch < -180) pitch += 360;
    camPitch = std::clamp(pitch, -kSteepestPitch, kSteepestPitch);
    object()->setAngles({camPitch, camYaw, 0});

    const Vec2 move = moveInput();
    cc->move(normalized(object()->toWorldDirection({move.x, 0, move.y})) * (kSpeed * Time::delta()));
}

void SpectatorCamera::onDestroy() {
    if (cc) {
        cc->setEnabled(false);
        cc->destroy();
    }
    // Another camera may have taken the slot since, and must keep it.
    if (Singleton == this) Singleton = nullptr;
}

}  // namespace skerry::game
