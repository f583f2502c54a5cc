#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

// Space is left-handed and measured in metres: +x right, +y up, +z forward. Angles are degrees unless named otherwise.
// glm's own dot, cross, length, distance, inverse, min, max and abs apply to these types unqualified.

namespace skerry::engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;  ///< Default-constructed, it is no rotation; vectors are zero.
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}
constexpr float square(float value) {
    return value * value;
}
/// 1 for zero.
constexpr float signOf(float value) {
    return value < 0 ? -1.f : 1.f;
}
/// Every `lerp` clamps `t` to 0..1.
constexpr float lerp(float from, float to, float t) {
    return from + (to - from) * clamp01(t);
}
/// Where `value` lies between the two, clamped to 0..1.
float inverseLerp(float from, float to, float value);
float smoothStep(float from, float to, float t);
float moveTowards(float from, float to, float maxStep);
/// Wraps into 0..length.
float repeat(float value, float length);

/// These three saturate, and take not-a-number to 0. Halves round to even.
int roundToInt(float value);
int floorToInt(float value);
int ceilToInt(float value);

/// The shorter way from one heading to another, in -180..180.
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float t);
float moveTowardsAngle(float from, float to, float maxStep);

inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * clamp01(t);
}
inline Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * clamp01(t);
}
inline float lengthSquared(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}
inline float lengthSquared(Vec3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
inline float distanceSquared(Vec3 a, Vec3 b) {
    return lengthSquared(a - b);
}
inline Vec3 withY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
/// The vector with no height.
inline Vec3 flat(Vec3 v) {
    return withY(v, 0);
}

/// Unlike glm's `normalize`, these give zero for zero.
Vec2 normalized(Vec2 v);
Vec3 normalized(Vec3 v);
Vec2 clampLength(Vec2 v, float maxLength);
Vec3 clampLength(Vec3 v, float maxLength);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 project(Vec3 v, Vec3 onto);
Vec3 projectOnPlane(Vec3 v, Vec3 normal);
/// In 0..180; 0 when either is zero.
float angleBetween(Vec3 a, Vec3 b);
/// The heading of a direction: 0 along +z, 90 along +x.
float yawOf(Vec3 direction);
bool isFinite(Vec3 v);

/// Turns about z, then x, then y. Positive pitch (x) looks down.
Quat euler(Vec3 degrees);
inline Quat euler(float pitch, float yaw, float roll) {
    return euler(Vec3{pitch, yaw, roll});
}
/// The inverse of `euler`, each angle in 0..360. Looking straight up or down, all the twist is read as yaw.
Vec3 eulerOf(Quat rotation);
Quat rotationAbout(Vec3 axis, float degrees);
/// Points +z along `forward`. A zero direction gives no rotation.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
Quat fromToRotation(Vec3 from, Vec3 to);
float angleBetween(Quat a, Quat b);
/// Both take the shorter way and clamp `t`.
Quat lerp(const Quat& from, const Quat& to, float t);
Quat slerp(const Quat& from, const Quat& to, float t);

/// Scales, then turns, then moves.
Mat4 poseMatrix(Vec3 position, Quat rotation, Vec3 scale);
Vec3 transformPoint(const Mat4& matrix, Vec3 point);
Vec3 transformVector(const Mat4& matrix, Vec3 vector);

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. Default-constructed it is empty, and grows with `include`.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

    bool isEmpty() const { return min.x > max.x; }
    /// These three are zero for an empty box.
    Vec3 center() const { return isEmpty() ? kZero : (min + max) / 2.f; }
    Vec3 size() const { return isEmpty() ? kZero : max - min; }
    Vec3 extents() const { return size() / 2.f; }

    void include(Vec3 point);
    void include(const Bounds& other);
    bool contains(Vec3 point) const;
    bool intersects(const Bounds& other) const;
    Vec3 closestPoint(Vec3 point) const;
    /// The box around this one after `matrix` has moved it.
    Bounds transformed(const Mat4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

/// A rectangle from its bottom-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace skerry::engine
