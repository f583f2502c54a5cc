#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/files.h"

namespace skerry::engine {

/// One named group of an OBJ file as separate triangles, mirrored into our left-handed space with clockwise fronts.
/// The four lists are equally long, three entries to a triangle.
struct ObjShape {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;  ///< The file's, or else the triangle's own.
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec3> colors;  ///< The material's diffuse colour; white without one.
};

/// The shapes that have triangles; none for text that is no model. Safe on hostile text: faces with a bad index or a
/// corner that is not finite are left out. `materials` is the text of its MTL file, if any.
std::vector<ObjShape> parseObj(std::string_view text, std::string_view materials = {});

/// Reads an OBJ file and, for its colours, the MTL files beside it. Names inside the file never choose what is opened.
std::vector<ObjShape> loadObj(const Path& file);

}  // namespace skerry::engine
