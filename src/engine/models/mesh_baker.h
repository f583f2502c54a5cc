#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/models/model.h"

namespace skerry::engine {

/// One copy of one shape, in model space.
struct Piece {
    const ScriptLine* line = nullptr;
    Surface surface;
    std::vector<ShapeStyle> styles;  ///< One for each part of the surface.
    uint32_t seed = 0;
};

/// Adds those that the list lacks, in order of first use.
void listMaterials(std::span<const Piece> pieces, std::vector<std::string>& materials);
bool isSkinned(std::span<const Piece> pieces);

/// Turns the pieces of one model into meshes with normals, colours and skin weights.
struct MeshBaker {
    struct Bone {
        std::string name;
        Mat4 toModel;
    };

    float footShade = 0;
    Bounds modelBounds;
    std::vector<Bone> bones;

    /// The mesh in the space of `part`, with a submesh for each of its materials. Null without pieces.
    std::shared_ptr<Mesh> bake(std::span<const Piece> pieces, const Model::Part& part, const Mat4& partToModel) const;
};

/// Positions and triangles only. Null without pieces.
std::shared_ptr<Mesh> bakeCollision(std::span<const Piece> pieces, const Mat4& partToModel);

}  // namespace skerry::engine
