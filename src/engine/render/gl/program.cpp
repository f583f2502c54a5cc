/*
 * Turns a shader's text and a variant into a linked GL program, and makes it current with a
 * material's values. Both stages are compiled and attached before linking, and uniforms are looked
 * up after it, since only a linked program has locations for them. A failure in either step
 * throws; otherwise `use` works from the list of uniforms gathered at construction.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <string>

#include "engine/base/text.h"
#include "engine/content/content.h"

namespace skerry::engine {
namespace {

std::string pathOf(const Shader& shader) {
    return format("shaders/{}.glsl", shader.source);
}

std::string sourceOf(const Shader& shader, Variant variant, GLenum stage) {
    std::string source =
        format("#version 300 es\n#define {}\n#define SHADOW_TAPS {}\n#define LAMPS {}\n#define TEXTURED {:d}\n",
               stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", variant.shadowTaps, variant.lamps, variant.textured);
    if (shader.order >= DrawOrder::Clouds) source += "#define BLENDED\n";
    for (const std::string& symbol : shader.defines) source += format("#define {}\n", symbol);
    return source + Content::read("shaders/common.glsl") + "\n#line 1\n" + Content::read(pathOf(shader));
}

void check(const Shader& shader, GLuint object, GLenum status, decltype(&glGetShaderiv) query,
           decltype(&glGetShaderInfoLog) readLog) {
    GLint succeeded = GL_FALSE;
    query(object, status, &succeeded);
    if (succeeded) return;
    std::array<char, 2048> log{};
    readLog(object, log.size(), nullptr, log.data());
    throw ContentError(format("{}:1: {}", pathOf(shader), log.data()));
}

}  // namespace

Program::Program(const Shader& shader, Variant variant) : shader(shader) {
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const std::string source = sourceOf(shader, variant, stage);
        const char* text = source.c_str();
        const GLuint compiled = glCreateShader(stage);
        glShaderSource(compiled, 1, &text, nullptr);
        glCompileShader(compiled);
        glAttachShader(name, compiled);
        glDeleteShader(compiled);  // It lasts as long as the program.
        // Checked once the shader is attached and marked for deletion, so that a throw leaves no
        // shader behind: the destructor of `name` releases both.
        check(shader, compiled, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    }
    glLinkProgram(name);
    check(shader, name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    connectInputs();
}

void Program::connectInputs() {
    // `glUniform1i` writes to the current program. A sampler that the shader does not use has
    // location -1, which GL ignores.
    glUseProgram(name);
    for (const auto& [sampler, unit] : {std::pair{"uTexture", TextureUnit::Main},
                                        {"uNoise", TextureUnit::Noise},
                                        {"uShadowMap", TextureUnit::ShadowMap},
                                        {"uSceneDepth", TextureUnit::SceneDepth}})
        glUniform1i(glGetUniformLocation(name, sampler), static_cast<GLint>(unit));
    wantsDepth = glGetUniformLocation(name, "uSceneDepth") >= 0;

    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 64> text{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, i, text.size(), nullptr, &size, &type, text.data());
        if (text[0] == '_')
            uniforms.push_back({text.data(), glGetUniformLocation(name, text.data()), type == GL_FLOAT_VEC4});
    }
}

// The choice between `values` and defaults falls for each property by itself, and all are written
// each time, so that nothing lingers from the material before. The shader is held by reference and
// must outlive the program.
void Program::use(const Properties& values) const {
    glUseProgram(name);
    for (const auto& [id, location, isVector] : uniforms) {
        const Vec4 value = (values.has(id) ? values : shader.defaults).getVector(id);
        isVector ? glUniform4fv(location, 1, &value.x) : glUniform1f(location, value.x);
    }
}

}  // namespace skerry::engine
