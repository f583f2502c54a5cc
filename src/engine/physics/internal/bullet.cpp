/*
 * Answers how deep two shapes overlap by handing them to Bullet for a single pair test.
 * `BulletShape` turns each one into a Bullet solid with a pose, `contactPairTest` runs the
 * matching algorithm, and `DeepestContact` keeps one contact out of those reported. Triangle
 * sources carry world coordinates and an identity pose, while the other solids are built around
 * their own middle and placed by the pose.
 */
#include "engine/physics/internal/bullet.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/internal/triangle_mesh.h"

namespace skerry::engine {
namespace {

constexpr float kMargin = 0.01f;

/// Hands Bullet the world-space triangles of a mesh or of the ground.
class TriangleSource final : public btConcaveShape {
public:
    explicit TriangleSource(const Shape& shape) : shape(shape), bounds(grown(boundsOf(shape), kMargin)) {
        // Not the "custom" type, whose number Bullet has since given to its distance fields.
        m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
    }

    // Bullet asks in the solid's own space, which is the world's here because the pose stays
    // identity. The corners live only for the length of one callback, and the index just counts
    // the triangles of this query.
    void processAllTriangles(btTriangleCallback* callback, const btVector3& min, const btVector3& max) const override {
        int index = 0;
        forEachTriangle(shape, {fromBullet(min), fromBullet(max)}, [&](const Triangle& triangle) {
            std::array corners{toBullet(triangle[0]), toBullet(triangle[1]), toBullet(triangle[2])};
            callback->processTriangle(corners.data(), 0, index++);
        });
    }
    void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override {
        btTransformAabb(toBullet(bounds.min), toBullet(bounds.max), 0, pose, min, max);
    }
    void setLocalScaling(const btVector3&) override {}
    const btVector3& getLocalScaling() const override { return unitScale; }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "TriangleSource"; }

private:
    Shape shape;
    Bounds bounds;
    btVector3 unitScale{1, 1, 1};
};

std::unique_ptr<btCollisionShape> hullAround(const MeshShape& shape, Vec3 origin) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& corner : shape.mesh->hull()->vertices()) {
        // `false` puts off the hull's box until all corners are in, so `recalcLocalAabb` must
        // follow.
        hull->addPoint(toBullet(transformPoint(shape.matrix, corner) - origin), false);
    }
    hull->setMargin(kMargin);
    hull->recalcLocalAabb();
    return hull;
}

class DeepestContact final : public btCollisionWorld::ContactResultCallback {
public:
    DeepestContact(const btCollisionObject& first, float tolerance) : first(first) {
        m_closestDistanceThreshold = tolerance;
    }

    btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float depth = -contact.getDistance();
        // Depth is negative across a gap: with a tolerance of 0.1, a gap of 0.05 counts as depth
        // -0.05, and one of 0.2 is dropped. Of equal depths the first stays.
        if (depth < -m_closestDistanceThreshold || (deepest && deepest->depth >= depth)) return 0;
        // Bullet's normal points from its second object to its first, and it may take the pair in
        // either order, so the sign is set to point towards `first`.
        const float side = a->getCollisionObject() == &first ? 1.f : -1.f;
        deepest = {fromBullet(contact.getPositionWorldOnB()), fromBullet(contact.m_normalWorldOnB) * side, depth};
        return 0;
    }

    std::optional<Penetration> deepest;

private:
    const btCollisionObject& first;
};

/// An empty world, kept for its table of collision algorithms.
struct PairTester {
    // Declared in the order of need, as the later members are built from those above them. The
    // null broadphase is enough because a pair test does not look for pairs.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btCollisionWorld world{&dispatcher, nullptr, &configuration};
};

bool isConcave(const Shape& shape) {
    const auto* mesh = std::get_if<MeshShape>(&shape);
    return mesh ? !mesh->convex : std::holds_alternative<GroundShape>(shape);
}

}  // namespace

BulletShape::BulletShape(const Shape& shape, Use use) {
    if (use == Use::AsItIs && isConcave(shape)) {
        solid = std::make_unique<TriangleSource>(shape);
    } else if (const auto* box = std::get_if<BoxShape>(&shape)) {
        // A flat box gets some thickness: half size (1, 0, 1) becomes (1, 0.01, 1).
        solid = std::make_unique<btBoxShape>(toBullet(max(box->halfSize, Vec3(kMargin))));
        pose = toBullet(box->center, box->rotation);
    } else if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
        const Vec3 span = capsule->to - capsule->from;
        if (span == kZero) {
            solid = std::make_unique<btSphereShape>(capsule->radius);
            pose.setOrigin(toBullet(capsule->from));
        } else {
            // Bullet's capsule stands along Y and takes the length between its ball centres, not
            // from tip to tip.
            solid = std::make_unique<btCapsuleShape>(capsule->radius, length(span));
            pose = toBullet(capsule->from + span / 2.f, fromToRotation(kUp, span));
        }
    } else if (const auto* mesh = std::get_if<MeshShape>(&shape)) {
        const Vec3 middle = boundsOf(shape).center();
        solid = hullAround(*mesh, middle);
        pose.setOrigin(toBullet(middle));
    }
}

std::optional<Penetration> bulletPenetration(const Shape& first, const Shape& second, float tolerance) {
    // Bullet cannot test two concave shapes, so the smaller one stands in as its hull.
    using Use = BulletShape::Use;
    const bool bothConcave = isConcave(first) && isConcave(second);
    // On equal sizes the second becomes the hull.
    const bool firstIsSmaller =
        bothConcave && lengthSquared(boundsOf(first).size()) < lengthSquared(boundsOf(second).size());
    const BulletShape a(first, firstIsSmaller ? Use::Convex : Use::AsItIs);
    const BulletShape b(second, bothConcave && !firstIsSmaller ? Use::Convex : Use::AsItIs);
    // Ground picked as the smaller of two concave shapes has no hull, so the answer is then empty.
    if (!a.solid || !b.solid) return std::nullopt;

    btCollisionObject objectA;
    btCollisionObject objectB;
    objectA.setCollisionShape(a.solid.get());
    objectA.setWorldTransform(a.pose);
    objectB.setCollisionShape(b.solid.get());
    objectB.setWorldTransform(b.pose);

    static PairTester tester;
    DeepestContact result(objectA, tolerance);
    tester.world.contactPairTest(&objectA, &objectB, result);
    return result.deepest;
}

}  // namespace skerry::engine
