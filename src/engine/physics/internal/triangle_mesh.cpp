/*
 * Holds a mesh's triangles and hands a visitor those near a box or a line. Small sets are walked
 * whole, and larger ones go through a Bullet tree built at the first search that needs it.
 * Colliders of one mesh share a single instance through a cache that does not keep it alive, and a
 * changed mesh gets a new instance instead of altering the one in use.
 */
#include "engine/physics/internal/triangle_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

#include <unordered_map>

#include "engine/physics/internal/bullet.h"
#include "engine/render/mesh.h"

namespace skerry::engine {
namespace {

/// Up to this many, trying every triangle is quicker than a tree.
constexpr std::size_t kFewTriangles = 12;

std::uint64_t meshesMade = 0;

// Keeps only a reference to the visitor, so it must not outlive the call that it serves.
class Forwarder final : public btTriangleCallback {
public:
    explicit Forwarder(const TriangleVisitor& visit) : visit(visit) {}
    void processTriangle(btVector3* corners, int, int) override {
        visit({fromBullet(corners[0]), fromBullet(corners[1]), fromBullet(corners[2])});
    }

private:
    const TriangleVisitor& visit;
};

std::vector<int> indicesOf(const Mesh& mesh) {
    std::vector<int> all;
    for (const auto& submesh : mesh.submeshes) all.insert(all.end(), submesh.begin(), submesh.end());
    return all;
}

}  // namespace

// Bullet is given pointers into the two vectors, not copies, so they must neither change nor go
// while the tree exists.
struct TriangleMesh::Tree {
    // Bullet only reads the two arrays, but does not say so in its signature.
    Tree(const std::vector<Vec3>& corners, const std::vector<int>& indices)
        : triangles(static_cast<int>(indices.size() / 3), const_cast<int*>(indices.data()), 3 * sizeof(int),
                    static_cast<int>(corners.size()), const_cast<float*>(&corners.front().x), sizeof(Vec3)),
          shape(&triangles, true) {}

    // Must stay ahead of the shape, whose constructor already reads it to build the tree.
    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape shape;
};

std::shared_ptr<const TriangleMesh> TriangleMesh::of(const std::shared_ptr<Mesh>& mesh) {
    static std::unordered_map<const Mesh*, std::weak_ptr<const TriangleMesh>> known;
    static std::size_t sweepAt = 0;

    std::vector<int> indices = indicesOf(*mesh);
    if (indices.size() < 3) return nullptr;
    auto triangles = known[mesh.get()].lock();
    // The address alone proves nothing: the mesh may have been edited, or another may have taken
    // its place in memory. Hence the contents are compared at each call.
    if (triangles && triangles->corners == mesh->positions && triangles->indices == indices) return triangles;

    triangles = std::make_shared<TriangleMesh>(mesh->positions, std::move(indices));
    known[mesh.get()] = triangles;
    // Sweeping only once the map has outgrown twice its last size keeps the cost per mesh low. If
    // all stay in use, it sweeps at 1, 3 and 7 entries.
    if (known.size() > sweepAt) {
        std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
        sweepAt = known.size() * 2;
    }
    return triangles;
}

TriangleMesh::TriangleMesh(std::vector<Vec3> vertices, std::vector<int> indices)
    : corners(std::move(vertices)), indices(std::move(indices)), serial(++meshesMade) {
    for (const Vec3& corner : corners) box.include(corner);
}

// Defined here because the header does not know Tree, which unique_ptr needs complete to delete.
TriangleMesh::~TriangleMesh() = default;

// Needs at least one corner. The points keep the computer's order, since its edges name them by
// index.
const std::shared_ptr<const TriangleMesh>& TriangleMesh::hull() const {
    if (convexHull) return convexHull;
    btConvexHullComputer computer;
    computer.compute(&corners.front().x, sizeof(Vec3), static_cast<int>(corners.size()), 0, 0);

    std::vector<Vec3> points;
    for (int i = 0; i < computer.vertices.size(); ++i) points.push_back(fromBullet(computer.vertices[i]));
    std::vector<int> fans;
    for (int face = 0; face < computer.faces.size(); ++face) {
        const auto* first = &computer.edges[computer.faces[face]];
        const int hub = first->getSourceVertex();
        // Cuts each face into a fan around its first corner. A face 4, 5, 6, 7 gives (4, 5, 6) and
        // (4, 6, 7), and the edge back to 4 ends it.
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != hub;
             edge = edge->getNextEdgeOfFace()) {
            fans.insert(fans.end(), {hub, edge->getSourceVertex(), edge->getTargetVertex()});
        }
    }
    return convexHull = std::make_shared<TriangleMesh>(std::move(points), std::move(fans));
}

void TriangleMesh::visitWithin(const Bounds& region, const TriangleVisitor& visit) const {
    if (!region.intersects(box)) return;
    // With both extreme corners inside the region, the whole box is, so a search would leave
    // nothing out.
    if (isSmall() || (region.contains(box.min) && region.contains(box.max))) return visitAll(visit);
    Forwarder forwarder(visit);
    tree().shape.processAllTriangles(&forwarder, toBullet(region.min), toBullet(region.max));
}

void TriangleMesh::visitAlong(Vec3 from, Vec3 to, const TriangleVisitor& visit) const {
    if (isSmall()) return visitAll(visit);
    Forwarder forwarder(visit);
    tree().shape.performRaycast(&forwarder, toBullet(from), toBullet(to));
}

bool TriangleMesh::isSmall() const {
    return indices.size() <= kFewTriangles * 3;
}

void TriangleMesh::visitAll(const TriangleVisitor& visit) const {
    const auto corner = [this](std::size_t i) { return corners[static_cast<std::size_t>(indices[i])]; };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) visit({corner(i), corner(i + 1), corner(i + 2)});
}

TriangleMesh::Tree& TriangleMesh::tree() const {
    // Several threads may ask first at once: one builds the tree and the others wait for it.
    std::call_once(treeOnce, [this] { searchTree = std::make_unique<Tree>(corners, indices); });
    return *searchTree;
}

}  // namespace skerry::engine
