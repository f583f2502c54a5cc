/*
 * Keeps the bounds of running colliders findable and brings them up to date only when asked. A
 * change in an object reaches its entry, which queues itself; `catchUp` then recomputes the shape,
 * files the entry by layer and body if it was rearranged, and puts it in the tree unless it joined
 * a cluster. Searches walk the tree first and the clusters after it. Cluster members skip the
 * queue when they merely move, and are refreshed once a search reaches their cluster.
 */
#include "engine/physics/internal/collider_index.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <type_traits>
#include <utility>

#include "engine/physics/character_controller.h"
#include "engine/physics/internal/bullet.h"
#include "engine/physics/internal/geometry.h"
#include "engine/physics/internal/simulation.h"

namespace skerry::engine {
namespace {

/// How far a collider may move before its place in the tree has to change, in metres.
constexpr float kLeafSlack = 0.25f;
/// Clips may stretch a skeleton a little.
constexpr float kClusterSlack = 1.15f;
constexpr int kLeastInsertsToBalance = 200;

std::uint64_t entriesMade = 0;

float scaleOf(const Object& object) {
    return length(Vec3(object.worldMatrix()[0]));
}

/// The topmost body of the skeleton that a hit box is part of.
Object& skeletonRootOf(const ColliderEntry& entry) {
    Object* root = entry.body->object();
    for (Object* above = root->parent(); above; above = above->parent()) {
        if (above->layer() == entry.layer && above->get<Rigidbody>()) root = above;
    }
    return *root;
}

/// How far the collider could be from `root` with every bone between them in a straight line.
float reachFrom(const Object& root, const ColliderEntry& entry) {
    const Object* bone = entry.collider.object();
    // Bones turning about their joints cannot carry the collider farther than the sum of the
    // lengths between them, so this holds for any pose: bones of 0.4 and 0.3 and a collider
    // reaching 0.2 give 0.9. It reads `entry.bounds`, which must be fresh.
    float reach = distance(bone->position(), entry.bounds.center()) + length(entry.bounds.extents());
    for (; bone != &root; bone = bone->parent()) reach += distance(bone->position(), bone->parent()->position());
    return reach;
}

/// Meets the tree's boxes as Bullet keeps them, as converting every one of them costs more than the test.
struct Overlap {
    explicit Overlap(const Bounds& region)
        : region(region), volume(btDbvtVolume::FromMM(toBullet(region.min), toBullet(region.max))) {}

    bool operator()(const Bounds& bounds) const { return region.intersects(bounds); }
    bool operator()(const btDbvtVolume& box) const { return Intersect(volume, box); }

    Bounds region;
    btDbvtVolume volume;
};

}  // namespace

ColliderEntry::ColliderEntry(Collider& collider)
    : collider(collider), id(++entriesMade), isController(dynamic_cast<CharacterController*>(&collider) != nullptr) {
    collider.object()->addWatcher(*this);
    enqueue();
}

ColliderEntry::~ColliderEntry() {
    collider.object()->removeWatcher(*this);
    // The leaf and the cluster hold bare pointers to the entry, so both must let go of it here. A
    // queue slot may stay behind, as it names the collider.
    ColliderIndex::instance().unfile(*this);
}

void ColliderEntry::onMoved() {
    stale = true;
    if (!clusterRoot) enqueue();
}

void ColliderEntry::onRearranged() {
    rearranged = true;
    enqueue();
}

void ColliderEntry::enqueue() {
    if (!std::exchange(queued, true)) ColliderIndex::instance().queue.emplace_back(&collider);
}

void ColliderEntry::refreshShape() {
    shape = collider.shape();
    bounds = boundsOf(shape);
    stale = false;
}

Bounds ColliderIndex::Cluster::bounds() const {
    const Vec3 middle = root->position();
    return grown({middle, middle}, reach * scaleOf(*root));
}

ColliderIndex& ColliderIndex::instance() {
    // Never destroyed, as objects may outlive any static.
    static auto* index = new ColliderIndex;
    return *index;
}

ColliderIndex::ColliderIndex() : tree(std::make_unique<btDbvt>()) {}

void ColliderIndex::catchUp() {
    if (queue.empty()) return;
    for (const Ref<Collider>& collider : queue) {
        ColliderEntry* entry = ColliderEntry::of(collider);
        // A collider switched off and on again may stand in the queue twice. Both slots find the
        // new entry, and the cleared flag makes the second one skip.
        if (!entry || !std::exchange(entry->queued, false)) continue;
        // The order matters: `joinCluster` measures with the new bounds, and filing decides
        // whether the entry goes into the tree at all.
        entry->refreshShape();
        if (std::exchange(entry->rearranged, false)) file(*entry);
        if (!entry->clusterRoot) place(*entry);
    }
    queue.clear();

    // A map arrives in rows, which is the worst order for a tree that grows leaf by leaf.
    if (insertedSinceBalancing > std::max(kLeastInsertsToBalance, tree->m_leaves / 2)) {
        tree->optimizeTopDown(4);
        insertedSinceBalancing = 0;
    }
}

void ColliderIndex::file(ColliderEntry& entry) {
    // The old places go first, while `layer` and `body` still hold their old values.
    unfile(entry);
    entry.layer = entry.collider.object()->layer();
    entry.body = entry.collider.body();
    if (entry.isSimulated()) {
        Simulation::instance().onPartChanged(entry);
    } else if (entry.body && Physics::layersMetBy(entry.layer) == 0) {
        joinCluster(entry);
    }
}

void ColliderIndex::unfile(ColliderEntry& entry) {
    Simulation::instance().onPartChanged(entry);
    if (entry.leaf) tree->remove(std::exchange(entry.leaf, nullptr));
    if (!std::exchange(entry.clusterRoot, nullptr)) return;
    for (Cluster& cluster : clusters) std::erase(cluster.members, &entry);
    std::erase_if(clusters, [](const Cluster& cluster) { return cluster.members.empty(); });
}

void ColliderIndex::place(ColliderEntry& entry) {
    if (!isFinite(entry.bounds.min) || !isFinite(entry.bounds.max)) return unfile(entry);
    auto volume = btDbvtVolume::FromMM(toBullet(entry.bounds.min), toBullet(entry.bounds.max));
    if (entry.leaf) {
        // `update` does nothing while the leaf's box still holds the new one; otherwise it grows
        // the new box by the slack, so a leaf may be larger than `entry.bounds`.
        tree->update(entry.leaf, volume, kLeafSlack);
        Simulation::instance().onPartMoved(entry);
    } else {
        entry.leaf = tree->insert(volume, &entry);
        ++insertedSinceBalancing;
    }
    if (!std::exchange(entry.movedThisStep, true)) moved.emplace_back(&entry.collider);
}

void ColliderIndex::joinCluster(ColliderEntry& entry) {
    Object& root = skeletonRootOf(entry);
    auto cluster = std::find_if(clusters.begin(), clusters.end(), [&](const Cluster& c) { return c.root == &root; });
    if (cluster == clusters.end()) cluster = clusters.insert(cluster, {.root = &root});
    cluster->members.push_back(&entry);
    // The masks and the reach grow but do not shrink as members leave. Being too wide costs only
    // extra tests, as `search` checks each member itself.
    cluster->layers |= layerBit(entry.layer);
    // Stored per unit of the root's scale: 2 m at scale 2 becomes 2 * 1.15 / 2 = 1.15, and
    // `bounds` multiplies by the current scale again.
    cluster->reach = std::max(cluster->reach, reachFrom(root, entry) * kClusterSlack / scaleOf(root));
    clusterLayers |= cluster->layers;
    entry.clusterRoot = &root;
}

template <class Reaches, class Visit>
void ColliderIndex::search(LayerMask mask, const Reaches& reaches, const Visit& visit) {
    catchUp();
    const auto offer = [&](ColliderEntry& entry) {
        // Leaf boxes may carry slack, so the entry's own bounds are tested again. `visit` runs
        // during the walk and must not cause the tree or the clusters to change.
        if ((layerBit(entry.layer) & mask) != 0 && reaches(entry.bounds)) visit(entry);
    };
    const auto reachesNode = [&](const btDbvtNode& node) {
        if constexpr (std::is_invocable_v<const Reaches&, const btDbvtVolume&>) {
            return reaches(node.volume);
        } else {
            return reaches(Bounds{fromBullet(node.volume.Mins()), fromBullet(node.volume.Maxs())});
        }
    };
    const auto descend = [&](const auto& self, const btDbvtNode& node) -> void {
        if (!reachesNode(node)) return;
        if (node.isleaf()) return offer(*static_cast<ColliderEntry*>(node.data));
        self(self, *node.childs[0]);
        self(self, *node.childs[1]);
    };
    if (tree->m_root) descend(descend, *tree->m_root);

    if ((clusterLayers & mask) == 0) return;
    for (const Cluster& cluster : clusters) {
        if ((cluster.layers & mask) == 0 || !cluster.root || !reaches(cluster.bounds())) continue;
        for (ColliderEntry* member : cluster.members) {
            if (member->stale) member->refreshShape();
            offer(*member);
        }
    }
}

void ColliderIndex::visitWithin(const Bounds& region, LayerMask mask, const Visitor& visit) {
    search(mask, Overlap(region), visit);
}

void ColliderIndex::visitAlong(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                               const RayVisitor& visit) {
    const BoxProbe probe(ray);
    const float margin = radius + 1e-3f;
    // Both lambdas share `maxDistance` by reference, so the answer of each visit shortens what is
    // left of the search.
    search(
        mask, [&](const Bounds& bounds) { return probe.within(grown(bounds, margin), maxDistance).has_value(); },
        [&](ColliderEntry& entry) { maxDistance = visit(entry); });
}

std::vector<Ref<Collider>> ColliderIndex::takeMoved() {
    // Catching up first lets changes still in the queue be part of the answer.
    catchUp();
    return std::exchange(moved, {});
}

}  // namespace skerry::engine
