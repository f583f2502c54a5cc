#pragma once

#include <string>
#include <vector>

#include "game/core/interaction/interactionable.h"
#include "game/items/item_type.h"

namespace skerry::game {

class CatcherNet;
class HookLogic;

/// An item lying in the world. While the component is disabled the object is only a model, as a worn helmet is.
class ItemPickup : public Component, public Interactionable {
public:
    /// Every pickup that has started.
    static inline std::vector<Ref<ItemPickup>> netItems;
    static inline int netPickupIDCounter = 1;

    ItemType itemType = ItemType::None;
    int netPickupID = 0;
    int count = 1;                  ///< For a gun, the rounds in its clip.
    bool bDroppedByPlayer = false;  ///< Such a gun is not refilled when it is picked up.
    Ref<CatcherNet> ownerNet;
    Ref<HookLogic> attachedToHook;
    int caughtTime = 0;  ///< Nothing catches a pickup by time yet, so it stays 0 and the net alone decides.

    static void describe(Fields<ItemPickup>& fields);
    void onStart() override;
    void onDestroy() override;

    /// The next number for a pickup that no server has named.
    static int getAndIncreaseNetItemCounter() { return netPickupIDCounter++; }
    static Ref<ItemPickup> findItemForID(int id);
    static void deleteAllItemPickups();

    /// Lets it fall, giving it a collider if it has none.
    void enableRigidBody();
    void onCaughtInNet(Ref<CatcherNet> n);
    bool isFloatingItem() const;
    /// Moves it to just above the ground over or under it, if there is any.
    void dropToTerrain();
    /// Offers it to the local player; answers whether it was taken.
    bool handToPlayer();

    Ref<Object> GetTarget() override;
    Vec3 GetInteractionablePosition() override;
    std::string GetHint() override;
    InteractionIconType GetInteractionIcoType() override { return InteractionIconType::Pickup; }
    bool GetState() override;
    void OnLocalPlayerInteraction() override;
};

}  // namespace skerry::game
