/*
 * Builds the surfaces of basic solids. Most are a stack of rings with equal numbers of points,
 * which `solidOver` joins in the order given; `wall`, `blob` and `sheet` lay their faces one by
 * one. Rings are drawn flat in x and z and lifted to their height with `raised`, except in `sweep`
 * and `widened`, which place the points themselves. Boxes, cylinders, balls and extrusions are
 * centred on the origin, while walls, stairs and ramps stand on y = 0.
 */
#include "engine/models/primitives.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace skerry::engine::primitives {
namespace {

using Ring = Surface::Ring;

constexpr float kStepHeight = 0.25f;
constexpr float kFrameWidth = 0.12f;
// How far a frame stands out from each side of the wall.
constexpr float kFrameRelief = 0.05f;

// `capped` is false for a closed loop such as a torus, which has no ends to cover.
Surface solidOver(std::span<const Ring> rings, bool capped = true) {
    Surface surface;
    surface.append(Surface::overRings(rings, capped), 0);
    return surface;
}

Ring raised(Ring ring, float y) {
    for (Vec3& point : ring) point.y = y;
    return ring;
}

/// A rectangle as eight points, with `cut` taken off each corner.
Ring cutRectangle(Vec2 half, float cut) {
    const Vec2 inner = half - cut;
    return {{half.x, 0, inner.y},   {inner.x, 0, half.y},   {-inner.x, 0, half.y}, {-half.x, 0, inner.y},
            {-half.x, 0, -inner.y}, {-inner.x, 0, -half.y}, {inner.x, 0, -half.y}, {half.x, 0, -inner.y}};
}

/// Moves every edge of an outline inward.
Ring inset(std::span<const Vec2> outline, float distance) {
    const size_t count = outline.size();
    float area = 0;
    // Twice the signed area. Only its sign is used, so that an outline may run either way round.
    for (size_t i = 0; i < count; ++i)
        area += outline[i].x * outline[(i + 1) % count].y - outline[i].y * outline[(i + 1) % count].x;
    const auto inward = [&](size_t edge) {
        const Vec2 along = outline[(edge + 1) % count] - outline[edge % count];
        // The lower limit avoids a division by zero where two points coincide.
        return Vec2(-along.y, along.x) * (area > 0 ? 1.f : -1.f) / std::max(glm::length(along), 1e-6f);
    };
    Ring ring;
    for (size_t i = 0; i < count; ++i) {
        // Adding `count` keeps the index from going below zero at the first point; `inward` wraps
        // it round.
        const Vec2 before = inward(i + count - 1), after = inward(i);
        // Moves the corner so that both its edges shift by `distance`. At the square corner (0, 0)
        // with inward directions (1, 0) and (0, 1), a distance of .1 gives (.1, .1). The limit of
        // .5 keeps very sharp corners from shooting far away.
        const Vec2 point = outline[i] + distance * (before + after) / std::max(1 + glm::dot(before, after), 0.5f);
        ring.emplace_back(point.x, 0, point.y);
    }
    return ring;
}

// The corners must lie on the unit sphere. Each level splits a triangle into four and pushes the
// new points out to the sphere, so `detail` 2 gives 16 faces. The sum of the corners points away
// from the centre and tells `addFace` which way to look.
void addGlobeTriangle(Surface& surface, const Ring& corners, int detail) {
    const Vec3& a = corners[0];
    const Vec3& b = corners[1];
    const Vec3& c = corners[2];
    if (detail == 0) return surface.addFace(corners, a + b + c);
    const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
    for (const Ring& quarter : {Ring{a, ab, ca}, Ring{b, bc, ab}, Ring{c, ca, bc}, Ring{ab, bc, ca}})
        addGlobeTriangle(surface, quarter, detail - 1);
}

/// An upright rectangle across z.
Ring pane(Vec2 low, Vec2 high, float z) {
    return {{low.x, low.y, z}, {high.x, low.y, z}, {high.x, high.y, z}, {low.x, high.y, z}};
}

// A hole is its middle in x, its bottom, its width and its height: {1, .5, 2, 1} runs from (0, .5)
// to (2, 1.5).
Vec2 lowCorner(Vec4 hole) {
    return {hole.x - hole.z / 2, hole.y};
}
Vec2 highCorner(Vec4 hole) {
    return {hole.x + hole.z / 2, hole.y + hole.w};
}

/// The four faces that join the two sides of a wall along a rectangle, looking outward (1) or inward (-1).
void addRim(Surface& surface, Vec2 low, Vec2 high, float depth, float facing) {
    const Ring front = pane(low, high, depth / 2), back = pane(low, high, -depth / 2);
    const Vec3 centre((low + high) / 2.f, 0);
    for (size_t i = 0, next = 1; i < 4; ++i, next = (i + 1) % 4)
        surface.addFace({front[i], front[next], back[next], back[i]},
                        ((front[i] + back[next]) / 2.f - centre) * facing);
}

/// Both sides of a wall between two heights that no hole begins or ends between.
void addCourse(Surface& surface, Vec3 size, std::span<const Vec4> holesFromLeft, float bottom, float top) {
    // The right edge of the last opening, from which the next piece of wall starts. A wall 4 wide
    // with a hole from -1 to 1 is filled from -2 to -1 and from 1 to 2. This needs the holes in
    // order from the left.
    float left = -size.x / 2;
    const auto fillTo = [&](float right) {
        if (right <= left) return;
        for (float side : {-1.f, 1.f})
            surface.addFace(pane({left, bottom}, {right, top}, side * size.z / 2), {0, 0, side});
    };
    for (const Vec4& hole : holesFromLeft) {
        // A hole that does not span the whole course lies above or below it.
        if (lowCorner(hole).y > bottom || highCorner(hole).y < top) continue;
        fillTo(lowCorner(hole).x);
        left = highCorner(hole).x;
    }
    fillTo(size.x / 2);
}

Surface frame(Vec4 hole, float depth) {
    // The frame reaches slightly into the hole, so its lining covers the cut edge of the wall.
    const Vec2 low = lowCorner(hole) + 0.01f, high = highCorner(hole) - 0.01f;
    const float z = depth / 2 + kFrameRelief;
    // From the outer edge on the front, over the raised inner edge, through the hole and out again
    // on the back. The middle band is the lining, which is why `wall` adds no rim to a framed
    // hole.
    const Ring rings[] = {pane(low - kFrameWidth, high + kFrameWidth, depth / 2), pane(low, high, z),
                          pane(low, high, -z), pane(low - kFrameWidth, high + kFrameWidth, -depth / 2)};
    Surface surface;
    for (size_t band = 0; band < 3; ++band) {
        for (size_t i = 0, next = 1; i < 4; ++i, next = (i + 1) % 4) {
            const Ring quad{rings[band][i], rings[band][next], rings[band + 1][next], rings[band + 1][i]};
            const Vec3 towardMiddle = Vec3((low + high) / 2.f, 0) - (quad[0] + quad[2]) / 2.f;
            // The lining looks into the opening. The other bands look forward or back, by the side
            // that they are on.
            surface.addFace(quad, band == 1 ? towardMiddle : Vec3(0, 0, quad[0].z));
        }
    }
    return surface;
}

/// Widens a side view of (z, y) points along x.
Surface widened(std::span<const Vec2> sideView, float width) {
    Ring left, right;
    for (const Vec2& point : sideView) {
        left.emplace_back(-width / 2, point.y, point.x);
        right.emplace_back(width / 2, point.y, point.x);
    }
    return solidOver(std::vector{left, right});
}

}  // namespace

// `radii` reach to the middles of the flat sides, not to the corners, hence the division by the
// cosine. The half step turns a side toward each axis when there are four: the first point is then
// at 45 degrees and comes to exactly (1, 1) times `radii`. It takes at least 3 sides, as the
// cosine for 2 is zero.
Ring ring(Vec2 radii, int sides, float squareness) {
    const float step = 2 * kPi / static_cast<float>(sides);
    Ring points;
    for (int i = 0; i < sides; ++i) {
        const float angle = step * (static_cast<float>(i) + 0.5f);
        const Vec2 round = Vec2(std::sin(angle), std::cos(angle)) / std::cos(step / 2);
        // Pushes the points out onto a square, toward which `squareness` blends.
        const Vec2 square = glm::clamp(round * 2.f, -1.f, 1.f);
        const Vec2 point = glm::mix(round, square, squareness) * radii;
        points.emplace_back(point.x, 0, point.y);
    }
    return points;
}

Surface box(Vec3 size, float bevel, Vec2 taper, Vec2 lean) {
    const Vec2 half(size.x / 2, size.z / 2);
    const float top = size.y / 2;
    // Leaves some flat face on every side: a box of 1 by .2 by 1 with a bevel of .5 gets .09.
    bevel = std::min({bevel, 0.9f * half.x, 0.9f * half.y, 0.9f * top});
    // With a cut of 0 each corner is there twice, which gives the eight points that the waist
    // rings have.
    const Ring end = bevel > 0 ? cutRectangle(half - bevel, 0) : ring(half, 4);
    std::vector rings{raised(end, -top), raised(end, top)};
    if (bevel > 0) {
        const Ring waist = cutRectangle(half, bevel);
        rings.insert(rings.begin() + 1, {raised(waist, bevel - top), raised(waist, top - bevel)});
    }
    for (Ring& level : rings) {
        for (Vec3& point : level) {
            // 0 at the bottom and 1 at the top, so the bottom keeps its size and place. A taper of
            // .5 leaves .75 at half height. A flat box counts as all bottom.
            const float rise = size.y > 0 ? point.y / size.y + 0.5f : 0;
            const Vec2 moved = Vec2(point.x, point.z) * glm::mix(Vec2(1), taper, rise) + lean * rise;
            point = {moved.x, point.y, moved.y};
        }
    }
    return solidOver(rings);
}

Surface lathe(std::span<const Vec2> profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) rings.push_back(raised(ring(Vec2(point.x), sides), point.y));
    // The profile gives radius and height, and must not be empty. One that ends exactly where it
    // began is a closed loop and gets no caps.
    return solidOver(rings, profile.front() != profile.back());
}

Surface cylinder(float radius, float length, int sides, float bevel, Vec2 taper) {
    const float top = length / 2;
    bevel = std::min({bevel, 0.9f * radius, 0.9f * top});
    const auto level = [&](float y, float cut) {
        const Vec2 radii = radius * glm::mix(Vec2(1), taper, length > 0 ? y / length + 0.5f : 0);
        // A bevel larger than the tapered radius would turn the ring inside out, so it stops at a
        // point.
        return raised(ring(glm::max(radii - cut, 0.f), sides), y);
    };
    std::vector rings{level(-top, bevel), level(top, bevel)};
    if (bevel > 0) rings.insert(rings.begin() + 1, {level(bevel - top, 0), level(top - bevel, 0)});
    return solidOver(rings);
}

Surface ball(Vec3 radii, int sides) {
    const int bands = std::max(3, (sides + 2) / 2);
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float angle = kPi * static_cast<float>(band) / static_cast<float>(bands);
        // The sine of a rounded pi is not quite zero, so the last pole is closed by hand.
        const float width = band == bands ? 0 : std::sin(angle);
        rings.push_back(raised(ring(Vec2(radii.x, radii.z) * width, sides), -radii.y * std::cos(angle)));
    }
    return solidOver(rings);
}

Surface blob(Vec3 radii, int detail) {
    // Between its poles an icosahedron has ten corners, high and low by turns.
    const auto belt = [](int i) {
        const float angle = kPi / 5 * static_cast<float>(i % 10);
        // High and low corners lie at half the height of their distance from the axis, as in a
        // regular icosahedron.
        return glm::normalize(Vec3(std::sin(angle), i % 2 ? -0.5f : 0.5f, std::cos(angle)));
    };
    Surface surface;
    // Each step adds one triangle of the belt and one up to the nearer pole, 20 in all before
    // `detail` splits them.
    for (int i = 0; i < 10; ++i) {
        addGlobeTriangle(surface, {belt(i), belt(i + 1), belt(i + 2)}, detail);
        addGlobeTriangle(surface, {belt(i), belt(i + 2), Vec3(0, i % 2 ? -1 : 1, 0)}, detail);
    }
    // Stretched last, because the splitting works on the unit sphere.
    for (Surface::Corner& corner : surface.corners) corner.position *= radii;
    return surface;
}

Surface torus(float radius, float thickness, int sides) {
    std::vector<Vec2> profile;
    // `thickness` is the full width of the tube, and `radius` runs to its middle. The tube gets
    // half as many sides as the ring, within 4 to 8: 12 gives 6, and 24 gives 8.
    for (const Vec3& point : ring(Vec2(thickness / 2), std::clamp(sides / 2, 4, 8)))
        profile.emplace_back(radius + point.x, point.z);
    // Repeating the first point exactly makes `lathe` close the loop.
    profile.push_back(profile.front());
    return lathe(profile, sides);
}

Surface extrusion(std::span<const Vec2> outline, float thickness, float bevel) {
    const float top = thickness / 2;
    bevel = std::min(bevel, 0.9f * top);
    // An inset of 0 only turns the outline into a ring, with as many points as the bevelled end.
    const Ring end = inset(outline, bevel), waist = inset(outline, 0);
    std::vector rings{raised(end, -top), raised(end, top)};
    if (bevel > 0) rings.insert(rings.begin() + 1, {raised(waist, bevel - top), raised(waist, top - bevel)});
    return solidOver(rings);
}

Surface sweep(const Ring& section, std::span<const Vec3> path, float endScale) {
    // The path needs at least two points, or there is no leg to take a heading from.
    const size_t last = path.size() - 1;
    const auto heading = [&](size_t leg) { return normalized(path[leg + 1] - path[leg]); };
    Vec3 side = glm::cross(Vec3(0, 1, 0), heading(0));
    // A path that starts straight up or down has no sideways direction of its own.
    if (glm::length(side) < 0.01f) side = {1, 0, 0};

    std::vector<Ring> rings;
    for (size_t i = 0; i <= last; ++i) {
        // At a bend the ring faces halfway between the two legs; at either end it follows the only
        // leg there.
        const Vec3 along = normalized(heading(i == 0 ? 0 : i - 1) + heading(std::min(i, last - 1)));
        side = normalized(side - along * glm::dot(side, along));  // Carried from ring to ring, so that nothing twists.
        const Vec3 up = glm::cross(along, side);
        const float scale = glm::mix(1.f, endScale, static_cast<float>(i) / static_cast<float>(last));
        Ring& points = rings.emplace_back();
        for (const Vec3& point : section) points.push_back(path[i] + scale * (point.x * side + point.z * up));
    }
    return solidOver(rings);
}

Surface sheet(std::span<const Vec3> points) {
    Surface surface;
    for (const Vec3& point : points) surface.corners.push_back({point});
    // A fan from the first point, with each triangle laid in both directions so that the sheet
    // shows from both sides. Four points give four faces, and fewer than three give none.
    for (unsigned i = 2; i < points.size(); ++i) {
        surface.faces.push_back({0, i - 1, i});
        surface.faces.push_back({0, i, i - 1});
    }
    return surface;
}

Surface wall(Vec3 size, std::span<const Vec4> holes, bool framed) {
    Surface surface;
    addRim(surface, {-size.x / 2, 0}, {size.x / 2, size.y}, size.z, 1);

    // Every height where a hole begins or ends, sorted and without repeats. A wall 3 high with a
    // hole from 1 to 2 has courses from 0 to 1, 1 to 2 and 2 to 3.
    std::set levels{0.f, size.y};
    for (const Vec4& hole : holes) {
        levels.insert({lowCorner(hole).y, highCorner(hole).y});
        if (framed)
            surface.append(frame(hole, size.z), 1);
        else
            addRim(surface, lowCorner(hole), highCorner(hole), size.z, -1);
    }
    std::vector<Vec4> fromLeft(holes.begin(), holes.end());
    // `addCourse` fills from left to right and relies on this order.
    std::ranges::sort(fromLeft, {}, [](Vec4 hole) { return hole.x; });
    for (auto top = std::next(levels.begin()); top != levels.end(); ++top)
        addCourse(surface, size, fromLeft, *std::prev(top), *top);
    return surface;
}

Surface stairs(Vec3 size) {
    // Rounds to whole steps, which then share the height: .9 makes 4 steps of .225.
    const int steps = std::max(1, static_cast<int>(std::round(size.y / kStepHeight)));
    const Vec2 step = Vec2(size.z, size.y) / static_cast<float>(steps);
    // Starts with the upright back, then climbs from the front. With a depth of 2 and height .5,
    // the steps pass (-1, 0), (-1, .25), (0, .25) and (0, .5), and closing the outline makes the
    // last tread.
    std::vector<Vec2> sideView{{size.z / 2, size.y}, {size.z / 2, 0}};
    for (int i = 0; i < steps; ++i) {
        const Vec2 foot = Vec2(-size.z / 2, 0) + step * static_cast<float>(i);
        sideView.insert(sideView.end(), {foot, foot + Vec2(0, step.y)});
    }
    return widened(sideView, size.x);
}

Surface ramp(Vec3 size) {
    // Rises toward positive z as `stairs` does. The slope is the edge that closes the outline.
    const Vec2 sideView[] = {{size.z / 2, size.y}, {size.z / 2, 0}, {-size.z / 2, 0}};
    return widened(sideView, size.x);
}

}  // namespace skerry::engine::primitives
