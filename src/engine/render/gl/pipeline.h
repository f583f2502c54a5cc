#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/render/gl/program.h"
#include "engine/render/overlay.h"
#include "engine/render/window.h"

namespace skerry::engine {

/// The forward renderer: for each camera a shadow pass and one pass over the sorted queue; then the overlay.
class Pipeline {
public:
    /// Draws every running camera, and the overlays, and answers the finished screen.
    Framebuffer& drawScreen();
    /// `viewport` is a share of the target.
    void drawCamera(const Camera& camera, const Texture& target, Rect viewport);
    FrameStats stats() const { return counted; }
    /// Sends the noise and the textures of every running renderer to the card, so that a world just loaded does not
    /// wait for them in its first frame.
    void prepare();

private:
    using Items = std::span<const DrawItem* const>;

    struct Instance {
        std::array<Vec4, 3> rows;
        Color tint;
    };

    const Program& programFor(const Shader& shader, Variant variant);
    const Program& applyLook(const Look& look, Variant variant);
    void drawShadows();
    void drawItems(Items items, Variant variant, Framebuffer& target);
    void fillView(const Look& look);
    Framebuffer& smoothEdges();
    void drawRun(Items run);
    void drawOverlay(const DrawList& list, Int2 screenSize);
    void drawElements(std::size_t indexCount, std::size_t byteOffset, std::size_t instanceCount);

    DrawQueue queue;
    DrawList overlay;
    FrameStats counted;
    std::map<std::pair<const Shader*, Variant>, Program> programs;
    /// Held for good, as making it anew after the caches let go of it would cost a frame.
    std::shared_ptr<Texture> noise = Texture::find("Noise");
    std::shared_ptr<Texture> screen;
    std::shared_ptr<Texture> smoothedScreen;
    int screenSamples = 0;
    std::optional<ShadowMap> shadowMap;
    Buffer viewBuffer{GL_UNIFORM_BUFFER};
    Buffer instanceBuffer{GL_ARRAY_BUFFER};
    Buffer indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
    Buffer overlayBuffer{GL_ARRAY_BUFFER};
    std::vector<Instance> instances;
    std::vector<std::uint32_t> indices;
};

}  // namespace skerry::engine
