/*
 * Holds the loaded scenes and carries out requests to load or unload them. `load` and `unload`
 * merely queue a request; `carryOutRequests` works through the queue at the frame's end, so scenes
 * do not vanish under running callbacks. Unloading finishes objects, expires references and buries
 * the remains with the scheduler before listeners are told. The searches at the end walk the same
 * list of scenes, the persistent one first.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <deque>

#include "engine/base/log.h"
#include "engine/content/objects.h"
#include "engine/scene/frame.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace skerry::engine {
namespace {

struct Request {
    std::string name;
    std::optional<LoadMode> mode;  ///< Nothing for an unload.
};

struct Stage {
    // Kept outside `scenes`, so a request to unload by name does not find it.
    Scene persistent{"Persistent"};
    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> main;
    // Goes empty when that scene is unloaded; `Scenes::active` then falls back to the main scene.
    Ref<Scene> active;
    std::deque<Request> requests;
    std::vector<Ref<SceneListener>> listeners;
};

Stage& stage() {
    static auto& instance = *new Stage;  // Emptied by `Scenes::clear`, while the other modules still stand.
    return instance;
}

template <class Call>
void tellListeners(Call call) {
    std::erase_if(stage().listeners, [](const Ref<SceneListener>& listener) { return !listener; });
    // Walks a copy, since a listener may add or remove others. The check against the live list
    // leaves out those removed during this round.
    for (SceneListener* listener : std::vector(stage().listeners)) {
        const bool stillListens = std::ranges::count(stage().listeners, listener, &Ref<SceneListener>::get) > 0;
        if (listener && stillListens) guarded(nullptr, [&] { call(*listener); });
    }
}

template <class Test>
void collectObjects(std::span<const std::unique_ptr<Object>> objects, bool inactiveToo, const Test& test,
                    std::vector<Ref<Object>>& found) {
    for (const auto& object : objects) {
        // An inactive object has no active descendants, so its whole branch can be skipped.
        if (!inactiveToo && !object->isActive()) continue;
        if (test(*object)) found.emplace_back(object.get());
        collectObjects(object->childList(), inactiveToo, test, found);
    }
}

template <class Test>
std::vector<Ref<Object>> findObjectsWhere(bool inactiveToo, const Test& test) {
    std::vector<Ref<Object>> found;
    for (const Scene* scene : Scenes::loaded()) collectObjects(scene->roots(), inactiveToo, test, found);
    return found;
}

}  // namespace

Scene::Scene(std::string name, Kind kind) : sceneName(std::move(name)), kind(kind) {}

void Scene::adopt(Object& object) {
    // Makes it a root of its old scene first, keeping its world pose. `detach` then finds it
    // through `home`, so `moveToScene` must come after that.
    object.setParent(nullptr);
    rootObjects.push_back(object.detach());
    object.moveToScene(*this);
    // The two scenes may differ in being live.
    object.refreshActive();
}

void Scenes::load(std::string name, LoadMode mode) {
    if (exists(name)) {
        stage().requests.push_back({std::move(name), mode});
    } else {
        Log::error("There is no scene named '{}'", name);
    }
}

void Scenes::unload(std::string name) {
    // The name is not checked here; if no such scene is loaded when its turn comes, the request is
    // dropped.
    stage().requests.push_back({std::move(name), std::nullopt});
}

bool Scenes::exists(std::string_view name) {
    return SceneFiles::has(name);
}

bool Scenes::isLoading() {
    return std::ranges::any_of(stage().requests, [](const Request& request) { return request.mode.has_value(); });
}

Scene& Scenes::active() {
    return stage().active ? *stage().active : main();
}

void Scenes::setActive(Scene& scene) {
    stage().active = &scene;
}

Scene& Scenes::main() {
    // Without a main scene, as before the first load, an unnamed empty one is made, so callers get
    // a valid scene in any case.
    if (!stage().main) stage().main = stage().scenes.emplace_back(std::make_unique<Scene>("")).get();
    return *stage().main;
}

Scene& Scenes::persistent() {
    return stage().persistent;
}

Ref<Scene> Scenes::find(std::string_view name) {
    const auto found = std::ranges::find(stage().scenes, name, &Scene::name);
    return found == stage().scenes.end() ? nullptr : found->get();
}

std::vector<Ref<Scene>> Scenes::loaded() {
    std::vector<Ref<Scene>> list{&stage().persistent};
    for (const auto& scene : stage().scenes) list.emplace_back(scene.get());
    return list;
}

void Scenes::addListener(Ref<SceneListener> listener) {
    // Keeps a listener from being told twice; adding it again moves it to the end.
    removeListener(listener);
    stage().listeners.push_back(listener);
}

void Scenes::removeListener(const SceneListener* listener) {
    std::erase_if(stage().listeners, [&](const Ref<SceneListener>& entry) { return entry.get() == listener; });
}

void Scenes::clear() {
    unloadNow(loaded());
    // Follows the unloading, because destroy callbacks may have queued further requests.
    stage().requests.clear();
    Scheduler::instance().freeBuried();
}

bool Scenes::carryOutRequests() {
    bool loadedAny = false;
    while (!stage().requests.empty()) {
        // Taken out of the queue before it is carried out, as loading may queue more. The loop
        // picks those up in the same call.
        const Request request = std::move(stage().requests.front());
        stage().requests.pop_front();
        if (request.mode) {
            loadNow(request.name, *request.mode);
            loadedAny = true;
        } else if (const Ref<Scene> scene = find(request.name)) {
            unloadNow({&scene, 1});
        }
        // Objects that were marked for destruction during this request go before the next one
        // starts.
        Scheduler::instance().runDestructions();
    }
    return loadedAny;
}

void Scenes::loadNow(const std::string& name, LoadMode mode) {
    if (mode == LoadMode::Single) {
        const auto old = loaded();
        // Leaves out the persistent scene, which `loaded` must therefore list first.
        unloadNow(std::span(old).subspan(1));
        // Frees the old scenes before the new one is built, so that the two need not be in memory
        // together.
        Scheduler::instance().freeBuried();
        Time::sceneLoadedAt = Time::elapsed;
    }
    Scene& scene = *stage().scenes.emplace_back(std::make_unique<Scene>(name));
    // Set before building, so that with no other active scene, objects created without a parent
    // meanwhile land in the new one.
    if (mode == LoadMode::Single) stage().main = &scene;
    // If building throws, the exception is logged, the scene stays with what it has so far, and
    // the listeners are still told.
    guarded(nullptr, [&] { SceneFiles::build(name, scene); });
    tellListeners([&](SceneListener& listener) { listener.onSceneLoaded(scene, mode); });
}

// Every destroy callback runs before any reference goes empty, so the order of the scenes does not matter to them.
void Scenes::unloadNow(std::span<const Ref<Scene>> scenes) {
    // Destroy callbacks may create roots or move objects between these scenes. If finishing A
    // creates B, the second round finishes B and the third finds nothing and ends the loop.
    for (bool more = true; std::exchange(more, false);) {
        for (const Scene* scene : scenes) {
            std::vector<Ref<Object>> roots;
            for (const auto& root : scene->rootObjects) roots.emplace_back(root.get());
            for (Object* root : roots) {
                // Skips roots that an earlier callback destroyed, finished or moved to another
                // scene.
                if (!root || root->dying || root->home != scene) continue;
                root->finishTree();
                more = true;
            }
        }
    }
    std::vector<std::string> names;
    for (Scene* scene : scenes) {
        // The list is emptied before the walk, so nothing that happens during it can disturb the
        // iteration.
        for (auto& root : std::exchange(scene->rootObjects, {})) {
            root->expireTree();
            Scheduler::instance().bury(std::move(root));
        }
        const auto slot = std::ranges::find(stage().scenes, scene, &std::unique_ptr<Scene>::get);
        // The persistent scene loses its objects above, but it is not in this list, so it stays
        // and is not announced.
        if (slot == stage().scenes.end()) continue;
        names.push_back(scene->name());
        scene->expire();
        Scheduler::instance().bury(std::move(*slot));
        stage().scenes.erase(slot);
    }
    // The names were copied because the scenes are buried by now. Listeners are told after the
    // last one has left the list, so `find` no longer returns those scenes.
    for (const std::string& name : names)
        tellListeners([&](SceneListener& listener) { listener.onSceneUnloaded(name); });
}

Ref<Object> findObject(std::string_view name) {
    const auto found = findObjects(name);
    // With several matches, the persistent scene comes first, then the others in order of loading,
    // each depth first.
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Object>> findObjects(std::string_view name, bool inactiveToo) {
    return findObjectsWhere(inactiveToo, [&](const Object& object) { return object.name == name; });
}

std::vector<Ref<Object>> findTagged(std::string_view tag) {
    return findObjectsWhere(false, [&](const Object& object) { return object.tag == tag; });
}

}  // namespace skerry::engine
