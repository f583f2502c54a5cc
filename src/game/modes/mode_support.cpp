/*
 * Answers common questions about the player, the camera, the clock and the navigation mesh for the
 * rest of the game modes. Where something may not exist yet, the answer is an empty value or a
 * default, so callers must check for it.
 */
#include "game/modes/mode_support.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/characters/character.h"
#include "game/core/system_main.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"
#include "game/ui/hud/system_hud.h"

namespace skerry::game {

bool isOfflineGame() {
    return !NetGame::isOnline();
}

float gameDelta() {
    return Time::delta() * System_Main::gameSpeed;
}

Ref<Character> localPlayer() {
    // Empty in two cases: no player exists, or the player has no character at the moment.
    return PlayerCharacter::Singleton ? PlayerCharacter::Singleton->ch : nullptr;
}

std::optional<Vec3> cameraPosition() {
    const Ref<Camera> camera = Camera::main();
    return camera ? std::optional(camera->object()->position()) : std::nullopt;
}

float viewDistance() {
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->farClip : 1000;
}

void showNotice(const std::string& text, float seconds) {
    System_HUD::TriggerFastNotifcation(text, "", seconds);
}

void hideMarker(const Object& marker) {
    // Both parts are only switched off, so the object and its other components go on working.
    if (const auto renderer = marker.get<MeshRenderer>()) renderer->setEnabled(false);
    if (const auto collider = marker.get<Collider>()) collider->setEnabled(false);
}

std::optional<Vec3> nearestWalkablePoint(Vec3 position) {
    // The search ends at 10,000 m; callers must expect an empty result.
    return Navigation::nearestPoint(position, 10000);
}

}  // namespace skerry::game
