/*
 * Keeps the object tree: who owns whom, which objects are active, and how a subtree is moved or
 * taken down. Ownership lies in the sibling list, either the parent's children or the scene's
 * roots, and `detach` and `siblings` move it between lists. Changes that lead to component
 * callbacks settle the tree first and call afterwards, over `Ref` snapshots, because a callback
 * may change the tree again. Destruction has three stages: finish callbacks, expiry of references,
 * and burial with the scheduler.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace skerry::engine {

Object::Object(std::string name, Scene& scene) : name(std::move(name)), home(&scene) {}

Object::~Object() {
    // Components may still talk to this object and its children while they go.
    attached.clear();
}

Object& Object::make(std::string name, Object* parent, Scene& scene) {
    // A parent's scene takes precedence over `scene`. The new object is inactive until
    // `refreshActive` runs, so a caller can fill it first.
    std::unique_ptr<Object> object(new Object(std::move(name), parent ? *parent->home : scene));
    object->parentObject = parent;
    auto& siblings = object->siblings();
    return *siblings.emplace_back(std::move(object));
}

Ref<Object> Object::create(std::string name, Object* parent) {
    Object& object = make(std::move(name), parent, Scenes::active());
    object.refreshActive();
    return &object;
}

void Object::destroy() {
    destroyAfter(0);
}

void Object::destroyAfter(float seconds) {
    Scheduler::instance().destroyLater(this, seconds);
}

void Object::destroyNow() {
    // A callback may ask for this again while `finishTree` is still at work; the second call must
    // not detach the object under the first.
    if (dying) return;
    finishTree();
    expireTree();
    Scheduler::instance().bury(detach());
}

// Parents go first, so that a destroy callback can still rescue a child by moving it elsewhere.
void Object::finishTree() {
    // Set before the callbacks, so that they find the object already marked.
    dying = true;
    for (Component* component : getAll<Component>()) {
        if (component) component->finish();
    }
    // Callbacks may add children or move them, so the rounds go on until one finds nothing left to
    // finish. A child that an earlier callback moved elsewhere no longer has this parent and is
    // spared.
    for (bool more = true; std::exchange(more, false);) {
        for (Object* child : children()) {
            if (!child || child->dying || child->parentObject != this) continue;
            child->finishTree();
            more = true;
        }
    }
}

void Object::expireTree() {
    // By index, as a component's last words may add another.
    for (std::size_t i = 0; i < attached.size(); ++i) attached[i]->finish();  // NOLINT(modernize-loop-convert)
    // References go empty only after the components here have had their last words, as those may
    // still use each other.
    for (const auto& component : attached) component->expire();
    for (const auto& child : childObjects) child->expireTree();
    active = false;
    expire();
}

void Object::setLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) throw std::out_of_range("a layer's number is in 0..31");
    if (std::exchange(layerNumber, layer) == layer) return;
    for (ObjectWatcher* watcher : watchers) watcher->onRearranged();
}

void Object::setLayerWithChildren(int layer) {
    // A number out of range throws here, before a child is changed.
    setLayer(layer);
    for (const auto& child : childObjects) child->setLayerWithChildren(layer);
}

void Object::setActive(bool on) {
    if (std::exchange(activeSelf, on) != on) refreshActive();
}

void Object::refreshActive() {
    // The flags of the whole subtree are settled before a component is told, so callbacks see a
    // consistent state. The list holds `Ref`s because one callback may destroy a component that
    // comes later.
    std::vector<Ref<Component>> affected;
    spreadActive(affected);
    refreshAll(affected);
}

void Object::spreadActive(std::vector<Ref<Component>>& affected) {
    // A root takes its scene's state in place of a parent's. An object that is switched on below
    // an inactive parent stays inactive.
    const bool wanted = activeSelf && !held && (parentObject ? parentObject->active : home->isLive());
    // Descendants depend on this object through `active` alone, so if it stays the same the walk
    // can end here.
    if (std::exchange(active, wanted) == wanted) return;
    for (const auto& component : attached) affected.emplace_back(component.get());
    for (const auto& child : childObjects) child->spreadActive(affected);
}

void Object::refreshAll(std::vector<Ref<Component>>& components) {
    sortByExecutionOrder(components);
    for (Component* component : components) {
        if (component) component->refresh();
    }
}

std::vector<std::unique_ptr<Object>>& Object::siblings() const {
    return parentObject ? parentObject->childObjects : home->rootObjects;
}

std::unique_ptr<Object> Object::detach() {
    auto& list = siblings();
    // The object must be in its sibling list. Afterwards the caller owns it; `home` still names
    // the old scene, and the object is in no list until the caller puts it into one.
    const auto slot = list.begin() + siblingIndex();
    auto self = std::move(*slot);
    list.erase(slot);
    parentObject = nullptr;
    return self;
}

void Object::moveToScene(Scene& scene) {
    home = &scene;
    for (const auto& child : childObjects) child->moveToScene(scene);
}

void Object::announceRearranged() {
    for (ObjectWatcher* watcher : watchers) watcher->onRearranged();
    for (const auto& child : childObjects) child->announceRearranged();
}

void Object::setParent(Object* parent, bool keepWorldPose) {
    // With the same parent nothing happens, not even a move to the end of the siblings.
    if (parent == parentObject) return;
    // `isWithin` is true for the object itself too, so this also refuses an object as its own
    // parent. A cycle would make the walks up and down the tree endless.
    if (parent && parent->isWithin(this)) throw std::logic_error("an object cannot be its own ancestor: " + path());
    // Read before the move, while the old parent still determines the pose.
    const LocalPose world{position(), rotation(), worldScale()};

    auto self = detach();
    parentObject = parent;
    if (parent && parent->home != home) moveToScene(*parent->home);
    siblings().push_back(std::move(self));
    // The cached matrix belongs to the old parent. It must be marked before the pose is set, since
    // `setWorldScale` reads it, and also when the local pose is kept, because the world pose then
    // changes.
    markMoved();
    if (keepWorldPose) {
        setPose(world.position, world.rotation);
        setWorldScale(world.scale);
    }
    announceRearranged();
    // Comes last because it runs component callbacks, which should find the object in its final
    // place and pose.
    refreshActive();
}

Ref<Object> Object::root() {
    return parentObject ? parentObject->root() : Ref<Object>(this);
}

bool Object::isWithin(const Object* ancestor) const {
    return this == ancestor || (parentObject && parentObject->isWithin(ancestor));
}

Ref<Object> Object::child(int index) const {
    return index >= 0 && index < childCount() ? childObjects[index].get() : nullptr;
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> snapshot;
    snapshot.reserve(childObjects.size());
    for (const auto& child : childObjects) snapshot.emplace_back(child.get());
    return snapshot;
}

int Object::siblingIndex() const {
    // From the back, where the short-lived objects are.
    const auto& list = siblings();
    // The last of five has a distance of 5 to `rend`, which gives index 4. An object that is not
    // in the list would give -1.
    const auto slot = std::ranges::find(list.rbegin(), list.rend(), this, &std::unique_ptr<Object>::get);
    return static_cast<int>(list.rend() - slot) - 1;
}

void Object::setSiblingIndex(int index) {
    auto& list = siblings();
    const auto from = list.begin() + siblingIndex();
    const auto to = list.begin() + std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    // Rotating shifts the objects between by one place and keeps their order. In A B C D, moving B
    // to 3 gives A C D B, and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

Ref<Object> Object::findChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : childObjects) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name, so if the rest of the path is not below this one, the next is
        // tried.
        if (const auto found = child->findChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Object> Object::findDescendant(std::string_view name) const {
    for (const auto& child : childObjects) {
        if (child->name == name) return child.get();
        if (const auto found = child->findDescendant(name)) return found;
    }
    return nullptr;
}

std::string Object::path() const {
    return parentObject ? parentObject->path() + "/" + name : name;
}

Component& Object::attach(const ComponentType& type) {
    // `owner` is set after `create` returns, so a component cannot reach its object from its
    // constructor. No callback runs here; `add` does that once both fields are set.
    Component& component = *attached.emplace_back(type.create());
    component.owner = this;
    component.componentType = &type;
    return component;
}

Component& Object::add(const ComponentType& type) {
    Component& component = attach(type);
    component.onAdded();
    component.refresh();
    return component;
}

}  // namespace skerry::engine
