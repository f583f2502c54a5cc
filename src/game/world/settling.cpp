#include "game/world/settling.h"

#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/render/renderer.h"
#include "game/world/terrain_generator_state.h"

namespace skerry::game {
namespace {

constexpr float kRestSpeed = 0.1f;
constexpr float kLeastFallTime = 1;
constexpr float kLeastReleaseDelay = 1;
constexpr float kReleaseDelaySpread = 8;

}  // namespace

void RemoveRigidBodyAfterFall::onStart() {
    rb = get<Rigidbody>();
    // Can't be built: the engine's bodies have no interpolation to switch on; only the collision mode is set.
    if (rb) rb->continuous = true;
}

void RemoveRigidBodyAfterFall::onUpdate() {
    if (!rb) {
        // Obvious fault: a missing body has no speed to read each frame; with nothing to settle the component goes.
        destroy();
    } else if (rb->speed() < kRestSpeed && passedTime > kLeastFallTime) {
        destroy();
        rb->destroy();
        if (const Ref<Collider> collider = get<Collider>()) collider->destroy();
        combineStatic(*object());
    } else {
        passedTime += Time::delta();
    }
}

void EnablePhysicsWhenTerrainIsReady::setFrozen(bool frozen) {
    if (const Ref<Rigidbody> body = get<Rigidbody>()) body->setKinematic(frozen);
}

void EnablePhysicsWhenTerrainIsReady::onCreate() {
    // Up to but without the spread.
    extraWaitLeft = Random::range(0.f, std::nextafter(kReleaseDelaySpread, 0.f)) + kLeastReleaseDelay;
    setFrozen(true);
}

void EnablePhysicsWhenTerrainIsReady::onUpdate() {
    if (TerrainGeneratorStateAccess::terState != TerrainGeneratorState::Ready) return;
    extraWaitLeft -= Time::delta();
    if (extraWaitLeft >= 0) return;
    setFrozen(false);
    setEnabled(false);
    destroy();
}

}  // namespace skerry::game
