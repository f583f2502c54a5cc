/*
 * Builds and reshapes polygon surfaces whose faces are lists of indices into shared corners. The
 * order of a face's corners decides which way it looks, so whatever mirrors or assembles a surface
 * also checks or restores that order. `areaNormal` is the common measure behind this: it steers
 * new faces, ear clipping and the sign of the volume. Jittering and simplifying first cut the
 * faces into triangles, by a fan that relies on their being convex, which is why concave caps are
 * clipped when they are added.
 */
#include "engine/models/surface.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <numeric>

#include "engine/models/noise.h"

namespace skerry::engine {
namespace {

/// Corners this close count as one.
constexpr float kWeldDistance = 0.001f;

/// Cuts a flat outline, which may be concave, into triangles by clipping its ears.
class EarClipper {
public:
    // The normal must be worked out before `outline` is moved from, which holds because `normal`
    // is declared ahead of `left`.
    EarClipper(const Surface& surface, Surface::Face outline)
        : surface(surface), normal(surface.areaNormal(outline)), left(std::move(outline)) {}

    // Every turn has to follow the outline's normal. A turn of zero, where three corners lie in
    // line, still counts as convex.
    bool isConvex() const {
        for (size_t i = 0; i < left.size(); ++i)
            if (turn(point(i), point(i + 1), point(i + 2)) < 0) return false;
        return true;
    }

    void clipInto(std::vector<Surface::Face>& faces) {
        while (left.size() >= 3) {
            // If no ear is found, the search stops at the last corner and that one is cut. Each
            // round therefore removes a corner, and an outline of n corners ends after n - 2
            // triangles.
            size_t ear = 0;
            while (ear + 1 < left.size() && !isEar(ear)) ++ear;
            faces.push_back({corner(ear), corner(ear + 1), corner(ear + 2)});
            left.erase(left.begin() + static_cast<ptrdiff_t>((ear + 1) % left.size()));
        }
    }

private:
    unsigned corner(size_t i) const { return left[i % left.size()]; }
    Vec3 point(size_t i) const { return surface.corners[corner(i)].position; }
    float turn(Vec3 a, Vec3 b, Vec3 c) const { return glm::dot(glm::cross(b - a, c - b), normal); }

    bool isEar(size_t first) const {
        const Vec3 a = point(first), b = point(first + 1), c = point(first + 2);
        // A corner that bends inward, or not at all, is no ear.
        if (turn(a, b, c) <= 0) return false;
        for (size_t i = 3; i < left.size(); ++i) {
            const Vec3 other = point(first + i);
            // A corner on the triangle's edge counts as inside, so an ear is only cut where the
            // triangle is clear of all other corners.
            if (turn(a, b, other) >= 0 && turn(b, c, other) >= 0 && turn(c, a, other) >= 0) return false;
        }
        return true;
    }

    const Surface& surface;
    Vec3 normal;
    Surface::Face left;
};

}  // namespace

Surface Surface::overRings(std::span<const Ring> rings, bool capped) {
    Surface surface;
    // There must be at least one ring, and the first one sets the count for all.
    const auto count = static_cast<unsigned>(rings.front().size());
    for (size_t ring = 0; ring < rings.size(); ++ring)
        for (const Vec3& point : rings[ring]) surface.corners.push_back({point, static_cast<int>(ring)});

    const auto lastRing = static_cast<unsigned>(surface.corners.size()) - count;
    for (unsigned ring = 0; ring < lastRing; ring += count) {
        for (unsigned i = 0; i < count; ++i) {
            // The remainder closes the ring: with four points to a ring, i = 3 gives the face 3,
            // 0, 4, 7.
            const unsigned here = ring + i, next = ring + (i + 1) % count;
            surface.faces.push_back({here, next, next + count, here + count});
        }
    }
    if (capped) {
        surface.addCap(0, count, true);
        surface.addCap(lastRing, count, false);
    }
    // The rings may run either way round and be stacked in either direction, so the winding is
    // settled at the end for the whole skin, caps included.
    if (surface.signedVolume() < 0) surface.turnInsideOut();
    return surface;
}

void Surface::addCap(unsigned firstCorner, unsigned count, bool reversed) {
    Face outline(count);
    std::iota(outline.begin(), outline.end(), firstCorner);
    if (reversed) std::ranges::reverse(outline);
    EarClipper clipper(*this, outline);
    if (clipper.isConvex())
        faces.push_back(outline);
    else
        clipper.clipInto(faces);
}

void Surface::addFace(const Ring& points, Vec3 outward) {
    Face face;
    for (const Vec3& point : points) {
        face.push_back(static_cast<unsigned>(corners.size()));
        corners.push_back({point});
    }
    if (glm::dot(areaNormal(face), outward) < 0) std::ranges::reverse(face);
    faces.push_back(std::move(face));
}

void Surface::append(const Surface& other, int part) {
    const auto offset = static_cast<unsigned>(corners.size());
    for (const Corner& corner : other.corners) corners.push_back({corner.position, part});
    for (Face face : other.faces) {
        // With 8 corners already here, corner 3 of `other` becomes corner 11.
        for (unsigned& corner : face) corner += offset;
        faces.push_back(std::move(face));
    }
}

void Surface::transform(const Mat4& matrix) {
    for (Corner& corner : corners) corner.position = Vec3(matrix * Vec4(corner.position, 1));
    if (glm::determinant(matrix) < 0) turnInsideOut();
}

void Surface::jitter(float metres, unsigned seed) {
    triangulate();  // Larger faces would no longer be flat.
    for (Corner& corner : corners) {
        // The noise is drawn from the place and not from the index, so corners that coincide get
        // the same shift. It is drawn before the loop, which changes the position.
        const uint32_t own = noise::mix(seed, noise::seedOf(corner.position, kWeldDistance));
        for (int axis = 0; axis < 3; ++axis) corner.position[axis] += metres * noise::signedUnit(own, axis);
    }
}

void Surface::simplify(float metres) {
    const float extent = meshopt_simplifyScale(&corners.front().position.x, corners.size(), sizeof(Corner));
    // A shape less than twice `metres` across loses all its faces: at .1, one that measures .15
    // disappears. There must be at least one corner to measure.
    if (extent < 2 * metres) return faces.clear();

    // The work is done on a copy, so that a shape with too few triangles can be left just as it
    // was.
    Surface welded = *this;
    welded.weld();
    welded.triangulate();
    std::vector<unsigned> indices;
    for (const Face& face : welded.faces) {
        // Welding can give two corners of a thin triangle the same number, and such a triangle has
        // no area.
        if (face[0] != face[1] && face[1] != face[2] && face[2] != face[0])
            indices.insert(indices.end(), face.begin(), face.end());
    }
    constexpr size_t kFewestIndices = 36;  // A box. With fewer, a solid collapses into a sheet.
    if (indices.size() <= kFewestIndices) return;

    corners = std::move(welded.corners);
    // The library takes its error as a share of the extent: .1 metres on a shape 4 metres across
    // is .025.
    indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &corners.front().position.x,
                                    corners.size(), sizeof(Corner), kFewestIndices, metres / extent,
                                    meshopt_SimplifyLockBorder, nullptr));
    faces.clear();
    for (size_t i = 0; i < indices.size(); i += 3) faces.push_back({indices[i], indices[i + 1], indices[i + 2]});
}

void Surface::weld() {
    std::vector<Corner> distinct;
    std::map<std::array<int, 3>, unsigned> numbers;
    for (Face& face : faces) {
        for (unsigned& corner : face) {
            // Positions are compared as whole cells: x of 0.4996 and 0.5004 both round to cell
            // 500. The first corner in a cell keeps its position and part for all that follow, and
            // corners that no face uses are dropped.
            const Int3 cell(glm::round(corners[corner].position / kWeldDistance));
            const auto [entry, isNew] = numbers.emplace(std::array{cell.x, cell.y, cell.z}, distinct.size());
            if (isNew) distinct.push_back(corners[corner]);
            corner = entry->second;
        }
    }
    corners = std::move(distinct);
}

// Adds up the cross products of a fan from the first corner. In a concave outline the parts that
// overlap cancel out, so the sum still has the right direction and length.
Vec3 Surface::areaNormal(const Face& face) const {
    Vec3 normal(0);
    const Vec3 first = corners[face[0]].position;
    for (size_t i = 2; i < face.size(); ++i)
        normal += glm::cross(corners[face[i - 1]].position - first, corners[face[i]].position - first);
    return normal;
}

// Without corners the range comes back reversed, with its lowest above its highest.
Vec2 Surface::heightRange() const {
    Vec2 range(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
    for (const Corner& corner : corners)
        range = {std::min(range.x, corner.position.y), std::max(range.y, corner.position.y)};
    return range;
}

void Surface::triangulate() {
    std::vector<Face> triangles;
    for (const Face& face : faces)
        for (size_t i = 2; i < face.size(); ++i) triangles.push_back({face[0], face[i - 1], face[i]});
    faces = std::move(triangles);
}

void Surface::turnInsideOut() {
    // The first corner stays first, so that a mirror image is cut into mirrored triangles.
    for (Face& face : faces) std::reverse(face.begin() + 1, face.end());
}

// Adds up the pyramids from corner 0 to each face. The normal is twice the area and a pyramid is a
// third of its prism, hence the 6. The sign tells whether a closed skin looks outward.
float Surface::signedVolume() const {
    float volume = 0;
    for (const Face& face : faces)
        volume += glm::dot(corners[face[0]].position - corners[0].position, areaNormal(face));
    return volume / 6;
}

}  // namespace skerry::engine
