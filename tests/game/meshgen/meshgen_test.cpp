/*
 * Checks the buffers, shapes and scene objects that the mesh generator makes. Most tests fill a
 * MeshData or a Library with points and indices, turn them into a mesh or an object and then
 * measure the result: by the volume that it encloses, by the direction of its triangles or by rays
 * cast at its collider. Building a mesh empties the buffers while a refusal keeps them, and
 * several tests depend on this. Objects in the scene are found by name, so those made in a loop
 * are destroyed before the next round.
 */
#include <functional>
#include <set>

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/meshgen/procedural_generator_library.h"
#include "support/test_world.h"

namespace skerry::game {
namespace {

using Library = ProceduralGeneratorLibrary;

/// What the triangles enclose, seen from a point. It is the same from everywhere only if the surface is closed and all
/// its faces look outward.
float volumeOf(const Mesh& mesh, Vec3 from = kZero) {
    // The sum is kept as a double, since from a distant point large parts of opposite sign cancel
    // out.
    double volume = 0;
    const Mesh::Indices& ids = mesh.submeshes.at(0);
    // Each triangle forms a tetrahedron with the point, and the product is six times its signed
    // volume. Those facing the point count against those facing away. Only the first submesh is
    // read, and its indices must come in threes.
    for (size_t i = 0; i < ids.size(); i += 3)
        volume += dot(mesh.positions[ids[i]] - from,
                      cross(mesh.positions[ids[i + 1]] - from, mesh.positions[ids[i + 2]] - from));
    return static_cast<float>(volume / 6);
}

TEST(MeshData, SortsTrianglesIntoSubmeshesAndEmptiesItself) {
    MeshData data;
    data.addQuadPlaneY(0, 0, 1, 1, 0);
    data.curSubmesh = 2;
    data.addQuadYHeight_twoSided(0, 0, 1, 0, 2);
    // The highest submesh used is 2, so the mesh has three of them, 0 to 2, whether or not all are
    // filled.
    data.addTriangle({0, 0, 0}, {0.03f, 0, 0}, {0, 1, 0});
    const auto mesh = data.generateVeyraMesh("Parts");
    ASSERT_EQ(mesh->submeshes.size(), 3U);
    EXPECT_EQ(mesh->triangleCount(), 4);
    EXPECT_EQ(mesh->normals[0], kUp);
    // The first quad has points 0 to 3, and the two sides of the second one start at 4 and 8. They
    // have points of their own because their normals are opposite.
    EXPECT_EQ(mesh->normals[4], -mesh->normals[8]);
    // Building the mesh has reset the data, so a second mesh made from it has no points.
    EXPECT_EQ(data.curSubmesh, -1);
    EXPECT_TRUE(data.generateVeyraMesh("Again")->positions.empty());
}

TEST(MeshData, OddBuffersAreLeftWhereTheyCannotBeRead) {
    MeshData data;
    // A negative submesh is no place to sort into: the triangle goes into the plain indices alone.
    data.curSubmesh = -2;
    data.addTri(0, 1, 2);
    EXPECT_TRUE(data.mats.empty());
    // A fourth index makes no triangle. Swapping turns 0, 1, 2 into 2, 1, 0 and must leave the odd
    // 3 where it is.
    data.ids.push_back(3);
    data.swapIndices();
    EXPECT_EQ(data.ids, (std::vector<int>{2, 1, 0, 3}));
}

TEST(MeshData, TooManyPointsGiveNoMeshButStillAnObject) {
    TestWorld world;
    Library library;
    // 65000 points is the most that a mesh may have; one more and none is made.
    library.points.resize(65000);
    EXPECT_TRUE(library.generateVeyraMesh("Most"));
    library.points.resize(65001);
    const Ref<Object> object = library.GenerateObject("TooMany", Material::standard(), false);
    EXPECT_FALSE(object->get<MeshRenderer>()->mesh);
    EXPECT_TRUE(object->get<MeshCollider>());
    // The refused points stay in the buffer, in contrast to a mesh that was made, which empties
    // it.
    EXPECT_EQ(library.points.size(), 65001U);
}

TEST(MeshLibrary, RefusesInvalidBuffers) {
    TestWorld world;
    // One bad coordinate is enough for a refusal. A quad with x = 1 gives an object, the same quad
    // with a NaN gives none.
    for (const auto& [x, valid] : {std::pair{1.f, true}, {std::nanf(""), false}}) {
        Library library;
        // Empty buffers are valid.
        EXPECT_TRUE(library.validateAll());
        library.addQuadPlaneY(x, 0, 1, 1, 0);
        EXPECT_EQ(library.GenerateObject("Object", "Mesh", Color::blue, true) != nullptr, valid);
        // The buffer is emptied only when the object was made, so the expected value is the same
        // as for the object.
        EXPECT_EQ(library.points.empty(), valid);
    }
}

TEST(MeshLibrary, TurnsAndProjectsVectors) {
    // These two fix the sense of the turn: 90 degrees about the right axis lift forward to up, and
    // about the forward axis they take up to right. The cosine of 90 degrees is not exactly 0 in
    // floats, hence the tolerance.
    EXPECT_LT(distance(Library::RotatePointAroundVector(kForward, kRight, 90), kUp), 1e-6f);
    EXPECT_LT(distance(Library::RotatePointAroundVector(kUp, kForward, 90), kRight), 1e-6f);
    EXPECT_EQ(Library::getPerpendicular(kUp), kRight);
    EXPECT_EQ(Library::getProjected({1, 2, 3}, kUp), Vec3(1, 0, 3));
    // A longer normal takes off less: its length is divided out twice.
    EXPECT_EQ(Library::getProjected({1, 2, 3}, {0, 4, 0}), Vec3(1, 1.875f, 3));
    // A normal without length has no direction to take off, so the vector comes back unchanged.
    EXPECT_EQ(Library::getProjected({1, 2, 3}, kZero), Vec3(1, 2, 3));
}

TEST(MeshLibrary, SolidsAreClosedAndFaceOutward) {
    struct Case {
        // A pointer to a member function, so that one loop can run all the shapes on the same
        // settings.
        std::shared_ptr<Mesh> (Library::*create)(const ArenaShape&);
        float volume;  ///< 0 where it is not worked out.
    };
    // With four segments a disc of radius r is a square of 2 r².
    const ArenaShape shape{.segments = 4,
                           .thickness = 1,
                           .innerRadius = 2,
                           .otherRadius = 10,
                           .otherHeightDelta = 3,
                           .marginRadius = 12,
                           .borderRadius = 2,
                           .borderSegments = 4,
                           .armLen = 5,
                           .gapInterval = 2,
                           .sizeForward = 8,
                           .sizeRight = 16,
                           .size = 10,
                           .radiuses = {2, 5, 10},
                           .heights = {1}};
    // The volumes follow from the areas, as the thickness is 1. The round one has 2 * 10² = 200,
    // its hole of radius 2 takes off 8, and the margin widens it to 2 * 12² - 8 = 280. The fan has
    // its hub of 8 and half of the ring of 192, together 104. The rectangle has 8 * 16 and the
    // triangle 10 * 10 / 2.
    for (const auto& [create, volume] : {Case{&Library::CreateMeshArena_Round, 200},
                                         {&Library::CreateMeshArena_RoundWithHole, 192},
                                         {&Library::CreateMeshArena_RoundWithHoleWithMargin, 280},
                                         {&Library::CreateMeshArena_RoundWithFlat, 200},
                                         {&Library::CreateMeshArena_Star, 0},
                                         {&Library::CreateMeshArena_Fan, 104},
                                         {&Library::CreateMeshArena_Fan2, 0},
                                         {&Library::CreateMeshArena_Rect, 128},
                                         {&Library::CreateMeshArena_Triangle, 50},
                                         {&Library::CreateMeshArena_MultiRings, 192},
                                         {&Library::CreateMeshArena_RoundWithRoundBand, 0},
                                         {&Library::CreateMeshArena_RoundWithRoundBandAndHole, 0}}) {
        Library library;
        const auto mesh = (library.*create)(shape);
        SCOPED_TRACE(mesh->name);
        // A negative volume would mean a surface turned inside out.
        EXPECT_GT(volumeOf(*mesh), 0);
        // Measured again from a point off the middle. Where no volume is given it is compared with
        // the one from the origin: an open or partly flipped surface gives two different values.
        EXPECT_NEAR(volumeOf(*mesh, {7, 11, -5}), volume > 0 ? volume : volumeOf(*mesh), 0.05f);
        EXPECT_FALSE(library.colData.points.empty());
    }
    Library library;
    // 2 * 2 * 0.5 = 2.
    EXPECT_NEAR(volumeOf(*library.CreateTile(2, 0.5f), kOne), 2, 1e-4f);
    library.addRect3D(1, 1, 2, 3, 4);
    // 2 * 3 * 4 = 24. The sign is dropped, so this checks the size of the box and not which way
    // its faces look.
    EXPECT_NEAR(std::abs(volumeOf(*library.generateVeyraMesh("Box"))), 24, 1e-4f);
}

/// Which way each triangle of the buffer looks, in runs: up, down, away from the middle, towards it, or along it ("t").
std::string facings(const MeshData& data) {
    std::string runs;
    char last = 0;
    int count = 0;
    // Writes the run that has just ended. Before the first triangle the count is 0, so nothing is
    // written then.
    const auto flush = [&] {
        if (count > 0) runs += format("{}{}", last, count);
    };
    for (size_t i = 0; i < data.ids.size(); i += 3) {
        const Vec3 a = data.points[data.ids[i]];
        const Vec3 b = data.points[data.ids[i + 1]];
        const Vec3 c = data.points[data.ids[i + 2]];
        const Vec3 normal = normalized(cross(b - a, c - a));
        // The sum of the corners points the same way as their centre, and without its height it is
        // the direction away from the vertical axis.
        const float outward = dot(normal, normalized(Library::getWithY(a + b + c, 0)));
        // Height is tested first, so a face that slopes at 45 degrees still counts as up or down;
        // only steeper ones are sorted by how they stand to the middle.
        const char facing = normal.y > 0.5f    ? 'u'
                            : normal.y < -0.5f ? 'd'
                            : outward > 0.3f   ? 'o'
                            : outward < -0.3f  ? 'i'
                                               : 't';
        if (facing != last) {
            flush();
            last = facing;
            count = 0;
        }
        ++count;
    }
    // Runs are written when the direction changes, so the last one is still open here. Eight
    // triangles up and eight down give "u8d8".
    flush();
    return runs;
}

std::string repeated(std::string_view runs, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += runs;
    return all;
}

TEST(MeshLibrary, ArenaFacesComeLayerByLayer) {
    // The order of the faces is part of what is expected, so a change that keeps the shape but
    // adds its parts in another order fails too.
    struct Case {
        void (Library::*generate)(const ArenaShape&);
        ArenaShape shape;
        std::string facings;
    };
    for (const auto& [generate, shape, expected] : {
             // Both fans of a layer, then the tips' sides.
             Case{&Library::generateArena_star,
                  {.segments = 4, .thickness = 1, .innerRadius = 4, .otherRadius = 10},
                  "u8d8o16"},
             // The hub, the blades on either layer, then the sides from segment 0 on: gap, blade end, gap, blade end.
             {&Library::generateArena_fan,
              {.segments = 4, .thickness = 1, .innerRadius = 2, .otherRadius = 10},
              "u4d4u4d4o2t4o4t4o2"},
             // The terraces, then all of the outer side, then all of the hole's.
             {&Library::generateArena_mutiRings,
              {.segments = 4, .thickness = 1, .radiuses = {2, 5, 10}, .heights = {0, 0, 0}},
              "u8d8u8d8o8i8"},
             // Each step of the rim's profile on top and then underneath, segment by segment; the lip, which runs into
             // the
             // floor's first triangle; the floor, on top and underneath.
             {&Library::generateArena_roundWithRoundBand,
              {.segments = 8, .thickness = 1, .otherRadius = 10, .borderRadius = 2, .borderSegments = 3},
              repeated("u2d2", 16) + "u17d1" + repeated("u1d1", 7)},
         }) {
        Library library;
        (library.*generate)(shape);
        // The buffer is read as it was filled, without making a mesh, which would empty it. In the
        // round band's text, u17 is the lip's 16 triangles run together with the floor's first
        // one; the other 7 segments of the floor follow as u1d1.
        EXPECT_EQ(facings(library), expected);
    }
}

TEST(MeshLibrary, HoleGridsAreSolidButForTheirHoles) {
    TestWorld world;
    // Both kinds of board are made from a default shape and must meet the same conditions.
    for (const auto create : {&Library::CreateMeshArena_Quadraholes, &Library::CreateMeshArena_QuadraholesAndJumps}) {
        Library library;
        const Ref<Object> board = Library::createSceneObjectInvisibleForMesh((library.*create)({}), "Board", 0);
        const auto isSolid = [](int row, int column) {
            // The grid has cells of 12, so rows 0 to 19 are tested at x = -114 to 114, with z one
            // unit off the middle of the cell. No hit from above means a hole.
            return Physics::raycast({Vec3(row * 12 - 114, 10, column * 12 - 115), kDown}).has_value();
        };
        int solid = 0;
        // Cell 43, for example, is row 2, column 3.
        for (int i = 0; i < 400; ++i) solid += isSolid(i / 20, i % 20);
        // The two limits allow from 5 to 24 holes among the 400 cells.
        EXPECT_GE(solid, 376);
        EXPECT_LT(solid, 396);
        EXPECT_FALSE(isSolid(2, 3));
        // The rim is closed all round, holes or not, and faces out.
        for (int cell = 0; cell < 20; ++cell) {
            // The middle of the cell along the rim. The rays start at 130, the board ends at 10 *
            // 12 = 120, so each one must hit after 10, just below the top.
            const float along = static_cast<float>(cell * 12 - 114);
            for (const auto& [from, way] : {std::pair{Vec3(-130, -1, along), kRight},
                                            {Vec3(130, -1, along), -kRight},
                                            {Vec3(along, -1, -130), kForward},
                                            {Vec3(along, -1, 130), -kForward}})
                EXPECT_NEAR(Physics::raycast({from, way}, 20).value().distance, 10, 1e-3f) << cell;
        }
        // Otherwise the rays at the second board would still hit the first.
        board->destroyNow();
    }
}

TEST(MeshLibrary, TilesBoardIsCentredAndCountsInclusively) {
    TestWorld world;
    Library library;
    // A negative count gives no tiles at all.
    EXPECT_TRUE(library.CreateTilesBoard(3, -1, 1, 0, 1, false, nullptr).empty());
    const auto tiles = library.CreateTilesBoard(16, 16, 2.25f, 0.05f, 0.5f, true, nullptr);
    // A count of 16 runs from 0 to 16, so there are 17 * 17 = 289 tiles.
    ASSERT_EQ(tiles.size(), 289U);
    // Tiles are 2.25 + 0.05 = 2.3 apart, so 16 steps span 36.8 and centring puts the ends at 18.4
    // on either side. Index 16 is the end of the first row, which shows that z runs fastest.
    EXPECT_LT(distance(tiles[16]->position(), Vec3(-18.4f, 0, 18.4f)), 1e-4f);
    // The point lies on the last tile, whose top is half the height of 0.5 above its middle.
    EXPECT_NEAR(Physics::raycast({{18, 5, 18}, kDown}).value().point.y, 0.25f, 0.01f);
}

TEST(MeshLibrary, InvisibleWallsFaceTheWayAsked) {
    TestWorld world;
    for (const bool outward : {false, true}) {
        Library().spawnInvisibleWallsAround(Bounds::around({0, 2, 0}, {10, 1, 4}), outward, false);
        const Ref<Object> walls = findObject("BandsObject");
        // Invisible means that there is no renderer; the collider alone makes the wall.
        EXPECT_FALSE(walls->get<MeshRenderer>());
        // A ray meets a face only from its front. Cast from inside, it hits walls that face inward
        // and passes through those that face outward.
        EXPECT_EQ(Physics::raycast({{0, 11, 0}, kRight}, 20, layerBit(9)).has_value(), !outward);
        walls->destroyNow();
    }
}

TEST(MeshLibrary, TestArenasOfEveryKindAreWalledAboutTheirMiddle) {
    TestWorld world;
    std::set<std::string> kinds;
    // The kind is drawn at random, so seeds are tried until all seven have come up. The limit of
    // 200 ends the loop if one never does, and the count at the end then fails.
    for (int seed = 0; kinds.size() < 7 && seed < 200; ++seed) {
        Random::seed(seed);
        Library().CreateTestArena();
        const Ref<Object> arena = findObject("MyArena");
        const Ref<Object> walls = findObject("BandsObject");
        // This refers to the name inside the mesh, so it must not be used after the arena is
        // destroyed; the set keeps its own copy.
        const std::string& kind = arena->get<MeshRenderer>()->mesh->name;
        SCOPED_TRACE(kind);
        kinds.insert(kind);
        EXPECT_EQ(arena->layer(), 8);
        EXPECT_EQ(walls->layer(), 9);
        EXPECT_FALSE(walls->get<MeshRenderer>());
        // The height comes from the walls' collider, so that the rays go through the middle of the
        // walls for every kind.
        const Vec3 middle(0, walls->get<MeshCollider>()->mesh()->bounds().center().y, 0);
        for (const Vec3& way : {kRight, kForward, -kRight, normalized(Vec3(-1, 0, -1))})
            EXPECT_TRUE(Physics::raycast({middle, way}, 500, layerBit(9))) << way.x << "," << way.z;
        // Both are found by name, so leftovers could be taken for those of the next seed.
        arena->destroyNow();
        walls->destroyNow();
    }
    EXPECT_EQ(kinds.size(), 7U);
}

TEST(MeshLibrary, TracksRunBetweenTheirRails) {
    TestWorld world;
    Library::SingleTrack track({5, 9, 0}, 40);
    track.addJaw(2, 1);
    // The rail starts at height 0 though the start was given at 9, and runs at z = 20, half of 40.
    // The jaw rises to 2 in its three middle points and comes back to 0 at its end.
    EXPECT_EQ(track.verticesB, (std::vector<Vec3>{{5, 0, 20}, {15, 2, 20}, {25, 2, 20}, {35, 2, 20}, {45, 0, 20}}));

    const Bounds lanes = Library().CreateTestTrack(kZero)->get<MeshRenderer>()->bounds();
    EXPECT_FLOAT_EQ(lanes.min.z, -20);
    EXPECT_FLOAT_EQ(lanes.max.z, 140);
    EXPECT_LE(lanes.min.y, -50);
    EXPECT_TRUE(Physics::raycast({{15, 100, 3}, kDown}));
}

TEST(MeshLibrary, PolygonsAreFannedAndTheirEdgesTexturedByLength) {
    const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Library library;
    library.addPolyZ(square, 5, true);
    EXPECT_EQ(library.points[3], Vec3(0, 1, 5));
    // Nothing here has been put into submesh 3, so the call has to cope with one that does not
    // exist.
    library.calcSubmeshTexCoordsXZ(3, 2);
    library.addPolyZ_OnlyEdges(square, 0, 1, false);
    EXPECT_NEAR(library.uvs.back().x, 0.45f, 1e-6f);

    // A point in the middle of a straight edge does not spoil convexity. In the second polygon the
    // point at z = 0.5 is pushed inward from the edge between x = 0 and x = 2, which does.
    EXPECT_TRUE(Library::isPolyYConvex(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 1}}));
    EXPECT_FALSE(Library::isPolyYConvex(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0.5f}, {2, 0, 0}, {1, 0, 2}}));
}

TEST(MeshLibrary, RecomputesTextureCoordinatesOnlyOfPointsThatExist) {
    struct Case {
        std::string_view name;
        std::function<void(Library&)> project;
        int strayIndex;  // Added to the submesh, unless it is 0.
        // The first drops one texture coordinate so that there are fewer than points; the second
        // says whether the coordinates should change.
        bool fewerTexCoords, changes;
    };
    const auto submeshXZ = [](Library& library) { library.calcSubmeshTexCoordsXZ(0, 0.5f); };
    const auto submeshXY = [](Library& library) { library.calcSubmeshTexCoordsXY(0, 0.5f); };
    const auto all = [](Library& library) { library.calcAllTexCoordsXY(0.5f); };
    TestWorld world;
    for (const auto& [name, project, stray, fewerTexCoords, changes] :
         {Case{"XZ", submeshXZ, 0, false, true},
          {"XZ past the end", submeshXZ, 4, false, false},
          {"XY below 0", submeshXY, -5, false, false},
          {"XZ without a coordinate", submeshXZ, 0, true, false},
          {"all", all, 0, false, true},
          {"all without a coordinate", all, 0, true, false}}) {
        Library library;
        library.addQuadPlaneY(4, 7, 1, 1, 10);
        // The submesh is written by hand with the quad's four points. A stray 4 is one past the
        // end and -5 lies before the start.
        library.mats.assign(1, {0, 1, 2, 3});
        if (stray != 0) library.mats[0].push_back(stray);
        if (fewerTexCoords) library.uvs.pop_back();
        // The whole list is kept, because a refusal must leave every coordinate alone and not only
        // the one that the bad index belongs to.
        const auto before = library.uvs;
        project(library);
        // Either the coordinates change without an error, or an error is reported and they stay.
        EXPECT_EQ(world.takeErrors().empty(), changes) << name;
        EXPECT_EQ(library.uvs != before, changes) << name;
        // The scale is 0.5, so a point at x = 4 gets the coordinate 2.
        if (changes) EXPECT_EQ(library.uvs[0].x, library.points[0].x / 2) << name;
    }
}

}  // namespace
}  // namespace skerry::game
