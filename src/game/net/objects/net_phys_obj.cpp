/*
 * Moves shared physics objects: a body we simulate is left to its rigidbody, and any other eases
 * towards the last relayed pose. NetGame sets the targets and the ownership flag from server
 * states, and onUpdate acts on them each frame. Templates are looked up by list index.
 */
#include "game/net/objects/net_phys_obj.h"

#include "engine/physics/rigidbody.h"
#include "game/core/util/binary_utils.h"
#include "game/net/net_game.h"

namespace skerry::game {
namespace {

// Per frame, so the easing is quicker at higher frame rates.
constexpr float kEasingPerFrame = 0.1f;

}  // namespace

NetPhysObj::Motion NetPhysObj::Motion::read(ByteReader& in) {
    const auto next = [&in] { return BinaryUtils::readHalfVec(in); };
    // Braces evaluate left to right, so the four vectors are read in the order in which write
    // sends them.
    return {next(), next(), next(), next()};
}

void NetPhysObj::Motion::write(ByteWriter& out) const {
    for (const Vec3& part : {position, angles, velocity, angularVelocity}) BinaryUtils::writeHalfVec(out, part);
}

void NetPhysObj::setTarget(const Motion& motion) {
    setTargetPos(motion.position);
    setTargetEU(motion.angles);
    velocity = motion.velocity;
    angularVelocity = motion.angularVelocity;
}

NetPhysObj::Motion NetPhysObj::currentMotion() const {
    return {object()->position(), object()->angles(), rb ? rb->velocity() : kZero, rb ? rb->angularVelocity() : kZero};
}

void NetPhysObj::startSimulating() {
    // It turns dynamic in its own frame step; until then it keeps these and reports no motion.
    if (rb && !bPrevSyncedByMe) {
        // Only on a takeover: a body we already ran has its own velocities, which the relayed ones
        // would overwrite.
        rb->setVelocity(velocity);
        rb->setAngularVelocity(angularVelocity);
    }
    bSyncedByMe = true;
}

void NetPhysObj::onCreate() {
    rb = get<Rigidbody>();
}

void NetPhysObj::onUpdate() {
    if (rb) rb->setKinematic(!bSyncedByMe);
    if (bSyncedByMe) return;
    // Each frame covers a tenth of what is left: from 0 towards 10 it goes to 1, 1.9, 2.71.
    object()->setPose(lerp(object()->position(), tgPos, kEasingPerFrame),
                      slerp(object()->rotation(), tgQuat, kEasingPerFrame));
}

void NetPhysObj::onDestroy() {
    if (NetGame::Singleton) NetGame::Singleton->onNetPhysDestroyed(this);
}

Ref<Object> NetPhysModelsManager::getPrefabSave(int modelID) {
    if (!Singleton || modelID < 0 || modelID >= std::ssize(Singleton->prefabs)) return nullptr;
    return Singleton->prefabs[static_cast<std::size_t>(modelID)];
}

void NetPhysModelsManager::describe(Fields<NetPhysModelsManager>& fields) {
    fields.add("prefabs", &NetPhysModelsManager::prefabs);
}

}  // namespace skerry::game
