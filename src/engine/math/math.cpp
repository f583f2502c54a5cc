/*
 * Implements scalar, angle, vector, rotation and box helpers on top of GLM. Public angles are in
 * degrees and become radians only inside. Directions too short to use give a zero vector or no
 * rotation instead of not-a-number, which the rotation builders rely on when they compare with
 * zero. Most blending clamps its share to 0..1 first.
 */
#include "engine/math/math.h"

namespace skerry::engine {
namespace {

/// Vectors shorter than this have no direction.
constexpr float kTiny = 1e-5f;

// Converting a float outside the range of int is undefined, so the limits are tested first. The
// largest int has no exact float, hence the comparison with 2 to the power of 31.
int saturate(float whole) {
    constexpr float kLimit = 2147483648.f;
    if (std::isnan(whole)) return 0;
    if (whole >= kLimit) return std::numeric_limits<int>::max();
    return whole <= -kLimit ? std::numeric_limits<int>::min() : static_cast<int>(whole);
}

// Maps half turns to 0..360: minus 90 degrees becomes 270.
float toPositiveDegrees(double radians) {
    // Rounding noise just below zero must not read as nearly 360.
    constexpr double kNoise = 1e-4;
    const double degrees = radians * 180 / std::numbers::pi;
    return static_cast<float>(degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0));
}

// Expects a unit vector. Near the vertical it crosses with forward, as the product with up would
// vanish.
Vec3 anyPerpendicular(Vec3 v) {
    return normalized(cross(std::abs(v.y) < 0.9f ? kUp : kForward, v));
}

template <class Vector>
Vector unitOrZero(Vector v) {
    const float size = length(v);
    return size > kTiny ? v / size : Vector(0);
}

template <class Vector>
Vector noLongerThan(Vector v, float maxLength) {
    return lengthSquared(v) > square(maxLength) ? normalized(v) * maxLength : v;
}

}  // namespace

float inverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 2.5 gives 0.75.
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    // The slope is zero at both ends; a share of 0.25 becomes about 0.16.
    return lerp(from, to, t * t * (3 - 2 * t));
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + signOf(to - from) * maxStep;
}

float repeat(float value, float length) {
    // Rounding down wraps negatives upward: minus 90 with length 360 gives 270. Rounding can make
    // the result equal to length itself.
    return std::clamp(value - std::floor(value / length) * length, 0.f, length);
}

int roundToInt(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return saturate(std::nearbyint(value));
}

int floorToInt(float value) {
    return saturate(std::floor(value));
}

int ceilToInt(float value) {
    return saturate(std::ceil(value));
}

// The shorter way round, above minus 180 and up to 180. From 350 to 10 is 20, and back is minus
// 20.
float deltaAngle(float from, float to) {
    const float delta = repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float lerpAngle(float from, float to, float t) {
    // Not wrapped: from 350 to 10 it ends at 370.
    return from + deltaAngle(from, to) * clamp01(t);
}

float moveTowardsAngle(float from, float to, float maxStep) {
    const float delta = deltaAngle(from, to);
    return std::abs(delta) <= maxStep ? to : from + signOf(delta) * maxStep;
}

Vec2 normalized(Vec2 v) {
    return unitOrZero(v);
}

Vec3 normalized(Vec3 v) {
    return unitOrZero(v);
}

Vec2 clampLength(Vec2 v, float maxLength) {
    return noLongerThan(v, maxLength);
}

Vec3 clampLength(Vec3 v, float maxLength) {
    return noLongerThan(v, maxLength);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float gap = distance(from, to);
    // The test for zero matters when maxStep is negative, where the first one would let a division
    // by zero through.
    return gap <= maxStep || gap == 0 ? to : from + (to - from) / gap * maxStep;
}

Vec3 project(Vec3 v, Vec3 onto) {
    const Vec3 axis = normalized(onto);
    return axis * dot(v, axis);
}

Vec3 projectOnPlane(Vec3 v, Vec3 normal) {
    // A zero normal projects to zero, so the vector comes back unchanged.
    return v - project(v, normal);
}

float angleBetween(Vec3 a, Vec3 b) {
    if (lengthSquared(a) == 0 || lengthSquared(b) == 0) return 0;
    // Needs no unit vectors, and stays precise near 0 and 180 degrees, where an arc cosine would
    // not.
    return std::atan2(length(cross(a, b)), dot(a, b)) * kRadToDeg;
}

float yawOf(Vec3 direction) {
    // Forward along z is 0 and x is 90.
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Quat euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    // Turns about z first, then x, then y; eulerOf takes rotations apart in the same order.
    return angleAxis(radians.y, kUp) * angleAxis(radians.x, kRight) * angleAxis(radians.z, kForward);
}

Vec3 eulerOf(Quat rotation) {
    const glm::dmat3 axes = mat3_cast(normalize(glm::dquat(rotation)));
    const glm::dvec3& right = axes[0];
    const glm::dvec3& forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = toPositiveDegrees(std::atan2(-forward.y, level));
    // Facing straight up or down, yaw and roll turn about the same line, so yaw takes it all and
    // roll is 0.
    if (level < 1e-4) return {pitch, toPositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, toPositiveDegrees(std::atan2(forward.x, forward.z)),
            toPositiveDegrees(std::atan2(right.y, axes[1].y))};
}

Quat rotationAbout(Vec3 axis, float degrees) {
    axis = normalized(axis);
    return axis == kZero ? kNoRotation : angleAxis(degrees * kDegToRad, axis);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    forward = normalized(forward);
    if (forward == kZero) return kNoRotation;
    const Vec3 right = normalized(cross(up, forward));
    // Up runs along forward here and cannot settle the roll.
    if (right == kZero) return fromToRotation(kForward, forward);
    return normalize(quat_cast(glm::mat3(right, cross(forward, right), forward)));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    from = normalized(from);
    to = normalized(to);
    if (from == kZero || to == kZero) return kNoRotation;
    const float alignment = dot(from, to);
    // Opposite directions leave both the cross product and the real part near zero, so any
    // perpendicular axis serves for the half turn.
    if (alignment < -1 + 1e-6f) return rotationAbout(anyPerpendicular(from), 180);
    // These parts are in proportion to the cosine and sine of half the angle, so normalising
    // completes the rotation. At 90 degrees both are 1 before that.
    return normalize(Quat(1 + alignment, cross(from, to)));
}

float angleBetween(Quat a, Quat b) {
    const Quat between = conjugate(a) * b;
    // A rotation and its negative are the same turn; the absolute value makes them measure alike,
    // within 0 to 180.
    return 2 * std::atan2(length(Vec3(between.x, between.y, between.z)), std::abs(between.w)) * kRadToDeg;
}

Quat lerp(const Quat& from, const Quat& to, float t) {
    t = clamp01(t);
    // Flipping the sign takes the shorter way. Unlike slerp, the speed of turning varies a little
    // along it.
    return normalize(from * (1 - t) + to * (dot(from, to) < 0 ? -t : t));
}

Quat slerp(const Quat& from, const Quat& to, float t) {
    return normalize(glm::slerp(from, to, clamp01(t)));
}

Mat4 poseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Vec3 transformPoint(const Mat4& matrix, Vec3 point) {
    // Drops w without dividing by it, so it does not suit perspective matrices.
    return matrix * Vec4(point, 1);
}

Vec3 transformVector(const Mat4& matrix, Vec3 vector) {
    return matrix * Vec4(vector, 0);
}

void Bounds::include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

bool Bounds::contains(Vec3 point) const {
    return intersects({point, point});
}

bool Bounds::intersects(const Bounds& other) const {
    // Boxes that merely touch count as meeting, so contains includes the border.
    return all(lessThanEqual(min, other.max)) && all(lessThanEqual(other.min, max));
}

Vec3 Bounds::closestPoint(Vec3 point) const {
    return clamp(point, min, max);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    if (isEmpty()) return {};
    const Vec3 half = extents();
    // Sums each axis's largest reach instead of transforming eight corners. Half sizes (2, 1, 1)
    // turned 90 degrees about y give (1, 1, 2).
    const Vec3 reach = abs(Vec3(matrix[0])) * half.x + abs(Vec3(matrix[1])) * half.y + abs(Vec3(matrix[2])) * half.z;
    const Vec3 middle = transformPoint(matrix, center());
    return {middle - reach, middle + reach};
}

}  // namespace skerry::engine
