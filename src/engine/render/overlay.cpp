/*
 * Collects flat triangles into one vertex list and one index list, cut into batches by texture and
 * clip. `Overlay::paint` lets each registered painter add to the same list, so later painters draw
 * over earlier ones.
 */
#include "engine/render/overlay.h"

namespace skerry::engine {
namespace {

std::vector<std::function<void(DrawList&)>> painters;

}  // namespace

void DrawList::addTriangles(const Texture* texture, std::span<const OverlayVertex> corners,
                            std::span<const std::uint32_t> triangles) {
    if (allBatches.empty() || allBatches.back().texture != texture || allBatches.back().clip != clip)
        allBatches.push_back({texture, clip});
    // A batch stores only a count, so its indices must directly follow those of the batch before.
    allBatches.back().indexCount += static_cast<std::uint32_t>(triangles.size());

    // Indices are shifted past the vertices already there: after one quad, a second one's 0, 1, 2
    // become 4, 5, 6.
    const auto first = static_cast<std::uint32_t>(allVertices.size());
    allVertices.insert(allVertices.end(), corners.begin(), corners.end());
    for (const std::uint32_t index : triangles) allIndices.push_back(first + index);
}

void DrawList::addQuad(const Texture* texture, const std::array<OverlayVertex, 4>& corners) {
    constexpr std::array<std::uint32_t, 6> kTriangles{0, 1, 2, 2, 3, 0};
    addTriangles(texture, corners, kTriangles);
}

void DrawList::addRect(const Texture* texture, Rect rect, Color32 color, Rect uv) {
    const auto corner = [&](Vec2 share) {
        return OverlayVertex{rect.min() + rect.size() * share, uv.min() + uv.size() * share, color};
    };
    addQuad(texture, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void DrawList::clear() {
    allVertices.clear();
    allIndices.clear();
    allBatches.clear();
    clip.reset();
}

void Overlay::addPainter(std::function<void(DrawList&)> painter) {
    // Painters are never removed, so whatever one refers to must last as long as painting goes on.
    painters.push_back(std::move(painter));
}

void Overlay::paint(DrawList& list) {
    for (const auto& painter : painters) {
        painter(list);
        // Keeps one painter's clip from cutting off the next one's work.
        list.setClip(std::nullopt);
    }
}

}  // namespace skerry::engine
