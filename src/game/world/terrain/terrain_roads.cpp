#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/world/roads/bezier_spline.h"
#include "game/world/terrain/terrain_grid_cell.h"
#include "game/world/terrain/terrain_manager.h"

namespace skerry::game {
namespace {

constexpr float kStride = 7;
constexpr int kStridesAfterTheFirst = 120;
/// The cosine of the sharpest turn.
constexpr float kStraightest = 0.85f;
constexpr float kLowestRoad = 2;
/// A spread of heights that is good enough to stop looking for a better one.
constexpr float kLevelEnough = 4;
// Metres to either side of a road.
constexpr float kClearOfTrees = 4;
constexpr float kClearOfRocks = 9;
constexpr float kClearOfGrass = 5;

}  // namespace

Vec3 TerrainManager::pointOnCircle(Vec3 center, float radius, float heading) {
    return center + Vec3(std::sin(heading * kDegToRad), 0, std::cos(heading * kDegToRad)) * radius;
}

float TerrainManager::DotProductXZ(Vec3 A, Vec3 B, Vec3 C) {
    return (B.x - A.x) * (C.x - B.x) + (B.z - A.z) * (C.z - B.z);
}

float TerrainManager::CrossProductXZ(Vec3 A, Vec3 B, Vec3 C) {
    return (B.x - A.x) * (C.z - A.z) - (B.z - A.z) * (C.x - A.x);
}

float TerrainManager::LineToPointDistance2DSquare(Vec3 A, Vec3 B, Vec3 C, bool isSegment) {
    if (isSegment && DotProductXZ(A, B, C) > 0) return DistanceXZSquare(B, C);
    if (isSegment && DotProductXZ(B, A, C) > 0) return DistanceXZSquare(A, C);
    return square(CrossProductXZ(A, B, C) / DistanceXZ(A, B));
}

float TerrainManager::LineToPointDistance2D(Vec3 A, Vec3 B, Vec3 C, bool isSegment) {
    return std::sqrt(LineToPointDistance2DSquare(A, B, C, isSegment));
}

bool TerrainManager::isPathWithinDist(Path p, float rad, Vec3 point) {
    for (size_t i = 1; i < p.size(); ++i)
        if (LineToPointDistance2DSquare(p[i], p[i - 1], point, true) < rad * rad) return true;
    return false;
}

bool TerrainManager::isRoadWithinDist(Vec3 p, float dist) const {
    return std::ranges::any_of(savedRoads, [&](Path road) { return isPathWithinDist(road, dist, p); });
}

float TerrainManager::getPathSpan(Vec3 a, Vec3 b, float radius) {
    // Obvious fault: a way of no length would be measured at 0 / 0, nowhere; it is measured at its one point.
    const int steps = std::max(ceilToInt(distance(a, b) * 4), 1);
    pathSpanMin = 9999999;
    pathSpanMax = -9999999;
    for (int i = 0; i <= steps; ++i) {
        getHeightSpan(lerp(a, b, static_cast<float>(i) / static_cast<float>(steps)), radius);
        pathSpanMin = std::min(pathSpanMin, hspan_min);
        pathSpanMax = std::max(pathSpanMax, hspan_max);
    }
    return pathSpanMax - pathSpanMin;
}

/// The most level dry stride: in any direction but not too high for the first, nearly straight on for the others.
std::optional<Vec3> TerrainManager::chooseRoadStep(Vec3 from, std::optional<Vec3> heading) {
    std::optional<Vec3> best;
    float leastSpread = heading ? 9999999 : 99999;
    for (int turn = 0; turn < 360 && leastSpread >= kLevelEnough; turn += 15) {
        const Vec3 to = pointOnCircle(from, kStride, yawOf(heading.value_or(kForward)) + static_cast<float>(turn));
        if (heading && dot(normalized(to - from), *heading) < kStraightest) continue;
        const float spread = getPathSpan(from, to, kStride);
        if (pathSpanMin < kLowestRoad || spread >= leastSpread || (!heading && pathSpanMax > maxRoadH)) continue;
        leastSpread = spread;
        best = to;
    }
    return best;
}

void TerrainManager::addTerRoad() {
    const Vec3 start = findBestFlatArea(kZero, 1000, 3, 500);
    // With no level stride the road heads for the middle; from there it can only stand still.
    std::vector points{start, chooseRoadStep(start, std::nullopt).value_or(kZero)};
    for (int i = 0; i < kStridesAfterTheFirst; ++i) {
        const Vec3 last = points.back();
        points.push_back(chooseRoadStep(last, normalized(last - points[points.size() - 2])).value_or(last));
    }
    buildRoad(points);
}

void TerrainManager::buildRoad(const std::vector<Vec3>& points) {
    const Ref<Object> road = Object::create("Road", staticTerrainParent);
    const Ref<BezierSpline> spline = road->add<BezierSpline>();
    spline->SetPoints(points);
    for (const float reach : {1.f, 1.f, 1.5f, 2.5f}) spline->snapTerrainToRoadRawPoints(reach);
    spline->GenerateRoadAlongCurrentTerrain(true);
    road->moveBy(kUp * 0.05f);

    removeObjectsAlongPath(points, kClearOfTrees, "Tree");
    removeObjectsAlongPath(points, kClearOfRocks, "Rock");
    reprojectTrees();
    combineStatic(*road);
    clearGrassOnRoad(points, kClearOfGrass);
    savedRoads.push_back(points);
}

void TerrainManager::addSimpleRoad() {
    const Ref<BezierSpline> spline = Object::create("Road")->add<BezierSpline>();
    for (const float x : {-500.f, -50.f, 0.f, 50.f, 500.f}) spline->AddPoint(kRight * x);
    spline->GenerateRoadAlongCurrentTerrain(false);
}

void TerrainManager::removeObjectsAlongPath(Path p, float rad, std::string_view tag) {
    for (const Ref<Object>& object : findTagged(tag)) {
        // Obvious fault: the manager carries the trees' tag, and a road past it would destroy the island's manager.
        if (!object || object->get<TerrainManager>()) continue;
        if (isPathWithinDist(p, rad, object->position())) object->destroyNow();
    }
}

void TerrainManager::reprojectTrees() {
    if (object()->tag.empty()) return;
    for (const Ref<Object>& tree : findTagged(object()->tag)) {
        // Obvious fault: the manager carries the trees' tag too; lifting it would carry its camera, sun and currents.
        if (tree == object()) continue;
        // Obvious fault: the ray would stop on the tree's own collider and put the tree at height 0.
        tree->setActive(false);
        tree->setPosition(getPosAt(tree->position().x, tree->position().z));
        tree->setActive(true);
    }
}

void TerrainManager::clearGrassOnRoad(Path ptsa, float rad) {
    for (const Ref<TerrainGridCell>& cell : ter) cell->clearGrassOnRoad(ptsa, rad);
}

}  // namespace skerry::game
