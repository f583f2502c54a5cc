#pragma once

#include "engine/physics/rigidbody.h"
#include "game/prelude.h"

namespace skerry::game {

/// Takes away an object's body and collider once it has come to rest, so that lying items cost nothing.
class RemoveRigidBodyAfterFall : public Component {
public:
    Ref<Rigidbody> rb;
    float passedTime = 0;

    void onStart() override;
    void onUpdate() override;
};

/// Freezes an object until the generated island stands under it, and a few seconds more.
class EnablePhysicsWhenTerrainIsReady : public Component {
public:
    float extraWaitLeft = 5;

    void onCreate() override;
    void onStart() override { setFrozen(true); }
    void onUpdate() override;

private:
    void setFrozen(bool frozen);
};

}  // namespace skerry::game
