/*
 * Draws a whole frame: every running camera's view into its target, then edge smoothing if wanted,
 * then the interface and debug panels on top. `drawCamera` fills the queue, renders shadows first
 * and then the sorted items, which `forEachRun` cuts into runs that `drawRun` sends as one draw
 * call each. OpenGL's state is shared by all of it, so the active texture unit, the bound buffers
 * and the depth and scissor switches carry over from step to step. `applyLook` sets the program,
 * culling, blending and depth writing anew for each look.
 */
#include "engine/render/gl/pipeline.h"

#include <algorithm>
#include <cstddef>

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/debug_gui.h"
#include "engine/render/lighting.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"

namespace skerry::engine {
namespace {

/// As content/shaders/common.glsl numbers them.
enum Attribute : GLuint { kPosition, kNormal, kColor, kUv, kPoseRows, kTint = kPoseRows + 3, kAttributeCount };

void setEnabled(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Describes one field of `Record` in the buffer bound at the time of the call, so the buffer must
// be bound first. Integer types are normalised: an unsigned byte of 255 reads as 1. Pose rows and
// tint advance once per instance, the others once per vertex.
template <class Record>
void point(GLuint attribute, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Record), reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(attribute, attribute >= kPoseRows ? 1 : 0);
}

void useVertices(const Buffer& buffer) {
    buffer.bind();
    point<Vertex>(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    point<Vertex>(kNormal, 4, GL_BYTE, offsetof(Vertex, normal));
    point<Vertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point<Vertex>(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
}

/// Calls `draw` with each stretch of neighbours that one draw call can hold.
template <class Draw>
void forEachRun(std::span<const DrawItem* const> items, bool (DrawItem::*joins)(const DrawItem&) const, Draw draw) {
    while (!items.empty()) {
        const auto end = std::ranges::find_if(items, [&](const DrawItem* item) { return !(items[0]->*joins)(*item); });
        // At least one item is taken even if it does not equal itself, as with a NaN in its tint;
        // a run of none would loop forever.
        const auto count = std::max<std::size_t>(end - items.begin(), 1);
        draw(items.first(count));
        items = items.subspan(count);
    }
}

void setScissor(Rect rect) {
    // The edges are rounded, not the width, so that neighbouring areas meet: 10.4 to 20.6 becomes
    // 10 to 21, which is 11 wide. A negative size would be a GL error, hence the floor of 0.
    const Int2 low(round(rect.min()));
    const Int2 size = max(Int2(round(rect.max())) - low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, size.x, size.y);
}

void clear(Rect area, std::optional<Color> color) {
    // `glClear` heeds the scissor but not the viewport, so this is what confines it to the area.
    setScissor(area);
    // Clearing depth also obeys the depth mask, which the last look drawn may have left off.
    glDepthMask(GL_TRUE);
    // Colours are stored multiplied by their alpha, to match the blending in `applyLook`: red 1 at
    // alpha 0.5 is written as 0.5.
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

/// A few programs cover any number of lamps; the spare ones are black.
int lampVariant(int lamps) {
    return lamps <= 1 ? lamps : ViewUniforms::kLamps;
}

}  // namespace

Framebuffer& Pipeline::drawScreen() {
    counted = {};
    const int samples = Quality::current().samples;
    // Both textures are made anew together, as smoothing reads one and writes the other at the
    // same size.
    if (!screen || screen->size() != Screen::size || screenSamples != samples) {
        screen = Texture::renderTarget(Screen::size, samples);
        smoothedScreen = Texture::renderTarget(Screen::size, 1);
        screenSamples = samples;
    }
    Framebuffer& target = GpuTexture::framebufferOf(*screen);
    target.bind();
    clear({0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, Color::black);

    std::vector<Camera*> cameras = Camera::running();
    // Cameras with a texture target come first, so that their pictures are ready for those that
    // draw to the screen; within each group `order` decides, and equal ones keep their places.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->target, camera->order); });
    for (const Camera* camera : cameras)
        drawCamera(*camera, camera->target ? *camera->target : *screen, camera->viewport);
    // After the sort a camera for the screen, if there is one, is last, so looking at the last is
    // enough.
    const bool showsWorld = !cameras.empty() && !cameras.back()->target;
    // `drawCamera` resolves its own target; with no camera on the screen, this has to be done
    // here.
    if (!showsWorld) target.resolve();
    Framebuffer& finished = showsWorld && Quality::current().smoothsEdges ? smoothEdges() : target;

    overlay.clear();
    // Before the interface is painted, so that what the pass changes in it shows in this same picture.
    Frame::drawDebugOverlays();
    Overlay::paint(overlay);
    DebugPanel::paintAll(overlay);
    drawOverlay(overlay, finished.size());
    return finished;
}

void Pipeline::drawCamera(const Camera& camera, const Texture& target, Rect viewport) {
    const Vec2 size = target.size();
    // The viewport is in fractions of the target: x 0.5 and width 0.5 on 800 pixels give 400 to
    // 800.
    const Rect area{viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
    View view(camera, max(Int2(round(area.size())), 1));
    const Lighting lighting(camera, view);
    // The queue copies the view, so the view has to be complete by now.
    queue.gather(view);

    viewBuffer.fill(std::span(&lighting.uniforms, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer.id());
    activate(TextureUnit::Noise);
    GpuTexture::bind(*noise);
    // Smoothing and the overlay switch the depth test off, so each camera turns it on again.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Shadows go before the target is bound, and the view's items then read the finished map.
    if (view.hasShadows) drawShadows();

    activate(TextureUnit::Main);
    Framebuffer& framebuffer = GpuTexture::framebufferOf(target);
    framebuffer.bind();
    glViewport(roundToInt(area.x), roundToInt(area.y), view.pixels.x, view.pixels.y);
    clear(area, camera.clear == CameraClear::Depth ? std::nullopt : std::optional(camera.background));

    // The sky goes between, where it fills only what nothing has covered.
    const Items items = queue.visible();
    // The queue sorts by draw order first, and blending depends on that order alone, so everything
    // from the first blended item on is blended.
    const auto blended = std::ranges::find_if(items, [](const DrawItem* item) { return item->look.isBlended(); });
    const Variant variant{.shadowTaps = view.hasShadows ? Quality::current().shadowTaps : 0,
                          .lamps = lampVariant(lighting.lamps)};
    drawItems({items.begin(), blended}, variant, framebuffer);
    if (camera.clear == CameraClear::Sky && !camera.orthographic) fillView(Look::of(*Environment::current().sky));
    drawItems({blended, items.end()}, variant, framebuffer);
    framebuffer.resolve();
}

void Pipeline::prepare() {
    activate(TextureUnit::Noise);
    GpuTexture::bind(*noise);
    activate(TextureUnit::Main);
    // Hidden ones too, such as a gun's muzzle flash, which would otherwise arrive with the first shot; and those of
    // content that nothing in the world shows yet, such as the flash of a gun that is handed out later.
    for (const Ref<Renderer>& renderer : findComponents<Renderer>(true)) {
        for (const Texture* texture : renderer->textures()) GpuTexture::bind(*texture);
    }
    for (const auto& texture : Texture::loaded()) GpuTexture::bind(*texture);
    // Leaves nothing bound on the main unit after the run through the textures.
    glBindTexture(GL_TEXTURE_2D, 0);
}

const Program& Pipeline::programFor(const Shader& shader, Variant variant) {
    // A program is built only the first time this shader and variant meet. The key is the shader's
    // address, so a shader must stay where it is.
    return programs.try_emplace({&shader, variant}, shader, variant).first->second;
}

const Program& Pipeline::applyLook(const Look& look, Variant variant) {
    const Shader& shader = *look.material->shader;
    variant.textured = look.texture != nullptr;
    const Program& program = programFor(shader, variant);
    program.use(*look.material);
    // This binds to whichever unit is active, so callers with a textured look must have activated
    // `Main`.
    if (look.texture) GpuTexture::bind(*look.texture);
    setEnabled(GL_CULL_FACE, !shader.twoSided);
    setEnabled(GL_BLEND, look.isBlended());
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // What is drawn before the sky writes depth, and so does water; the rest leaves it untouched.
    glDepthMask(shader.order < DrawOrder::Sky || shader.order == DrawOrder::Water);
    return program;
}

void Pipeline::drawShadows() {
    static const Material caster("ShadowCaster");
    activate(TextureUnit::ShadowMap);
    const int side = Quality::current().shadowMapSize;
    if (!shadowMap || shadowMap->side() != side) shadowMap.emplace(side);
    shadowMap->beginDrawing();
    applyLook({.material = &caster}, {});
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, so that lit surfaces do not shade
    // themselves through rounding.
    glPolygonOffset(1.5f, 4);
    forEachRun(queue.shadowCasters(), &DrawItem::joinsInShadow, [&](Items run) { drawRun(run); });
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The map stays on its own unit, where the view's programs find it after `Main` is activated.
    glBindTexture(GL_TEXTURE_2D, shadowMap->texture());
}

void Pipeline::drawItems(Items items, Variant variant, Framebuffer& target) {
    bool depthCopied = false;
    forEachRun(items, &DrawItem::joins, [&](Items run) {
        // The depth is copied once per call, and only when a program first asks for it, so later
        // runs do not see depth written after that.
        if (applyLook(run[0]->look, variant).readsSceneDepth() && !std::exchange(depthCopied, true)) {
            activate(TextureUnit::SceneDepth);
            glBindTexture(GL_TEXTURE_2D, target.copyDepth());
            activate(TextureUnit::Main);
        }
        drawRun(run);
    });
}

void Pipeline::fillView(const Look& look) {
    static const Mesh wholeView = [] {
        Mesh triangle;
        // One triangle, larger than the view, covers it without a seam: its long edge runs through
        // the corner (1, 1).
        triangle.addTriangle({-1, -1, 0}, {-1, 3, 0}, {3, -1, 0});
        return triangle;
    }();
    const DrawItem item{.look = look, .mesh = &wholeView, .indices = wholeView.submeshes[0]};
    applyLook(look, {});
    drawRun(std::array{&item});
}

Framebuffer& Pipeline::smoothEdges() {
    static Material filter("EdgeSmoothing");
    filter.setVector("_PixelSize", Vec4(1.f / Vec2(screen->size()), 0, 0));
    // A texture cannot be read while it is drawn into, so the result goes to a second one.
    Framebuffer& smoothed = GpuTexture::framebufferOf(*smoothedScreen);
    smoothed.bind();
    glViewport(0, 0, screen->width(), screen->height());
    glDisable(GL_DEPTH_TEST);
    fillView({.material = &filter, .texture = screen.get()});
    return smoothed;
}

void Pipeline::drawRun(Items run) {
    const DrawItem& first = *run[0];
    instances.clear();
    // A pool's vertices share one instance, with the first item's pose and tint; a mesh gets an
    // instance for each item.
    for (const DrawItem* item : first.pool ? run.first(1) : run) {
        // Transposing makes the rows into columns that can be copied out. Three are enough, since
        // the last row of such a pose is 0, 0, 0, 1.
        const Mat4 rows = transpose(item->pose);
        instances.push_back({{rows[0], rows[1], rows[2]}, item->look.tint});
    }
    instanceBuffer.fill<Instance>(instances);
    // Three pose rows and then the tint, 16 bytes apart, so the tint is read at byte 48 and must
    // follow the rows in `Instance`.
    for (GLuint i = 0; i < 4; ++i) point<Instance>(kPoseRows + i, 4, GL_FLOAT, i * sizeof(Vec4));
    glFrontFace(first.mirrored ? GL_CCW : GL_CW);

    if (first.mesh) {
        const GpuMesh& mesh = GpuMesh::of(*first.mesh);
        useVertices(mesh.vertices);
        mesh.indices.bind();
        drawElements(first.indices.size(), mesh.submeshOffsets[first.submesh], run.size());
        return;
    }
    indices.clear();
    for (const DrawItem* item : run) {
        const auto added = indices.insert(indices.end(), item->indices.begin(), item->indices.end());
        // OpenGL ES 3.0 has no draw call with a base vertex, so it is added here: 0, 1, 2 from
        // first vertex 8 become 8, 9, 10.
        std::for_each(added, indices.end(), [base = item->firstVertex](std::uint32_t& index) { index += base; });
    }
    useVertices(GpuPool::of(*first.pool).vertices);
    indexBuffer.fill<std::uint32_t>(indices);
    drawElements(indices.size(), 0, 1);
}

void Pipeline::drawOverlay(const DrawList& list, Int2 screenSize) {
    if (list.batches().empty()) return;
    static Material material("Overlay");
    // Clip space is 2 across, so on a width of 800 a distance of 400 pixels becomes 1.
    material.setVector("_PixelToClip", Vec4(2.f / Vec2(screenSize), 0, 0));
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_DEPTH_TEST);
    activate(TextureUnit::Main);

    // Normals and instance attributes from the world's draws would otherwise still be read from
    // their old buffers; `point` turns on again the three that are needed.
    for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute) glDisableVertexAttribArray(attribute);
    overlayBuffer.fill<OverlayVertex>(list.vertices());
    point<OverlayVertex>(kPosition, 2, GL_FLOAT, offsetof(OverlayVertex, position));
    point<OverlayVertex>(kUv, 2, GL_FLOAT, offsetof(OverlayVertex, uv));
    point<OverlayVertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(OverlayVertex, color));
    indexBuffer.fill<std::uint32_t>(list.indices());

    std::size_t drawn = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        applyLook({.material = &material, .texture = batch.texture}, {});
        batch.clip ? setScissor(*batch.clip) : glDisable(GL_SCISSOR_TEST);
        // The batches lie one after another in a single index buffer: after a batch of 6 indices
        // the next starts at byte 24.
        drawElements(batch.indexCount, drawn * sizeof(std::uint32_t), 1);
        drawn += batch.indexCount;
    }
    // A clip left on would also cut off whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

void Pipeline::drawElements(std::size_t indexCount, std::size_t byteOffset, std::size_t instanceCount) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(byteOffset), static_cast<GLsizei>(instanceCount));
    ++counted.drawCalls;
    // Counts every instance: 36 indices drawn 10 times add 120 triangles. `drawScreen` resets the
    // counts at the start of a frame.
    counted.triangles += static_cast<int>(indexCount / 3 * instanceCount);
}

}  // namespace skerry::engine
