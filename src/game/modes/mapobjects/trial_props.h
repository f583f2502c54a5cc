#pragma once

#include "game/core/util/helpers.h"
#include "game/items/item_type.h"
#include "game/modes/ai/ai_team.h"
#include "game/prelude.h"

namespace skerry::engine {
class Rigidbody;
}  // namespace skerry::engine

namespace skerry::game {

// Props for trying things out. No mode uses them.

/// Holds its body at a height with a regulator on one sensor ray.
class hover2 : public Component {
public:
    float Distance = 1;  ///< Metres.
    Ref<PID> Controller;
    float forceMulti = 1;
    Ref<Object> Sensor;
    LayerMask GroundMask = layerBit(0);

    void onStart() override;
    void onPhysicsStep() override;
    static void describe(Fields<hover2>& fields);

private:
    Ref<Rigidbody> rb;
};

/// Floats its body on a spring under each corner of its box collider.
class testhover : public Component {
public:
    float hoverHeight = 3.5f;  ///< Metres.
    float hoverForce = 65;     ///< The acceleration of one corner on the ground.
    float linearDamping = 1;
    float angularDamping = 1;

    void onPhysicsStep() override;
    static void describe(Fields<testhover>& fields);
};

class DebugSpawnFlyingSwimmer : public Component {
public:
    AITeam wantedTeam = AITeam::Reds;
    ItemType wantedWeapon = ItemType::WP_Revolver;

    void spawnFlyer();

    void onStart() override { object()->destroy(); }
    static void describe(Fields<DebugSpawnFlyingSwimmer>& fields);
};

}  // namespace skerry::game
