/*
 * Turns OBJ text into unindexed triangles through tinyobj. The text is cut down to known
 * statements before parsing, faces are fanned into triangles here, and each index is checked when
 * it is followed. Converting to left-handed space takes two matching steps: `mirrored` negates x,
 * and `toTriangles` swaps two corners of each triangle. Changing one without the other would turn
 * the faces inside out.
 */
#include "engine/platform/obj.h"

#include <glm/geometric.hpp>
#include <tiny_obj_loader.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/base/text.h"

namespace skerry::engine {
namespace {

constexpr std::size_t kMaxTextSize = std::size_t{32} << 20;

/// The library knows more statements than we use, and for some it allocates whatever amount the file asks for.
std::string usedStatements(std::string_view text) {
    constexpr auto kUsed = std::to_array<std::string_view>({"v", "vn", "vt", "f", "o", "g", "usemtl", "mtllib"});
    std::string kept;
    while (!text.empty()) {
        // Without a line break the minimum picks the last character, so `end` is the whole length:
        // "f 1" gives 2 + 1 = 3. At least one character goes each round, so the loop ends.
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size() - 1) + 1;
        const std::string_view line = trim(text.substr(0, end));
        // The whole first word is compared, so "vp" is dropped though "v" is kept.
        if (std::ranges::count(kUsed, line.substr(0, line.find_first_of(" \t"))) > 0) kept.append(line) += '\n';
        text.remove_prefix(end);
    }
    return kept;
}

/// The `index`th group of N numbers, if it exists and is finite.
template <int N>
std::optional<glm::vec<N, float>> element(const std::vector<float>& numbers, int index) {
    // Only whole groups count: 7 numbers hold two groups of 3, so index 2 is refused. An absent
    // index is negative.
    if (index < 0 || static_cast<std::size_t>(index) >= numbers.size() / N) return std::nullopt;
    glm::vec<N, float> value;
    for (int axis = 0; axis < N; ++axis) {
        value[axis] = numbers[static_cast<std::size_t>(index) * N + static_cast<std::size_t>(axis)];
        if (!std::isfinite(value[axis])) return std::nullopt;
    }
    return value;
}

glm::vec3 mirrored(glm::vec3 v) {
    return {-v.x, v.y, v.z};
}

glm::vec3 diffuseColor(const std::vector<tinyobj::material_t>& materials, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= materials.size()) return glm::vec3(1);
    const auto& diffuse = materials[static_cast<std::size_t>(index)].diffuse;
    return {diffuse[0], diffuse[1], diffuse[2]};
}

void addTriangle(ObjShape& shape, const tinyobj::attrib_t& data, const std::array<tinyobj::index_t, 3>& corners,
                 glm::vec3 color) {
    // All three points are checked before anything is appended, so a bad corner drops the triangle
    // and the lists stay equally long.
    std::array<glm::vec3, 3> points{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto point = element<3>(data.vertices, corners[i].vertex_index);
        if (!point) return;
        points[i] = mirrored(*point);
    }
    const glm::vec3 across = glm::cross(points[1] - points[0], points[2] - points[0]);
    // A length that is zero, subnormal, infinite or NaN gives `normalize` no usable direction, so
    // the triangle is dropped even if the file brings normals.
    if (!std::isnormal(glm::length(across))) return;

    for (std::size_t i = 0; i < 3; ++i) {
        const auto normal = element<3>(data.normals, corners[i].normal_index);
        shape.positions.push_back(points[i]);
        shape.normals.push_back(normal ? mirrored(*normal) : glm::normalize(across));
        shape.uvs.push_back(element<2>(data.texcoords, corners[i].texcoord_index).value_or(glm::vec2(0)));
        shape.colors.push_back(color);
    }
}

/// Faces are fanned out here because the library's triangulation follows indices before they are checked.
ObjShape toTriangles(const tinyobj::shape_t& source, const tinyobj::ObjReader& reader) {
    ObjShape shape;
    shape.name = source.name;
    const tinyobj::mesh_t& mesh = source.mesh;
    std::size_t first = 0;
    for (std::size_t face = 0; face < mesh.num_face_vertices.size(); ++face) {
        // The cap keeps a face that claims more corners than there are indices within the list.
        const std::size_t end = std::min(first + mesh.num_face_vertices[face], mesh.indices.size());
        const glm::vec3 color = diffuseColor(reader.GetMaterials(), mesh.material_ids[face]);
        // Corners 0 1 2 3 give the triangles 0 2 1 and 0 3 2; a face of fewer than three gives
        // none.
        for (std::size_t i = first + 2; i < end; ++i) {
            addTriangle(shape, reader.GetAttrib(), {mesh.indices[first], mesh.indices[i], mesh.indices[i - 1]}, color);
        }
        first = end;
    }
    return shape;
}

}  // namespace

std::vector<ObjShape> parseObj(std::string_view text, std::string_view materials) {
    if (text.size() + materials.size() > kMaxTextSize) return {};
    tinyobj::ObjReaderConfig config;
    config.triangulate = false;
    tinyobj::ObjReader reader;
    if (!reader.ParseFromString(usedStatements(text), std::string(materials), config)) return {};

    std::vector<ObjShape> shapes;
    for (const tinyobj::shape_t& source : reader.GetShapes()) {
        ObjShape shape = toTriangles(source, reader);
        if (!shape.positions.empty()) shapes.push_back(std::move(shape));
    }
    return shapes;
}

std::vector<ObjShape> loadObj(const Path& file) {
    const auto textOf = [](const Path& path) { return std::string(asText(readFile(path).value_or(Bytes()))); };
    std::string materials;
    for (const Path& neighbour : listFiles(file.parent_path())) {
        // The added line break keeps the last line of one file from joining the first of the next.
        if (neighbour.extension() == ".mtl") materials += textOf(neighbour) + '\n';
    }
    return parseObj(textOf(file), materials);
}

}  // namespace skerry::engine
