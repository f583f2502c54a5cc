/*
 * Turns the shapes of an OBJ file into scene objects with a mesh apiece, which can be made solid
 * afterwards.
 */
#include "game/core/util/obj_model.h"

#include <numeric>

#include "engine/physics/colliders.h"
#include "engine/platform/obj.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace skerry::game {
namespace {

std::shared_ptr<Mesh> toMesh(ObjShape shape) {
    const auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(shape.name);
    mesh->positions = std::move(shape.positions);
    mesh->normals = std::move(shape.normals);
    mesh->uvs = std::move(shape.uvs);
    for (const Vec3& color : shape.colors) mesh->colors.emplace_back(Color{color.r, color.g, color.b});
    // The positions have left `shape` by now, so the count comes from the mesh. Vertices are used
    // in stored order: 6 positions give the indices 0 to 5.
    Mesh::Indices& indices = mesh->submeshes.emplace_back(mesh->positions.size());
    std::iota(indices.begin(), indices.end(), 0);
    return mesh;
}

}  // namespace

Ref<Object> importObjModel(const std::filesystem::path& file) {
    std::vector<ObjShape> shapes = loadObj(file);
    if (shapes.empty()) return nullptr;
    const Ref<Object> model = Object::create(file.stem().string());
    model->setActive(false);
    for (ObjShape& shape : shapes) {
        // The child takes its name before the next line moves the shape away.
        const Ref<Object> child = Object::create(shape.name, model);
        child->add<MeshRenderer>()->mesh = toMesh(std::move(shape));
    }
    return model;
}

void addMeshCollider(Object& shape) {
    // The renderer must already be there with its mesh, which the collider then takes as its
    // shape.
    shape.add<MeshCollider>()->setMesh(shape.get<MeshRenderer>()->mesh);
}

}  // namespace skerry::game
