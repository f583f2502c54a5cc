/*
 * Finds models by name, builds them on first use and keeps them for later calls. A request runs
 * from `get` through `buildModel`, and `mesh` picks one part out of the result. Parsed definitions
 * and built models sit in separate static maps: definitions stay, while built models can be swept
 * away by `dropUnused`. The overloads that take plain text wrap it with `asNode` and pass it on.
 */
#include <map>

#include "engine/base/asset_caches.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/models/model.h"
#include "engine/models/model_builder.h"

namespace skerry::engine {
namespace {

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

const Catalogue& catalogue() {
    static const Catalogue models("model", {"models"});
    return models;
}

/// A model's key is its name followed by its options.
const ByName<std::string>& keysByName() {
    static const auto keys = [] {
        ByName<std::string> found;
        for (const std::string& key : catalogue().names()) {
            // Without a space `find` gives `npos`, and the whole key is the name. Two keys with
            // the same name clash even if their options differ.
            const auto [earlier, isNew] = found.emplace(key.substr(0, key.find(' ')), key);
            if (isNew) continue;
            catalogue()[key].fail(
                format("model \"{}\" is also defined in {}", earlier->first, catalogue().fileOf(earlier->second)));
        }
        return found;
    }();
    return keys;
}

/// Lets a name that comes from code be treated like one from a file.
Node asNode(std::string_view text) {
    static const Node scalar = Node::parse("model", "(code)");
    return scalar.withText(std::string(text));
}

}  // namespace

bool Models::has(std::string_view name) {
    return keysByName().contains(name);
}

std::vector<std::string> Models::names() {
    std::vector<std::string> names;
    for (const auto& entry : keysByName()) names.push_back(entry.first);
    return names;
}

const std::string& Models::fileOf(std::string_view name) {
    // `at` throws for an unknown name, so ask `has` first.
    return catalogue().fileOf(keysByName().at(std::string(name)));
}

// `user` serves only to report an unknown name. The returned reference stays valid as more
// definitions are added, since a `std::map` does not move its entries.
const ScriptLine& Models::definition(const std::string& name, const Node& user) {
    static ByName<ScriptLine> parsed;
    if (const auto known = parsed.find(name); known != parsed.end()) return known->second;
    if (!has(name)) user.fail(format("unknown model \"{}\"", name));
    const std::string& key = keysByName().at(name);
    const Node shapes = catalogue()[key];
    // The options in the key become those of a group around the shapes: `crate far 40` is parsed
    // as `group far 40`. The right side runs first, so a parse that throws leaves no empty entry.
    return parsed[name] = ScriptLine::parse(shapes.withText("group" + key.substr(name.size())), shapes);
}

namespace {

/// Drops the models none of whose meshes is held outside the built models: no object shows or collides with them.
std::size_t dropUnused(ByName<Model>& built) {
    std::map<const Mesh*, long> heldByModels;
    const auto eachMesh = [](const Model& model, const auto& visit) {
        for (const Model::Part& part : model.parts) {
            for (const auto* mesh : {&part.mesh, &part.farMesh, &part.collisionMesh})
                if (*mesh) visit(*mesh);
        }
    };
    // Counts every hold, because parts and models may share a mesh. If two parts hold it and
    // `use_count` is 3, one holder is outside. Meshes are visited by reference, as a copy would
    // raise that count.
    for (const auto& [text, model] : built) eachMesh(model, [&](const auto& mesh) { ++heldByModels[mesh.get()]; });
    return std::erase_if(built, [&](const auto& entry) {
        bool isUsed = false;
        eachMesh(entry.second, [&](const auto& mesh) { isUsed |= mesh.use_count() > heldByModels[mesh.get()]; });
        return !isUsed;
    });
}

}  // namespace

// The reference lasts until a sweep drops the model. Holding one of its meshes prevents that.
const Model& Models::get(const Node& nameAndOptions) {
    static ByName<Model> built;
    // The static makes this register the sweep once, on the first call.
    static const bool isSwept = (AssetCaches::add([] { return dropUnused(built); }), true);
    (void)isSwept;
    const std::string& text = nameAndOptions.text();
    if (const auto known = built.find(text); known != built.end()) return known->second;
    // The whole text is the key, so the same model with other options is built and kept
    // separately.
    return built[text] = buildModel(ScriptLine::parse(nameAndOptions.withText("use " + text)));
}

const Model& Models::get(std::string_view nameAndOptions) {
    return get(asNode(nameAndOptions));
}

std::shared_ptr<Mesh> Models::mesh(const Node& path) {
    const std::string& text = path.text();
    // `crate/lid` means the part `lid` of `crate`. Without a slash the part name is empty. Options
    // belong before the slash, with the model's name.
    const size_t slash = text.find('/');
    const Model& model = get(path.withText(text.substr(0, slash)));
    const Model::Part* part = model.findPart(slash == std::string::npos ? "" : text.substr(slash + 1));
    if (!part || !part->mesh) path.fail(format("\"{}\" has no shapes of its own", text));
    return part->mesh;
}

std::shared_ptr<Mesh> Models::mesh(std::string_view path) {
    return mesh(asNode(path));
}

}  // namespace skerry::engine
