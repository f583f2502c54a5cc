#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

#include <memory>

#include "engine/physics/shapes.h"

// Bullet has no handedness of its own, so our numbers pass through unchanged.

namespace skerry::engine {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform toBullet(Vec3 position, Quat rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}
inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat fromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// A `Shape` as Bullet takes it.
struct BulletShape {
    enum class Use { AsItIs, Convex };

    /// `solid` is null for `NoShape`, and for ground that was asked to be convex.
    explicit BulletShape(const Shape& shape, Use use = Use::AsItIs);

    std::unique_ptr<btCollisionShape> solid;
    btTransform pose = btTransform::getIdentity();
};

/// `penetration` for any two shapes. It is slower and less exact than our own tests for capsules.
std::optional<Penetration> bulletPenetration(const Shape& first, const Shape& second, float tolerance);

}  // namespace skerry::engine
