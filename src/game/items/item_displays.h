#pragma once

#include <memory>
#include <string>

#include "game/prelude.h"

// The small companions of the pickups.

namespace skerry::engine {
class Rigidbody;
class Sprite;
class Text;
}  // namespace skerry::engine

namespace skerry::game {

/// Marks, by its meshes, the volume in which a map's items are scattered.
class ItemsSpawnBox : public Component {
public:
    static inline Ref<ItemsSpawnBox> Singleton;
    static inline Bounds bounds;  ///< In the marker's own space.
    static inline Bounds worldBounds;

    void onCreate() override;

    void RecalculateBounds();
    Bounds WorldBounds() const;
    /// Within the middle 40 percent of the box on each axis.
    static Vec3 getRandomPos();
};

/// Keeps an item on display hanging in the air and turning.
class ItemRotateInAir : public Component {
public:
    Ref<Rigidbody> rb;  ///< The body that it had, if any; it is taken away.

    void onStart() override;
    void onUpdate() override;
};

/// A short text that fades.
class ItemPickupText : public Component {
public:
    static inline Ref<ItemPickupText> Singleton;

    float totalTime = 1;

    static void describe(Fields<ItemPickupText>& fields);
    void onStart() override;
    void onUpdate() override;

    static void ShowText(const std::string& s);

private:
    Ref<Text> txt;
    float timeLeft = 0;
};

/// Pictures of the raft items for a scene's own use. The tiles take theirs from `UI_ItemIcons`.
class ItemsIconData : public Component {
public:
    std::shared_ptr<Sprite> defaultico, axe, free_slot, barrel, fish, fishing_rod, hammer, hand, hook, leaves, mug,
        plank, potato, rope, scrap, spear, seeds, torch, crowbar;

    static void describe(Fields<ItemsIconData>& fields);
};

}  // namespace skerry::game
