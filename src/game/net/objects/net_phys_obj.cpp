#include "game/net/objects/net_phys_obj.h"

#include "engine/physics/rigidbody.h"
#include "game/core/util/binary_utils.h"

namespace skerry::game {
namespace {

constexpr float kEasingPerFrame = 0.1f;

}  // namespace

NetPhysObj::Motion NetPhysObj::Motion::read(ByteReader& in) {
    const auto next = [&in] { return BinaryUtils::readHalfVec(in); };
    return {next(), next(), next(), next()};
}

void NetPhysObj::Motion::write(ByteWriter& out) const {
    for (const Vec3& part : {position, angles, velocity, angularVelocity}) BinaryUtils::writeHalfVec(out, part);
}

NetPhysObj::Motion NetPhysObj::currentMotion() const {
    return {object()->position(), object()->angles(), rb ? rb->velocity() : kZero, rb ? rb->angularVelocity() : kZero};
}

void NetPhysObj::setSyncedByMe(bool synced) {
    const bool wasSynced = std::exchange(bSyncedByMe, synced);
    if (!rb) return;
    rb->setKinematic(!synced);
    if (!synced || wasSynced) return;
    rb->setVelocity(relayed.velocity);
    rb->setAngularVelocity(relayed.angularVelocity);
}

void NetPhysObj::onCreate() {
    rb = get<Rigidbody>();
    setSyncedByMe(false);
}

void NetPhysObj::onUpdate() {
    if (bSyncedByMe) return;
    object()->setPose(lerp(object()->position(), relayed.position, kEasingPerFrame),
                      slerp(object()->rotation(), euler(relayed.angles), kEasingPerFrame));
}

Ref<Object> NetPhysModelsManager::getPrefabSave(int modelID) {
    if (!Singleton || modelID < 0 || modelID >= std::ssize(Singleton->prefabs)) return nullptr;
    return Singleton->prefabs[static_cast<std::size_t>(modelID)];
}

void NetPhysModelsManager::describe(Fields<NetPhysModelsManager>& fields) {
    fields.add("prefabs", &NetPhysModelsManager::prefabs);
}

}  // namespace skerry::game
