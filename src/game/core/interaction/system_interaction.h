#pragma once

#include <vector>

#include "game/core/input/system_input_action.h"
#include "game/core/interaction/interactionable.h"
#include "game/core/system.h"

namespace skerry::game {

class UI_Interaction;

/// Each frame picks what Use would act on: of the things within the player's reach and in plain view, the one nearest
/// the middle of the picture.
class System_Interaction : public ISystem, public IActionInputListener {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_Interaction> singleton;
    static constexpr float minInteractionDist = 3;  ///< The reach, in metres from the player.
    static constexpr float minInteractionDistSquare = square(minInteractionDist);

    Ref<UI_Interaction> ui_interaction;
    Ref<Interactionable> activeInteractable;

    /// These two do nothing while the system is not loaded.
    static void RegisterInteraction(Ref<Interactionable> target);
    static void UnregisterInteraction(const Interactionable* target);

    void TryDoInteraction();
    /// Picking is off while the player spectates. It also rests by itself while they sit in a vehicle.
    void SetActive(bool state);

    /// Use is handled by the input controller; the actions are heard and let pass.
    void OnInputAction(TypeActionInput /*actionInputType*/, std::string_view /*actionName*/, float /*value*/) override {
    }

    void Load() override;
    void OnReady() override;
    void OnUpdate() override;
    void Unload() override;

private:
    Ref<Interactionable> pickTarget(Vec3 playerPosition, const Object& camera);
    void dropTarget();

    std::vector<Ref<Interactionable>> interactions;
    bool isSystemActive = false;
    float timeUntilNextUpdate = 0;  ///< Kept for pacing the picking; it runs every frame.
};

}  // namespace skerry::game
