#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace skerry::engine {

class Texture;

/// In pixels from the screen's bottom-left corner. Texture coordinates start at the bottom left too.
struct OverlayVertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;  ///< Straight alpha.
};

/// Flat triangles to draw over the world, in the order added. Neighbours with the same texture and clip share a draw
/// call. A texture must outlive the frame; null stands for plain white.
class DrawList {
public:
    struct Batch {
        const Texture* texture = nullptr;
        std::optional<Rect> clip;
        std::uint32_t indexCount = 0;
    };

    /// Holds for what is added from here on.
    void setClip(std::optional<Rect> rect) { clip = rect; }

    /// The corners go round the quad, either way.
    void addQuad(const Texture* texture, const std::array<OverlayVertex, 4>& corners);
    void addRect(const Texture* texture, Rect rect, Color32 color, Rect uv = {0, 0, 1, 1});
    /// `triangles` counts from the first of `corners`.
    void addTriangles(const Texture* texture, std::span<const OverlayVertex> corners,
                      std::span<const std::uint32_t> triangles);
    void clear();

    const std::vector<OverlayVertex>& vertices() const { return allVertices; }
    const std::vector<std::uint32_t>& indices() const { return allIndices; }
    const std::vector<Batch>& batches() const { return allBatches; }

private:
    std::vector<OverlayVertex> allVertices;
    std::vector<std::uint32_t> allIndices;
    std::vector<Batch> allBatches;
    std::optional<Rect> clip;
};

class Overlay {
public:
    /// Painters are called in the order added, after the cameras, whenever the screen is drawn.
    static void addPainter(std::function<void(DrawList&)> painter);
    static void paint(DrawList& list);
};

}  // namespace skerry::engine
