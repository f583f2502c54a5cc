/*
 * Keeps the graphics card's side of meshes, vertex pools, textures, framebuffers and the shadow
 * map. An asset's copy is made on first use and kept in its `gpu.held`; pools and textures then
 * send only what is new. The world is drawn into `world`, and `resolve` has to run before `read`
 * or `present`, which take the picture from `resolved`. GL's bindings are shared state, and
 * several functions here count on what an earlier call left bound.
 */
#include "engine/render/gl/resources.h"

#include <bit>

#include "engine/render/gl/context.h"

namespace skerry::engine {
namespace {

// Shared by a framebuffer's depth and its copy, as GL blits depth only between equal formats.
constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT24;

void setSampling(GLint minify, GLint magnify, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Leaves both the texture and the framebuffer bound; the constructor of `ShadowMap` relies on the
// former.
void makeDepthTarget(GLuint frame, GLuint texture, GLenum format, Int2 size, GLint filter) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    setSampling(filter, filter, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

void attachStorage(GLenum attachment, GLuint storage, GLenum format, Int2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

// Zero means no multisampling. Where the card offers 4, a wish for 8 gives 4, and a wish for 1
// gives 0.
int supportedSamples(int wanted) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return wanted > 1 && most > 1 ? std::min(wanted, most) : 0;
}

}  // namespace

GlObject::GlObject(Kind kind) : kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    if (!Context::current()) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
}

// A mesh that has its copy gets it back without a comparison, so later changes to the mesh are not
// noticed here. The submeshes share one index buffer: with 6 and 3 indices, their offsets are 0
// and 24 bytes.
const GpuMesh& GpuMesh::of(const Mesh& mesh) {
    if (mesh.gpu.held) return *mesh.gpu.held;
    mesh.gpu.held = std::make_shared<GpuMesh>();
    GpuMesh& gpu = *mesh.gpu.held;

    VertexPool unmoved;
    unmoved.append(mesh, Mat4(1));
    gpu.vertices.fill<Vertex>(unmoved.vertices, GL_STATIC_DRAW);

    Mesh::Indices indices;
    for (const Mesh::Indices& submesh : mesh.submeshes) {
        gpu.submeshOffsets.push_back(indices.size() * sizeof(std::uint32_t));
        indices.insert(indices.end(), submesh.begin(), submesh.end());
    }
    gpu.indices.fill<std::uint32_t>(indices, GL_STATIC_DRAW);
    return gpu;
}

// Vertices already sent are not looked at again, so a change to them needs a new generation.
// Growing from 1000 vertices to 1500 exceeds the capacity of 1024: storage for 2048 is made, and
// all 1500 are sent. At 1600, only the last 100 follow.
const GpuPool& GpuPool::of(const VertexPool& pool) {
    if (!pool.gpu.held) pool.gpu.held = std::make_shared<GpuPool>();
    GpuPool& gpu = *pool.gpu.held;
    const auto bytes = [](std::size_t count) { return static_cast<GLsizeiptr>(count * sizeof(Vertex)); };

    gpu.vertices.bind();
    if (gpu.generation != pool.generation() || gpu.capacity < pool.size()) {
        gpu.generation = pool.generation();
        gpu.capacity = std::bit_ceil(pool.size());
        // `glBufferData` drops the old contents, so everything has to be sent again.
        gpu.uploaded = 0;
        glBufferData(GL_ARRAY_BUFFER, bytes(gpu.capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    if (gpu.uploaded < pool.size()) {
        glBufferSubData(GL_ARRAY_BUFFER, bytes(gpu.uploaded), bytes(pool.size() - gpu.uploaded),
                        &pool.vertices[gpu.uploaded]);
        gpu.uploaded = pool.size();
    }
    return gpu;
}

// With multisampling, `world` draws into renderbuffers, and only `resolved` holds the texture.
// Without it, both hold the texture and `resolve` has nothing to copy. Colour and depth get the
// same sample count, without which `world` would be incomplete.
Framebuffer::Framebuffer(GLuint colorTexture, Int2 size, int samples)
    : extent(size), multisampled(supportedSamples(samples) > 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);

    glBindFramebuffer(GL_FRAMEBUFFER, world);
    attachStorage(GL_DEPTH_ATTACHMENT, depth, kDepthFormat, size, supportedSamples(samples));
    if (multisampled)
        attachStorage(GL_COLOR_ATTACHMENT0, colorSamples, GL_RGBA8, size, supportedSamples(samples));
    else
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
}

void Framebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, world);
}

// Leaves `from` bound for reading and `to` for drawing, so a caller that goes on drawing has to
// bind its own target again. Depth may only be blitted with GL_NEAREST.
void Framebuffer::blit(GLuint from, GLuint to, GLbitfield what) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, extent.x, extent.y, 0, 0, extent.x, extent.y, what, GL_NEAREST);
}

void Framebuffer::resolve() const {
    if (multisampled) blit(world, resolved, GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? resolved : world);
}

// The depth itself is a renderbuffer, which shaders cannot sample. The blit also brings
// multisampled depths down to one per pixel, and `bind` then returns to the world, where drawing
// goes on.
GLuint Framebuffer::copyDepth() {
    if (!depthCopy) {
        depthCopy.emplace();
        makeDepthTarget(depthCopy->frame, depthCopy->texture, kDepthFormat, extent, GL_NEAREST);
    }
    blit(world, depthCopy->frame, GL_DEPTH_BUFFER_BIT);
    bind();
    return depthCopy->texture;
}

Bitmap Framebuffer::read() const {
    Bitmap image(extent.x, extent.y);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glReadPixels(0, 0, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

void Framebuffer::present() const {
    blit(resolved, 0, GL_COLOR_BUFFER_BIT);
}

// `staleRows` runs from its first row up to, but without, its second, and is emptied as it is
// taken. For {8, 12} in a texture 64 wide, 4 rows are sent, starting at pixel 512. A new copy
// first gets bare storage and then counts all its rows as stale.
GpuTexture& GpuTexture::bind(const Texture& texture) {
    const bool isNew = !texture.gpu.held;
    if (isNew) texture.gpu.held = std::make_shared<GpuTexture>();
    glBindTexture(GL_TEXTURE_2D, texture.gpu.held->name);

    const bool mipmapped = texture.filter == TextureFilter::Mipmapped;
    if (isNew) {
        const GLint filter = texture.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
        setSampling(mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter, filter,
                    texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        texture.staleRows = {0, texture.pixels.height};
    }
    if (const Int2 rows = std::exchange(texture.staleRows, {}); rows.x < rows.y) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, texture.width(), rows.y - rows.x, GL_RGBA, GL_UNSIGNED_BYTE,
                        &texture.pixels.pixels[static_cast<std::size_t>(rows.x) * texture.width()]);
        // The smaller levels derive from the full one, so they are made anew after each upload.
        if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    }
    return *texture.gpu.held;
}

Framebuffer& GpuTexture::framebufferOf(const Texture& target) {
    GpuTexture& gpu = bind(target);
    // Sampling a texture while drawing into it is undefined in GL, so the target must not stay
    // bound to this unit. The framebuffer returned is not necessarily bound.
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!gpu.framebuffer) gpu.framebuffer.emplace(gpu.name, target.size(), target.targetSamples);
    return *gpu.framebuffer;
}

ShadowMap::ShadowMap(int side) : extent(side) {
    makeDepthTarget(frame, depths, GL_DEPTH_COMPONENT16, Int2(side), GL_LINEAR);
    // Sampling now answers how a given depth compares with the stored one, and GL_LINEAR may blend
    // the results of neighbouring texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void ShadowMap::beginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glViewport(0, 0, extent, extent);
    // `glClear` obeys the depth mask, so with writing left off the old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace skerry::engine
