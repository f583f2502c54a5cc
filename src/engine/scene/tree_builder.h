#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace skerry::engine {

/// Keeps new trees inactive while they are put together, so that no component wakes among half-made neighbours.
/// Trees that were never woken are destroyed with the builder.
class TreeBuilder {
public:
    TreeBuilder() = default;
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;
    ~TreeBuilder();

    /// A new object under `parent`, or a root of `scene` without one.
    Object& create(std::string name, Object* parent, Scene& scene);
    /// Adds a component whose fields the caller will fill.
    static Component& attach(Object& object, const ComponentType& type) { return object.attach(type); }
    /// Activates everything made so far, creating and enabling its components in execution order.
    void wake();

private:
    std::vector<Ref<Object>> heldRoots;
};

}  // namespace skerry::engine
