#pragma once

#include <string>

#include "game/core/interaction/interactionable.h"
#include "game/prelude.h"

namespace skerry::game {

class Character;

/// A thing in the world that a character can wear as a disguise.
class PropCamo : public Component, public Interactionable {
public:
    Ref<Character> owner;  ///< Its wearer.

    Ref<Object> GetTarget() override { return object(); }
    Vec3 GetInteractionablePosition() override { return object()->position() + kUp * 0.5f; }
    std::string GetHint() override { return "WEAR"; }
    InteractionIconType GetInteractionIcoType() override { return InteractionIconType::Chest; }
    bool GetState() override { return !owner; }
    void OnLocalPlayerInteraction() override;

    void onStart() override;
    void onDestroy() override;
};

}  // namespace skerry::game
