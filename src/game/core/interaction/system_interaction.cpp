#include "game/core/interaction/system_interaction.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/characters/character.h"
#include "game/core/input/system_input_action.h"
#include "game/core/interaction/ui_interaction.h"
#include "game/player/player_character.h"

namespace skerry::game {
namespace {

constexpr float kWidestAngle = 90;

/// Only the map's own layer hides things, and nothing is hidden by another part of itself.
bool isInSight(Object& target, Vec3 position, Vec3 eye) {
    static const LayerMask walls = Layers::mask({"Default"});
    const std::optional<RayHit> hit = Physics::linecast(eye, position, walls);
    return !hit || hit->object->root() == target.root();
}

}  // namespace

void System_Interaction::RegisterInteraction(Ref<Interactionable> target) {
    if (!singleton || std::ranges::count(singleton->interactions, target.get(), &Ref<Interactionable>::get) > 0) return;
    singleton->interactions.push_back(target);
}

void System_Interaction::UnregisterInteraction(const Interactionable* target) {
    if (!singleton) return;
    std::erase_if(singleton->interactions, [target](const auto& held) { return !held || held.get() == target; });
    // Its reference empties as it goes, and the next pick would then not know that a hint was up for it.
    if (singleton->activeInteractable.get() == target) singleton->dropTarget();
}

void System_Interaction::TryDoInteraction() {
    if (activeInteractable) activeInteractable->OnLocalPlayerInteraction();
}

void System_Interaction::SetActive(bool state) {
    if (!state) dropTarget();
    isSystemActive = state;
}

void System_Interaction::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_Interaction");
}

void System_Interaction::OnReady() {
    ISystem::OnReady();
    if (System_InputAction::singleton) {
        System_InputAction::singleton->RegisterAction("Use");
        System_InputAction::singleton->RegisterListener(this);
    }
    isSystemActive = true;
}

void System_Interaction::Unload() {
    ISystem::Unload();
    if (System_InputAction::singleton) System_InputAction::singleton->UnregisterListener(this);
}

void System_Interaction::OnUpdate() {
    const Ref<PlayerCharacter> player = PlayerCharacter::Singleton;
    if (!player || !player->ch) return;
    // A seat turns picking off; the first frame out of one turns it on again, whoever turned it off.
    if (player->ch->isInVehicle()) {
        if (isSystemActive) SetActive(false);
    } else if (!isSystemActive) {
        isSystemActive = true;
    }
    const Ref<Camera> camera = Camera::main();
    if (!camera || !isSystemActive) return;

    const Ref<Interactionable> best = pickTarget(player->object()->position(), *camera->object());
    if (best) {
        activeInteractable = best;
        if (!ui_interaction) return;
        ui_interaction->ShowInteractionHint(*best);
        ui_interaction->UpdateInteraction(*best);
    } else if (activeInteractable) {
        dropTarget();
    }
}

Ref<Interactionable> System_Interaction::pickTarget(Vec3 playerPosition, const Object& camera) {
    Ref<Interactionable> best;
    float bestAngle = kWidestAngle;
    for (const Ref<Interactionable>& candidate : interactions) {
        const Ref<Object> target = candidate ? candidate->GetTarget() : nullptr;
        if (!target || !target->isActive() || !candidate->GetState()) continue;
        const Vec3 position = candidate->GetInteractionablePosition();
        if (distanceSquared(position, playerPosition) >= minInteractionDistSquare) continue;
        // Not past the widest angle, and an equal angle lets the later one win.
        const float angle = angleBetween(camera.forward(), position - camera.position());
        if (angle > bestAngle || !isInSight(*target, position, camera.position())) continue;
        best = candidate;
        bestAngle = angle;
    }
    return best;
}

void System_Interaction::dropTarget() {
    activeInteractable = nullptr;
    if (ui_interaction) ui_interaction->HideInteractionHint();
}

}  // namespace skerry::game
