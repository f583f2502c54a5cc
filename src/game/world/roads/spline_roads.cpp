/*
 * Turns a spline into a road mesh lying on the terrain, shapes the terrain along the spline and
 * sets out objects beside it. For a road, the spline's course is resampled, dropped on the ground
 * and turned into frames that hold the road's edges and walkways; neighbouring frames are then
 * joined by quads. Frames are in world coordinates, so the child object that carries the mesh has
 * to undo its parent's position. Objects along the spline follow the same kind of path on the
 * ground.
 */
#include <algorithm>

#include "engine/physics/colliders.h"
#include "game/meshgen/mesh_data.h"
#include "game/world/roads/bezier_spline.h"

namespace skerry::game {
namespace {

constexpr std::string_view kRoadObject = "RoadMeshInstance";
constexpr float kRoadLift = 0.2f;
/// Of a frame's middle over its path point, where things on the road would stand.
constexpr float kCentreLift = 0.05f;
constexpr float kMetresPerTextureRepeat = 10;

// These are submesh numbers, and the renderer's materials must be listed in the same order.
enum Submesh { kSurface, kWalkways };

}  // namespace

std::vector<Vec3> BezierSpline::course(bool bRawPoints) const {
    return bRawPoints ? points : GetSampled_Interval(1);
}

// Resamples the course with as many points as it had. Projection comes last, so that the points
// are put on the ground in their final places.
std::vector<Vec3> BezierSpline::evenCourseOnTerrain(bool bRawPoints) const {
    const std::vector<Vec3> source = course(bRawPoints);
    return HeightMods::projectPathOnTerrain(HeightMods::SamplesPath(source, static_cast<int>(source.size())));
}

/// One for each point but the first, which has no direction yet.
std::vector<RoadFrame> BezierSpline::framesAlong(std::span<const Vec3> path) const {
    const Vec3 lift = kUp * upMargin;
    // In the order of a frame's sides: 0 is the right walkway and 1 the left, as addWalkways takes
    // them too.
    const std::array walkWidths{walkRightSize, walkLeftSize};
    std::vector<RoadFrame> frames;
    float traveled = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        traveled += distance(path[i], path[i - 1]);
        RoadFrame& frame = frames.emplace_back(RoadFrame{.center = path[i] + lift, .traveled = traveled});
        const Vec3 across = cross(normalized(path[i] - path[i - 1]), kUp);
        const bool snapsEveryPoint = snapMode == RoadSnapMode::SnapAllPoints;
        const auto snap = [&](Vec3 point) {
            // Projection replaces the height, and with it the margin taken over from the centre,
            // so the margin is added again.
            return snapsEveryPoint ? HeightMods::projectPointOnTerrain(point) + lift : point;
        };
        const auto edge = [&](float offset) { return snap(frame.center + across * offset); };
        for (size_t s = 0; s < mults.size(); ++s) {
            frame.side[s] = {.kerb = edge(mults[s] * roadRadius),
                             .outer = edge(mults[s] * (roadRadius + walkWidths[s])),
                             .spare = {snap(kZero), snap(kZero)}};
            // The texture runs from 0 to 1 across the road and by distance along it: 25 metres
            // from the start gives 2.5 repeats.
            frame.tex[s] = Vec2(s, traveled / kMetresPerTextureRepeat);
        }
        // Must follow the edges, which are measured from the centre and could rise with it.
        frame.center += kUp * kCentreLift;
    }
    return frames;
}

// Adds the top, the outer wall and the kerb wall of a walkway that is switched on. The walls begin
// kDown below the road's edge, to reach into uneven ground. The left side mirrors the right, so
// its quads are wound the other way.
void BezierSpline::addWalkways(MeshData& mesh, const RoadFrame& from, const RoadFrame& to) const {
    const auto quad = [&](bool reversed, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        mesh.addQuad(reversed, a, b, c, d, from.tex[0], from.tex[1], to.tex[1], to.tex[0]);
    };
    for (const bool second : {false, true}) {
        if (!(second ? walkLeft : walkRight)) continue;
        const Vec3 up = kUp * (second ? walkLeftHeight : walkRightHeight);
        const RoadFrame::Side& a = from.side[second ? 1 : 0];
        const RoadFrame::Side& b = to.side[second ? 1 : 0];
        quad(second, a.kerb + up, a.outer + up, b.outer + up, b.kerb + up);
        quad(!second, a.outer + kDown, a.outer + up, b.outer + up, b.outer + kDown);
        quad(second, a.kerb + kDown, a.kerb + up, b.kerb + up, b.kerb + kDown);
    }
}

std::string BezierSpline::newMeshName() const {
    constexpr std::ptrdiff_t kUnlisted = 999999999;
    const auto splines = findComponents<BezierSpline>();
    const auto self = std::ranges::find_if(splines, [this](const auto& spline) { return spline.get() == this; });
    // Drawn in a statement of its own, because C++ doesn't fix the order in which a call's
    // arguments are evaluated.
    const std::string firstLetter = randChar();
    return format("{}_{}_{}{}", kRoadObject, self == splines.end() ? kUnlisted : self - splines.begin(), firstLetter,
                  randChar());
}

std::string BezierSpline::randChar() {
    return {Random::pick(Alphabet)};
}

// Reuses the road object, renderer and collider of an earlier call, so roads don't pile up. A path
// of n points gives n - 1 frames and n - 2 stretches of road; fewer than three points give no
// quads.
void BezierSpline::GenerateRoadAlongCurrentTerrain(bool bRawPoints) {
    MeshData data;
    const std::vector<RoadFrame> frames = framesAlong(evenCourseOnTerrain(bRawPoints));
    data.curSubmesh = kSurface;
    for (size_t i = 1; i < frames.size(); ++i) {
        const RoadFrame& from = frames[i - 1];
        const RoadFrame& to = frames[i];
        data.addQuadInv(from.side[0].kerb, from.side[1].kerb, to.side[1].kerb, to.side[0].kerb, from.tex[0],
                        from.tex[1], to.tex[1], to.tex[0]);
    }
    data.curSubmesh = kWalkways;
    for (size_t i = 1; i < frames.size(); ++i) addWalkways(data, frames[i - 1], frames[i]);

    Ref<Object> road = object()->findChild(kRoadObject);
    if (!road) road = Object::create(std::string(kRoadObject), object());
    // Finds the child by name, so the child has to exist by now.
    keepRoadMeshInstanceAtZeroOfs();
    const Ref<MeshRenderer> renderer = road->getOrAdd<MeshRenderer>();
    renderer->mesh = data.generateVeyraMesh(newMeshName());
    renderer->materials = {Material::find("Materials/RoadMaterial")};
    // Second in the list, for the walkways' submesh, which has no quads when both sides are off.
    if (walkLeft || walkRight) renderer->materials.push_back(Material::find("Materials/PavementMaterial"));
    road->getOrAdd<MeshCollider>()->setMesh(renderer->mesh);
}

void BezierSpline::keepRoadMeshInstanceAtZeroOfs() {
    const Ref<Object> road = object()->findChild(kRoadObject);
    if (!road) return;
    // With the parent at (10, 3, 5) the child gets (-10, -2.8, -5) and ends up at (0, 0.2, 0).
    // This holds only while the parent is neither turned nor scaled.
    road->setLocalPosition(kUp * kRoadLift - object()->position());
    road->tag = "Road";
}

void BezierSpline::snapTerrainToRoadRawPoints(float raMult) {
    std::vector<Vec3> path = points;
    HeightMods::doTerrainInteraction(path, HeightMod::MoveToGivePoint_FallofLinear, modRadius * 1.5f * raMult);
}

void BezierSpline::TestTerrainInteraction(HeightMod mod, bool bRawPoints) {
    std::vector<Vec3> path = course(bRawPoints);
    HeightMods::doTerrainInteraction(path, mod, modRadius);
}

void BezierSpline::InstanceObjectsAlongSpline() {
    const std::vector<Vec3> path = evenCourseOnTerrain(false);
    int number = 0;
    for (const Ref<ObjectAlongSpline>& row : object()->getAll<ObjectAlongSpline>()) {
        // Disabled rows count too, so switching one off doesn't shift the names of the rows after
        // it. Its old group still goes.
        const std::string name = format("ObjectAlongSpline{}", number++);
        if (const Ref<Object> old = object()->findChild(name)) old->destroyNow();
        if (row->isEnabled()) row->placeAlong(path, *Object::create(name, object()));
    }
}

void ObjectAlongSpline::placeAlong(std::span<const Vec3> path, Object& group) const {
    // Obvious fault: without a template there is nothing to set out, and without an interval no end to it.
    if (!prefab || interval <= 0) return;
    const int count = floorToInt(HeightMods::PathLen(path) / interval);
    for (int i = 0; i < count; ++i) {
        // Objects stand in the middle of their intervals: 25 metres at an interval of 10 gives
        // two, at 5 and 15 metres.
        const float along = interval * static_cast<float>(i) + interval * 0.5f;
        const Vec3 point = HeightMods::SamplePath(path, along);
        // Direction is taken over half a metre, backwards except for the first object, where half
        // a metre back could lie before the path's start.
        const Vec3 ahead = i == 0 ? HeightMods::SamplePath(path, along + 0.5f) - point
                                  : point - HeightMods::SamplePath(path, along - 0.5f);
        const Vec3 side = cross(normalized(ahead), kUp);
        // The object faces along side, away from the path, before yawRotation turns it about the
        // vertical. A negative sideDistance moves it across the path without turning it.
        const Quat rotation = euler(eulerOf(lookRotation(side)) + kUp * yawRotation);
        instantiate(prefab, point + side * sideDistance + kUp * upDistance, rotation, &group)
            ->setLocalScale(Vec3(scale));
    }
}

void ObjectAlongSpline::describe(Fields<ObjectAlongSpline>& fields) {
    fields.add("prefab", &ObjectAlongSpline::prefab)
        .add("sideDistance", &ObjectAlongSpline::sideDistance)
        .add("interval", &ObjectAlongSpline::interval)
        .add("upDistance", &ObjectAlongSpline::upDistance)
        .add("yawRotation", &ObjectAlongSpline::yawRotation)
        .add("scale", &ObjectAlongSpline::scale);
}

}  // namespace skerry::game
