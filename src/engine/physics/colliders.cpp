/*
 * Turns each collider's settings and its object's pose into a world-space `Shape`, and reports
 * changes to the physics index. Every setter here stores its value and then calls `reshape`, which
 * only marks the collider's entry; the index asks for the new `shape` later, when it catches up.
 * The entry lives from `onEnable` to `onDisable`, so a setter called outside that time has nothing
 * to tell, and the first catch-up reads the stored values.
 */
#include "engine/physics/colliders.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/internal/collider_index.h"
#include "engine/physics/internal/triangle_mesh.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace skerry::engine {
namespace {

std::shared_ptr<Mesh> meshShownBy(const Object& object) {
    const auto renderer = object.get<MeshRenderer>();
    return renderer ? renderer->mesh : nullptr;
}

}  // namespace

Bounds meshBoundsOf(const Object& object) {
    if (const auto mesh = meshShownBy(object)) return mesh->bounds();
    Bounds bounds;
    for (const auto& child : object.childList()) {
        // Each child answers in its own space, and its local pose carries the box one level up, so
        // deep descendants pass through every pose on the way. An inactive child leaves out its
        // whole branch.
        const Bounds inner = child->isActiveSelf() ? meshBoundsOf(*child) : Bounds{};
        if (inner.isEmpty()) continue;
        bounds.include(
            inner.transformed(poseMatrix(child->localPosition(), child->localRotation(), child->localScale())));
    }
    return bounds;
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::setTrigger(bool on) {
    trigger = on;
    reshape();
}

Ref<Rigidbody> Collider::body() const {
    // A controller belongs to no body even with a `Rigidbody` above it, so its entry is neither
    // simulated nor put in a cluster.
    if (dynamic_cast<const CharacterController*>(this)) return nullptr;
    for (const Object* above = object(); above; above = above->parent()) {
        const auto found = above->get<Rigidbody>();
        // A disabled body is passed over, and the search goes on above it.
        if (found && found->isEnabled()) return found;
    }
    return nullptr;
}

void Collider::onEnable() {
    entry = std::make_unique<ColliderEntry>(*this);
}

void Collider::onDisable() {
    entry.reset();
}

void Collider::reshape() {
    if (entry) entry->onRearranged();
}

void Collider::describe(Fields<Collider>& fields) {
    fields.add("isTrigger", &Collider::trigger);
}

void BoxCollider::setCenter(Vec3 center) {
    boxCenter = center;
    reshape();
}

void BoxCollider::setSize(Vec3 size) {
    boxSize = size;
    reshape();
}

void BoxCollider::fit() {
    const Bounds bounds = meshBoundsOf(*object());
    if (bounds.isEmpty()) return;
    setCenter(bounds.center());
    setSize(bounds.size());
}

Shape BoxCollider::shape() const {
    // The product is negative under a mirroring scale, hence `abs`: a size of 2 at a scale of -3
    // gives a half size of 3.
    return BoxShape{object()->toWorldPoint(boxCenter), object()->rotation(),
                    abs(boxSize * object()->worldScale()) / 2.f};
}

void BoxCollider::describe(Fields<BoxCollider>& fields) {
    fields.inherit<Collider>().add("center", &BoxCollider::boxCenter).add("size", &BoxCollider::boxSize);
    fields.custom("fit", [](BoxCollider& box, const Node& wanted) {
        if (wanted.as<bool>()) box.fit();
    });
}

void SphereCollider::setCenter(Vec3 center) {
    sphereCenter = center;
    reshape();
}

void SphereCollider::setRadius(float radius) {
    sphereRadius = radius;
    reshape();
}

Shape SphereCollider::shape() const {
    const Vec3 middle = object()->toWorldPoint(sphereCenter);
    const Vec3 scale = abs(object()->worldScale());
    // A sphere is a capsule whose ends coincide. It stays round under uneven scale by taking the
    // largest factor: radius 0.5 at scale (1, 2, 3) becomes 1.5.
    return CapsuleShape{middle, middle, sphereRadius * std::max({scale.x, scale.y, scale.z})};
}

void SphereCollider::describe(Fields<SphereCollider>& fields) {
    fields.inherit<Collider>()
        .add("center", &SphereCollider::sphereCenter)
        .add("radius", &SphereCollider::sphereRadius);
}

void CapsuleCollider::setCenter(Vec3 center) {
    capsuleCenter = center;
    reshape();
}

void CapsuleCollider::setRadius(float radius) {
    capsuleRadius = radius;
    reshape();
}

void CapsuleCollider::setHeight(float height) {
    capsuleHeight = height;
    reshape();
}

Shape CapsuleCollider::shape() const {
    const int along = static_cast<int>(capsuleAxis);
    const Vec3 scale = abs(object()->worldScale());
    // The two axes across the capsule set its radius, and `% 3` wraps around to them: for Y (1)
    // they are 2 and 0. `half` reaches the centre of an end cap, so height 2 and radius 0.5 at
    // scale 1 give 0.5. A height below twice the radius stops at 0 and leaves a sphere.
    const float radius = capsuleRadius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Vec3 half;
    half[along] = std::max(capsuleHeight * scale[along] / 2 - radius, 0.f);
    half = object()->toWorldDirection(half);
    const Vec3 middle = object()->toWorldPoint(capsuleCenter);
    return CapsuleShape{middle - half, middle + half, radius};
}

void CapsuleCollider::describe(Fields<CapsuleCollider>& fields) {
    fields.inherit<Collider>()
        .add("center", &CapsuleCollider::capsuleCenter)
        .add("radius", &CapsuleCollider::capsuleRadius)
        .add("height", &CapsuleCollider::capsuleHeight)
        .add("axis", &CapsuleCollider::capsuleAxis);
}

void MeshCollider::setMesh(std::shared_ptr<Mesh> mesh) {
    source = std::move(mesh);
    // Dropping the triangles makes `shape` fetch them again even when the same mesh is passed in
    // after a change.
    triangles = nullptr;
    reshape();
}

void MeshCollider::setConvex(bool on) {
    convex = on;
    reshape();
}

Shape MeshCollider::shape() const {
    if (source && !triangles) triangles = TriangleMesh::of(source);
    const Mat4& matrix = object()->worldMatrix();
    if (!triangles) return NoShape{};
    return MeshShape{convex ? triangles->hull() : triangles, matrix, convex};
}

void MeshCollider::onCreate() {
    if (!source) setMesh(meshShownBy(*object()));
}

void MeshCollider::describe(Fields<MeshCollider>& fields) {
    fields.inherit<Collider>().add("mesh", &MeshCollider::source).add("convex", &MeshCollider::convex);
}

void TerrainCollider::setHeights(HeightGrid heights, Vec3 corner) {
    const auto [lowest, highest] = std::minmax_element(heights.heights.begin(), heights.heights.end());
    // `lowest` and `highest` point into `heights`, so the bounds must be taken before the grid is
    // moved from, and there must be at least one sample.
    gridBounds = {{0, *lowest, 0}, withY(heights.point(heights.samples.x - 1, heights.samples.y - 1), *highest)};
    gridCorner = corner;
    grid = std::make_shared<HeightGrid>(std::move(heights));
    reshape();
}

Shape TerrainCollider::shape() const {
    const Vec3 origin = object()->position() + gridCorner;
    if (!grid) return NoShape{};
    // With no turning or scaling, adding the origin is enough to bring the bounds into the world.
    return GroundShape{grid, origin, {gridBounds.min + origin, gridBounds.max + origin}};
}

void TerrainCollider::describe(Fields<TerrainCollider>& fields) {
    // Copies share the heights, which content cannot name.
    fields.inherit<Collider>().keep(&TerrainCollider::gridCorner).keep(&TerrainCollider::gridBounds);
    fields.keep(&TerrainCollider::grid);
}

}  // namespace skerry::engine
