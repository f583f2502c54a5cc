/*
 * Turns the running renderers into two sorted lists of draw items, one for the view and one for
 * its shadows. `gather` settles the detail levels, then lets each renderer that is left submit
 * itself: it calls `select` with its box, and the add methods stamp their items with that
 * selection. `sort` comes last, since both lists point into `entries`. They hold until the next
 * `gather`.
 */
#include "engine/render/draw_queue.h"

#include <algorithm>
#include <tuple>

#include "engine/render/lines.h"
#include "engine/render/renderer.h"

namespace skerry::engine {
namespace {

/// The static batch keeps the vertices of things long gone. Beyond this many it starts over, and refills with what is
/// seen.
constexpr std::uint32_t kStaticBatchLimit = 1'200'000;
/// Whatever is smaller than this on the screen is left out.
constexpr float kLeastPixels = 2;
/// And whatever covers fewer texels of the shadow map casts no shadow.
constexpr float kLeastShadowTexels = 3;

const Properties::Entry* lookUp(PropertyId id, const Material& material, const Properties& overrides) {
    const Properties::Entry* overridden = overrides.lookUp(id);
    return overridden ? overridden : material.lookUp(id);
}

// Mirrored items stand apart because the front face is set once per draw call. Indices and first
// vertex are left out, so different pieces of one pool can still join.
auto geometryOf(const DrawItem& item) {
    return std::tuple(item.pool, item.mesh, item.submesh, item.mirrored);
}

/// Instances carry a tint each, but a pool's triangles share one.
auto stateOf(const DrawItem& item) {
    const Color tint = item.pool ? item.look.tint : Color::white;
    return std::tuple(item.look.material, item.look.texture, geometryOf(item), tint.r, tint.g, tint.b, tint.a);
}

/// Opaque things go near to far within a draw call, so that hidden pixels are not shaded; blended ones far to near.
bool drawnBefore(const DrawItem* a, const DrawItem* b) {
    const DrawOrder orderA = a->look.material->shader->order;
    const DrawOrder orderB = b->look.material->shader->order;
    if (orderA != orderB) return orderA < orderB;
    // Swapping the distances puts the far one first: at 10 and 4 the test is 4 < 10, so the one at
    // 10 is drawn first. Equal distances fall back on the address, which is the order of adding.
    if (a->look.isBlended()) return std::pair(b->distance, a) < std::pair(a->distance, b);
    // State is compared before distance, so that items that can share a draw call end up side by
    // side.
    return std::tuple(stateOf(*a), a->distance, a) < std::tuple(stateOf(*b), b->distance, b);
}

}  // namespace

Look Look::of(const Material& material, const Properties& overrides) {
    Look look{.material = &material};
    for (const PropertyId id : material.shader->tints)
        if (const auto* tint = lookUp(id, material, overrides))
            look.tint = look.tint * Color{tint->value.r, tint->value.g, tint->value.b, tint->value.a};
    // The first texture that is not null wins, and an override without one leaves the place to the
    // next name.
    for (const PropertyId id : material.shader->textures)
        if (const auto* entry = lookUp(id, material, overrides); entry && !look.texture)
            look.texture = entry->texture.get();
    return look;
}

bool DrawItem::joins(const DrawItem& other) const {
    return stateOf(*this) == stateOf(other);
}

// Material and tint do not matter here, as every caster is drawn with the same shadow material.
bool DrawItem::joinsInShadow(const DrawItem& other) const {
    return geometryOf(*this) == geometryOf(other);
}

void DrawQueue::gather(const View& view) {
    current = view;
    entries.clear();
    scratchPool.clear();
    // This must happen before any renderer submits, as items of this view hold indices into the
    // pool.
    if (staticPool.size() > kStaticBatchLimit) staticPool.clear();

    DetailGroup::selectAll(*this);
    for (Renderer* renderer : Renderer::running())
        if (!renderer->hiddenByDetail && (view.layers & layerBit(renderer->object()->layer()))) renderer->submit(*this);
    if (view.layers & layerBit(0)) submitDebugLines(*this);
    sort();
}

bool DrawQueue::select(const Bounds& box, bool castsShadows, bool beyondFarClip) {
    const View& view = *current;
    if (box.isEmpty()) return false;
    selected.inView = !view.culls || view.frustum.touches(box, beyondFarClip);
    selected.inShadow = castsShadows && view.hasShadows && view.shadowFrustum.touches(box);
    if (!selected.inView && !selected.inShadow) return false;

    const float size = length(box.size());
    selected.distance = distance(box.closestPoint(view.eye), view.eye);
    // The box's diagonal is turned into pixels: 0.5 across, at 0.002 of the screen's height per
    // metre and 1000 pixels, makes 1 and is dropped.
    selected.inView &=
        size * view.screenHeightOfAMetre(selected.distance) * static_cast<float>(view.pixels.y) > kLeastPixels;
    selected.inShadow &= size > view.shadowTexel * kLeastShadowTexels;
    return selected.inView || selected.inShadow;
}

void DrawQueue::addMesh(const Look& look, const Mesh& mesh, std::size_t submesh, const Mat4& pose) {
    // A negative determinant means that the pose flips an odd number of axes, as a scale of (-1,
    // 1, 1) does, which reverses the triangles' winding.
    add({.look = look,
         .mesh = &mesh,
         .submesh = submesh,
         .pose = pose,
         .indices = mesh.submeshes[submesh],
         .mirrored = determinant(glm::mat3(pose)) < 0});
}

void DrawQueue::addIndexed(const Look& look, const VertexPool& pool, std::span<const std::uint32_t> indices,
                           std::uint32_t firstVertex, bool mirrored) {
    add({.look = look, .pool = &pool, .indices = indices, .firstVertex = firstVertex, .mirrored = mirrored});
}

void DrawQueue::addQuad(const Look& look, const std::array<Vertex, 4>& corners) {
    // Static, because the item keeps only a span of these indices until it is drawn.
    static constexpr std::array<std::uint32_t, 6> kTriangles{0, 1, 2, 2, 3, 0};
    // The pool's size is read before the corners go in: with 8 vertices there, the quad starts at
    // 8 and takes 8 to 11.
    addIndexed(look, scratchPool, kTriangles, scratchPool.size());
    scratchPool.vertices.insert(scratchPool.vertices.end(), corners.begin(), corners.end());
}

void DrawQueue::add(DrawItem item) {
    if (item.indices.empty() || (!selected.inView && !selected.inShadow)) return;
    item.distance = selected.distance;
    entries.push_back({item, selected});
}

void DrawQueue::sort() {
    visibleItems.clear();
    shadowItems.clear();
    // By reference, since the lists keep the items' addresses; a later push into `entries` could
    // leave them dangling.
    for (const auto& [item, selection] : entries) {
        if (selection.inView) visibleItems.push_back(&item);
        if (selection.inShadow && item.look.material->shader->castsShadows) shadowItems.push_back(&item);
    }
    std::ranges::sort(visibleItems, drawnBefore);
    std::ranges::sort(shadowItems, {}, [](const DrawItem* item) { return geometryOf(*item); });
}

}  // namespace skerry::engine
