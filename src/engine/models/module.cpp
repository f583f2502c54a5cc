/*
 * Connects models to the engine: objects attach one through their `model` key, and
 * `Mesh::modelReader` fetches single meshes.
 */
#include "engine/content/objects.h"
#include "engine/models/model.h"
#include "engine/modules.h"
#include "engine/render/mesh.h"

namespace skerry::engine {

void installModels() {
    registerObjectKey("model", [](Object& object, const Node& name) { Models::get(name).attachTo(object); });
    Mesh::modelReader = [](const Node& path) { return Models::mesh(path); };
}

}  // namespace skerry::engine
