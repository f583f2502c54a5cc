#pragma once

#include <optional>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/scene/layers.h"

namespace skerry::engine {

/// Where a ray or a cast met a collider.
struct RayHit {
    Ref<Collider> collider;
    Ref<Object> object;  ///< The collider's own object, not its body's.
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Two solid colliders in touch. It is reported whatever moves them: a body, a controller or a write to a pose.
struct Contact {
    Ref<Collider> collider;  ///< The other one.
    Ref<Object> object;      ///< The other one's object.
    Vec3 point;
    Vec3 normal;  ///< Away from the other one.
};

/// Questions to the colliders as they are now, changes earlier in this frame included. Directions need not be unit
/// vectors. Casts ignore a collider that they start inside, and the backs of faces. Triggers are found like solids,
/// except on the layers that content/layers.yaml lists under `hiddenTriggers`.
class Physics {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};
    static inline Vec3 gravity = kGravity;  ///< What pulls at bodies.
    /// All but "IgnoreRays".
    static constexpr LayerMask kDefaultMask = ~layerBit(2);

    static std::optional<RayHit> raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = kDefaultMask);
    /// One hit for each collider, nearest first.
    static std::vector<RayHit> raycastAll(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = kDefaultMask);
    static std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask mask = kDefaultMask);
    static std::optional<RayHit> sphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                                            LayerMask mask = kDefaultMask);

    static std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers);
    static std::vector<Ref<Collider>> overlapBox(Vec3 center, Vec3 halfSize, Quat rotation = kNoRotation,
                                                 LayerMask mask = kAllLayers);

    /// The layers that things on `layer` collide with and trigger, from content/layers.yaml.
    static LayerMask layersMetBy(int layer);
};

}  // namespace skerry::engine
