/*
 * Turns shapes, sprites and text into textured quads of a draw list. moveTo sets the rectangle
 * that the drawing methods then work in, so it comes before them, and nothing need be drawn when
 * it returns false. Round shapes are pictures made once per kind and pixel size, kept in the atlas
 * and stretched as nine slices. Everything ends in quad, which crops, shades and converts to
 * screen pixels.
 */
#include "engine/ui/painter.h"

#include <array>

#include "engine/platform/application.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace skerry::engine {
namespace {

/// Shadows and text overhang their rectangles by less than this many units.
constexpr float kOverhang = 32;
// Keeps the side of 2 * corner + 2 that roundPicture makes within the atlas's largest picture.
constexpr int kLargestCorner = Atlas::kLargestPicture / 2 - 1;

// Their addresses tell the kinds of round picture apart in the atlas.
constexpr char kDisc = 0;
constexpr char kRing = 1;
constexpr char kGlow = 2;

Rect between(Vec2 low, Vec2 high) {
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Rectangles that lie apart give a size of 0 rather than a negative one, which moveTo relies on to
// tell that nothing is seen.
Rect overlap(Rect a, Rect b) {
    const Vec2 low = max(a.min(), b.min());
    return between(low, max(low, min(a.max(), b.max())));
}

/// Four quarter circles around two middle rows and columns. `coverage` gets the distance from a circle's centre.
Bitmap roundPicture(int corner, const std::function<float(float)>& coverage) {
    const int side = 2 * corner + 2;
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measured from pixel centres. With a corner of 3 the side is 8, so columns 3 and 4
            // are half a pixel from the middle and count as 0, while column 0 is 3.5 - 1 = 2.5
            // away.
            const Vec2 fromMiddle = abs(Vec2(x, y) + 0.5f - static_cast<float>(side) / 2);
            bitmap.at(x, y) = Color::white.withAlpha(coverage(length(max(fromMiddle - 1.f, Vec2(0)))));
        }
    }
    return bitmap;
}

// Fades over one pixel around the radius. Without the special case a radius of 0 would cover its
// centre by half, which would make square panels translucent and leave a tint inside a ring as
// thick as its corner.
float insideOf(float radius, float distance) {
    return distance == 0 && radius >= 0 ? 1 : clamp01(radius - distance + 0.5f);
}

}  // namespace

Painter::Painter(DrawList& list) : list(list) {
    Atlas::tidy();
    setClip(between({}, Screen::size));
}

// The opacity is kept for callers to read; the drawing methods do not apply it to their colours.
bool Painter::moveTo(const Placement& placement, float opacity) {
    placed = placement;
    unrounded = placement.size;
    inheritedOpacity = opacity;
    cropAt = Vec2(kInfinity);
    if (placed.scale.x <= 0 || placed.scale.y <= 0) return false;
    if (placed.angle == 0) {
        // Taken before the origin is rounded, so that both edges land on whole pixels. At scale 2,
        // an origin of 10.3 and a width of 20.3 end at 50.9; the rounded edges 10 and 51 make the
        // width 20.5.
        const Vec2 farCorner = round(placed.toScreen(placed.size));
        placed.origin = round(placed.origin);
        placed.size = (farCorner - placed.origin) / placed.scale;
    }
    const Rect box = placed.screenRect();
    const Vec2 overhang = kOverhang * placed.scale;
    const Rect seen = overlap(between(box.min() - overhang, box.max() + overhang), clipRect);
    return opacity > 0 && seen.width > 0 && seen.height > 0;
}

void Painter::setClip(Rect rect) {
    clipRect = rect;
    // A clip of the whole screen is passed on as no clip at all.
    list.setClip(rect == between({}, Screen::size) ? std::nullopt : std::optional(rect));
}

// Can only shrink the clip. A caller that wants the old one back keeps clip() and hands it to
// setClip.
void Painter::narrowClip(Rect rect) {
    setClip(overlap(clipRect, between(round(rect.min()), round(rect.max()))));
}

void Painter::panel(float radius, Paint paint) {
    const int corner = cornerPixels(radius);
    const Rect uv = Atlas::find({&kDisc, corner}, [&] {
        return roundPicture(corner, [&](float distance) { return insideOf(static_cast<float>(corner), distance); });
    });
    rounded(uv, corner, 0, paint, false);
}

void Painter::outline(float radius, float width, Color color) {
    // At least one pixel, so that thin outlines do not vanish at small scales.
    const int thickness = std::max(roundToInt(width * pixelsPerUnit()), 1);
    // A corner smaller than the line would give the hole a negative radius and push part of the
    // ring into the middle slice, which is not drawn.
    const int corner = std::max(cornerPixels(radius), thickness);
    const Rect uv = Atlas::find({&kRing, corner, thickness}, [&] {
        return roundPicture(corner, [&](float distance) {
            return insideOf(static_cast<float>(corner), distance) -
                   insideOf(static_cast<float>(corner - thickness), distance);
        });
    });
    rounded(uv, corner, 0, {color}, true);
}

void Painter::shadow(float radius, float reach, Color color) {
    const int inner = cornerPixels(radius);
    const int spread = std::max(roundToInt(reach * pixelsPerUnit()), 1);
    const int corner = inner + spread;
    const Rect uv = Atlas::find({&kGlow, inner, spread}, [&] {
        return roundPicture(corner, [&](float distance) {
            // It fades out inwards too, as panels are translucent.
            const float beyond = distance - static_cast<float>(inner);
            // With an inner corner of 4 and a spread of 10, the shadow is full at distance 4, a
            // quarter at 9 and gone at 14. Inwards it is gone 1.5 pixels from the edge.
            return square(clamp01(1 - beyond / static_cast<float>(spread))) * clamp01(beyond + 1.5f);
        });
    });
    rounded(uv, corner, spread, {color}, true);
}

void Painter::sprite(const Sprite& sprite, bool stretch, Paint paint) {
    const Rect box = stretch ? whole() : fitted(sprite.size());
    const auto [texture, uv] = sprite.regionAt(roundToInt(std::max(box.width, box.height) * pixelsPerUnit()));
    quad(texture, box, uv, paint);
}

void Painter::slicedSprite(const Sprite& sprite, float border, Paint paint) {
    const Vec2 natural = sprite.size();
    const auto [texture, uv] = sprite.regionAt(roundToInt(std::max(natural.x, natural.y) * pixelsPerUnit()));
    // The border is in the sprite's own units: 16 of a natural 64 take a quarter of the picture on
    // each side. On a small rectangle the drawn border is squeezed to half the size, but still
    // shows the whole picture border.
    nineSlice(texture, whole(), min(Vec2(border), placed.size / 2.f), uv, uv.size() * border / natural, paint, false);
}

void Painter::texture(const Texture& texture, bool stretch, Paint paint) {
    quad(&texture, stretch ? whole() : fitted(texture.size()), {0, 0, 1, 1}, paint);
}

void Painter::text(const Font& font, const TextLayout& layout, Vec2 corner, Color color, float shadowOpacity) {
    const auto glyphs = font.quads(layout, pixelsPerUnit());
    const auto draw = [&](Vec2 at, Color ink) {
        for (const auto& [box, uv] : glyphs) {
            quad(Atlas::texture().get(), between(at + box.min(), at + box.max()), uv, {ink});
        }
    };
    corner = snapped(corner);
    if (shadowOpacity > 0) {
        // At least one pixel, or the shadow of small text would hide behind it. It is drawn first,
        // to lie below the text.
        const float drop = std::max(layout.size / 18, 1 / pixelsPerUnit());
        draw(corner + snapped({drop * 0.6f, -drop}), Color::black.withAlpha(shadowOpacity * color.a));
    }
    draw(corner, color);
}

Vec2 Painter::snapped(Vec2 point) const {
    return round(point * placed.scale) / placed.scale;
}

int Painter::cornerPixels(float radius) const {
    const float largest = std::min(placed.size.x, placed.size.y) / 2;
    // No more than half the shorter side, so a huge radius makes round ends. The 0.01 keeps a
    // product just under a whole number from losing a pixel.
    return std::min(floorToInt(std::min(radius, largest) * pixelsPerUnit() + 0.01f), kLargestCorner);
}

// A square in a rectangle of 200 by 100 gets the smaller factor, so it is 100 by 100 and starts at
// (50, 0).
Rect Painter::fitted(Vec2 proportions) const {
    const Vec2 factors = placed.size / proportions;
    const Vec2 size = snapped(proportions * std::min(factors.x, factors.y));
    const Vec2 corner = snapped((placed.size - size) / 2.f);
    return between(corner, corner + size);
}

void Painter::quad(const Texture* texture, Rect box, Rect uv, Paint paint) {
    // Cropping cuts the picture along with the box instead of squeezing it: a box from 0 to 100
    // cropped at 40 shows the first 0.4 of its uv.
    const Vec2 kept = min(box.max(), cropAt) - box.min();
    if (kept.x <= 0 || kept.y <= 0 || paint.color.a <= 0) return;

    const auto corner = [&](float right, float up) {
        const Vec2 offset = kept * Vec2(right, up);
        const Vec2 point = box.min() + offset;
        // Measured against the placed rectangle, not the box, so that the nine slices share one
        // even gradient.
        const float light = paint.shade == 1 ? 1 : lerp(paint.shade, 1, point.y / placed.size.y);
        return OverlayVertex{placed.toScreen(point), uv.min() + uv.size() * offset / box.size(),
                             paint.color * Color{light, light, light}};
    };
    list.addQuad(texture, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void Painter::nineSlice(const Texture* texture, Rect box, Vec2 border, Rect uv, Vec2 uvBorder, Paint paint,
                        bool hollow) {
    const std::array points{box.min(), box.min() + border, box.max() - border, box.max()};
    const std::array uvs{uv.min(), uv.min() + uvBorder, uv.max() - uvBorder, uv.max()};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            // For rings and shadows, whose middle is empty.
            if (hollow && x == 1 && y == 1) continue;
            quad(texture, between({points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}),
                 between({uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}), paint);
        }
    }
}

void Painter::rounded(Rect uv, int corner, int overhang, Paint paint, bool hollow) {
    const Vec2 beyond = static_cast<float>(overhang) / placed.scale;
    const Rect box = between(-beyond, placed.size + beyond);
    // The border ends halfway into the picture's first middle pixel, so that the stretched part is even.
    const Vec2 border = min((static_cast<float>(corner) + 0.5f) / placed.scale, box.size() / 2.f);
    // In picture pixels: a corner of 7 has a side of 16, and 7.5 / 16 of it is border. A border
    // cut short by a small box takes less of the picture in the same measure.
    const Vec2 uvBorder = uv.size() * border * placed.scale / static_cast<float>(2 * corner + 2);
    nineSlice(Atlas::texture().get(), box, border, uv, uvBorder, paint, hollow);
}

}  // namespace skerry::engine
