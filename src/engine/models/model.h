#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/models/model_shape.h"

namespace skerry::engine {

class Mesh;
class Object;

/// A tree of named parts with meshes, built from the shapes that content/models describes.
struct Model {
    struct Part {
        std::string name;
        int parent = -1;
        Vec3 position;  ///< The pose is relative to the parent.
        Quat rotation;
        Vec3 scale = kOne;
        std::shared_ptr<Mesh> mesh, farMesh, collisionMesh;  ///< Null where there is nothing to put in them.
        std::vector<std::string> materials;                  ///< One for each submesh; empty for the standard one.
        bool isSkinned = false;
    };

    std::vector<Part> parts;  ///< The root first, and parents before their children.
    std::vector<int> bones;   ///< Which parts the bone numbers of its skinned meshes mean.
    ModelSettings settings;

    /// Null when there is none. The root has no name.
    const Part* findPart(std::string_view name) const;
    /// Gives the root's mesh and collider to `object`, and makes the other parts its descendants.
    void attachTo(Object& object) const;
};

/// The models of content/models, each built on first use and then shared. Faults throw `ContentError`.
class Models {
public:
    static bool has(std::string_view name);
    static std::vector<std::string> names();
    static const std::string& fileOf(std::string_view name);

    /// By its name, which options may follow: "Chest paint wood red".
    static const Model& get(const Node& nameAndOptions);
    static const Model& get(std::string_view nameAndOptions);

    /// "Chest" is the mesh of that model's root, "Chest/Lid" that of one of its nodes.
    static std::shared_ptr<Mesh> mesh(const Node& path);
    static std::shared_ptr<Mesh> mesh(std::string_view path);

    /// The line that defines a model, as a group of its shapes. An unknown name fails at `user`.
    static const ScriptLine& definition(const std::string& name, const Node& user);
};

}  // namespace skerry::engine
