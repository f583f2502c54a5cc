#pragma once

#include <vector>

#include "game/core/system.h"
#include "game/prelude.h"

namespace skerry::engine {
class BoxCollider;
}  // namespace skerry::engine

namespace skerry::game {

class AirDropBox;
class AirDropPlane;

/// What a plane drops: a supply crate, paratroopers, or the player who sits in it.
SKERRY_ENUM(AirDropMode, Items, Enemies, Player);

/// Sends planes over the map.
class AirDropManager : public Component {
public:
    std::vector<Ref<AirDropPlane>> prefabsForPlanes;
    std::vector<Ref<AirDropBox>> prefabsForBoxes;
    float planeScale = 1;

    /// The plane's model, bearing and height follow from `startTime`, so that all clients of a match see the same one.
    /// `modeRepeats` is the number of paratroopers. Empty when no plane can be sent.
    Ref<AirDropPlane> doAirDrop(Vec3 target, int boxID, int startTime, AirDropMode mode, int modeRepeats);
    /// Sends a crate to dry ground near the player, tells him how that went, and answers whether it did.
    bool doAirDropForPlayer();

    void onStart() override;
    static void describe(Fields<AirDropManager>& fields);
};

class System_AirDrop : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_AirDrop> singleton;
    static inline Ref<AirDropManager> airDropMgr;  ///< Empty on a map without air drops.

    void Load() override;
};

/// The boxes within which a map wants its timed supply drops.
class AirDropSpawnAreaManager : public Component {
public:
    static inline Ref<AirDropSpawnAreaManager> singleton;

    std::vector<Ref<BoxCollider>> spawnAreas;

    void onCreate() override;
    static void describe(Fields<AirDropSpawnAreaManager>& fields);
};

class AirDropLandArea : public Component {};

/// Placed in a map that must have no air drops.
class RemoveAirDropsSystem : public Component {
public:
    void onUpdate() override;
};

}  // namespace skerry::game
