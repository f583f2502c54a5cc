#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/meshgen/mesh_data.h"

namespace skerry::engine {
class Material;
class Texture;
}  // namespace skerry::engine

namespace skerry::game {

/// The measures of an arena platform, in metres. Each kind of arena reads those that apply to it.
struct ArenaShape {
    Vec3 up{0, 1, 0};
    Vec3 f{0, 0, 1};  ///< Forward: of unit length and square to `up`.
    Vec3 center{0};   ///< Of the top surface.
    int segments = 16;
    float thickness = 3;

    float innerRadius = 0;
    float otherRadius = 0;
    float otherHeightDelta = 0;  ///< How far the ring at `otherRadius` is raised.
    float marginRadius = 0;

    float borderRadius = 0;  ///< Of a rounded rim's profile.
    int borderSegments = 0;
    float midPointUpOfs = 0;

    float armLen = 0;
    int gapInterval = 0;  ///< Every so many segments have no arm; 0 for none without.

    float sizeForward = 0;
    float sizeRight = 0;
    float size = 0;  ///< Of the triangle.

    std::vector<float> radiuses{};
    std::vector<float> heights{};  ///< Of the terrace at each radius; 0 where missing.
};

/// A mesh buffer that also makes scene objects, with generators for boards, arenas, tracks and polygons.
class ProceduralGeneratorLibrary : public MeshData {
public:
    using Matrix3 = std::array<std::array<float, 3>, 3>;  ///< Rows first.

    static constexpr int kArenaLayer = 8;
    static constexpr int kWallsLayer = 9;

    std::vector<Color> randomColors;
    std::shared_ptr<Texture> mainTexture;
    std::shared_ptr<Material> mainMaterial;
    MeshData colData;  ///< The invisible walls marked since they were last built.

    void setMaterial(std::shared_ptr<Material> m) { mainMaterial = std::move(m); }
    void setTexture(std::shared_ptr<Texture> tex) { mainTexture = std::move(tex); }
    void setRandomColorsTable(std::vector<Color> rc) { randomColors = std::move(rc); }
    /// Green without a table.
    Color getRandomCOlor() const;

    /// @name Validation. True means that the buffer is *invalid*.
    /// @{
    bool validateVerticesData() const;
    bool validateIndicesData() const;
    bool validateAll() const;
    /// @}

    /// @name Objects from the buffer, which they empty.
    /// All get a collider, whatever `bWantscollision` says. All but the first give none for an invalid buffer.
    /// @{
    Ref<Object> GenerateObject(const std::string& name, std::shared_ptr<Material> obj, bool bWantscollision);
    Ref<Object> GenerateObject(const std::string& objName, const std::string& meshName, std::shared_ptr<Material> obj,
                               bool bWantscollision);
    Ref<Object> GenerateObject(const std::string& name, std::vector<std::shared_ptr<Material>> obj,
                               bool bWantscollision);
    /// Red, whatever the colour.
    Ref<Object> GenerateObject(const std::string& objName, const std::string& meshName, Color c, bool bWantscollision);
    /// @}

    /// @name Solid objects from a finished mesh.
    /// @{
    static Ref<Object> createSceneObjectForMeshAndColor(const std::shared_ptr<Mesh>& m, const std::string& name,
                                                        Color c, int layer);
    static Ref<Object> createSceneObjectForMeshAndTexture(const std::shared_ptr<Mesh>& m, const std::string& name,
                                                          std::shared_ptr<Texture> t, int layer);
    static Ref<Object> createSceneObjectForMeshAndMaterial(const std::shared_ptr<Mesh>& m, const std::string& name,
                                                           std::shared_ptr<Material> t, int layer);
    static Ref<Object> createSceneObjectInvisibleForMesh(const std::shared_ptr<Mesh>& m, const std::string& name,
                                                         int layer);
    /// @}

    /// @name Vectors.
    /// @{
    static Vec3 getWithY(Vec3 v, float y) { return {v.x, y, v.z}; }
    /// Onto the plane through the origin with that normal, when the normal is of unit length.
    static Vec3 getProjected(Vec3 it, Vec3 normal);
    static Vec3 getPerpendicular(Vec3 a);
    static void MatrixMultiply(const Matrix3& in1, const Matrix3& in2, Matrix3& o);
    static Vec3 RotatePointAroundVector(Vec3 dir, Vec3 point, float degrees);
    /// @}

    /// @name The board of falling tiles.
    /// @{
    std::shared_ptr<Mesh> CreateTile(float size, float thickness);
    /// Green without a material.
    Ref<Object> CreateTileObject(float size, float thickness, std::shared_ptr<Material> mat = nullptr);
    /// Centred on the origin. The counts are inclusive: 16 gives 17 tiles.
    std::vector<Ref<Object>> CreateTilesBoard(int tilesX, int tilesY, float tileSize, float tileMargin, float thickness,
                                              bool bDebugDrawWalls, const std::shared_ptr<Material>& mat);
    /// @}

    /// @name Invisible walls. The family, 0 for outer edges and 1 for holes, does not change a wall.
    /// @{
    void markInvisibleWar(Vec3 a, Vec3 b, int family);
    void markInvisibleWar(bool bSwap, Vec3 a, Vec3 b, int family);
    void buildInvisibleWalls(bool bDebugShowWalls);
    /// Facing inward, or outward with `bSwap`.
    void spawnInvisibleWallsAround(const Bounds& bb, bool bSwap, bool bDebugDraw);
    /// Grows a walled block of length `len` out of a slab's side face; `botB` is below `topA`.
    void buildThickQuad(float len, Vec3 topA, Vec3 topB, Vec3 botA, Vec3 botB, int family);
    /// @}

    /// @name Arenas. A generator appends to the buffer and marks the walls; its wrapper gives a fresh mesh.
    /// @{
    void generateArena_round(const ArenaShape& shape);
    void generateArena_roundWithHole(const ArenaShape& shape);
    void generateArena_roundWithHoleWithMargin(const ArenaShape& shape);
    void generateArena_roundWithFlat(const ArenaShape& shape);
    void generateArena_star(const ArenaShape& shape);
    void generateArena_fan(const ArenaShape& shape);
    void generateArena_fan2(const ArenaShape& shape);
    void generateArena_rect(const ArenaShape& shape);
    void generateArena_triangle(const ArenaShape& shape);
    void generateArena_mutiRings(const ArenaShape& shape);
    void generateArena_roundWithRoundBand(const ArenaShape& shape);
    void generateArena_roundWithRoundBandAndHole(const ArenaShape& shape);
    void generateArena_quadraholes(const ArenaShape& shape);
    void generateArena_quadraholesAndJumps(const ArenaShape& shape);

    std::shared_ptr<Mesh> CreateMeshArena_Round(const ArenaShape& shape);
    std::shared_ptr<Mesh> CreateMeshArena_RoundWithHole(const ArenaShape& shape);
    std::shared_ptr<Mesh> CreateMeshArena_RoundWithHoleWithMargin(const ArenaShape& shape);
    std::shared_ptr<Mesh> CreateMeshArena_RoundWithFlat(const ArenaShape& shape);
    std::shared_ptr<Mesh> CreateMeshArena_Star(const ArenaShape& shape);
    std::shared_ptr<Mesh> CreateMeshArena_Fan(const ArenaShape& shape);
    std::shared_ptr<Mesh> CreateMeshArena_Fan2(const ArenaShape& shape);
    std::shared_ptr<Mesh> CreateMeshArena_Rect(const ArenaShape& shape);
    std::shared_ptr<Mesh> CreateMeshArena_Triangle(const ArenaShape& shape);
    std::shared_ptr<Mesh> CreateMeshArena_MultiRings(const ArenaShape& shape);
    std::shared_ptr<Mesh> CreateMeshArena_RoundWithRoundBand(const ArenaShape& shape);
    std::shared_ptr<Mesh> CreateMeshArena_RoundWithRoundBandAndHole(const ArenaShape& shape);
    std::shared_ptr<Mesh> CreateMeshArena_Quadraholes(const ArenaShape& shape);
    std::shared_ptr<Mesh> CreateMeshArena_QuadraholesAndJumps(const ArenaShape& shape);

    /// Leaves a random arena, "MyArena", and its walls in the scene.
    void CreateTestArena();
    /// @}

    /// Lays two rails step by step; the road runs between them.
    struct SingleTrack {
        Vec3 atA{0};
        Vec3 atB{0};
        Vec3 stepVec{1, 0, 0};
        float stepSize = 10;
        std::vector<Vec3> verticesA;
        std::vector<Vec3> verticesB;
        float curH = 0;  ///< The height of the next step.

        explicit SingleTrack(Vec3 basePoint = Vec3{0}, float span = 20) { setupSpan(span, basePoint); }

        void setupSpan(float span, Vec3 basePoint);
        void saveStep();
        void addStraight(int extraSteps);
        void addUp(float deltaH);
        void addMultiUp(int steps, float stepDeta);
        /// A raised block.
        void addJaw(float h, int midExtraSteps);
        /// Lays nothing: a block cannot have sloping ends.
        void addJaw(float /*h*/, int /*stepsUp*/, int /*stepsMid*/, int /*stepsDown*/) {}
        /// Drifts sideways; the rails shear rather than turn.
        void addChangeZ(float delta, int steps);
        void createExampleTrackRandomJaws();
        void createExampleTrack();
    };

    struct CMultiTrack {
        std::vector<SingleTrack> tracks;
    };

    /// @name Tracks.
    /// @{
    void generateTrack(const SingleTrack& t);
    std::shared_ptr<Mesh> CreateMeshTrack_TestSingle(Vec3 v);
    std::shared_ptr<Mesh> CreateMeshTrack_TestMulti(Vec3 v);
    Ref<Object> CreateTestTrack(Vec3 v);
    /// @}

    /// @name Polygons, fanned from their first point, and projected texture coordinates.
    /// @{
    void addPolyZ(std::span<const Vec2> poly, float z, bool bSwapTris);
    void addPolyListZ(std::span<const std::vector<Vec2>> hulls, float z, bool bSwapTris);
    void addPolyY(std::span<const Vec3> poly, float y, bool bSwapTris);
    void addPolyZ_OnlyEdges(std::span<const Vec2> poly, float minZ, float maxZ, bool bSwapTris);
    void addPolyListZ_OnlyEdges(std::span<const std::vector<Vec2>> hulls, float minZ, float maxZ, bool bSwapTris);
    static float CrossProductLength(float Ax, float Ay, float Bx, float By, float Cx, float Cy);
    static bool isPolyYConvex(std::span<const Vec3> poly);
    void calcSubmeshTexCoordsXZ(int sm, float tileSize);
    void calcSubmeshTexCoordsXY(int sm, float tileSize);
    void calcAllTexCoordsXY(float tileSize);
    /// @}

private:
    using ArenaGenerator = void (ProceduralGeneratorLibrary::*)(const ArenaShape&);

    std::shared_ptr<Mesh> createArenaMesh(ArenaGenerator generator, const ArenaShape& shape, std::string name);
    std::span<const int> submeshIndices(int sm) const;
    /// Whether every index names a point that has a texture coordinate; logs the first that does not.
    bool hasTexCoordsFor(std::span<const int> ids, std::string_view operation) const;
};

}  // namespace skerry::game
