/*
 * Builds a map's ground from its script lines: a height field, then child objects that carry the
 * meshes made from it. Each square piece draws its own mesh and collides as terrain, while a road
 * in it becomes a further child with its own tag. The plain around the field is added last,
 * without a collider.
 */
#include "engine/maps/ground.h"

#include "engine/maps/ground_mesher.h"
#include "engine/physics/colliders.h"
#include "engine/render/renderer.h"

namespace skerry::engine {
namespace {

/// Cells along the side of one piece. Pieces out of sight are not drawn.
constexpr int kPieceSize = 16;

void addCollider(Object& object, std::string tag, const std::shared_ptr<Mesh>& mesh) {
    object.tag = std::move(tag);
    if (!mesh->positions.empty()) object.add<MeshCollider>()->setMesh(mesh);
}

Object& addPiece(Object& ground, const std::shared_ptr<Mesh>& drawn) {
    Object& piece = *Object::create("Ground", &ground);
    const auto renderer = piece.add<MeshRenderer>();
    renderer->mesh = drawn;
    renderer->setMaterial(Material::find("Ground"));
    renderer->castsShadows = false;
    return piece;
}

}  // namespace

void Ground::build(const Node& lines) {
    // Checked first, because `HeightField` reads the first line without asking whether there is
    // one.
    if (lines.items().empty()) lines.fail("the ground begins with its area");
    field = std::make_shared<HeightField>(ScriptLine::parseList(lines));
    for (int z = 0; z < field->cellCount().y; z += kPieceSize) {
        for (int x = 0; x < field->cellCount().x; x += kPieceSize) {
            // The mesher clips a piece at the field's edge: 40 cells along a side give pieces of
            // 16, 16 and 8.
            const GroundMeshes meshes = meshCells(*field, {x, z}, kPieceSize);
            Object& piece = addPiece(*object(), meshes.drawn);
            addCollider(piece, "Terrain", meshes.terrain);
            if (!meshes.road->positions.empty()) addCollider(*Object::create("Road", &piece), "Road", meshes.road);
        }
    }
    addPiece(*object(), meshSurroundings(*field));
}

void Ground::describe(Fields<Ground>& fields) {
    fields.keep(&Ground::field);
}

}  // namespace skerry::engine
