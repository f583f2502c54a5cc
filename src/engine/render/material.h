#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/math/color.h"

namespace skerry::engine {

class Node;
class Texture;

/// The name of a shader property, such as "_Color", reduced to a number.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) {
        for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619U;
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    bool operator==(const PropertyId&) const = default;

private:
    std::uint32_t hash = 2166136261U;
};

/// Named values for a shader. One that was never set reads as white, zero or null.
class Properties {
public:
    struct Entry {
        PropertyId id;
        Vec4 value;
        std::shared_ptr<Texture> texture;
    };

    void setColor(PropertyId id, Color color) { setVector(id, color.rgba()); }
    void setFloat(PropertyId id, float value) { setVector(id, Vec4(value)); }
    void setVector(PropertyId id, Vec4 value) { entry(id).value = value; }
    void setTexture(PropertyId id, std::shared_ptr<Texture> texture) { entry(id).texture = std::move(texture); }

    bool has(PropertyId id) const { return lookUp(id) != nullptr; }
    Color getColor(PropertyId id) const;
    float getFloat(PropertyId id) const { return getVector(id).x; }
    Vec4 getVector(PropertyId id) const;
    std::shared_ptr<Texture> getTexture(PropertyId id) const;
    const Entry* lookUp(PropertyId id) const;

    /// Sets each key of a map that begins with an underscore.
    void read(const Node& map);
    static Properties fromContent(const Node& map);

private:
    Entry& entry(PropertyId id);

    std::vector<Entry> entries;
};

/// When a shader's surfaces are drawn. Those from `Clouds` on are blended over what is there.
SKERRY_ENUM(DrawOrder, Opaque, Ground, Sky, Clouds, Water, Transparent);

/// One entry of content/shaders/shaders.yaml: a GLSL file and the way to draw with it.
struct Shader {
    std::string name;
    std::string source;
    std::vector<std::string> defines;
    DrawOrder order = DrawOrder::Opaque;
    bool twoSided = false;
    bool castsShadows = true;
    bool beyondFarClip = false;        ///< It draws what is further away than the camera sees.
    std::vector<PropertyId> tints;     ///< The colours that multiply the vertex colours.
    std::vector<PropertyId> textures;  ///< The first of these that is set is the one drawn.
    Properties defaults;

    /// Null for an unknown name.
    static std::shared_ptr<const Shader> find(std::string_view name);
};

/// A shader with values for its properties.
class Material : public Properties {
public:
    std::string name;
    std::shared_ptr<const Shader> shader;

    /// Fails for an unknown shader.
    explicit Material(std::string_view shaderName = "Standard");

    /// The shared material of that name in content/materials; null when there is none.
    static std::shared_ptr<Material> find(std::string_view name);
    /// Vertex colours, lit: what a renderer without a material draws with.
    static const std::shared_ptr<Material>& standard();
    /// A name, or a definition in place: `{shader: Unlit/Texture, _Color: red}` or `{use: Glass, _Color: red}`.
    static std::shared_ptr<Material> fromContent(const Node& node);

    /// A copy named like this one, followed by "(Clone)".
    std::shared_ptr<Material> clone() const;

    Color color() const { return getColor("_Color"); }
    void setColor(Color color) { setColor("_Color", color); }
    using Properties::setColor;
    std::shared_ptr<Texture> mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> texture) { setTexture("_MainTex", std::move(texture)); }

private:
    friend class Renderer;

    const void* soleUser = nullptr;  ///< The renderer that made this copy for itself.
};

}  // namespace skerry::engine
