#pragma once

#include <filesystem>

#include "game/prelude.h"

namespace skerry::game {

/// An OBJ file as an inactive object with a child for each of its shapes. Empty when the file holds no model.
Ref<Object> importObjModel(const std::filesystem::path& file);

/// Makes one such child solid.
void addMeshCollider(Object& shape);

}  // namespace skerry::game
