/*
 * Keeps an object's local pose as the truth and its world pose as a cache that is rebuilt when
 * read. Local setters call `markMoved`, which marks the subtree stale and tells the watchers;
 * `refreshWorld` recomputes from the parent's cache, which is refreshed on the way. World setters
 * convert into the parent's space and go through the local ones.
 */
#include "engine/scene/object.h"

namespace skerry::engine {
namespace {

/// Division in which an axis that is scaled to nothing gives zero.
Vec3 unscale(Vec3 v, Vec3 scale) {
    // 6 on an axis scaled by 2 gives 3; on one scaled by 0 it gives 0 instead of an infinity.
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

}  // namespace

// A stale object has only stale descendants, so the walk can stop at one.
void Object::markMoved() {
    if (std::exchange(stale, true)) return;
    for (ObjectWatcher* watcher : watchers) watcher->onMoved();
    for (const auto& child : childObjects) child->markMoved();
}

void Object::refreshWorld() const {
    matrix = poseMatrix(local.position, local.rotation, local.scale);
    worldRotation = local.rotation;
    if (parentObject) {
        // `worldMatrix` must be called first: it refreshes a stale parent, and the next line reads
        // the parent's `worldRotation` directly.
        matrix = parentObject->worldMatrix() * matrix;
        worldRotation = parentObject->worldRotation * worldRotation;
    }
    stale = false;
}

void Object::addWatcher(ObjectWatcher& watcher) {
    // `markMoved` stops at a stale object, so without this the watcher would miss the moves up to
    // the next read.
    if (stale) refreshWorld();
    watchers.push_back(&watcher);
}

void Object::removeWatcher(ObjectWatcher& watcher) {
    std::erase(watchers, &watcher);
}

void Object::setLocalPosition(Vec3 position) {
    if (std::exchange(local.position, position) != position) markMoved();
}

void Object::setLocalRotation(Quat rotation) {
    if (local.rotation == rotation) return;
    // Kept at unit length because `conjugate` serves as the inverse elsewhere.
    local.rotation = normalize(rotation);
    markMoved();
}

void Object::setLocalScale(Vec3 scale) {
    if (std::exchange(local.scale, scale) != scale) markMoved();
}

void Object::setLocalPose(Vec3 position, Quat rotation) {
    setLocalPosition(position);
    setLocalRotation(rotation);
}

Quat Object::rotation() const {
    if (stale) refreshWorld();
    return worldRotation;
}

Vec3 Object::worldScale() const {
    if (!parentObject) return local.scale;
    // `rotation()` also refreshes `matrix`, which the next line reads directly. Projecting its
    // columns on the rotated axes keeps the sign: a scale of -3 under a parent's 2 gives -6, where
    // a length would give 6.
    const glm::mat3 axes = mat3_cast(rotation());
    return {dot(axes[0], Vec3(matrix[0])), dot(axes[1], Vec3(matrix[1])), dot(axes[2], Vec3(matrix[2]))};
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(parentObject ? parentObject->toLocalPoint(position) : position);
}

void Object::setRotation(Quat rotation) {
    setLocalRotation(parentObject ? conjugate(parentObject->rotation()) * rotation : rotation);
}

void Object::setWorldScale(Vec3 scale) {
    // At a local scale of one, `worldScale` yields what the ancestors contribute. If that is 2 and
    // 6 is wanted, the local scale becomes 3.
    setLocalScale(kOne);
    setLocalScale(unscale(scale, worldScale()));
}

void Object::setPose(Vec3 position, Quat rotation) {
    setPosition(position);
    setRotation(rotation);
}

void Object::setYaw(float degrees) {
    setAngles(withY(angles(), degrees));
}

void Object::lookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = normalized(target - position());
    if (direction != kZero) setRotation(lookRotation(direction, up));
}

void Object::rotateLocal(Vec3 degrees) {
    setLocalRotation(local.rotation * euler(degrees));
}

void Object::rotateWorld(Vec3 degrees) {
    setRotation(euler(degrees) * rotation());
}

Vec3 Object::toWorldPoint(Vec3 localPoint) const {
    return transformPoint(worldMatrix(), localPoint);
}

Vec3 Object::toLocalPoint(Vec3 worldPoint) const {
    const Vec3 inParent = parentObject ? parentObject->toLocalPoint(worldPoint) : worldPoint;
    // Undoes the pose in reverse: position, rotation, scale. Unrotated, at position 10 with scale
    // 2, the point 16 becomes 3. Going parent by parent needs no matrix inverse, which a scale of
    // zero would not have.
    return unscale(conjugate(local.rotation) * (inParent - local.position), local.scale);
}

}  // namespace skerry::engine
