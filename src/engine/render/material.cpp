/*
 * Turns YAML into shaders and materials, and stores their property values. Both kinds of
 * definition follow the same steps: unknown keys are refused, `use` copies a finished base, and
 * the keys that are present then replace what was copied. Keys with a leading underscore are
 * properties, whose type is worked out from the key and the form of the value. A lookup by name is
 * cached and hands every caller the same object, whereas a definition in place builds a new
 * material each time.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <map>

#include "engine/base/asset_caches.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/render/texture.h"

namespace skerry::engine {
namespace {

constexpr std::string_view kShaderList = "shaders/shaders.yaml";

const Catalogue& materialCatalogue() {
    static const Catalogue catalogue("material", {"materials"});
    return catalogue;
}

/// Six digits are a colour.
bool isNumber(const Node& node) {
    constexpr std::size_t kHexDigits = 6;
    const std::string& text = node.text();
    // The length test settles plain digits: "12" is a number and "112233" a colour. A point makes
    // it a number at any length, so "0.12345" is one too.
    return parseFloat(text) && (text.size() < kHexDigits || contains(text, "."));
}

Vec4 readVector(const Node& list) {
    const auto items = list.items();
    if (items.size() > 4) list.fail("expected at most four numbers");
    // A list of three is taken as opaque or as a position: [1, 2, 3] gives (1, 2, 3, 1), while [1,
    // 2] gives (1, 2, 0, 0).
    Vec4 vector(0, 0, 0, items.size() == 3 ? 1 : 0);
    for (std::size_t i = 0; i < items.size(); ++i) vector[static_cast<int>(i)] = items[i].as<float>();
    return vector;
}

// Properties pass unchecked, as their names depend on the shader. Any other key must be listed, so
// a misspelt setting fails at its place in the content instead of being ignored.
void allowPropertiesAnd(const Node& map, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : map.entries())
        if (!key.starts_with('_') && std::ranges::find(keys, key) == keys.end())
            value.fail(format("unknown key '{}'", key));
}

template <class T>
void readNames(const Node& list, std::vector<T>& names) {
    // An absent list keeps the names inherited through `use`; a present one replaces them all, and
    // an empty one removes them.
    if (!list) return;
    names.clear();
    for (const Node& item : list.items()) names.emplace_back(item.text());
}

std::shared_ptr<const Shader> requireShader(const Node& name) {
    auto shader = Shader::find(name.text());
    if (!shader) name.fail(format("unknown shader '{}'", name.text()));
    return shader;
}

Shader readShader(std::string_view name, const Node& node) {
    allowPropertiesAnd(
        node, {"use", "source", "defines", "order", "twoSided", "castsShadows", "beyondFarClip", "tints", "textures"});
    // This copies the base, so the cached shader stays as it was. Each `get` below falls back on
    // the copied value, which is why the copy must come first.
    Shader shader = node["use"] ? *requireShader(node["use"]) : Shader{};
    shader.name = name;
    shader.source = node.get("source", shader.source);
    shader.order = node.get("order", shader.order);
    shader.twoSided = node.get("twoSided", shader.twoSided);
    // Needs `order` to be read already: from Sky on, nothing casts shadows, whatever the content
    // says. The result is inherited, so an opaque shader based on a water one must ask for shadows
    // again.
    shader.castsShadows = node.get("castsShadows", shader.castsShadows) && shader.order < DrawOrder::Sky;
    shader.beyondFarClip = node.get("beyondFarClip", shader.beyondFarClip);
    readNames(node["defines"], shader.defines);
    readNames(node["tints"], shader.tints);
    readNames(node["textures"], shader.textures);
    shader.defaults.read(node);
    return shader;
}

std::shared_ptr<Material> readMaterial(const Node& node) {
    allowPropertiesAnd(node, {"use", "shader", "name"});
    // Starts out with the Standard shader, so a definition with neither `use` nor `shader` can
    // still be drawn.
    auto material = std::make_shared<Material>();
    // The base is copied as it is now, and later changes to it don't reach this material. It may
    // itself be a definition in place.
    if (const Node base = node["use"]) *material = *Material::fromContent(base);
    if (const Node shader = node["shader"]) material->shader = requireShader(shader);
    material->name = node.get("name", material->name);
    material->read(node);
    return material;
}

}  // namespace

const Properties::Entry* Properties::lookUp(PropertyId id) const {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : &*found;
}

// Finds or adds, so an id has at most one entry, and a vector and a texture set under one id share
// it. The reference holds only until the next entry is added, which may move the vector's
// contents.
Properties::Entry& Properties::entry(PropertyId id) {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? entries.emplace_back(Entry{id}) : *found;
}

Color Properties::getColor(PropertyId id) const {
    const Entry* found = lookUp(id);
    return found ? Color{found->value.r, found->value.g, found->value.b, found->value.a} : Color::white;
}

Vec4 Properties::getVector(PropertyId id) const {
    const Entry* found = lookUp(id);
    return found ? found->value : Vec4();
}

std::shared_ptr<Texture> Properties::getTexture(PropertyId id) const {
    const Entry* found = lookUp(id);
    return found ? found->texture : nullptr;
}

void Properties::read(const Node& map) {
    for (const auto& [key, value] : map.entries()) {
        if (!key.starts_with('_')) continue;
        // The key decides first, because a texture's name is text and would otherwise be read as a
        // colour.
        if (contains(key, "Tex") || contains(key, "texture"))
            setTexture(key, Texture::fromContent(value));
        else if (value.isList())
            setVector(key, readVector(value));
        else if (isNumber(value))
            setFloat(key, value.as<float>());
        else
            setColor(key, value.as<Color>());
    }
}

Properties Properties::fromContent(const Node& map) {
    // With no other keys allowed, each key must be a property.
    allowPropertiesAnd(map, {});
    Properties properties;
    properties.read(map);
    return properties;
}

std::shared_ptr<const Shader> Shader::find(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const Shader>, std::less<>> loaded;
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
    const Node node = Content::yaml(kShaderList)[name];
    if (!node) return nullptr;
    // The shader is stored only once it has been read in full; reading it may call `find` again
    // for its base. An unknown name isn't remembered and is looked up afresh next time.
    auto shader = std::make_shared<const Shader>(readShader(name, node));
    return loaded[std::string(name)] = shader;
}

Material::Material(std::string_view shaderName) : name(shaderName), shader(Shader::find(shaderName)) {
    if (!shader) throw ContentError(format("{}:1: unknown shader '{}'", kShaderList, shaderName));
}

std::shared_ptr<Material> Material::find(std::string_view name) {
    static AssetCache<Material> loaded;
    if (const auto known = loaded.entries.find(name); known != loaded.entries.end()) return known->second;
    if (!materialCatalogue().has(name)) return nullptr;
    auto material = readMaterial(materialCatalogue()[name]);
    // The catalogue's name wins over a `name` key, which therefore counts only for definitions in
    // place.
    material->name = name;
    return loaded.entries[std::string(name)] = material;
}

const std::shared_ptr<Material>& Material::standard() {
    static const auto material = find("Standard");
    return material;
}

std::shared_ptr<Material> Material::fromContent(const Node& node) {
    if (node.isMap()) return readMaterial(node);
    auto material = find(node.text());
    if (!material) node.fail(format("unknown material '{}'", node.text()));
    return material;
}

std::shared_ptr<Material> Material::clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name += "(Clone)";
    // Copying brings along the mark of the renderer that owns the original. Without this the clone
    // would pass for that renderer's private copy.
    copy->soleUser = nullptr;
    return copy;
}

}  // namespace skerry::engine
