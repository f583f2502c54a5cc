/*
 * Builds object trees from YAML descriptions. A description is first flattened into a recipe,
 * which follows its `use:` chain and fills in parameters. The loader then creates the object and
 * applies the recipe: basic keys, then components and registered keys in written order, then the
 * children and `set:` changes layer by layer. Children go through the same path again. One loader
 * serves a whole template, scene or single object, and its `finish` must come last, as it resolves
 * the collected links and wakes the trees.
 */
#include "engine/content/objects.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/scene/layers.h"
#include "engine/scene/tree_builder.h"

namespace skerry::engine {
namespace {

/// Deeper nesting than this means that a template uses itself.
constexpr int kMaxDepth = 64;

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

ByName<ObjectKey> objectKeys;
ByName<PlacementKey> placementKeys;

const Catalogue& templateCatalogue() {
    static const Catalogue catalogue("template", {"templates", "kits", "ui"});
    return catalogue;
}

// Scenes go by file name without the folder, so scenes/a.yaml and maps/a.yaml clash. The list is
// made on the first call and kept; if that call throws, the next one tries again.
const ByName<std::string>& sceneFiles() {
    static const auto files = [] {
        ByName<std::string> found;
        for (const char* folder : {"scenes", "maps"}) {
            for (const std::string& path : Content::list(folder, ".yaml")) {
                const auto [entry, added] = found.emplace(std::filesystem::path(path).stem(), path);
                if (!added)
                    throw ContentError(format("content/{}:1: this scene is also defined in {}", path, entry->second));
            }
        }
        return found;
    }();
    return files;
}

// An upper-case first letter is enough, so a misspelt class is reported as an unknown component
// and not as an unknown key.
bool namesComponent(std::string_view key) {
    return (!key.empty() && std::isupper(static_cast<unsigned char>(key.front())) != 0) || findComponentType(key);
}

/// A description with its chain of `use:` unrolled.
struct Recipe {
    std::string name;
    std::vector<Node::Entry> keys;  ///< For the object itself; the later of two layers has won.
    std::vector<Node> layers;       ///< For their `children:` and `set:`, the innermost template first.

    void addLayer(const Node& layer) {
        layers.push_back(layer);
        for (const auto& [key, value] : layer.entries()) {
            if (key == "use" || key == "with" || key == "children" || key == "set") continue;
            const auto earlier = std::ranges::find(keys, key, &Node::Entry::key);
            if (earlier == keys.end()) {
                keys.push_back({key, value});
            } else {
                // Two maps are merged one level deep and other values are replaced. `Light:
                // {range: 5, color: red}` followed by `Light: {range: 8}` gives range 8 and keeps
                // the red.
                earlier->value = earlier->value.isMap() && value.isMap() ? earlier->value.overlaid(value) : value;
            }
        }
    }
};

void unroll(const Node& description, const Node& inheritedValues, Recipe& recipe, int depth);

/// Parameters that a template does not declare go on to the template that it derives from.
void unrollTemplate(const Node& definition, const Node& given, Recipe& recipe, int depth) {
    const Node declared = definition["params"];
    Node passedOn = given;
    for (const auto& [name, fallback] : declared.entries()) passedOn = passedOn.without({name});
    // `params` is cut out first, or `addLayer` would take it for a key of the object. With params
    // {size: 1} and given values {size: 2, color: red}, "$size" becomes 2 and only the colour is
    // passed on.
    unroll(definition.without({"params"}).substituted(declared.overlaid(given)), passedOn, recipe, depth + 1);
}

// Goes down the `use:` chain before adding its own layer, so the innermost template comes first
// and later layers win. Inherited values also win over the description's own `with:`. Values that
// remain when there is no further template are a fault.
void unroll(const Node& description, const Node& inheritedValues, Recipe& recipe, int depth) {
    if (depth > kMaxDepth) description.fail("a template uses itself");
    const Node values = description["with"].overlaid(inheritedValues);
    if (const Node used = description["use"]) {
        unrollTemplate(templateCatalogue()[used], values, recipe, depth);
        // Set on the way back up the chain, so the outermost template gives the name.
        recipe.name = used.text();
    } else if (!values.entries().empty()) {
        values.entries().front().value.fail(format("unknown parameter '{}'", values.entries().front().key));
    }
    recipe.addLayer(description);
}

Recipe recipeOf(const Node& description) {
    Recipe recipe;
    unroll(description, {}, recipe, 0);
    return recipe;
}

/// Descendants that were on the object's layer follow it to the new one.
void changeLayer(Object& object, int from, int to) {
    // A descendant on another layer stops the walk, so whatever hangs below it is left alone too.
    if (object.layer() != from) return;
    object.setLayer(to);
    for (const auto& child : object.childList()) changeLayer(*child, from, to);
}

int readLayer(const Node& node) {
    const auto layer = Layers::find(node.text());
    if (!layer) node.fail(format("unknown layer '{}'", node.text()));
    return *layer;
}

/// Applies the keys that every object has; false for any other.
bool applyBasicKey(Object& object, std::string_view key, const Node& value) {
    if (key == "name") {
        object.name = value.text();
    } else if (key == "at") {
        object.setLocalPosition(value.as<Vec3>());
    } else if (key == "turn") {
        // A single number turns the object about the up axis; a list gives three angles.
        object.setLocalAngles(value.isScalar() ? kUp * value.as<float>() : value.as<Vec3>());
    } else if (key == "scale") {
        object.setLocalScale(value.as<Vec3>());
    } else if (key == "layer") {
        changeLayer(object, object.layer(), readLayer(value));
    } else if (key == "tag") {
        object.tag = value.text();
    } else if (key == "active") {
        object.setActive(value.as<bool>());
    } else {
        return false;
    }
    return true;
}

/// Turns descriptions into trees of one scene. What it has built is destroyed unless `finish` is reached.
class ObjectLoader {
public:
    explicit ObjectLoader(Scene& scene) : scene(scene) {}

    /// Builds a description once, or as often as its placement key says.
    void place(const Node& description, Object* parent) {
        for (const auto& [key, value] : description.entries()) {
            // Only the description's own keys are searched, and the first placement key in written
            // order is used. One that stands inside a template is not seen here.
            const auto placement = placementKeys.find(key);
            if (placement == placementKeys.end()) continue;
            const Recipe recipe = recipeOf(description.without({key}));
            // The callback refers to the local `recipe` and `parent`, so a handler must call it
            // before returning and must not keep it.
            placement->second(value, parent, [&]() -> Object& { return build(recipe, parent); });
            return;
        }
        build(recipeOf(description), parent);
    }

    Object& build(const Recipe& recipe, Object* parent) {
        // Stops a template that appears among its own children. There is always a last layer to
        // report, since `unroll` ends by adding one.
        if (++depth > kMaxDepth) recipe.layers.back().fail("a template holds itself");
        Object& object = trees.create(recipe.name, parent, scene);
        // The parent's layer is the default, which a `layer:` key can still replace in `apply`.
        if (parent) object.setLayer(parent->layer());
        apply(recipe, object);
        --depth;
        return object;
    }

    void finish() {
        // Links are resolved first, so that objects wake with their references in place.
        links.resolve();
        trees.wake();
    }

private:
    void apply(const Recipe& recipe, Object& object) {
        std::vector<const Node::Entry*> rest;
        // Name, pose and layer are applied first wherever they were written, so the components and
        // key handlers that follow can read them.
        for (const Node::Entry& entry : recipe.keys) {
            if (!applyBasicKey(object, entry.key, entry.value)) rest.push_back(&entry);
        }
        for (const Node::Entry* entry : rest) {
            namesComponent(entry->key) ? applyComponents(object, *entry) : applyModuleKey(object, *entry);
        }
        for (const Node& layer : recipe.layers) {
            // A layer's children are built before its `set:` is applied, so the changes can reach
            // them as well as those of the layers before.
            for (const Node& child : layer["children"].items()) place(child, &object);
            const Node changes = layer["set"];
            for (const auto& [path, change] : changes.entries())
                apply(recipeOf(change), descendant(object, path, change));
        }
    }

    static Object& descendant(Object& object, std::string_view path, const Node& change) {
        // For "arm/hand" the whole path is tried from the object first. Failing that, "arm" is
        // looked up with `findDescendant` and "hand" is sought from there.
        Ref<Object> found = object.findChild(path);
        if (!found) {
            const auto slash = path.find('/');
            found = object.findDescendant(path.substr(0, slash));
            if (found && slash != std::string_view::npos) found = found->findChild(path.substr(slash + 1));
        }
        if (!found) change.fail(format("unknown reference '{}': {} has no such descendant", path, object.name));
        return *found;
    }

    static void applyModuleKey(Object& object, const Node::Entry& entry) {
        const auto handler = objectKeys.find(entry.key);
        if (handler == objectKeys.end()) entry.value.fail(format("unknown key '{}'", entry.key));
        const int earlierChildren = object.childCount();
        handler->second(object, entry.value);
        // Children that the handler left on layer 0 take the object's layer; those on another
        // layer keep it. The loop relies on new children coming after the earlier ones.
        for (int i = earlierChildren; i < object.childCount(); ++i) changeLayer(*object.child(i), 0, object.layer());
    }

    /// The n-th of a list fills the object's n-th component of that class, which is added if need be.
    void applyComponents(Object& object, const Node::Entry& entry) {
        const ComponentType* type = findComponentType(entry.key);
        if (!type) entry.value.fail(format("unknown component '{}'", entry.key));
        std::vector<Component*> present;
        for (const auto& component : object.components()) {
            if (&component->type() == type) present.push_back(component.get());
        }
        // A key without a value has no items, so it is wrapped as a list of one and still adds its
        // component. If one component is present, a list of two fills that one and attaches
        // another.
        const auto listed = entry.value.isList() ? entry.value.items() : std::span(&entry.value, 1);
        for (std::size_t i = 0; i < listed.size(); ++i) {
            Component& component = i < present.size() ? *present[i] : TreeBuilder::attach(object, *type);
            readFields(component, listed[i]);
            if (i >= present.size()) component.onLoaded();
        }
    }

    void readFields(Component& component, const Node& values) {
        static const FieldTable kNoFields;
        // Without `enabled` the component keeps its present state. The key is handled here and
        // removed before the field table reads the rest.
        component.setEnabled(values.get("enabled", component.isEnabled()));
        const FieldTable* fields = component.type().fields();
        ReadContext context{component.object(), &links};
        (fields ? *fields : kNoFields)
            .read(fields ? fields->self(component) : nullptr, values.without({"enabled"}), context);
    }

    Scene& scene;
    TreeBuilder trees;
    PendingLinks links;
    int depth = 0;
};

}  // namespace

Ref<Object> Templates::get(std::string_view name) {
    // A scene for each, so that a reference inside one template cannot find another. They last as long as the program.
    static auto& built = *new ByName<Scene>;
    // A scene without roots has not been built yet, so a call after a failed build tries again.
    // Map entries do not move, so `home` stays valid when other templates are added.
    Scene& home = built.try_emplace(std::string(name), std::string(name), Scene::Kind::Dormant).first->second;
    if (!home.roots().empty()) return home.roots().front().get();

    Recipe recipe;
    unrollTemplate(templateCatalogue()[name], {}, recipe, 0);
    recipe.name = name;
    ObjectLoader loader(home);
    Object& original = loader.build(recipe, nullptr);
    loader.finish();
    return &original;
}

bool Templates::has(std::string_view name) {
    return templateCatalogue().has(name);
}

bool SceneFiles::has(std::string_view name) {
    return sceneFiles().contains(name);
}

void SceneFiles::build(std::string_view name, Scene& scene) {
    const auto file = sceneFiles().find(name);
    if (file == sceneFiles().end()) throw ContentError(format("unknown scene '{}'", name));
    // One loader for the whole file resolves links only after all its objects are built, and a
    // fault in one description drops them all.
    ObjectLoader loader(scene);
    for (const Node& description : Content::yaml(file->second).items()) loader.place(description, nullptr);
    loader.finish();
}

Ref<Object> buildObject(const Node& description, Object* parent) {
    ObjectLoader loader(Scenes::active());
    // This calls `build` and not `place`, so a placement key gets no special treatment here.
    const Ref<Object> object = &loader.build(recipeOf(description), parent);
    loader.finish();
    return object;
}

// Registering the same key again replaces its handler.
void registerObjectKey(std::string key, ObjectKey apply) {
    objectKeys[std::move(key)] = std::move(apply);
}

void registerPlacementKey(std::string key, PlacementKey apply) {
    placementKeys[std::move(key)] = std::move(apply);
}

}  // namespace skerry::engine
