#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace skerry::engine {

class Scene;

/// For engine modules that mirror an object elsewhere. They must not change the scene from these calls.
class ObjectWatcher {
public:
    /// The world pose has changed, through the object or an ancestor. Told once, until the pose is next read.
    virtual void onMoved() {}
    /// The object has a new layer, or it or an ancestor has a new parent.
    virtual void onRearranged() {}

protected:
    ~ObjectWatcher() = default;
};

/// A named, posed node of a scene. It owns its children and its components.
class Object final : public Referent {
public:
    std::string name;
    std::string tag;

    /// An empty object under `parent`, or in the active scene.
    static Ref<Object> create(std::string name, Object* parent = nullptr);
    ~Object() override;

    /// Takes the object and its children away at the frame's end. Asking twice is harmless.
    void destroy();
    void destroyAfter(float seconds);
    void destroyNow();

    int layer() const { return layerNumber; }
    void setLayer(int layer);
    void setLayerWithChildren(int layer);

    /// The object's own switch.
    bool isActiveSelf() const { return activeSelf; }
    /// It and all its ancestors are switched on, in a loaded scene. A template never is.
    bool isActive() const { return active; }
    void setActive(bool on);

    // The tree

    Scene& scene() const { return *home; }
    Ref<Object> parent() const { return parentObject; }
    Ref<Object> root();
    /// Null makes it a root of its scene. It becomes the last child.
    void setParent(Object* parent, bool keepWorldPose = true);
    /// Also true for the object itself.
    bool isWithin(const Object* ancestor) const;
    int childCount() const { return static_cast<int>(childObjects.size()); }
    /// Empty beyond the last.
    Ref<Object> child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Object>> children() const;
    /// The live list, for walks that leave the tree alone.
    std::span<const std::unique_ptr<Object>> childList() const { return childObjects; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// A child by name, or a descendant by a path such as "Arm/Hand". Sees inactive objects.
    Ref<Object> findChild(std::string_view path) const;
    /// The first descendant of that name, depth first. Sees inactive objects.
    Ref<Object> findDescendant(std::string_view name) const;
    /// "Root/Child/This", for messages.
    std::string path() const;

    // The pose relative to the parent

    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localScale() const { return local.scale; }
    Vec3 localAngles() const { return eulerOf(local.rotation); }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalAngles(Vec3 degrees) { setLocalRotation(euler(degrees)); }
    void setLocalPose(Vec3 position, Quat rotation);

    // The pose in the world

    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const;
    Vec3 angles() const { return eulerOf(rotation()); }
    /// Exact unless an ancestor is scaled unevenly and the object turned within it.
    Vec3 worldScale() const;
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    const Mat4& worldMatrix() const {
        if (stale) refreshWorld();
        return matrix;
    }
    void setPosition(Vec3 position);
    void setWorldScale(Vec3 scale);
    void setRotation(Quat rotation);
    void setAngles(Vec3 degrees) { setRotation(euler(degrees)); }
    void setPose(Vec3 position, Quat rotation);
    /// Keeps pitch and roll.
    void setYaw(float degrees);
    void lookAt(Vec3 target, Vec3 up = kUp);
    void moveBy(Vec3 worldOffset) { setPosition(position() + worldOffset); }
    /// Turns about the object's own axes.
    void rotateLocal(Vec3 degrees);
    /// Turns about the world's axes, in place.
    void rotateWorld(Vec3 degrees);

    Vec3 toWorldPoint(Vec3 localPoint) const;
    Vec3 toLocalPoint(Vec3 worldPoint) const;
    /// Directions ignore scale.
    Vec3 toWorldDirection(Vec3 localDirection) const { return rotation() * localDirection; }
    Vec3 toLocalDirection(Vec3 worldDirection) const { return conjugate(rotation()) * worldDirection; }

    void addWatcher(ObjectWatcher& watcher);
    void removeWatcher(ObjectWatcher& watcher);

    // Components. `T` may be a base class or an interface.

    /// On an active object the new component is created and enabled before this returns.
    template <class T>
    Ref<T> add() {
        return static_cast<T*>(&add(componentTypeOf<T>()));
    }
    Component& add(const ComponentType& type);
    template <class T>
    Ref<T> getOrAdd() {
        const Ref<T> found = get<T>();
        return found ? found : add<T>();
    }
    std::span<const std::unique_ptr<Component>> components() const { return attached; }

    template <class T>
    Ref<T> get() const {
        for (const auto& component : attached) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> getAll() const {
        std::vector<Ref<T>> found;
        collect(found);
        return found;
    }
    /// Searches this object, then its descendants depth first; those switched off only when asked.
    template <class T>
    Ref<T> getInChildren(bool inactiveToo = false) const {
        if (const Ref<T> own = get<T>()) return own;
        for (const auto& child : childObjects) {
            if (!inactiveToo && !child->activeSelf) continue;
            if (const Ref<T> found = child->getInChildren<T>(inactiveToo)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> getAllInChildren(bool inactiveToo = false) const {
        std::vector<Ref<T>> found;
        collectTree(found, inactiveToo);
        return found;
    }
    /// Searches this object, then its ancestors.
    template <class T>
    Ref<T> getInParent() const {
        for (const Object* object = this; object; object = object->parentObject) {
            if (const Ref<T> found = object->get<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Component;
    friend class Scene;
    friend class Scenes;
    friend class TreeBuilder;

    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale = kOne;
    };

    Object(std::string name, Scene& scene);
    /// A new, still inactive object under `parent`, or a root of `scene` without one.
    static Object& make(std::string name, Object* parent, Scene& scene);
    static void refreshAll(std::vector<Ref<Component>>& components);

    template <class T>
    void collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : attached) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }
    template <class T>
    void collectTree(std::vector<Ref<T>>& found, bool inactiveToo) const {
        collect(found);
        for (const auto& child : childObjects) {
            if (inactiveToo || child->activeSelf) child->collectTree(found, inactiveToo);
        }
    }

    std::vector<std::unique_ptr<Object>>& siblings() const;
    std::unique_ptr<Object> detach();
    void moveToScene(Scene& scene);
    void announceRearranged();
    void markMoved();
    void refreshWorld() const;
    void refreshActive();
    void spreadActive(std::vector<Ref<Component>>& affected);
    void finishTree();
    void expireTree();
    Component& attach(const ComponentType& type);

    Scene* home;
    Object* parentObject = nullptr;
    std::vector<std::unique_ptr<Object>> childObjects;
    std::vector<std::unique_ptr<Component>> attached;
    std::vector<ObjectWatcher*> watchers;
    LocalPose local;
    mutable Mat4 matrix;
    mutable Quat worldRotation;
    mutable bool stale = true;
    int layerNumber = 0;
    bool activeSelf = true;
    bool active = false;
    bool held = false;  ///< Kept inactive while its tree is being built.
    bool dying = false;
};

/// Copies a template or a live tree: poses, described fields and the references inside it, but no run-time state.
/// The copy keeps the name and is created and enabled before these return. Without a parent it goes to the active
/// scene.
Ref<Object> instantiate(const Ref<Object>& original, Object* parent = nullptr);
Ref<Object> instantiate(const Ref<Object>& original, Vec3 position, Quat rotation, Object* parent = nullptr);

/// The same for the object that carries a component; returns the copy's component.
template <std::derived_from<Component> T, class... Placement>
Ref<T> instantiate(const Ref<T>& original, Placement&&... placement) {
    return instantiate(Ref<Object>(original->object()), placement...)->template get<T>();
}

template <class T>
Ref<T> Component::get() const {
    return owner->get<T>();
}
template <class T>
Ref<T> Component::getInChildren(bool inactiveToo) const {
    return owner->getInChildren<T>(inactiveToo);
}
template <class T>
Ref<T> Component::getInParent() const {
    return owner->getInParent<T>();
}

}  // namespace skerry::engine
