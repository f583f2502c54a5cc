#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace skerry::engine {
class Mesh;
}

namespace skerry::game {

/// A growable buffer of triangles that ends up as one mesh. Corners are given clockwise as seen from the visible
/// side; the `Inv` forms, and a leading `true`, face the other way.
class MeshData {
public:
    static constexpr size_t kMaxPoints = 65000;

    std::vector<Vec3> points;
    std::vector<Vec2> uvs;               ///< One for each point.
    std::vector<int> ids;                ///< Three for each triangle.
    std::vector<std::vector<int>> mats;  ///< The triangles of each submesh.
    int curSubmesh = -1;                 ///< The submesh that new triangles also join; -1 for none.

    void addTri(int a, int b, int c);

    void addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float scaleS = 1, float scaleT = 1);
    void addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ta, Vec2 tb, Vec2 tc, Vec2 td);
    void addQuad(bool bi, Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    void addQuad(bool bi, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ta, Vec2 tb, Vec2 tc, Vec2 td);
    void addQuadInv(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float scaleS = 1, float scaleT = 1);
    void addQuadInv(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ta, Vec2 tb, Vec2 tc, Vec2 td);

    /// Skips a triangle with two corners in the same place.
    void addTriangle(Vec3 a, Vec3 b, Vec3 c);
    void addTriangle(bool bInv, Vec3 a, Vec3 b, Vec3 c);
    void addTriangleInv(Vec3 a, Vec3 b, Vec3 c);

    /// A floor at height `yh`, facing up.
    void addQuadPlaneY(float x, float z, float sizeX, float sizeZ, float yh);
    /// A wall of height `h` standing on y = 0.
    void addQuadYHeight(float x, float z, float x2, float z2, float h);
    void addQuadYHeight_twoSided(float x, float z, float x2, float z2, float h);
    /// A closed box of height `h` standing on y = 0.
    void addRect3D(float x, float z, float sizeX, float sizeZ, float h);

    void swapYZ();
    /// Reverses every triangle of `ids`; `mats` stays as it is.
    void swapIndices();
    void clearMeshData();

    /// Builds the mesh and empties the buffer. With more than `kMaxPoints` it gives none and keeps the buffer.
    std::shared_ptr<Mesh> generateVeyraMesh(std::string name);
};

}  // namespace skerry::game
