/*
 * Builds the surface of a model's shape from the measures on its script line.
 * `ModelShape::surface` looks its kind up in a table of member functions, and the one it finds
 * reads tokens in the order in which they are written and passes them to a primitive. Round and
 * extruded shapes are made about y and then turned to their axis. The shape's own matrix comes
 * after that, and last the lift that stands it on its position. Without `fine`, bevels, steps and
 * wall frames are left out.
 */
#include <tiny_obj_loader.h>

#include <map>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/models/model_shape.h"
#include "engine/models/primitives.h"

namespace skerry::engine {
namespace {

constexpr int kRoundSides = 8;
constexpr int kRodSides = 6;

/// Takes a shape made about y to the wanted axis, so that its (x, z) points become (z, y) or (x, y).
Mat4 axisMatrix(char axis) {
    // The columns say where x, y and z go. The matrix for z swaps two axes and so mirrors the
    // shape, which `Surface::transform` answers by turning the faces round.
    if (axis == 'x') return Mat4(glm::mat3(kForward, kRight, kUp));
    if (axis == 'z') return Mat4(glm::mat3(kRight, kForward, kUp));
    return Mat4(1);
}

/// Reads the measures of one shape and makes its surface. Each public function is a kind of shape.
class Maker {
public:
    // Skips the line's first token, so that every kind starts reading at its measures.
    Maker(const ModelShape& shape, bool fine) : shape(shape), fine(fine), in(shape.line) { in.word(); }

    Surface box() {
        const Vec3 first = in.vec3();
        if (!in.atNumbers()) return primitives::box(first, bevel(), shape.taper, shape.lean);
        // Two tokens are opposite corners, in either order: 1,0,0 and 3,2,4 give a box of size
        // 2,2,4 centred on 2,1,2.
        const Vec3 second = in.vec3();
        Surface surface = primitives::box(abs(second - first), bevel(), shape.taper, shape.lean);
        surface.transform(poseMatrix((first + second) / 2.f, kNoRotation, kOne));
        return surface;
    }

    Surface cylinder() { return tapered(shape.taper); }
    Surface cone() { return tapered(Vec2(0)); }
    Surface lathe() { return alongAxis(primitives::lathe(in.points<2>(2), sides())); }
    Surface blob() { return primitives::blob(in.vec3(), shape.detail); }
    Surface face() { return primitives::sheet(in.points<3>(3)); }
    Surface stairs() { return fine ? primitives::stairs(in.vec3()) : primitives::ramp(in.vec3()); }

    Surface ball() {
        // A unit ball is turned first and scaled afterwards, so the three radii belong to the
        // final x, y and z whatever the axis is.
        Surface surface = alongAxis(primitives::ball(kOne, sides()));
        surface.transform(poseMatrix(kZero, kNoRotation, in.vec3()));
        return surface;
    }

    Surface torus() {
        const Vec2 size = in.vec2();
        return alongAxis(primitives::torus(size.x, size.y, sides()));
    }

    Surface extrusion() {
        const float thickness = in.number();
        // If the axis were left standing here, reading the points would meet a word where the
        // outline must begin, and fail.
        in.accept({&shape.axis, 1});  // It may stand before the outline as well as after it.
        return alongAxis(primitives::extrusion(in.points<2>(3), thickness, bevel()));
    }

    Surface rod() {
        const Vec2 radii = in.vec2();
        // The section is made with the first radius and scaled by the ratio of the two, so the
        // first is a divisor. `.2,.1` ends at half size, and a lone `.2` keeps its size.
        if (radii.x <= 0) in.fail("a rod must begin with a radius");
        const auto section = primitives::ring(Vec2(radii.x), shape.style.sides.value_or(kRodSides));
        return primitives::sweep(section, in.points<3>(2), radii.y / radii.x);
    }

    Surface beam() {
        // A ring's flats touch its radii, so four sides at half the measures give a section of the
        // full width and height.
        const auto section = primitives::ring(in.vec2() / 2.f, 4);
        return primitives::sweep(section, in.points<3>(2), 1);
    }

    Surface wall() {
        const Vec3 size = in.vec3();
        return primitives::wall(size, in.points<4>(0), fine && !shape.style.trim.empty());
    }

    Surface loft() {
        if (shape.line.children.size() < 2) in.fail("a loft needs two rings or more");
        std::vector<Surface::Ring> rings;
        for (const ScriptLine& line : shape.line.children) {
            // Each child line is read twice: here for the ring's measures, and by `ModelShape` for
            // its pose and style.
            LineReader ringIn(line);
            if (!ringIn.accept("ring")) ringIn.fail("a loft holds only rings");
            const ModelShape ring(line, shape.style);
            const Mat4 matrix = ring.matrix() * axisMatrix(shape.axis);
            // The number of sides comes from the loft and not from the ring, because `overRings`
            // needs equally many points in every ring. Squareness may differ from ring to ring.
            for (Vec3& point : rings.emplace_back(primitives::ring(ringIn.vec2(), sides(), ring.style.squareness)))
                point = transformPoint(matrix, point);
        }
        return Surface::overRings(rings);
    }

    Surface objFile() {
        const std::string path = "models/" + shape.name;
        tinyobj::ObjReader file;
        if (!Content::exists(path) || !file.ParseFromString(Content::read(path), "")) in.fail("cannot read " + path);

        Surface surface;
        const std::vector<float>& xyz = file.GetAttrib().vertices;
        for (size_t i = 0; i + 2 < xyz.size(); i += 3) surface.corners.push_back({{xyz[i], xyz[i + 1], xyz[i + 2]}});
        const auto corner = [&](tinyobj::index_t index) {
            // As an unsigned number, a negative index becomes a huge one, so a single comparison
            // catches both ends of the range.
            const auto number = static_cast<unsigned>(index.vertex_index);
            if (number >= surface.corners.size()) in.fail(path + " has a face with an unknown vertex");
            return number;
        };
        for (const tinyobj::shape_t& part : file.GetShapes()) {
            const auto& list = part.mesh.indices;
            // The reader cuts faces into triangles by default, so every three indices are one
            // face.
            for (size_t i = 0; i + 2 < list.size(); i += 3)
                surface.faces.push_back({corner(list[i]), corner(list[i + 1]), corner(list[i + 2])});
        }
        if (surface.faces.empty()) in.fail(path + " has no faces");
        surface.transform(poseMatrix(kZero, kNoRotation, {-1, 1, 1}));  // The format is right-handed.
        return surface;
    }

private:
    int sides() const { return shape.style.sides.value_or(kRoundSides); }
    float bevel() const { return fine ? shape.style.bevel : 0; }

    Surface tapered(Vec2 taper) {
        const Vec2 size = in.vec2();
        // A taper of zero closes the top to a point, which leaves no top edge to cut, so a cone
        // gets no bevel.
        return alongAxis(primitives::cylinder(size.x, size.y, sides(), taper == Vec2(0) ? 0 : bevel(), taper));
    }

    Surface alongAxis(Surface surface) const {
        surface.transform(axisMatrix(shape.axis));
        return surface;
    }

    const ModelShape& shape;
    bool fine;
    LineReader in;
};

// The script words for the kinds. A new kind needs an entry here as well as its function, or
// `ModelShape::surface` rejects it.
const std::map<std::string_view, Surface (Maker::*)()> kKinds{
    {"box", &Maker::box},   {"cyl", &Maker::cylinder},      {"cone", &Maker::cone},   {"ball", &Maker::ball},
    {"blob", &Maker::blob}, {"torus", &Maker::torus},       {"lathe", &Maker::lathe}, {"rod", &Maker::rod},
    {"beam", &Maker::beam}, {"extrude", &Maker::extrusion}, {"face", &Maker::face},   {"wall", &Maker::wall},
    {"loft", &Maker::loft}, {"stairs", &Maker::stairs},     {"obj", &Maker::objFile},
};

}  // namespace

Surface ModelShape::surface(bool fine) const {
    const auto make = kKinds.find(kind);
    if (make == kKinds.end()) line.source.fail(format("unknown shape \"{}\"", kind));
    Surface made = (Maker(*this, fine).*make->second)();
    made.transform(matrix());
    // The height is measured after the matrix, since turning and scaling change which corner is
    // lowest. With a position at y 2 and the lowest corner at 1.5, the shape rises by .5.
    if (standsOnPosition) made.transform(poseMatrix({0, position.y - made.heightRange().x, 0}, kNoRotation, kOne));
    return made;
}

}  // namespace skerry::engine
