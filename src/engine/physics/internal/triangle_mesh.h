#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/physics/shapes.h"

namespace skerry::engine {

class Mesh;

/// A mesh's triangles in its own space, shared by all its colliders. Its search tree and its hull are made on first
/// use, as most of a map is never touched.
class TriangleMesh {
public:
    /// Null for a mesh without triangles.
    static std::shared_ptr<const TriangleMesh> of(const std::shared_ptr<Mesh>& mesh);

    TriangleMesh(std::vector<Vec3> vertices, std::vector<int> indices);
    ~TriangleMesh();

    const std::vector<Vec3>& vertices() const { return corners; }
    const Bounds& bounds() const { return box; }
    const std::shared_ptr<const TriangleMesh>& hull() const;
    /// Tells this mesh from every other that there has been.
    std::uint64_t id() const { return serial; }

    /// These two may visit more triangles than those asked for.
    void visitWithin(const Bounds& region, const TriangleVisitor& visit) const;
    void visitAlong(Vec3 from, Vec3 to, const TriangleVisitor& visit) const;

private:
    struct Tree;

    bool isSmall() const;
    void visitAll(const TriangleVisitor& visit) const;
    Tree& tree() const;

    std::vector<Vec3> corners;
    std::vector<int> indices;
    Bounds box;
    std::uint64_t serial;
    mutable std::once_flag treeOnce;
    mutable std::unique_ptr<Tree> searchTree;
    mutable std::shared_ptr<const TriangleMesh> convexHull;
};

}  // namespace skerry::engine
