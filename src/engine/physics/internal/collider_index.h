#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

struct btDbvt;
struct btDbvtNode;

namespace skerry::engine {

/// What the world knows of one running collider. It catches up with the object only when it is asked for.
class ColliderEntry final : public ObjectWatcher {
public:
    explicit ColliderEntry(Collider& collider);
    ~ColliderEntry();
    ColliderEntry(const ColliderEntry&) = delete;
    ColliderEntry& operator=(const ColliderEntry&) = delete;

    /// Null unless the collider is running.
    static ColliderEntry* of(const Collider* collider) { return collider ? collider->entry.get() : nullptr; }

    void onMoved() override;
    /// Also for a new shape, and a change of body.
    void onRearranged() override;

    bool isSolid() const { return !collider.isTrigger(); }
    /// Whether physics moves it.
    bool isSimulated() const { return body && !body->isKinematic(); }

    Collider& collider;
    const std::uint64_t id;
    Shape shape;
    Bounds bounds;
    int layer = 0;
    Ref<Rigidbody> body;
    bool isController = false;
    bool movedThisStep = false;

private:
    friend class ColliderIndex;

    void enqueue();
    void refreshShape();

    btDbvtNode* leaf = nullptr;
    const Object* clusterRoot = nullptr;
    bool queued = false;
    bool rearranged = true;
    bool stale = true;
};

/// Finds the colliders near a place or a ray. Most are kept in a tree of boxes. Hit boxes move in every frame and are
/// seldom asked for, so each character's are kept as one cluster, known only by a ball around its topmost body.
class ColliderIndex {
public:
    using Visitor = std::function<void(ColliderEntry&)>;
    /// Answers how far along the ray the search still needs to go.
    using RayVisitor = std::function<float(ColliderEntry&)>;

    static ColliderIndex& instance();

    /// Brings every entry in the tree up to date. Searches do this by themselves.
    void catchUp();
    void visitWithin(const Bounds& region, LayerMask mask, const Visitor& visit);
    void visitAlong(const Ray& ray, float radius, float maxDistance, LayerMask mask, const RayVisitor& visit);
    /// The colliders of the tree that have appeared, moved or changed since the last call.
    std::vector<Ref<Collider>> takeMoved();

private:
    friend class ColliderEntry;

    struct Cluster {
        Ref<Object> root;
        LayerMask layers = 0;
        float reach = 0;  ///< From the root to the farthest that a member can be, in the root's scale.
        std::vector<ColliderEntry*> members;

        Bounds bounds() const;
    };

    ColliderIndex();

    void file(ColliderEntry& entry);
    void unfile(ColliderEntry& entry);
    void place(ColliderEntry& entry);
    void joinCluster(ColliderEntry& entry);
    template <class Reaches, class Visit>
    void search(LayerMask mask, const Reaches& reaches, const Visit& visit);

    std::unique_ptr<btDbvt> tree;
    int insertedSinceBalancing = 0;
    std::vector<Cluster> clusters;
    LayerMask clusterLayers = 0;
    std::vector<Ref<Collider>> queue;
    std::vector<Ref<Collider>> moved;
};

}  // namespace skerry::engine
