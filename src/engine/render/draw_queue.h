#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/vertex_pool.h"
#include "engine/render/view.h"

namespace skerry::engine {

/// A material with its tints multiplied and its texture chosen.
struct Look {
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    Color tint;

    static Look of(const Material& material, const Properties& overrides = {});
    bool isBlended() const { return material->shader->order >= DrawOrder::Clouds; }
};

/// Some triangles to draw: a posed submesh, or indices into a pool.
struct DrawItem {
    Look look;
    const Mesh* mesh = nullptr;
    std::size_t submesh = 0;
    Mat4 pose{1};
    const VertexPool* pool = nullptr;
    std::span<const std::uint32_t> indices;
    std::uint32_t firstVertex = 0;
    bool mirrored = false;
    float distance = 0;

    /// Whether one draw call can hold both.
    bool joins(const DrawItem& other) const;
    bool joinsInShadow(const DrawItem& other) const;
};

/// Gathers what one view shows, and orders it for the fewest draw calls. It needs no graphics context.
class DrawQueue {
public:
    /// Empties the queue and asks every renderer for its triangles.
    void gather(const View& view);
    std::span<const DrawItem* const> visible() const { return visibleItems; }
    std::span<const DrawItem* const> shadowCasters() const { return shadowItems; }

    const View& view() const { return *current; }
    /// Whether anything within `box` would be seen, or would shade what is. What is added next is taken to lie there.
    bool select(const Bounds& box, bool castsShadows, bool beyondFarClip = false);
    /// To the nearest point of the selected box, as `View::detailScale` counts it.
    float detailDistance() const { return selected.distance * view().detailScale; }
    bool isSeen() const { return selected.inView; }
    bool isShadowed() const { return selected.inShadow; }
    /// Sends what is added next to the view, to the shadows or both, within what the last `select` chose.
    void sendTo(bool inView, bool inShadow) {
        selected.inView = inView;
        selected.inShadow = inShadow;
    }

    void addMesh(const Look& look, const Mesh& mesh, std::size_t submesh, const Mat4& pose);
    void addIndexed(const Look& look, const VertexPool& pool, std::span<const std::uint32_t> indices,
                    std::uint32_t firstVertex, bool mirrored = false);
    /// The corners are in the world, and go clockwise.
    void addQuad(const Look& look, const std::array<Vertex, 4>& corners);

    /// For vertices that are worked out afresh for each view.
    VertexPool& scratch() { return scratchPool; }
    /// For vertices that stand still.
    VertexPool& staticBatch() { return staticPool; }

private:
    struct Selection {
        bool inView = false;
        bool inShadow = false;
        float distance = 0;
    };
    struct Entry {
        DrawItem item;
        Selection selection;
    };

    void add(DrawItem item);
    void sort();

    std::optional<View> current;
    Selection selected;
    std::vector<Entry> entries;
    std::vector<const DrawItem*> visibleItems;
    std::vector<const DrawItem*> shadowItems;
    VertexPool scratchPool;
    VertexPool staticPool;
};

}  // namespace skerry::engine
