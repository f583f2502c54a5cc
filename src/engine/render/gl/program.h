#pragma once

#include <compare>
#include <vector>

#include "engine/render/gl/resources.h"
#include "engine/render/material.h"

namespace skerry::engine {

/// Where the textures that shaders may ask for are bound.
enum class TextureUnit { Main, Noise, ShadowMap, SceneDepth };

inline void activate(TextureUnit unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
}

/// What a shader is compiled for. A software rasteriser pays for a branch whether it is taken or not, so each case gets
/// a program of its own.
struct Variant {
    int shadowTaps = 0;
    int lamps = 0;
    bool textured = false;

    auto operator<=>(const Variant&) const = default;
};

class Program {
public:
    /// Throws `ContentError` with the compiler's message.
    Program(const Shader& shader, Variant variant);

    /// Makes it current, with its properties from `values` or else the shader's defaults.
    void use(const Properties& values) const;
    bool readsSceneDepth() const { return wantsDepth; }

private:
    struct Uniform {
        PropertyId id;
        GLint location;
        bool isVector;
    };

    void connectInputs();

    const Shader& shader;
    GlObject name{GlObject::Kind::Program};
    std::vector<Uniform> uniforms;
    bool wantsDepth = false;
};

}  // namespace skerry::engine
