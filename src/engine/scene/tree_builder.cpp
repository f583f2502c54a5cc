/*
 * Builds object trees in a held state and wakes them whole, and copies existing trees in this way.
 * `instantiate` copies the shape, then the fields, places the copy and wakes it last, so that
 * components find their fields and pose in place. A builder that goes away before `wake`, as when
 * copying throws, destroys what it holds.
 */
#include "engine/scene/tree_builder.h"

#include <algorithm>

namespace skerry::engine {
namespace {

/// Copies in two passes: first the shape, so that the second can point every inner reference at its copy.
class TreeCopier {
public:
    Object& copy(const Object& original, Object* parent) {
        Object& root = copyShape(original, parent);
        // Only now does `remap` know every copy, so a field that refers to an object copied later
        // than its own finds the counterpart too.
        for (const auto& [from, to] : components) {
            if (const FieldTable* fields = from->type().fields())
                fields->copy(fields->self(*to), fields->self(*from), remap);
        }
        return root;
    }

    void wake() { builder.wake(); }

private:
    Object& copyShape(const Object& original, Object* parent) {
        const auto children = original.children();  // Taken first, as the copy may become one of them.
        Object& object = builder.create(original.name, parent, Scenes::active());
        remap.add(original, object);
        object.tag = original.tag;
        object.setLayer(original.layer());
        object.setActive(original.isActiveSelf());
        object.setLocalPose(original.localPosition(), original.localRotation());
        object.setLocalScale(original.localScale());
        for (const auto& component : original.components()) {
            Component& twin = TreeBuilder::attach(object, component->type());
            twin.setEnabled(component->isEnabled());
            remap.add(*component, twin);
            components.emplace_back(component.get(), &twin);
        }
        if (!top) top = &object;
        for (const Object* child : children) {
            // When A with a child B is copied under B, the copy becomes a child of B before B's
            // children are read. Skipping it here keeps the copy from copying itself without end.
            if (child != top) copyShape(*child, &object);
        }
        return object;
    }

    TreeBuilder builder;
    Remap remap;
    std::vector<std::pair<Component*, Component*>> components;
    const Object* top = nullptr;
};

}  // namespace

TreeBuilder::~TreeBuilder() {
    for (Object* root : heldRoots) {
        if (root) root->destroyNow();
    }
}

Object& TreeBuilder::create(std::string name, Object* parent, Scene& scene) {
    Object& object = Object::make(std::move(name), parent, scene);
    const auto holdsParent = [&](const Object* root) { return parent->isWithin(root); };
    // An object below a held root waits along with it, so only the top of each new tree is marked
    // and listed. That includes a tree begun under a parent that is not held.
    if (!parent || std::none_of(heldRoots.rbegin(), heldRoots.rend(), holdsParent)) {
        object.held = true;
        heldRoots.emplace_back(&object);
    }
    return object;
}

void TreeBuilder::wake() {
    std::vector<Ref<Component>> affected;
    // Taking the list out leaves the destructor nothing to destroy. All roots are released before
    // the one refresh, so the components of separate trees are handled together.
    for (Object* root : std::exchange(heldRoots, {})) {
        if (!root) continue;
        root->held = false;
        root->spreadActive(affected);
    }
    Object::refreshAll(affected);
}

Ref<Object> instantiate(const Ref<Object>& original, Object* parent) {
    TreeCopier copier;
    const Ref<Object> copy = &copier.copy(*original, parent);
    // The copied local pose was relative to the original's parent. At local (1, 0, 0) under a
    // plain parent at (10, 0, 0), the copy would land at (1, 0, 0) as a root; this puts it at (11,
    // 0, 0).
    if (!parent) copy->setPose(original->position(), original->rotation());
    copier.wake();
    return copy;
}

Ref<Object> instantiate(const Ref<Object>& original, Vec3 position, Quat rotation, Object* parent) {
    TreeCopier copier;
    const Ref<Object> copy = &copier.copy(*original, parent);
    copy->setPose(position, rotation);
    copier.wake();
    return copy;
}

}  // namespace skerry::engine
