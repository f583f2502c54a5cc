#pragma once

#include <vector>

#include "game/items/item_type.h"

namespace skerry::engine {
class Collider;
class Rigidbody;
}  // namespace skerry::engine

namespace skerry::game {

class ItemPickup;

/// The flotsam of ocean survival: waves of items that appear upstream of the base and drift past it.
class FloatingItemsSystem : public Component {
public:
    static inline Ref<FloatingItemsSystem> Singleton;

    std::vector<ItemType> itemPrefabs;  ///< What may drift. A type listed twice comes twice as often.
    std::vector<Ref<ItemPickup>> floating;
    Vec3 waterDirection{0, 0, 1};
    float waterSpeed = 0.5f;  ///< Metres a second.
    float timeUntilNextItem = 0;
    Vec3 cd{};  ///< How far the current carries an item in this step.

    static void describe(Fields<FloatingItemsSystem>& fields);
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    /// Stocks the sea as if the current had been running for a while.
    void doStartWave();
    static bool isFloatingItemsSystemEnabled();
    bool isFloatingItem(const ItemPickup& pui) const;
    void updateFloatingItems(float dt);
    /// The offsets are metres along and across the current.
    void spawnNextFloatingItem(float ofsAlong, float ofsCross);

private:
    void spawnWave();
    void drift(Vec3 step);
    ItemType pickType() const;
    Vec3 pickPosition(float ofsAlong, float ofsCross) const;
};

/// The net of a catcher part: it holds every pickup that drifts into its trigger.
class CatcherNet : public Component {
public:
    void onTriggerEnter(Collider& other) override;
};

/// Lets a dropped pickup bob in the water for a while, and then sink.
class DroppedItemWaterPhysics : public Component {
public:
    void onStart() override;
    void onPhysicsStep() override;

private:
    Ref<Rigidbody> rb;
    float timeSpendInWater = 0;
};

/// Marks a template as flotsam.
class FloatingItem : public Component {};

}  // namespace skerry::game
