/*
 * Answers ray, ball and overlap queries by asking the shared `ColliderIndex` for candidates and
 * then testing their exact shapes. Rays and moving balls go through `Cast`, which either narrows
 * its reach to the nearest hit or gathers them all; overlaps use a bounding box first and
 * `penetration` after it. All of them pass over hidden triggers. The layer rules come from a YAML
 * file that is read on first use and kept from then on.
 */
#include "engine/physics/physics.h"

#include "engine/content/content.h"
#include "engine/physics/internal/collider_index.h"

namespace skerry::engine {
namespace {

/// What content/layers.yaml says about collisions.
struct LayerRules {
    std::array<LayerMask, Layers::kCount> meets{};
    LayerMask hiddenTriggers = 0;

    explicit LayerRules(const Node& file) {
        for (const auto& [name, others] : file.require("meets").entries()) {
            const int layer = layerNamed(others.withText(name));
            for (const Node& otherName : others.items()) {
                const int other = layerNamed(otherName);
                // Sets both directions, so the file needs to name a pair only once: if layer 3
                // lists layer 5, `meets[3]` gains bit 5 and `meets[5]` gains bit 3.
                meets[static_cast<std::size_t>(layer)] |= layerBit(other);
                meets[static_cast<std::size_t>(other)] |= layerBit(layer);
            }
        }
        for (const Node& name : file["hiddenTriggers"].items()) hiddenTriggers |= layerBit(layerNamed(name));
    }

    static int layerNamed(const Node& name) {
        const auto layer = Layers::find(name.text());
        if (!layer) name.fail("unknown layer \"" + name.text() + "\"");
        return *layer;
    }
};

const LayerRules& layerRules() {
    static const LayerRules rules(Content::yaml("layers.yaml"));
    return rules;
}

// Only triggers can be hidden; a solid collider on a listed layer is still found.
bool isHidden(const ColliderEntry& entry) {
    return !entry.isSolid() && (layerRules().hiddenTriggers & layerBit(entry.layer)) != 0;
}

/// A ray, or with a radius a ball that moves along one.
class Cast {
public:
    Cast(const Ray& ray, float radius, float maxDistance, LayerMask mask)
        : ray{ray.origin, normalized(ray.direction)}, radius(radius), maxDistance(maxDistance), mask(mask) {}

    std::optional<RayHit> nearest() {
        std::optional<RayHit> found;
        run([&](const RayHit& hit) {
            found = hit;
            // Shortening the reach makes a comparison of hits needless. After a hit at 8 m, a
            // collider 10 m away is out of range for the casts that follow.
            maxDistance = hit.distance;
        });
        return found;
    }

    std::vector<RayHit> all() {
        std::vector<RayHit> hits;
        run([&hits](const RayHit& hit) { hits.push_back(hit); });
        // A stable sort keeps hits at equal distances in the order in which the index visited
        // them.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const auto& a, const auto& b) { return a.distance < b.distance; });
        return hits;
    }

private:
    template <class Take>
    void run(const Take& take) {
        // A ray without a direction or with a value that is not finite finds nothing, and never
        // reaches the index.
        if (ray.direction == kZero || !isFinite(ray.origin) || !isFinite(ray.direction)) return;
        ColliderIndex::instance().visitAlong(ray, radius, maxDistance, mask, [&](ColliderEntry& entry) {
            if (const auto hit = isHidden(entry) ? std::nullopt : against(entry.shape)) {
                take({&entry.collider, entry.collider.object(), hit->point, hit->normal, hit->distance});
            }
            // Read again after `take`, so the index learns of the reach that `nearest` may just
            // have shortened.
            return maxDistance;
        });
    }

    std::optional<ShapeHit> against(const Shape& shape) const {
        if (radius <= 0) return castRay(shape, ray, maxDistance);
        const CapsuleShape ball{ray.origin, ray.origin, radius};
        const auto hit = castCapsule(shape, ball, ray.direction, maxDistance);
        // A ball that already overlaps the shape at its start gives no hit. The overlap is tested
        // only once the cast has hit, which spares that work for the misses.
        return hit && !penetration(ball, shape) ? hit : std::nullopt;
    }

    Ray ray;
    float radius;
    float maxDistance;
    LayerMask mask;
};

std::vector<Ref<Collider>> overlapping(const Shape& shape, LayerMask mask) {
    std::vector<Ref<Collider>> found;
    ColliderIndex::instance().visitWithin(boundsOf(shape), mask, [&](ColliderEntry& entry) {
        if (!isHidden(entry) && penetration(shape, entry.shape)) found.emplace_back(&entry.collider);
    });
    return found;
}

}  // namespace

std::optional<RayHit> Physics::raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    return Cast(ray, 0, maxDistance, mask).nearest();
}

std::vector<RayHit> Physics::raycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    return Cast(ray, 0, maxDistance, mask).all();
}

std::optional<RayHit> Physics::linecast(Vec3 from, Vec3 to, LayerMask mask) {
    // The direction is made a unit vector in `Cast`, so the length of the line has to be passed as
    // the reach. Two equal points find nothing.
    return raycast({from, to - from}, distance(from, to), mask);
}

std::optional<RayHit> Physics::sphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask) {
    return Cast(ray, radius, maxDistance, mask).nearest();
}

std::vector<Ref<Collider>> Physics::overlapSphere(Vec3 center, float radius, LayerMask mask) {
    return overlapping(CapsuleShape{center, center, radius}, mask);
}

std::vector<Ref<Collider>> Physics::overlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask) {
    // Negative half sizes are accepted, since their signs are dropped.
    return overlapping(BoxShape{center, rotation, abs(halfSize)}, mask);
}

LayerMask Physics::layersMetBy(int layer) {
    return layerRules().meets[static_cast<std::size_t>(layer)];
}

}  // namespace skerry::engine
