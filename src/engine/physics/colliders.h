#pragma once

#include <memory>

#include "engine/physics/shapes.h"
#include "engine/scene/object.h"

namespace skerry::engine {

class ColliderEntry;
class Mesh;
class Rigidbody;

/// The box, in the object's own space, around the mesh that it shows or, without one, around its descendants' meshes.
Bounds meshBoundsOf(const Object& object);

/// A solid or a trigger volume that follows its object's pose and scale. Its measures are in the object's own space.
/// It belongs to the nearest `Rigidbody` at or above its object, and keeps its own object's layer.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// A trigger stops nothing. It and whatever enters it hear `onTriggerEnter`, and so do their bodies' components.
    bool isTrigger() const { return trigger; }
    void setTrigger(bool on);

    /// Empty for a collider that is part of no body.
    Ref<Rigidbody> body() const;
    /// In the world.
    virtual Shape shape() const = 0;
    Bounds bounds() const { return boundsOf(shape()); }

    void onEnable() override;
    void onDisable() override;
    static void describe(Fields<Collider>& fields);

protected:
    /// Tells the world that `shape` has a new answer.
    void reshape();

private:
    friend class ColliderEntry;

    bool trigger = false;
    std::unique_ptr<ColliderEntry> entry;  ///< While it is running.
};

/// Added from code, or given `fit: true` in content, it fits its object's mesh.
class BoxCollider : public Collider {
public:
    Vec3 center() const { return boxCenter; }
    Vec3 size() const { return boxSize; }
    void setCenter(Vec3 center);
    void setSize(Vec3 size);
    /// Takes the `meshBoundsOf` its object, if there are any.
    void fit();

    Shape shape() const override;
    void onAdded() override { fit(); }
    static void describe(Fields<BoxCollider>& fields);

private:
    Vec3 boxCenter;
    Vec3 boxSize = kOne;
};

class SphereCollider : public Collider {
public:
    Vec3 center() const { return sphereCenter; }
    float radius() const { return sphereRadius; }
    void setCenter(Vec3 center);
    void setRadius(float radius);

    Shape shape() const override;
    static void describe(Fields<SphereCollider>& fields);

private:
    Vec3 sphereCenter;
    float sphereRadius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    SKERRY_NESTED_ENUM(Axis, X, Y, Z);

    Vec3 center() const { return capsuleCenter; }
    float radius() const { return capsuleRadius; }
    /// From tip to tip.
    float height() const { return capsuleHeight; }
    Axis axis() const { return capsuleAxis; }
    void setCenter(Vec3 center);
    void setRadius(float radius);
    void setHeight(float height);

    Shape shape() const override;
    static void describe(Fields<CapsuleCollider>& fields);

private:
    Vec3 capsuleCenter;
    float capsuleRadius = 0.5f;
    float capsuleHeight = 2;
    Axis capsuleAxis = Axis::Y;
};

/// The triangles of a mesh, or their convex hull, which is also what a moving body uses. Without a mesh of its own it
/// takes the one that its object shows.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& mesh() const { return source; }
    /// Call it again after changing the mesh.
    void setMesh(std::shared_ptr<Mesh> mesh);
    bool isConvex() const { return convex; }
    void setConvex(bool on);

    Shape shape() const override;
    void onCreate() override;
    static void describe(Fields<MeshCollider>& fields);

private:
    std::shared_ptr<Mesh> source;
    bool convex = false;
    mutable std::shared_ptr<const TriangleMesh> triangles;
};

/// Ground from a grid of heights. It follows its object's position, but neither turns nor scales.
class TerrainCollider : public Collider {
public:
    /// `corner` is where the first sample lies in the object's space.
    void setHeights(HeightGrid heights, Vec3 corner = kZero);

    Shape shape() const override;
    static void describe(Fields<TerrainCollider>& fields);

private:
    std::shared_ptr<const HeightGrid> grid;
    Vec3 gridCorner;
    Bounds gridBounds;
};

}  // namespace skerry::engine
