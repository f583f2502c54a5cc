/*
 * Makes scene objects from the buffer, from a finished mesh, or as a whole board of tiles. Each
 * starts in `createSceneObjectInvisibleForMesh`, which attaches the collider, and `createVisible`
 * then adds the renderer and materials. The tile methods build on each other, from mesh to object
 * to board, and share this one buffer, which `generateVeyraMesh` empties after each tile.
 */
#include "game/meshgen/procedural_generator_library.h"

#include <algorithm>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/core/core.h"
#include "game/modes/round/falling_tiles.h"

namespace skerry::game {
namespace {

using Library = ProceduralGeneratorLibrary;
using Materials = std::vector<std::shared_ptr<Material>>;

Ref<Object> createVisible(const std::shared_ptr<Mesh>& mesh, const std::string& name, Materials materials,
                          int layer = 0) {
    const Ref<Object> object = Library::createSceneObjectInvisibleForMesh(mesh, name, layer);
    const Ref<MeshRenderer> renderer = object->add<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->materials = std::move(materials);
    return object;
}

std::shared_ptr<Material> textured(std::shared_ptr<Texture> texture) {
    auto material = std::make_shared<Material>();
    material->setMainTexture(std::move(texture));
    return material;
}

std::shared_ptr<Material> plain(Color color) {
    auto material = textured(std::make_shared<Texture>(1, 1, color));
    material->setColor(color);
    return material;
}

}  // namespace

Color Library::getRandomCOlor() const {
    return randomColors.empty() ? Color::green : Random::pick(randomColors);
}

bool Library::validateVerticesData() const {
    // Only NaN counts as invalid here; an infinite coordinate passes.
    return std::ranges::any_of(points, [](const Vec3& point) { return any(isnan(point)); });
}

bool Library::validateIndicesData() const {
    return ids.size() % 3 != 0;
}

bool Library::validateAll() const {
    bool invalid = false;
    // The checks have all run before the loop starts, so one failure does not hide another: an
    // empty buffer logs both the missing points and the missing indices.
    for (const auto& [failed, text] : {std::pair{validateVerticesData(), "VERTICES HAVE INVALID FLOATS!"},
                                       {validateIndicesData(), "INDICES HAVE INVALID COUNt!"},
                                       {points.empty(), "There are no points!"},
                                       {ids.empty(), "There are no indices!"}}) {
        if (failed) Core::DebugLog(format("ProcGenLib: ValidateAll - {}", text));
        invalid |= failed;
    }
    return invalid;
}

Ref<Object> Library::GenerateObject(const std::string& name, std::shared_ptr<Material> obj, bool /*bWantscollision*/) {
    // Nothing is validated here, so an empty buffer still gives an object, with a mesh that has no
    // points.
    return createVisible(generateVeyraMesh(name), name, {std::move(obj)});
}

Ref<Object> Library::GenerateObject(const std::string& objName, const std::string& meshName,
                                    std::shared_ptr<Material> obj, bool /*bWantscollision*/) {
    // Validation has to come first, because generating empties the buffer. An invalid buffer keeps
    // its contents, so call `clearMeshData` before starting another shape.
    return validateAll() ? nullptr : createVisible(generateVeyraMesh(meshName), objName, {std::move(obj)});
}

Ref<Object> Library::GenerateObject(const std::string& name, Materials obj, bool /*bWantscollision*/) {
    return validateAll() ? nullptr : createVisible(generateVeyraMesh(name), name, std::move(obj));
}

Ref<Object> Library::GenerateObject(const std::string& objName, const std::string& meshName, Color /*c*/,
                                    bool bWantscollision) {
    return GenerateObject(objName, meshName, Material::find("Materials/RedMaterial"), bWantscollision);
}

Ref<Object> Library::createSceneObjectForMeshAndColor(const std::shared_ptr<Mesh>& m, const std::string& name, Color c,
                                                      int layer) {
    return createVisible(m, name, {plain(c)}, layer);
}

Ref<Object> Library::createSceneObjectForMeshAndTexture(const std::shared_ptr<Mesh>& m, const std::string& name,
                                                        std::shared_ptr<Texture> t, int layer) {
    return createVisible(m, name, {textured(std::move(t))}, layer);
}

Ref<Object> Library::createSceneObjectForMeshAndMaterial(const std::shared_ptr<Mesh>& m, const std::string& name,
                                                         std::shared_ptr<Material> t, int layer) {
    const Ref<Object> object = createVisible(m, name, {std::move(t)}, layer);
    object->get<MeshRenderer>()->castsShadows = false;
    return object;
}

Ref<Object> Library::createSceneObjectInvisibleForMesh(const std::shared_ptr<Mesh>& m, const std::string& name,
                                                       int layer) {
    const Ref<Object> object = Object::create(name);
    object->setLayer(layer);
    object->add<MeshCollider>()->setMesh(m);
    return object;
}

// Lays the box out in x and y with its thickness along z, then swaps the axes so that it lies
// flat. The buffer must be empty on entry, since the swap and the mesh take in whatever it holds.
// Size 4 and thickness 1 give corners at -2 and 2 in x and z, and faces at y -0.5 and 0.5.
std::shared_ptr<Mesh> Library::CreateTile(float size, float thickness) {
    const float s = size / 2;
    const std::array<Vec2, 4> outline{{{-s, -s}, {s, -s}, {s, s}, {-s, s}}};
    const auto front = [&](size_t i) { return Vec3(outline[i % outline.size()], thickness / 2); };
    const auto back = [&](size_t i) { return Vec3(outline[i % outline.size()], -thickness / 2); };
    // The quads face inward at this point; `swapYZ` mirrors the box and so turns them outward.
    // Changing the winding or the swap alone would turn the tile inside out.
    addQuadInv(front(0), front(1), front(2), front(3));
    addQuad(back(0), back(1), back(2), back(3));
    // On the last side `i + 1` is 4, which the modulo in `front` and `back` brings back to corner
    // 0.
    for (size_t i = 0; i < outline.size(); ++i) addQuad(front(i), front(i + 1), back(i + 1), back(i));
    swapYZ();
    return generateVeyraMesh("ScriptedTileMesh");
}

Ref<Object> Library::CreateTileObject(float size, float thickness, std::shared_ptr<Material> mat) {
    const Ref<Object> tile =
        createVisible(CreateTile(size, thickness), "SingleTile", {mat ? std::move(mat) : plain(Color::green)});
    // A box is its own convex hull, so the convex collider keeps the exact shape.
    tile->get<MeshCollider>()->setConvex(true);
    return tile;
}

std::vector<Ref<Object>> Library::CreateTilesBoard(int tilesX, int tilesY, float tileSize, float tileMargin,
                                                   float thickness, bool /*bDebugDrawWalls*/,
                                                   const std::shared_ptr<Material>& mat) {
    const float pitch = tileSize + tileMargin;
    std::vector<Ref<Object>> tiles;
    // A count of 0 still gives one row, while a negative count gives no tiles.
    for (int i = 0; i <= tilesX; ++i) {
        for (int j = 0; j <= tilesY; ++j) {
            // Without a material each tile gets a green one of its own; otherwise the tiles share
            // `mat`.
            const Ref<Object> tile = tiles.emplace_back(CreateTileObject(tileSize, thickness, mat));
            tile->add<Rigidbody>()->setKinematic(true);
            tile->add<TileThink>();
            // Taking off half the board centres it: `tilesX` 2 with a pitch of 2.5 puts the
            // columns at -2.5, 0 and 2.5. A tile's origin is its middle, so its top lies half the
            // thickness above y = 0.
            tile->setPosition(Vec3(i, 0, j) * pitch - Vec3(tilesX, 0, tilesY) * pitch / 2.f);
        }
    }
    return tiles;
}

}  // namespace skerry::game
