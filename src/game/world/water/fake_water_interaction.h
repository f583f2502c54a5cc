#pragma once

#include <string>

#include "game/core/interaction/interactionable.h"
#include "game/prelude.h"

namespace skerry::game {

/// The point on the sea before the player at which mugs are filled. The player steers it.
class FakeWaterInteraction : public Component, public Interactionable {
public:
    bool accessible = false;
    Vec3 targetPos;
    float timeUntilNextUse = 0;

    Ref<Object> GetTarget() override { return object(); }
    Vec3 GetInteractionablePosition() override { return object()->position(); }
    std::string GetHint() override { return "FILL MUG WITH SALT WATER"; }
    InteractionIconType GetInteractionIcoType() override { return InteractionIconType::Airdrop; }
    bool GetState() override { return accessible && timeUntilNextUse <= 0; }
    void OnLocalPlayerInteraction() override;

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
};

}  // namespace skerry::game
