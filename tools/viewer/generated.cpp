/*
 * Builds the meshes that the game generates at run time, so that the viewer can draw them like
 * models. A table maps each kind to a function that fills a fresh library and returns a mesh, with
 * sample sizes fixed here. The road is the exception: it is made by a spline component on its own
 * object and is handled by name beside the table. Callers first expand a name with
 * generatedNames() and then pass each result to createGenerated().
 */
#include "viewer/generated.h"

#include <functional>
#include <map>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/meshgen/procedural_generator_library.h"
#include "game/world/roads/bezier_spline.h"

namespace skerry::viewer {
namespace {

using game::ArenaShape;
using Library = game::ProceduralGeneratorLibrary;
using MeshMaker = std::function<std::shared_ptr<Mesh>(Library&)>;

constexpr std::string_view kPrefix = "generated/";

/// Squares of two greys, with a red one where u and v are 0 and a blue one where u alone is past 0.5: it shows how
/// texture coordinates run, and a face seen from its back is simply missing.
std::shared_ptr<Material> checker() {
    // Each texel is one square, so a face whose coordinates run from 0 to 1 shows 8 by 8 of them.
    constexpr int kSide = 8;
    auto texture = std::make_shared<Texture>(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            texture->setPixel(x, y, (x + y) % 2 ? Color::hex(0xD8D8D0) : Color::hex(0x8A8A84));
    texture->setPixel(0, 0, Color::red);
    // Texel 4 of 8 covers u from 0.5 to 0.625.
    texture->setPixel(kSide / 2, 0, Color::blue);
    // Smoothing would blur the squares into each other and wash out the two coloured marks.
    texture->filter = TextureFilter::Nearest;
    auto material = std::make_shared<Material>();
    material->setMainTexture(std::move(texture));
    return material;
}

// `raise` is how much higher the outer rim lies than the inner one: ring(16, 28, 55, 4) asks for
// 16 segments between radius 28 and 55 with a difference of 4.
ArenaShape ring(int segments, float inner, float outer, float raise) {
    return {.segments = segments, .innerRadius = inner, .otherRadius = outer, .otherHeightDelta = raise};
}

const std::map<std::string, MeshMaker, std::less<>>& makers() {
    // Built on the first call and kept. The std::less<> comparison lets createGenerated() look up
    // a string_view without making a string of it.
    static const std::map<std::string, MeshMaker, std::less<>> all{
        {"Box",
         [](Library& l) {
             // The library collects shapes until a mesh is generated from them, so the shape has
             // to be added first.
             l.addRect3D(-1, -1.5f, 2, 3, 1.5f);
             return l.generateVeyraMesh("Box");
         }},
        {"Tile", [](Library& l) { return l.CreateTile(2.25f, 0.5f); }},
        {"Round", [](Library& l) { return l.CreateMeshArena_Round(ring(16, 0, 55, 20)); }},
        {"RoundWithHole", [](Library& l) { return l.CreateMeshArena_RoundWithHole(ring(32, 8, 55, 20)); }},
        {"RoundWithHoleWithMargin",
         [](Library& l) {
             ArenaShape shape = ring(32, 8, 55, 20);
             // The margin lies outside the ring, whose outer radius is 55.
             shape.marginRadius = 85;
             return l.CreateMeshArena_RoundWithHoleWithMargin(shape);
         }},
        {"RoundWithFlat", [](Library& l) { return l.CreateMeshArena_RoundWithFlat(ring(16, 28, 55, 4)); }},
        {"Star", [](Library& l) { return l.CreateMeshArena_Star(ring(7, 20, 55, 6)); }},
        {"Fan", [](Library& l) { return l.CreateMeshArena_Fan(ring(12, 20, 55, 4)); }},
        {"Fan2",
         [](Library& l) {
             ArenaShape shape = ring(12, 25, 0, 0);
             shape.armLen = 30;
             shape.gapInterval = 3;
             return l.CreateMeshArena_Fan2(shape);
         }},
        {"Rect",
         [](Library& l) { return l.CreateMeshArena_Rect({.thickness = 4, .sizeForward = 80, .sizeRight = 160}); }},
        {"Triangle", [](Library& l) { return l.CreateMeshArena_Triangle({.size = 80}); }},
        {"MultiRings",
         [](Library& l) {
             return l.CreateMeshArena_MultiRings(
                 {.segments = 6, .radiuses = {20, 60, 120, 150, 180, 230}, .heights = {0, 0, 10, 10, 15, 15, 15}});
         }},
        {"RoundWithRoundBand",
         [](Library& l) {
             return l.CreateMeshArena_RoundWithRoundBand(
                 {.segments = 32, .otherRadius = 55, .borderRadius = 10, .borderSegments = 8});
         }},
        {"RoundWithRoundBandAndHole",
         [](Library& l) {
             return l.CreateMeshArena_RoundWithRoundBandAndHole(
                 {.segments = 32, .innerRadius = 35, .otherRadius = 55, .borderRadius = 10, .borderSegments = 8});
         }},
        {"Quadraholes", [](Library& l) { return l.CreateMeshArena_Quadraholes({}); }},
        {"QuadraholesAndJumps", [](Library& l) { return l.CreateMeshArena_QuadraholesAndJumps({}); }},
        {"Track", [](Library& l) { return l.CreateMeshTrack_TestSingle(kZero); }},
        {"Tracks", [](Library& l) { return l.CreateMeshTrack_TestMulti(kZero); }},
        {"Polygon",
         [](Library& l) {
             // Six corners about 2 from the centre, as 1.7 and 1 give a distance of 1.97. They run
             // clockwise when x points right and y points up.
             const std::vector<Vec2> hexagon{{0, 2}, {1.7f, 1}, {1.7f, -1}, {0, -2}, {-1.7f, -1}, {-1.7f, 1}};
             // Two caps, at -1 and 1, and the wall between them; the last two calls use the same
             // heights, so change them together.
             l.addPolyZ(hexagon, -1, false);
             l.addPolyZ(hexagon, 1, true);
             l.addPolyZ_OnlyEdges(hexagon, -1, 1, true);
             return l.generateVeyraMesh("Polygon");
         }},
    };
    return all;
}

/// A road with both walkways along a bend, on no terrain.
Ref<Object> createRoad(Object& stand) {
    const Ref<Object> road = Object::create("Road", &stand);
    const Ref<game::BezierSpline> spline = road->add<game::BezierSpline>();
    spline->walkLeft = spline->walkRight = true;
    // The points run 30 along z, turn towards x, climb to 6 and turn back along z, so one picture
    // shows a bend to either side and a slope.
    for (const Vec3& point : {Vec3{0, 0, 0}, Vec3{0, 0, 30}, Vec3{20, 0, 40}, Vec3{40, 0, 40}, Vec3{60, 4, 40},
                              Vec3{70, 6, 60}, Vec3{70, 6, 80}})
        spline->AddPoint(point);
    // Works from the points added so far, so it comes after the loop.
    spline->GenerateRoadAlongCurrentTerrain(false);
    return road;
}

}  // namespace

// True for "generated" and for all that starts with "generated/", but not for "generatedStar". It
// does not check that the kind exists.
bool isGenerated(std::string_view name) {
    return name.starts_with(kPrefix) || name == kPrefix.substr(0, kPrefix.size() - 1);
}

std::vector<std::string> generatedNames(std::string_view name) {
    std::vector<std::string> names;
    if (name.starts_with(kPrefix)) {
        // Taken as it stands: a kind that does not exist is found out only in createGenerated().
        names.emplace_back(name);
    } else {
        // The kinds come in the map's alphabetical order, with the road, which has no maker, at
        // the end.
        for (const auto& [kind, maker] : makers()) names.push_back(std::string(kPrefix) + kind);
        names.push_back(std::string(kPrefix) + "Road");
    }
    return names;
}

// Needs a name that begins with "generated/", as generatedNames() returns them: "generated/Star"
// gives the kind "Star". The bare "generated" is shorter than the prefix and would make substr
// throw std::out_of_range.
void createGenerated(const std::string& name, Object& stand) {
    const std::string_view kind = std::string_view(name).substr(kPrefix.size());
    if (kind == "Road") {
        createRoad(stand);
        return;
    }
    const auto maker = makers().find(kind);
    if (maker == makers().end()) throw ContentError(format("\"{}\" is no generated mesh", name));
    // A new library for each mesh, so that no shapes are left over from the one before.
    Library library;
    const Ref<Object> object = Object::create(name, &stand);
    const Ref<MeshRenderer> renderer = object->add<MeshRenderer>();
    renderer->mesh = maker->second(library);
    renderer->materials = {checker()};
}

}  // namespace skerry::viewer
