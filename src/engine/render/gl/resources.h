#pragma once

#include <GLES3/gl3.h>

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/texture.h"
#include "engine/render/vertex_pool.h"

namespace skerry::engine {

/// Owns one OpenGL object. It may outlive the context, which takes its objects with it.
class GlObject {
public:
    enum class Kind { Buffer, Texture, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind);
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject();

    operator GLuint() const { return id; }

private:
    Kind kind;
    GLuint id = 0;
};

class Buffer {
public:
    explicit Buffer(GLenum target) : target(target) {}

    void bind() const { glBindBuffer(target, name); }
    GLuint id() const { return name; }
    /// Replaces the contents, and leaves the buffer bound.
    template <class T>
    void fill(std::span<const T> items, GLenum usage = GL_STREAM_DRAW) {
        bind();
        glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
    }

private:
    GLenum target;
    GlObject name{GlObject::Kind::Buffer};
};

struct GpuMesh {
    Buffer vertices{GL_ARRAY_BUFFER};
    Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    std::vector<std::size_t> submeshOffsets;  ///< In bytes.

    static const GpuMesh& of(const Mesh& mesh);
};

struct GpuPool {
    Buffer vertices{GL_ARRAY_BUFFER};
    std::size_t capacity = 0;
    std::size_t uploaded = 0;
    std::uint32_t generation = 0;

    /// Sends whatever has been appended since the last time.
    static const GpuPool& of(const VertexPool& pool);
};

/// Somewhere to draw, with depth and perhaps multisampling, that ends up in a colour texture.
class Framebuffer {
public:
    Framebuffer(GLuint colorTexture, Int2 size, int samples);

    Int2 size() const { return extent; }
    /// For drawing the world.
    void bind() const;
    /// Brings what was drawn into the texture, and binds that for flat drawing and for reading.
    void resolve() const;
    /// A texture of the depths so far, which can be read while the drawing goes on.
    GLuint copyDepth();
    /// What the texture holds.
    Bitmap read() const;
    /// Copies the texture to the window.
    void present() const;

private:
    struct DepthCopy {
        GlObject texture;
        GlObject frame;

        DepthCopy() : texture(GlObject::Kind::Texture), frame(GlObject::Kind::Framebuffer) {}
    };

    void blit(GLuint from, GLuint to, GLbitfield what) const;

    Int2 extent;
    bool multisampled;
    GlObject world{GlObject::Kind::Framebuffer};
    GlObject resolved{GlObject::Kind::Framebuffer};
    GlObject colorSamples{GlObject::Kind::Renderbuffer};
    GlObject depth{GlObject::Kind::Renderbuffer};
    std::optional<DepthCopy> depthCopy;
};

struct GpuTexture {
    GlObject name{GlObject::Kind::Texture};
    std::optional<Framebuffer> framebuffer;

    /// Binds the texture to the active unit, with its latest pixels.
    static GpuTexture& bind(const Texture& texture);
    static Framebuffer& framebufferOf(const Texture& target);
};

/// The depths seen from the sun.
class ShadowMap {
public:
    explicit ShadowMap(int side);

    int side() const { return extent; }
    GLuint texture() const { return depths; }
    /// Binds and clears it.
    void beginDrawing() const;

private:
    int extent;
    GlObject depths{GlObject::Kind::Texture};
    GlObject frame{GlObject::Kind::Framebuffer};
};

}  // namespace skerry::engine
