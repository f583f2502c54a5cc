#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"
#include "game/world/roads/height_mods.h"

namespace skerry::game {

class MeshData;

/// How the two handles of a joint are tied to each other.
SKERRY_ENUM(BezierControlPointMode, Free, Aligned, Mirrored);
/// Whether a road's edges lie on the ground too, or stay level with its middle.
SKERRY_ENUM(RoadSnapMode, SnapAllPoints, SnapCenterPoint);

/// One cubic curve; `t` is clamped to 0..1.
struct Bezier {
    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
};

/// A cut across a road. Side 0 is on the left of the way that the path runs.
struct RoadFrame {
    struct Side {
        Vec3 kerb;
        Vec3 outer;                 ///< The far edge of the walkway.
        std::array<Vec3, 2> spare;  ///< Room for two more edge points, never laid out.
    };

    Vec3 center;
    std::array<Side, 2> side;
    float traveled = 0;
    std::array<Vec2, 2> tex;
};

/// A chain of cubic curves in its object's space, and the road that can be built along it. Every third point is a
/// joint, and the two between are handles.
class BezierSpline : public Component {
public:
    /// Which way each side of a road lies from its middle.
    static constexpr std::array mults{1.f, -1.f};
    static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    RoadSnapMode snapMode = RoadSnapMode::SnapAllPoints;
    float roadRadius = 5;  ///< Half its width.
    float modRadius = 5;
    int subdivisions = 0;  ///< Kept for the scene data; the road follows its path's own points.
    float upMargin = 0;
    bool walkRight = false;  ///< A walkway on side 0.
    bool walkLeft = false;
    float walkRightSize = 4;
    float walkLeftSize = 4;
    float walkRightHeight = 0.25f;
    float walkLeftHeight = 0.25f;

    // The curve

    bool Loop() const { return loop; }
    void setLoop(bool on);
    int ControlPointCount() const { return static_cast<int>(points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    /// Zero for an index out of range.
    Vec3 GetControlPoint(int index) const;
    /// A joint takes its handles along.
    void SetControlPoint(int index, Vec3 point);
    BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, BezierControlPointMode mode);

    /// In the world, for `t` from 0 to 1 along the whole spline. Zero with fewer than four points.
    Vec3 GetPoint(float t) const;
    Vec3 GetVelocity(float t) const;
    Vec3 GetDirection(float t) const { return normalized(GetVelocity(t)); }
    /// One point more than `steps`.
    std::vector<Vec3> GetSampled_PtsCount(int steps) const;
    std::vector<Vec3> GetSampled_StepsPerCurve(int stepsPerCurve) const;
    std::vector<Vec3> GetSampled_Interval(float interval) const;

    void transformPTSToLocal(std::vector<Vec3>& list) const;
    void transformPTSToWorld(std::vector<Vec3>& list) const;
    void swapXZ();
    void AddCurve_End();
    void AddCurve_Start();
    void Reset();
    void AddPoint(Vec3 v) { points.push_back(v); }
    void SetPoints(std::vector<Vec3> list) { points = std::move(list); }
    const std::vector<Vec3>& GetPoints() const { return points; }

    // The road. With `bRawPoints` the control points themselves are the path, taken as points of the world.

    /// Builds, or builds again, the child "RoadMeshInstance".
    void GenerateRoadAlongCurrentTerrain(bool bRawPoints);
    void keepRoadMeshInstanceAtZeroOfs();
    /// Levels the ground across the control points' path.
    void snapTerrainToRoadRawPoints(float raMult);
    void TestTerrainInteraction(HeightMod mod, bool bRawPoints);
    /// Replaces the objects of each `ObjectAlongSpline` beside this component.
    void InstanceObjectsAlongSpline();
    static std::string randChar();

    static void describe(Fields<BezierSpline>& fields);

private:
    using CurveFunction = Vec3 (*)(Vec3, Vec3, Vec3, Vec3, float);

    bool hasACurve() const;
    Vec3 evaluate(CurveFunction function, float t) const;
    bool has(int index) const { return index >= 0 && index < ControlPointCount(); }
    void EnforceMode(int index);
    void giveEveryJointAMode();
    void closeLoop();

    std::vector<Vec3> course(bool bRawPoints) const;
    std::vector<Vec3> evenCourseOnTerrain(bool bRawPoints) const;
    std::vector<RoadFrame> framesAlong(std::span<const Vec3> path) const;
    void addWalkways(MeshData& mesh, const RoadFrame& from, const RoadFrame& to) const;
    std::string newMeshName() const;

    std::vector<Vec3> points;
    std::vector<BezierControlPointMode> modes;
    bool loop = false;
};

/// Asks the spline on its object for a row of objects beside the road.
class ObjectAlongSpline : public Component {
public:
    Ref<Object> prefab;
    float sideDistance = 5;  ///< Towards side 0.
    float interval = 10;
    float upDistance = 0;
    float yawRotation = 0;
    float scale = 1;

    void placeAlong(std::span<const Vec3> path, Object& group) const;
    static void describe(Fields<ObjectAlongSpline>& fields);
};

class Line : public Component {
public:
    Vec3 p0;
    Vec3 p1;

    static void describe(Fields<Line>& fields) { fields.add("p0", &Line::p0).add("p1", &Line::p1); }
};

}  // namespace skerry::game
