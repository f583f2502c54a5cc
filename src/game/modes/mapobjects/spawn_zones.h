#pragma once

#include <vector>

#include "game/modes/ai/ai_team.h"
#include "game/prelude.h"

namespace skerry::game {

/// Where characters enter a map that has no spawn points: the object's scale is the zone's size.
class RespawnZone : public Component {
public:
    static inline Ref<RespawnZone> Singleton;

    /// Of many candidates, the one farthest from everybody. Spawn points are preferred to the zone.
    static Vec3 getRandomSpawnPoint_FarFromOthers(AITeam team);
    /// A point high above the zone, from which to drop to the ground.
    static Vec3 getRandomSpawnPoint_Any();
    static bool isDirectlyOnTerrain(Vec3 p);

    void onCreate() override;
    void onStart() override;
};

/// A box in the sky from whose top parachutists start: the bounds of its renderer, or else of its scale.
class ParachutingSpawnZone : public Component {
public:
    static inline std::vector<Ref<ParachutingSpawnZone>> zones;

    Bounds bb;

    Vec3 getRandomSpawn() const;
    static bool hasParaZones() { return !zones.empty(); }
    static Vec3 getRandomSpawnInAnyZone();

    void onCreate() override;
    void onDestroy() override;
};

/// Has the building system prepare its static world as soon as it is up, and goes away.
class Spawn4x4FloorBlock : public Component {
public:
    void onUpdate() override;
};

}  // namespace skerry::game
