#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace skerry::engine {

/// A named forest of objects that is loaded and unloaded as one.
class Scene final : public Referent {
public:
    /// Nothing in a dormant scene is ever active. Templates live in one.
    enum class Kind { Live, Dormant };

    explicit Scene(std::string name, Kind kind = Kind::Live);

    const std::string& name() const { return sceneName; }
    bool isLive() const { return kind == Kind::Live; }
    std::span<const std::unique_ptr<Object>> roots() const { return rootObjects; }
    /// Makes the object a root of this scene, where it stands.
    void adopt(Object& object);

private:
    friend class Object;
    friend class Scenes;
    friend class TreeBuilder;

    std::string sceneName;
    Kind kind;
    std::vector<std::unique_ptr<Object>> rootObjects;
};

enum class LoadMode { Single, Additive };

class SceneListener {
public:
    /// After the scene's objects have been created and enabled, before they start.
    virtual void onSceneLoaded(Scene& /*scene*/, LoadMode /*mode*/) {}
    virtual void onSceneUnloaded(const std::string& /*name*/) {}

protected:
    ~SceneListener() = default;
};

/// The loaded scenes. Loads and unloads wait for the frame's end and then happen in the order asked.
class Scenes {
public:
    /// A single load first destroys every other scene. A name that does not exist logs an error and is dropped.
    static void load(std::string name, LoadMode mode = LoadMode::Single);
    /// Harmless when no such scene is loaded.
    static void unload(std::string name);
    /// Whether the content holds a scene of that name.
    static bool exists(std::string_view name);
    static bool isLoading();

    /// The scene that receives new objects.
    static Scene& active();
    static void setActive(Scene& scene);
    /// The scene of the last single load.
    static Scene& main();
    /// Never unloaded before the program ends.
    static Scene& persistent();
    static Ref<Scene> find(std::string_view name);
    /// In the order of loading, the persistent one first.
    static std::vector<Ref<Scene>> loaded();

    static void addListener(Ref<SceneListener> listener);
    static void removeListener(const SceneListener* listener);

    /// Destroys everything at once, destroy callbacks included.
    static void clear();

private:
    friend class Frame;

    /// Whether it loaded any scene.
    static bool carryOutRequests();
    static void loadNow(const std::string& name, LoadMode mode);
    static void unloadNow(std::span<const Ref<Scene>> scenes);
};

// Searches of all loaded scenes: too slow for every frame. They see active objects only, unless asked otherwise.

Ref<Object> findObject(std::string_view name);
std::vector<Ref<Object>> findObjects(std::string_view name, bool inactiveToo = false);
std::vector<Ref<Object>> findTagged(std::string_view tag);

template <class T>
std::vector<Ref<T>> findComponents(bool inactiveToo = false) {
    std::vector<Ref<T>> found;
    for (const Ref<Scene>& scene : Scenes::loaded()) {
        for (const auto& root : scene->roots()) {
            if (!inactiveToo && !root->isActive()) continue;
            for (const Ref<T>& match : root->getAllInChildren<T>(inactiveToo)) found.push_back(match);
        }
    }
    return found;
}

template <class T>
Ref<T> findComponent(bool inactiveToo = false) {
    const auto found = findComponents<T>(inactiveToo);
    return found.empty() ? Ref<T>() : found.front();
}

}  // namespace skerry::engine
