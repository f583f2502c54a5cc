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
    camPitch = std::clamp(deltaAngle(0, camPitch - look.y), -kSteepestPitch, kSteepestPitch);
    object()->setAngles({camPitch, camYaw, 0});

    const Vec2 move = moveInput();
    cc->move(normalized(object()->toWorldDirection({move.x, 0, move.y})) * (kSpeed * Time::delta()));
}

void SpectatorCamera::onDestroy() {
    if (!cc) return;
    cc->setEnabled(false);
    cc->destroy();
}

}  // namespace skerry::game
