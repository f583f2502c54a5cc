/*
 * Builds arena slabs as meshes from an ArenaShape. Each CreateMeshArena method hands a generator
 * to createArenaMesh, which clears the mesh data, runs the generator and turns the result into a
 * named mesh. Most generators lay out rings of points, then join them with bands, fans and edge
 * faces. Along the way they mark the slab's borders for invisible walls; these are collected apart
 * from the visible faces and become an object only when buildInvisibleWalls runs, as
 * CreateTestArena does at its end.
 */
#include <algorithm>
#include <cmath>

#include "game/meshgen/procedural_generator_library.h"

namespace skerry::game {
namespace {

using Library = ProceduralGeneratorLibrary;

constexpr int kOuterWall = 0;
constexpr int kHoleWall = 1;
constexpr Vec3 kWorldUp{0, 1, 0};

/// A circle of points on a slab's top (layer 0) and underside (layer 1). It runs clockwise, and -1 is the last.
struct Ring {
    std::vector<Vec3> points;
    // Offset from the top to the underside. Rings that leave it at zero have the same points on
    // both layers.
    Vec3 drop{0};
    Vec3 raise{0};  ///< Added after the drop.

    int size() const { return static_cast<int>(points.size()); }
    // Adding the size before the modulo lets loops ask for point i - 1 at i = 0. In a ring of 16,
    // index -1 gives point 15 and 16 gives point 0. The raise applies to both layers, so lifting a
    // ring does not change the slab's thickness.
    Vec3 at(int layer, int i) const { return points[(i + size()) % size()] + drop * static_cast<float>(layer) + raise; }
    Vec3 top(int i) const { return at(0, i); }
    Vec3 bottom(int i) const { return at(1, i); }
};

/// `phase` turns the ring by that part of a segment.
Ring makeRing(const ArenaShape& shape, float radius, float raise = 0, float phase = 0) {
    Ring ring{.points = {}, .drop = -shape.up * shape.thickness, .raise = shape.up * raise};
    const auto segments = static_cast<float>(shape.segments);
    for (int i = 0; i < shape.segments; ++i) {
        const auto index = static_cast<float>(i);
        // With 8 segments a step is 45 degrees: phase 0 gives 0, 45, 90 and so on, while phase 0.5
        // gives 22.5, 67.5, 112.5.
        const float degrees = phase == 0 ? 360.f / segments * index : (index + phase) * 360.f / segments;
        const Vec3 direction = Library::RotatePointAroundVector(shape.up, shape.f, degrees);
        ring.points.push_back(shape.center + direction * radius);
    }
    return ring;
}

Ring innerRing(const ArenaShape& shape) {
    return makeRing(shape, shape.innerRadius);
}
Ring raisedRing(const ArenaShape& shape) {
    return makeRing(shape, shape.otherRadius, shape.otherHeightDelta);
}

// Fills the piece between spokes i - 1 and i. The flag turns the underside's quad over, so that it
// faces away from the top.
void addBandSegment(Library& out, const Ring& inner, const Ring& outer, int layer, int i) {
    out.addQuad(layer == 1, inner.at(layer, i - 1), outer.at(layer, i - 1), outer.at(layer, i), inner.at(layer, i));
}

// Both rings need the same number of points, since the inner ring's size drives the loop for both.
void addBand(Library& out, const Ring& inner, const Ring& outer) {
    for (int layer : {0, 1})
        for (int i = 0; i < inner.size(); ++i) addBandSegment(out, inner, outer, layer, i);
}

void addFanLayer(Library& out, Vec3 center, const Ring& ring, int layer) {
    // The centre takes the drop but not the ring's raise, so a raised ring turns the fan into a
    // shallow cone instead of a flat disc.
    const Vec3 middle = center + ring.drop * static_cast<float>(layer);
    for (int i = 0; i < ring.size(); ++i) out.addTriangle(layer == 1, middle, ring.at(layer, i - 1), ring.at(layer, i));
}

void addFan(Library& out, Vec3 center, const Ring& ring) {
    for (int layer : {0, 1}) addFanLayer(out, center, ring, layer);
}

/// The side face and the wall of a slab's top edge, which runs clockwise about the slab.
void addEdge(Library& out, Vec3 from, Vec3 to, Vec3 drop) {
    out.addQuad(from, from + drop, to + drop, to);
    out.markInvisibleWar(from, to, kOuterWall);
}

void addOuterEdge(Library& out, const Ring& ring) {
    for (int i = 0; i < ring.size(); ++i) addEdge(out, ring.top(i - 1), ring.top(i), ring.drop);
}

// Takes its corners in the same order as addEdge but inverted, so the face looks into the hole and
// not into the slab.
void addHoleFace(Library& out, const Ring& hole, int i) {
    out.addQuadInv(hole.top(i - 1), hole.bottom(i - 1), hole.bottom(i), hole.top(i));
}

void markHoleWalls(Library& out, const Ring& hole) {
    // The points go in backwards, i before i - 1, to turn these walls the opposite way from those
    // of an outer edge.
    for (int i = 0; i < hole.size(); ++i) out.markInvisibleWar(hole.top(i), hole.top(i - 1), kHoleWall);
}

void addHoleEdge(Library& out, const Ring& hole) {
    for (int i = 0; i < hole.size(); ++i) addHoleFace(out, hole, i);
    markHoleWalls(out, hole);
}

/// Each segment's hole face comes before its outer face.
void addBothEdges(Library& out, const Ring& hole, const Ring& outer) {
    for (int i = 0; i < hole.size(); ++i) {
        addHoleFace(out, hole, i);
        addEdge(out, outer.top(i - 1), outer.top(i), outer.drop);
    }
    markHoleWalls(out, hole);
}

// The outline must run the same way round as a ring. The corners are listed in another order than
// in addEdge, but the inverted quad faces the same way.
void addOutlineEdges(Library& out, std::span<const Vec3> outline, Vec3 drop) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec3& from = outline[i];
        // The modulo closes the outline: after the last point comes the first, so four corners
        // give four sides.
        const Vec3& to = outline[(i + 1) % outline.size()];
        out.addQuadInv(from, to, to + drop, from + drop);
        out.markInvisibleWar(from, to, kOuterWall);
    }
}

/// Rounded rims lay their rings out in the world's axes, whatever the shape's own; only the drop follows `up`.
Ring levelRing(const ArenaShape& shape, Vec3 center, float radius) {
    Ring ring{.points = {}, .drop = -shape.up * shape.thickness};
    for (int i = 0; i < shape.segments; ++i) {
        // Point 0 lies along +z and the next ones turn towards +x.
        const float angle = glm::radians(360.f * static_cast<float>(i) / static_cast<float>(shape.segments));
        ring.points.push_back(center + Vec3{std::sin(angle), 0, std::cos(angle)} * radius);
    }
    return ring;
}

/// The rings of a quarter pipe of that radius about the rim, from straight below it outward.
std::vector<Ring> quarterPipe(const ArenaShape& shape, float radius) {
    const Ring rim = levelRing(shape, shape.center, shape.otherRadius);
    // Obvious fault: a profile of no samples would leave the lip and the floor no edge to start from; it takes one.
    std::vector<Ring> rings(std::max(shape.borderSegments, 1));
    for (size_t step = 0; step < rings.size(); ++step) {
        // The sweep stops one step short of 90 degrees. With 8 samples the angles run from 0 to
        // 78.75 in steps of 11.25, so for a radius of 10 the lip ends about 9.8 outward from the
        // rim and 1.95 below it.
        const float degrees = 90.f * static_cast<float>(step) / static_cast<float>(rings.size());
        for (int i = 0; i < rim.size(); ++i) {
            const Vec3 tangent = normalized(rim.top(i - 1) - rim.top(i));
            rings[step].points.push_back(rim.top(i) +
                                         Library::RotatePointAroundVector(tangent, -kWorldUp, degrees) * radius);
        }
    }
    return rings;
}

/// Where a rounded rim meets the floor.
struct RimFoot {
    Vec3 center;
    Ring top;
    Ring underside;
};

// Builds the curved shell in two sheets, closes it at the lip and returns the lower rings so the
// caller can attach a floor. It adds no floor itself.
RimFoot addRoundedRim(Library& out, const ArenaShape& shape) {
    const auto top = quarterPipe(shape, shape.borderRadius);
    // Both pipes turn about the same rim, so a radius larger by the thickness keeps the shell
    // equally thick along the curve.
    const auto underside = quarterPipe(shape, shape.borderRadius + shape.thickness);
    for (int i = 0; i < shape.segments; ++i) {
        // Starts at 1 because each strip joins a ring to the one before it. A single sample gives
        // no strips, and only the lip face is built.
        for (size_t k = 1; k < top.size(); ++k) {
            for (const auto* pipe : {&top, &underside}) {
                const Ring& lower = (*pipe)[k - 1];
                const Ring& upper = (*pipe)[k];
                out.addQuad(pipe == &underside, lower.top(i - 1), upper.top(i - 1), upper.top(i), lower.top(i));
            }
        }
    }
    const Ring& lip = top.back();
    for (int i = 0; i < shape.segments; ++i) {
        // Closes the gap between the two sheets along their outermost rings.
        out.addQuadInv(underside.back().top(i - 1), lip.top(i - 1), lip.top(i), underside.back().top(i));
        out.markInvisibleWar(lip.top(i - 1), lip.top(i), kOuterWall);
    }
    // The floor lies one border radius below the shape's centre, level with the first ring of the
    // top sheet. With the centre at y = 10 and a border radius of 10, it is at y = 0.
    return {shape.center - kWorldUp * shape.borderRadius, top.front(), underside.front()};
}

}  // namespace

// The centre stays at its own height while the rim is raised, so a height delta of 20 gives a bowl
// whose rim is 20 above the middle.
void Library::generateArena_round(const ArenaShape& shape) {
    const Ring rim = raisedRing(shape);
    addFan(*this, shape.center, rim);
    addOuterEdge(*this, rim);
}

// The hole's ring keeps the centre's height and the rim takes the delta, so the band slopes up
// from the hole.
void Library::generateArena_roundWithHole(const ArenaShape& shape) {
    const Ring hole = innerRing(shape);
    const Ring rim = raisedRing(shape);
    addBand(*this, hole, rim);
    addBothEdges(*this, hole, rim);
}

void Library::generateArena_roundWithHoleWithMargin(const ArenaShape& shape) {
    const Ring hole = innerRing(shape);
    const Ring rim = raisedRing(shape);
    // Shares the rim's height, which makes the margin a level shelf around the sloping band.
    const Ring margin = makeRing(shape, shape.marginRadius, shape.otherHeightDelta);
    addBand(*this, hole, rim);
    // The quad names the outer ring first, the reverse of addBandSegment, so the flag is reversed
    // too: here it is the top layer that sets it.
    for (int layer : {0, 1})
        for (int i = 0; i < rim.size(); ++i)
            addQuad(layer == 0, margin.at(layer, i - 1), rim.at(layer, i - 1), rim.at(layer, i), margin.at(layer, i));
    // The slab now ends at the margin, so that ring gets the outer faces and walls. The rim lies
    // inside the surface and needs none.
    addBothEdges(*this, hole, margin);
}

// The middle disc is level and only the band around it climbs. With radii 28 and 55 and a delta of
// 4, the surface rises 4 over the outer 27.
void Library::generateArena_roundWithFlat(const ArenaShape& shape) {
    const Ring floor = innerRing(shape);
    const Ring rim = raisedRing(shape);
    addBand(*this, floor, rim);
    addFan(*this, shape.center, floor);
    addOuterEdge(*this, rim);
}

void Library::generateArena_star(const ArenaShape& shape) {
    // Half a segment of phase puts each valley midway between two tips. With 8 segments, tip 1 at
    // 45 degrees stands between valley 0 at 22.5 and valley 1 at 67.5.
    const Ring valleys = makeRing(shape, shape.innerRadius, 0, 0.5f);
    const Ring tips = raisedRing(shape);
    for (int layer : {0, 1}) {
        addFanLayer(*this, shape.center, valleys, layer);
        // Each point of the star is a triangle on the outer side of a fan edge. Seen from the tip,
        // the valleys run the other way round, so the flag is the opposite of the fan's.
        for (int i = 0; i < tips.size(); ++i)
            addTriangle(layer == 0, tips.at(layer, i), valleys.at(layer, i - 1), valleys.at(layer, i));
    }
    for (int i = 0; i < tips.size(); ++i) {
        // Two faces per tip: one leads from the previous valley out to the tip, the next back in
        // to the following valley. Their opposite windings make both look outward.
        addQuad(tips.top(i), valleys.top(i - 1), valleys.bottom(i - 1), tips.bottom(i));
        addQuadInv(tips.top(i), valleys.top(i), valleys.bottom(i), tips.bottom(i));
        markInvisibleWar(valleys.top(i - 1), tips.top(i), kOuterWall);
        markInvisibleWar(tips.top(i), valleys.top(i), kOuterWall);
    }
}

// Blades and gaps alternate, which needs an even number of segments. With 6, the segments ending
// at points 1, 3 and 5 are blades, and those ending at 0, 2 and 4 are gaps.
void Library::generateArena_fan(const ArenaShape& shape) {
    const Ring hub = innerRing(shape);
    const Ring rim = raisedRing(shape);
    addFan(*this, shape.center, hub);
    // The blades span the segments that end at an odd point.
    for (int layer : {0, 1})
        for (int i = 1; i < hub.size(); i += 2) addBandSegment(*this, hub, rim, layer, i);
    for (int i = 0; i < hub.size(); ++i) {
        const bool isBlade = i % 2 == 1;
        if (isBlade) {
            // A blade adds only its outer end here. Its two long sides come from the gaps next to
            // it.
            addEdge(*this, rim.top(i - 1), rim.top(i), hub.drop);
        } else {
            addEdge(*this, hub.top(i - 1), hub.top(i), hub.drop);
            // Follows the border inward along the blade before the gap, and the next line follows
            // it outward along the blade after it. Keeping this direction makes the faces look
            // into the gap.
            addEdge(*this, rim.top(i - 1), hub.top(i - 1), hub.drop);
            addEdge(*this, hub.top(i), rim.top(i), hub.drop);
        }
    }
}

void Library::generateArena_fan2(const ArenaShape& shape) {
    const Ring hub = innerRing(shape);
    addFan(*this, shape.center, hub);
    for (int i = 0; i < hub.size(); ++i) {
        // Testing for 0 first avoids a division by zero and means no gaps at all. With 12 segments
        // and an interval of 3, segments 0, 3, 6 and 9 stay bare hub edges and the other eight get
        // arms.
        if (shape.gapInterval == 0 || i % shape.gapInterval != 0)
            buildThickQuad(shape.armLen, hub.top(i), hub.top(i - 1), hub.bottom(i - 1), hub.bottom(i), kOuterWall);
        else
            addEdge(*this, hub.top(i - 1), hub.top(i), hub.drop);
    }
}

// Takes `up` and `f` as perpendicular unit vectors, or the sides come out shorter than asked.
// Sizes of 40 forward and 20 right put the corners 20 ahead or behind and 10 to either side.
void Library::generateArena_rect(const ArenaShape& shape) {
    const Vec3 ahead = shape.f * (shape.sizeForward / 2);
    const Vec3 aside = cross(shape.up, shape.f) * (shape.sizeRight / 2);
    const Vec3 drop = -shape.up * shape.thickness;
    const Vec3 c = shape.center;
    const std::array p{c + ahead + aside, c - ahead + aside, c - ahead - aside, c + ahead - aside};
    addQuad(p[0], p[1], p[2], p[3]);
    addQuadInv(p[0] + drop, p[1] + drop, p[2] + drop, p[3] + drop);
    addOutlineEdges(*this, p, drop);
}

void Library::generateArena_triangle(const ArenaShape& shape) {
    const Vec3 ahead = shape.f * (shape.size / 2);
    const Vec3 aside = cross(shape.up, shape.f) * (shape.size / 2);
    const Vec3 drop = -shape.up * shape.thickness;
    // One corner lies behind the centre and two ahead, in the same turning direction as a ring, as
    // addOutlineEdges needs.
    const std::array p{shape.center - ahead, shape.center + ahead - aside, shape.center + ahead + aside};
    addTriangle(p[0], p[1], p[2]);
    addTriangleInv(p[0] + drop, p[1] + drop, p[2] + drop);
    addOutlineEdges(*this, p, drop);
}

// Radii are expected from the innermost outward: the first ring borders the hole and the last one
// the outside.
void Library::generateArena_mutiRings(const ArenaShape& shape) {
    std::vector<Ring> rings;
    for (size_t k = 0; k < shape.radiuses.size(); ++k)
        rings.push_back(makeRing(shape, shape.radiuses[k], k < shape.heights.size() ? shape.heights[k] : 0));
    // Obvious fault: with no radius there is no ring to face or wall.
    if (rings.empty()) return;
    for (size_t k = 1; k < rings.size(); ++k) addBand(*this, rings[k - 1], rings[k]);
    addOuterEdge(*this, rings.back());
    addHoleEdge(*this, rings.front());
}

void Library::generateArena_roundWithRoundBand(const ArenaShape& shape) {
    const RimFoot foot = addRoundedRim(*this, shape);
    // The offset lifts or lowers only the middle of the floor, so a nonzero value makes it a cone
    // that still meets the foot of the rim.
    const Vec3 middle = foot.center + kWorldUp * shape.midPointUpOfs;
    for (int i = 0; i < shape.segments; ++i) {
        addTriangle(middle, foot.top.top(i - 1), foot.top.top(i));
        addTriangleInv(middle - kWorldUp * shape.thickness, foot.underside.top(i - 1), foot.underside.top(i));
    }
}

// Replaces the closed floor with a ring-shaped one between the hole and the foot of the rim, both
// at the foot's height.
void Library::generateArena_roundWithRoundBandAndHole(const ArenaShape& shape) {
    const RimFoot foot = addRoundedRim(*this, shape);
    const Ring hole = levelRing(shape, foot.center, shape.innerRadius);
    for (int i = 0; i < shape.segments; ++i) {
        addQuad(hole.top(i), hole.top(i - 1), foot.top.top(i - 1), foot.top.top(i));
        addQuadInv(hole.bottom(i), hole.bottom(i - 1), foot.underside.top(i - 1), foot.underside.top(i));
        addQuad(hole.bottom(i), hole.bottom(i - 1), hole.top(i - 1), hole.top(i));
        markInvisibleWar(hole.bottom(i), hole.bottom(i - 1), kHoleWall);
    }
}

std::shared_ptr<Mesh> Library::createArenaMesh(ArenaGenerator generator, const ArenaShape& shape, std::string name) {
    // The generators add to the mesh data already there, so without this the faces of the previous
    // arena would end up in the new mesh.
    clearMeshData();
    (this->*generator)(shape);
    return generateVeyraMesh(std::move(name));
}

std::shared_ptr<Mesh> Library::CreateMeshArena_Round(const ArenaShape& shape) {
    return createArenaMesh(&Library::generateArena_round, shape, "MeshArena_Round");
}

std::shared_ptr<Mesh> Library::CreateMeshArena_RoundWithHole(const ArenaShape& shape) {
    return createArenaMesh(&Library::generateArena_roundWithHole, shape, "MeshArena_RoundWithHole");
}

std::shared_ptr<Mesh> Library::CreateMeshArena_RoundWithHoleWithMargin(const ArenaShape& shape) {
    return createArenaMesh(&Library::generateArena_roundWithHoleWithMargin, shape, "MeshArena_RoundWithHoleWithMargin");
}

std::shared_ptr<Mesh> Library::CreateMeshArena_RoundWithFlat(const ArenaShape& shape) {
    return createArenaMesh(&Library::generateArena_roundWithFlat, shape, "MeshArena_RoundWithFlat");
}

std::shared_ptr<Mesh> Library::CreateMeshArena_Star(const ArenaShape& shape) {
    return createArenaMesh(&Library::generateArena_star, shape, "MeshArena_Star");
}

std::shared_ptr<Mesh> Library::CreateMeshArena_Fan(const ArenaShape& shape) {
    return createArenaMesh(&Library::generateArena_fan, shape, "MeshArena_Fan");
}

std::shared_ptr<Mesh> Library::CreateMeshArena_Fan2(const ArenaShape& shape) {
    return createArenaMesh(&Library::generateArena_fan2, shape, "MeshArena_Fan2");
}

std::shared_ptr<Mesh> Library::CreateMeshArena_Rect(const ArenaShape& shape) {
    return createArenaMesh(&Library::generateArena_rect, shape, "MeshArena_Rect");
}

std::shared_ptr<Mesh> Library::CreateMeshArena_Triangle(const ArenaShape& shape) {
    return createArenaMesh(&Library::generateArena_triangle, shape, "MeshArena_Triangle");
}

std::shared_ptr<Mesh> Library::CreateMeshArena_MultiRings(const ArenaShape& shape) {
    return createArenaMesh(&Library::generateArena_mutiRings, shape, "MeshArena_MultiRings");
}

std::shared_ptr<Mesh> Library::CreateMeshArena_RoundWithRoundBand(const ArenaShape& shape) {
    return createArenaMesh(&Library::generateArena_roundWithRoundBand, shape, "MeshArena_RoundWithRoundBand");
}

std::shared_ptr<Mesh> Library::CreateMeshArena_RoundWithRoundBandAndHole(const ArenaShape& shape) {
    return createArenaMesh(&Library::generateArena_roundWithRoundBandAndHole, shape,
                           "MeshArena_RoundWithRoundBandAndHole");
}

// The shape has no influence on this mesh or the next one, because the hole grid works from its
// own constants.
std::shared_ptr<Mesh> Library::CreateMeshArena_Quadraholes(const ArenaShape& shape) {
    return createArenaMesh(&Library::generateArena_quadraholes, shape, "ArenaMesh_Quadraholes");
}

std::shared_ptr<Mesh> Library::CreateMeshArena_QuadraholesAndJumps(const ArenaShape& shape) {
    return createArenaMesh(&Library::generateArena_quadraholesAndJumps, shape, "MeshArena_QuadraholesAndJumps");
}

// Picks one of the sample shapes at random, builds it and places it in the scene with its walls.
void Library::CreateTestArena() {
    struct Kind {
        std::shared_ptr<Mesh> (Library::*create)(const ArenaShape&);
        ArenaShape shape;
    };
    std::array kinds{
        Kind{&Library::CreateMeshArena_Round, {.segments = 16, .otherRadius = 55, .otherHeightDelta = 20}},
        Kind{&Library::CreateMeshArena_RoundWithHole,
             {.segments = 32, .innerRadius = 8, .otherRadius = 55, .otherHeightDelta = 20}},
        Kind{&Library::CreateMeshArena_RoundWithHoleWithMargin,
             {.segments = 32, .innerRadius = 8, .otherRadius = 55, .otherHeightDelta = 20, .marginRadius = 85}},
        Kind{&Library::CreateMeshArena_RoundWithRoundBand,
             {.segments = 32, .otherRadius = 55, .borderRadius = 10, .borderSegments = 8}},
        Kind{&Library::CreateMeshArena_RoundWithRoundBandAndHole,
             {.segments = 32, .innerRadius = 35, .otherRadius = 55, .borderRadius = 10, .borderSegments = 8}},
        Kind{&Library::CreateMeshArena_RoundWithFlat,
             {.segments = 16, .innerRadius = 28, .otherRadius = 55, .otherHeightDelta = 4}},
        Kind{&Library::CreateMeshArena_MultiRings,
             {.segments = 6, .radiuses = {20, 60, 120, 150, 180, 230}, .heights = {0, 0, 10, 10, 15, 15, 15}}},
    };
    // The result is used as an index, so this relies on the upper bound being excluded.
    Kind& kind = kinds[Random::range(0, static_cast<int>(kinds.size()))];
    kind.shape.center = {0, 10, 0};
    const auto mesh = (this->*kind.create)(kind.shape);

    const Color color = getRandomCOlor();
    // A material takes precedence over a texture, and the random colour is the last resort.
    if (mainMaterial)
        createSceneObjectForMeshAndMaterial(mesh, "MyArena", mainMaterial, kArenaLayer);
    else if (mainTexture)
        createSceneObjectForMeshAndTexture(mesh, "MyArena", mainTexture, kArenaLayer);
    else
        createSceneObjectForMeshAndColor(mesh, "MyArena", color, kArenaLayer);
    // Has to follow the mesh creation, since the generators are what mark the walls.
    buildInvisibleWalls(false);
}

}  // namespace skerry::game
