#pragma once

#include <string>

#include "game/prelude.h"

namespace skerry::game {

SKERRY_ENUM(InteractionIconType, Pickup, Door, Airdrop, Chest);

/// Something that the player can use. It registers itself with `System_Interaction`.
class Interactionable {
public:
    /// The object that stands for it; an empty or inactive one is never picked.
    virtual Ref<Object> GetTarget() = 0;
    virtual Vec3 GetInteractionablePosition() = 0;
    /// What using it does, as it reads after "TO ".
    virtual std::string GetHint() = 0;
    virtual InteractionIconType GetInteractionIcoType() = 0;
    virtual void OnLocalPlayerInteraction() = 0;
    /// Whether it can be used now.
    virtual bool GetState() = 0;

protected:
    ~Interactionable() = default;
};

}  // namespace skerry::game
