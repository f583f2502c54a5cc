#pragma once

#include <memory>

#include "engine/maps/height_field.h"

namespace skerry::engine {

class Mesh;

/// What one piece of ground needs in a scene.
struct GroundMeshes {
    std::shared_ptr<Mesh> drawn;
    std::shared_ptr<Mesh> terrain, road;  ///< To collide with; either may be empty.
};

/// The square of `size` cells from `first`, as far as the field has them. `size` is a power of two.
GroundMeshes meshCells(const HeightField& field, Int2 first, int size);
/// The level plain from the field's edge to the horizon, which is only to be seen.
std::shared_ptr<Mesh> meshSurroundings(const HeightField& field);

}  // namespace skerry::engine
