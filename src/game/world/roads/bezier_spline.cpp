/*
 * Edits and samples a chain of cubic curves in which neighbours share a joint, so n curves take 3n
 * + 1 points. Edits go through SetControlPoint, SetControlPointMode and the AddCurve methods,
 * which end in EnforceMode to keep the two handles of a joint tied as its mode asks. In a loop the
 * first and last points are one seam and are kept equal in place and mode. Sampling maps t to one
 * curve, evaluates it in the object's space and turns the result into world space.
 */
#include "game/world/roads/bezier_spline.h"

#include "game/core/core.h"

namespace skerry::game {
namespace {

using Mode = BezierControlPointMode;

/// Between the points of a newly added curve.
constexpr Vec3 kNewPointStep{20, 0, 0};

// A joint owns the handle on either side of it: points 2, 3 and 4 all give joint 1.
int jointOf(int index) {
    return (index + 1) / 3;
}

}  // namespace

Vec3 Bezier::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = clamp01(t);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 Bezier::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = clamp01(t);
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

// Modes are filled up first, since modes.back() must exist. Setting point 0 to its own place
// shifts no handle, but it pulls the last point onto the first and enforces the seam's mode.
void BezierSpline::setLoop(bool on) {
    loop = on;
    if (!on || points.empty()) return;
    giveEveryJointAMode();
    modes.back() = modes.front();
    SetControlPoint(0, points.front());
}

Vec3 BezierSpline::GetControlPoint(int index) const {
    if (has(index)) return points[index];
    Core::DebugLog(format("BezierSpline: no control point {} of {}", index, ControlPointCount()));
    return kZero;
}

void BezierSpline::SetControlPoint(int index, Vec3 point) {
    // Obvious fault: a point that is not there cannot be moved, nor can a handle beside it that is not there.
    if (!has(index)) return;
    // The shift is taken before the joint is overwritten. In a loop of 7 points, moving point 0 or
    // 6 carries handles 5 and 1 along and writes both ends.
    if (index % 3 == 0) {
        const int last = ControlPointCount() - 1;
        const bool isSeam = loop && (index == 0 || index == last);
        const Vec3 shift = point - points[index];
        for (const int handle : {isSeam ? last - 1 : index - 1, isSeam ? 1 : index + 1})
            if (has(handle)) points[handle] += shift;
        if (isSeam) points.front() = points.back() = point;
    }
    points[index] = point;
    EnforceMode(index);
}

// AddPoint and SetPoints leave the modes alone, so a joint can lack one; it then counts as Free.
Mode BezierSpline::GetControlPointMode(int index) const {
    return index >= 0 && jointOf(index) < std::ssize(modes) ? modes[jointOf(index)] : Mode::Free;
}

void BezierSpline::SetControlPointMode(int index, Mode mode) {
    // Obvious fault: a point that is not there has no joint to take the mode.
    if (!has(index)) return;
    giveEveryJointAMode();
    const int joint = jointOf(index);
    modes[joint] = mode;
    if (loop && (joint == 0 || joint == std::ssize(modes) - 1)) modes.front() = modes.back() = mode;
    EnforceMode(index);
}

// Grows or cuts the list to one mode for each joint and keeps those already set: 7 points give
// jointOf(6) + 1 = 3.
void BezierSpline::giveEveryJointAMode() {
    modes.resize(jointOf(ControlPointCount() - 1) + 1, Mode::Free);
}

// Keeps the handle on the side of `index` and moves the opposite one; for the joint itself the
// handle before it is kept. With the joint at x = 10, the kept handle at 7 and the other 5 away,
// Mirrored puts that one at 13 and Aligned at 15, as it keeps its own length.
void BezierSpline::EnforceMode(int index) {
    const int k = jointOf(index);
    const Mode mode = GetControlPointMode(index);
    const int joint = k * 3;
    const int last = ControlPointCount() - 1;
    if (mode == Mode::Free || (!loop && (k == 0 || k == std::ssize(modes) - 1))) return;
    // Obvious fault: a joint past the last point, or a spline without a whole curve, has no handles to read.
    if (joint > last || CurveCount() == 0) return;

    // Past either end the neighbour is found across the seam. The last point repeats point 0, so
    // the handles there are last - 1 and 1.
    const int before = joint > 0 ? joint - 1 : last - 1;
    const int after = joint < last ? joint + 1 : 1;
    const Vec3 fixed = points[index <= joint ? before : after];
    Vec3& enforced = points[index <= joint ? after : before];
    const Vec3 tangent = points[joint] - fixed;
    enforced =
        points[joint] + (mode == Mode::Aligned ? normalized(tangent) * distance(points[joint], enforced) : tangent);
}

bool BezierSpline::hasACurve() const {
    if (CurveCount() == 0) Core::DebugLog("Not enough points");
    return CurveCount() > 0;
}

// Needs at least four points, which callers check through hasACurve. With 3 curves, t = 0.5 gives
// 1.5: curve 1, from point 3, at 0.5. At t = 1 the curve number would run past the end, so the
// last four points are taken at 1.
Vec3 BezierSpline::evaluate(CurveFunction function, float t) const {
    const float along = clamp01(t) * static_cast<float>(CurveCount());
    const int curve = floorToInt(along);
    const bool isEnd = curve >= CurveCount();
    const Vec3* p = &points[isEnd ? ControlPointCount() - 4 : curve * 3];
    return function(p[0], p[1], p[2], p[3], isEnd ? 1 : along - static_cast<float>(curve));
}

Vec3 BezierSpline::GetPoint(float t) const {
    return hasACurve() ? object()->toWorldPoint(evaluate(Bezier::GetPoint, t)) : kZero;
}

Vec3 BezierSpline::GetVelocity(float t) const {
    return hasACurve() ? transformVector(object()->worldMatrix(), evaluate(Bezier::GetFirstDerivative, t)) : kZero;
}

std::vector<Vec3> BezierSpline::GetSampled_PtsCount(int steps) const {
    // Obvious fault: with no steps the one point would be taken at 0 / 0, on no curve at all; it is the start.
    if (steps == 0) return {GetPoint(0)};
    std::vector<Vec3> samples;
    for (int i = 0; i <= steps; ++i) samples.push_back(GetPoint(static_cast<float>(i) / static_cast<float>(steps)));
    return samples;
}

std::vector<Vec3> BezierSpline::GetSampled_StepsPerCurve(int stepsPerCurve) const {
    return GetSampled_PtsCount(stepsPerCurve * CurveCount());
}

std::vector<Vec3> BezierSpline::GetSampled_Interval(float interval) const {
    // Obvious fault: no interval would ask for endless points; it gives the start alone.
    if (interval == 0) return GetSampled_PtsCount(0);
    // The length is estimated from chords, three to a curve, and the count is cut to a whole
    // number: 47 metres at 10 give 4 steps and 5 points. They are even in t, not in distance, so
    // the interval holds only roughly.
    return GetSampled_PtsCount(static_cast<int>(HeightMods::PathLen(GetSampled_StepsPerCurve(3)) / interval));
}

void BezierSpline::transformPTSToLocal(std::vector<Vec3>& list) const {
    for (Vec3& point : list) point = object()->toLocalPoint(point);
}

void BezierSpline::transformPTSToWorld(std::vector<Vec3>& list) const {
    for (Vec3& point : list) point = object()->toWorldPoint(point);
}

void BezierSpline::swapXZ() {
    for (Vec3& point : points) std::swap(point.x, point.z);
}

void BezierSpline::AddCurve_End() {
    if (points.empty()) points.push_back(object()->position());
    giveEveryJointAMode();
    const Vec3 base = points.back();
    points.insert(points.end(), {base + kNewPointStep, base + kNewPointStep * 2.f, base + kNewPointStep * 3.f});
    modes.push_back(Mode{modes.back()});
    // The former end, point 3 once 4 points have become 7, now has a second handle that must obey
    // its mode.
    EnforceMode(ControlPointCount() - 4);
    closeLoop();
}

void BezierSpline::AddCurve_Start() {
    if (points.empty()) points.push_back(object()->position());
    giveEveryJointAMode();
    const Vec3 base = points.front();
    // The farthest point goes in first, so the new handle nearest the old start is one step away
    // from it.
    points.insert(points.begin(), {base + kNewPointStep * 3.f, base + kNewPointStep * 2.f, base + kNewPointStep});
    modes.insert(modes.begin(), Mode{modes.front()});
    closeLoop();
}

// Moves the end onto the start, never the other way. EnforceMode(0) then keeps the handle before
// the seam and adjusts point 1.
void BezierSpline::closeLoop() {
    if (!loop) return;
    points.back() = points.front();
    modes.back() = modes.front();
    EnforceMode(0);
}

void BezierSpline::Reset() {
    points = {kNewPointStep, kNewPointStep * 2.f, kNewPointStep * 3.f, kNewPointStep * 4.f};
    modes = {Mode::Free, Mode::Free};
}

void BezierSpline::describe(Fields<BezierSpline>& fields) {
    fields.add("points", &BezierSpline::points)
        .add("modes", &BezierSpline::modes)
        .add("loop", &BezierSpline::loop)
        .add("snapMode", &BezierSpline::snapMode)
        .add("roadRadius", &BezierSpline::roadRadius)
        .add("modRadius", &BezierSpline::modRadius)
        .add("subdivisions", &BezierSpline::subdivisions)
        .add("upMargin", &BezierSpline::upMargin)
        .add("walkRight", &BezierSpline::walkRight)
        .add("walkLeft", &BezierSpline::walkLeft)
        .add("walkRightSize", &BezierSpline::walkRightSize)
        .add("walkLeftSize", &BezierSpline::walkLeftSize)
        .add("walkRightHeight", &BezierSpline::walkRightHeight)
        .add("walkLeftHeight", &BezierSpline::walkLeftHeight);
}

}  // namespace skerry::game
