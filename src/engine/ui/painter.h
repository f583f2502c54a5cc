#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/font.h"
#include "engine/ui/widget.h"

namespace skerry::engine {

class Sprite;

/// Draws shapes into the overlay, in the units of one placed rectangle at a time, on whole pixels where it can.
class Painter {
public:
    /// A colour that darkens towards the rectangle's bottom, to `shade` times its brightness.
    struct Paint {
        Color color;
        float shade = 1;
    };

    explicit Painter(DrawList& list);

    /// False when the rectangle is wholly clipped away.
    bool moveTo(const Placement& placement, float opacity);
    /// Of the rectangle, before it was rounded to whole pixels.
    Vec2 exactSize() const { return unrounded; }
    /// What the rectangle's ancestors and fades have left of its opacity.
    float opacity() const { return inheritedOpacity; }
    /// Leaves out what lies beyond these fractions of the rectangle, until the next move.
    void crop(Vec2 fractions) { cropAt = fractions * placed.size; }

    /// In pixels.
    Rect clip() const { return clipRect; }
    void setClip(Rect rect);
    void narrowClip(Rect rect);

    void panel(float radius, Paint paint);
    void outline(float radius, float width, Color color);
    void shadow(float radius, float reach, Color color);
    void sprite(const Sprite& sprite, bool stretch, Paint paint);
    void slicedSprite(const Sprite& sprite, float border, Paint paint);
    void texture(const Texture& texture, bool stretch, Paint paint);
    void text(const Font& font, const TextLayout& layout, Vec2 corner, Color color, float shadowOpacity);

private:
    Rect whole() const { return {0, 0, placed.size.x, placed.size.y}; }
    float pixelsPerUnit() const { return std::max(placed.scale.x, placed.scale.y); }
    Vec2 snapped(Vec2 point) const;
    int cornerPixels(float radius) const;
    /// The largest centred box of those proportions.
    Rect fitted(Vec2 proportions) const;

    void quad(const Texture* texture, Rect box, Rect uv, Paint paint);
    /// The picture's `uvBorder` keeps the size `border`, and what lies between stretches.
    void nineSlice(const Texture* texture, Rect box, Vec2 border, Rect uv, Vec2 uvBorder, Paint paint, bool hollow);
    /// Stretches the middle of a round picture of the atlas, which reaches `overhang` pixels beyond the rectangle.
    void rounded(Rect uv, int corner, int overhang, Paint paint, bool hollow);

    DrawList& list;
    Placement placed;
    Vec2 unrounded;
    Rect clipRect;
    Vec2 cropAt;
    float inheritedOpacity = 1;
};

}  // namespace skerry::engine
