#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"
#include "engine/scene/scene.h"

namespace skerry::engine {

/// The object trees that content defines for copying, in content/templates, content/kits and content/ui.
class Templates {
public:
    /// The dormant original, built on first use; give it to `instantiate`. Throws `ContentError` for an unknown name.
    static Ref<Object> get(std::string_view name);
    static bool has(std::string_view name);
};

/// The scenes that content defines: each file of content/scenes and content/maps, named after the file.
class SceneFiles {
public:
    static bool has(std::string_view name);
    /// Builds the scene's objects in `scene`, then creates and enables them if it is live.
    static void build(std::string_view name, Scene& scene);
};

/// Builds one object from its description under `parent`, or in the active scene, and wakes it.
Ref<Object> buildObject(const Node& description, Object* parent = nullptr);

using ObjectKey = std::function<void(Object& object, const Node& value)>;

/// Teaches descriptions a lower-case key, such as `model:`. Keys and components apply in the order written, after the
/// name, pose and layer and before the children. The object is not active yet.
void registerObjectKey(std::string key, ObjectKey apply);

/// A key that places its object many times. `place` builds one more copy of the description (without the key) under
/// `parent` and returns it, for the handler to pose.
using PlacementKey = std::function<void(const Node& value, Object* parent, const std::function<Object&()>& place)>;

void registerPlacementKey(std::string key, PlacementKey apply);

}  // namespace skerry::engine
