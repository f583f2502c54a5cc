/*
 * Reads map regions from text and measures points against them. The main result is a signed
 * distance: the shape gives metres, noise then shifts the border, and inversion flips the sign
 * last. The box from reach serves as a cheaper test and as the area to draw random points from;
 * for a path it rests on what readPath has stored.
 */
#include "engine/maps/region.h"

#include "engine/models/noise.h"

namespace skerry::engine {
namespace {

constexpr uint32_t kBorderSeed = 7;
/// A border that wanders further does so in longer bays.
constexpr float kBayLengthPerMetre = 3.5f;
constexpr float kCornerRadius = 8;

}  // namespace

// Keeps asking for numbers until there are at least the wanted points, even when none follow. The
// text 3,5 gives x 3, z 5 and an unset height.
std::vector<Vec3> readMapPoints(LineReader& in, size_t least) {
    std::vector<Vec3> points;
    while (in.atNumbers() || points.size() < least) {
        const auto values = in.numbers(2, 3);
        points.emplace_back(values.front(), values.size() == 3 ? values[1] : std::nanf(""), values.back());
    }
    return points;
}

// Takes the reader by value, so accepting a word here does not move the caller's.
bool Region::isNext(LineReader in) {
    return in.atNumbers() || in.accept("rect") || in.accept("path");
}

Region Region::read(LineReader& in) {
    if (in.accept("path")) return readPath(in);
    Region region;
    region.kind = in.accept("rect") ? Kind::Rectangle : Kind::Ellipse;
    const auto center = in.numbers(2, 2);
    region.center = {center[0], center[1]};
    region.halfSize = in.vec2() * (region.kind == Kind::Rectangle ? 0.5f : 1);
    region.readOptions(in);
    return region;
}

Region Region::readPath(LineReader& in) {
    Region region;
    region.kind = Kind::Path;
    region.halfSize = Vec2(in.number() / 2);
    region.path = readMapPoints(in, 2);
    Bounds bounds;
    for (const Vec3& point : region.path) bounds.include(flat(point));
    region.center = planOf(bounds.center());
    region.pathReach = planOf(bounds.extents());
    region.readOptions(in);
    return region;
}

void Region::readOptions(LineReader& in) {
    // Tested first, since distanceTo divides by an ellipse's half sizes. The options below are
    // accepted only in this order.
    if (depth() <= 0) in.fail("a region needs a size");
    if (in.accept("rot")) xAxis = planOf(euler(0, in.number(), 0) * kRight);
    if (in.accept("ragged")) ragged = in.number();
    inverted = in.accept("outside");
}

float Region::distanceTo(Vec2 point) const {
    const Vec2 offset = point - center;
    const Vec2 local = abs(Vec2(dot(offset, xAxis), offset.y * xAxis.x - offset.x * xAxis.y));
    float metres = 0;
    if (kind == Kind::Path) {
        metres = approach(point).distance - halfSize.x;
    } else if (kind == Kind::Rectangle) {
        // With half sizes 5 and 3, an offset of (8, 7) leaves (3, 4), so 5 metres. Inside, both
        // parts are negative and the nearer side counts.
        const Vec2 beyond = local - halfSize;
        metres = length(max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
    } else {
        metres = (length(local / halfSize) - 1) * depth();
    }
    if (ragged > 0) metres += ragged * noise::fractal(kBorderSeed, point / (ragged * kBayLengthPerMetre));
    return inverted ? -metres : metres;
}

Vec2 Region::reach() const {
    if (kind == Kind::Path) return pathReach + halfSize + ragged;
    const Vec2 axis = abs(xAxis);
    return Vec2(dot(axis, halfSize), axis.y * halfSize.x + axis.x * halfSize.y) + ragged;
}

// An ellipse passes because its distance is an estimate that can undercut the box: with half sizes
// 10 and 5, a point 16 out on the long axis measures 3, yet lies 6 beyond the box.
bool Region::mayReach(Vec2 point, float margin) const {
    if (inverted || kind == Kind::Ellipse) return true;
    const Vec2 beyond = abs(point - center) - reach();
    return beyond.x <= margin && beyond.y <= margin;
}

Region::Approach Region::approach(Vec2 point) const {
    Approach nearest;
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec2 start = planOf(path[i - 1]), leg = planOf(path[i]) - start;
        // The lower limit keeps two equal points from dividing by zero, and clamping holds the
        // nearest place on the leg.
        const float along = clamp01(dot(point - start, leg) / std::max(lengthSquared(leg), 1e-6f));
        const float squared = lengthSquared(start + leg * along - point);
        if (squared < nearest.distance) nearest = {squared, lerp(path[i - 1].y, path[i].y, along)};
    }
    nearest.distance = std::sqrt(nearest.distance);
    return nearest;
}

// Needs a path that is not empty. The new points lie within the old outline, so center and
// pathReach still hold afterwards.
void Region::curve() {
    std::vector<Vec3> curved{path.front()};
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        // Taking 0.4 of a leg from either end keeps two neighbouring corners from overlapping. The
        // radius caps the cut only if heights are numbers, as clampLength leaves a not-a-number
        // length alone.
        const auto toward = [&](Vec3 other) { return path[i] + clampLength((other - path[i]) * 0.4f, kCornerRadius); };
        const Vec3 before = toward(path[i - 1]), after = toward(path[i + 1]);
        curved.insert(curved.end(), {before, (before + after) / 4.f + path[i] / 2.f, after});
    }
    curved.push_back(path.back());
    path = std::move(curved);
}

}  // namespace skerry::engine
