#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/models/script_line.h"
#include "engine/models/surface.h"

namespace skerry::engine {

/// The options that pass from a model, group or node to the shapes in it.
struct ShapeStyle {
    struct Weight {
        std::string bone;
        float share = 1;
    };

    /// Colours stay words until a shape is drawn, so that `paints` can replace them. Empty for none.
    std::string color = "white", fade, top, trim;
    std::vector<std::pair<std::string, std::string>> paints;  ///< From and to, the outermost first.
    std::string material;                                     ///< Empty for the standard one.
    std::vector<Weight> skin;
    std::optional<int> sides;
    std::optional<float> uvRepeat;
    float bevel = 0;
    float squareness = 0;
    float jitter = 0;
    float vary = 0;
    float tint = 0.03f;
    bool smooth = false;
    bool solid = false;
    bool hidden = false;
    bool nearOnly = false;
    bool farOnly = false;

    /// What one of the colour words comes to after painting.
    Color resolve(std::string word, const ScriptLine& line) const;
};

/// The options that only make sense for a whole model.
struct ModelSettings {
    float footShade = 0.2f;
    float farDistance = 0;   ///< 0 for no far mesh.
    float cullDistance = 0;  ///< 0 for never.
    std::string rig, tag, layer;
};

/// One of the places where a line puts its shape.
struct ShapeCopy {
    Mat4 matrix{1};
    Vec3 flips = kOne;  ///< -1 for each axis that it is mirrored in.
};

/// One line of a model, understood.
struct ModelShape {
    /// Reads `line`, whose first word is its kind, on top of the style that it inherits.
    ModelShape(const ScriptLine& line, ShapeStyle inherited, ModelSettings settings = {});

    /// The pose that `at`, `rot` and `scale` give.
    Mat4 matrix() const { return poseMatrix(position, rotation, scale); }
    /// The geometry in the parent's space. Without `fine` it has no bevels, frames or steps, as befits a collider.
    Surface surface(bool fine) const;
    /// The style of each part of that surface.
    std::vector<ShapeStyle> partStyles() const;

    const ScriptLine& line;
    std::string kind;
    std::string name;  ///< Of a node, a bone, a used model or a file.
    ShapeStyle style;
    ModelSettings settings;

    Vec3 position;
    Quat rotation;
    Vec3 scale = kOne;
    bool standsOnPosition = false;
    bool isPivot = false;
    std::vector<ShapeCopy> copies{ShapeCopy{}};

    char axis = 'y';
    Vec2 taper{1};
    Vec2 lean;
    int detail = 0;
};

}  // namespace skerry::engine
