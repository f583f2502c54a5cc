#pragma once

#include <vector>

#include "game/modes/ai/ai_team.h"
#include "game/modes/mapobjects/sliding_gate.h"
#include "game/net/objects/net_element.h"
#include "game/player/weapons/weapon.h"
#include "game/prelude.h"

namespace skerry::engine {
class BoxCollider;
class MeshRenderer;
}  // namespace skerry::engine

namespace skerry::game {

/// Where a bot of an arena wave appears, and how it faces.
class AI_ArenaEnemySpawn : public ServerEntityBase {
public:
    void onStart() override;
};

/// The volume of a cage: it owns the spawn markers inside it, and notes when somebody was last there.
class ArenaTrigger : public Component {
public:
    std::vector<Ref<AI_ArenaEnemySpawn>> spawns;
    float lastStayTime = 0;

    static bool PointInOABB(Vec3 point, const BoxCollider& box) { return PointInOABBExtendY(point, box, 0); }
    static bool PointInOABBExtendY(Vec3 point, const BoxCollider& box, float extendY);
    bool containsWorld(Vec3 v) const;
    /// Leaves a walkable point of the inner half in `o`. Always answers false.
    bool getRandomPointInside(Vec3& o) const;
    /// Logs such a point each second, for checking a new cage.
    Task testPoints();

    void onStart() override;
    void onUpdate() override;
    void onTriggerStay(Collider& other) override;

private:
    Ref<BoxCollider> bc;
};

/// The gate of a cage. It sinks to let a wave out; offline it rises again by itself, online when the server says.
class ArenaDoor : public NetElement, public SlidingGate {
public:
    static inline std::vector<Ref<ArenaDoor>> arenaDoors;

    Ref<ArenaTrigger> trigger;
    Vec3 expandVec{1, 100, 1};  ///< Added to the gate's size to tell whether the player is in its way.

    /// In random order.
    static std::vector<Ref<ArenaDoor>> getClosedArenaDoors();
    static Ref<ArenaDoor> getRandomArenaDoor();
    /// Fills the cage with up to `waveC` bots and opens.
    void startArenaSpawn(AITeam t, int waveC, WeaponClass wc);
    void beginOpening();
    void onNetCommand(ElementParm ec) override;

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    static void describe(Fields<ArenaDoor>& fields);

private:
    bool mayClose() const;

    Ref<MeshRenderer> mr;
};

class PerArenaConfig : public Component {
public:
    static inline Ref<PerArenaConfig> Singleton;

    int startEnemyCount = 1;  ///< For each gate; the wave's number is added.

    void onStart() override;
    static void describe(Fields<PerArenaConfig>& fields);
};

}  // namespace skerry::game
