/*
 * Collects wall quads in colData, apart from the visible mesh, and turns them into one scene
 * object on the walls layer. Marking therefore comes first and buildInvisibleWalls after it.
 */
#include "game/meshgen/procedural_generator_library.h"

namespace skerry::game {

void ProceduralGeneratorLibrary::markInvisibleWar(Vec3 a, Vec3 b, int /*family*/) {
    // The wall extends 10 up and 10 down from the edge along the world's y axis, whatever the
    // slab's tilt. An edge at y = 5 gets a wall from -5 to 15.
    constexpr Vec3 kReach{0, 10, 0};
    colData.addQuad(a + kReach, b + kReach, b - kReach, a - kReach);
}

void ProceduralGeneratorLibrary::markInvisibleWar(bool bSwap, Vec3 a, Vec3 b, int family) {
    bSwap ? markInvisibleWar(b, a, family) : markInvisibleWar(a, b, family);
}

void ProceduralGeneratorLibrary::buildInvisibleWalls(bool bDebugShowWalls) {
    const auto mesh = colData.generateVeyraMesh("BandsMesh");
    if (bDebugShowWalls)
        createSceneObjectForMeshAndColor(mesh, "BandsObject", Color{1, 0, 0, 1}, kWallsLayer);
    else
        createSceneObjectInvisibleForMesh(mesh, "BandsObject", kWallsLayer);
}

void ProceduralGeneratorLibrary::spawnInvisibleWallsAround(const Bounds& bb, bool bSwap, bool bDebugDraw) {
    const Vec3 low = bb.min;
    const Vec3 high = bb.max;
    // The walls are centred on the box's mid-height, so their reach does not depend on how tall
    // the box is.
    const float y = bb.center().y;
    const std::array<Vec3, 4> corners{{{low.x, y, low.z}, {low.x, y, high.z}, {high.x, y, high.z}, {high.x, y, low.z}}};
    for (size_t i = 0; i < corners.size(); ++i)
        markInvisibleWar(bSwap, corners[i], corners[(i + 1) % corners.size()], 0);
    buildInvisibleWalls(bDebugDraw);
}

void ProceduralGeneratorLibrary::buildThickQuad(float len, Vec3 topA, Vec3 topB, Vec3 botA, Vec3 botB, int /*family*/) {
    // Points away from the hub, provided botB lies under topA and botA under topB.
    const Vec3 out = cross(normalized(topA - topB), normalized(topA - botB)) * len;
    addQuad(topA + out, topA, topB, topB + out);
    addQuad(botA + out, botA, botB, botB + out);
    addQuad(botB, topA, topA + out, botB + out);
    addQuadInv(botA, topB, topB + out, botA + out);
    addQuadInv(topA + out, botB + out, botA + out, topB + out);

    // The side towards the hub stays without a wall, leaving the arm open to it.
    markInvisibleWar(topB + out, topA + out, 0);
    markInvisibleWar(topA + out, topA, 0);
    markInvisibleWar(topB, topB + out, 0);
}

}  // namespace skerry::game
