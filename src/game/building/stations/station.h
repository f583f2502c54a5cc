#pragma once

#include <string>

#include "game/core/interaction/interactionable.h"
#include "game/items/item_type.h"

namespace skerry::game {

/// Something placed with the wrench that the player can use. It is on offer from its start to its destruction.
class Station : public Component, public Interactionable {
public:
    void onStart() override;
    void onDestroy() override;

    Ref<Object> GetTarget() override;
    Vec3 GetInteractionablePosition() override;
    InteractionIconType GetInteractionIcoType() override { return icon; }

protected:
    Station(float hintHeight, InteractionIconType icon) : hintHeight(hintHeight), icon(icon) {}

    /// How long a job of `offlineSeconds` takes: online it lasts until the server says that it is done.
    static float jobTime(float offlineSeconds);
    /// Answers whether the item changed hands, and tells the player when it did not.
    static bool takeFromPlayer(ItemType type, const std::string& whenMissing);
    /// The local player's sound of picking something up.
    static void playPickupSound(ItemType type);

private:
    float hintHeight;  ///< Metres above its origin.
    InteractionIconType icon;
};

}  // namespace skerry::game
