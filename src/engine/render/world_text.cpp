/*
 * Lays out a short text and queues it as textured quads around its object's position. The layout
 * is done in units of one line height, and two scaled axes carry it into the world. The size on
 * screen only picks which glyph images are used, not how large the text appears. A shadow and the
 * text itself are written from the same glyphs.
 */
#include "engine/render/world_text.h"

#include "engine/render/draw_queue.h"
#include "engine/ui/font.h"

namespace skerry::engine {
namespace {

/// The atlas has no mipmaps, so the glyphs come in a few sizes, of which the nearest to the screen's is taken.
float glyphPixelsFor(float onScreen) {
    // Takes the first size that is not smaller, so glyphs are shrunk rather than stretched: 20
    // pixels use 28. Above 72 they are stretched after all.
    for (const float pixels : {12.f, 18.f, 28.f, 44.f})
        if (onScreen <= pixels) return pixels;
    return 72;
}

}  // namespace

Bounds WorldText::bounds() const {
    // A generous guess that needs no layout: one line height for each byte of text, so 8 bytes at
    // 0.25 metres give 2. It is the same along every axis, because the text may turn with the
    // camera.
    const float reach = lineHeight * std::abs(object()->worldScale().y) * static_cast<float>(text.size());
    return Bounds::around(object()->position(), Vec3(reach));
}

void WorldText::submit(DrawQueue& queue) {
    // Comes first, so that hidden text costs no layout and no glyphs.
    if (text.empty() || !queue.select(bounds(), false)) return;
    const View& view = queue.view();
    const Vec3 middle = object()->position();
    const float em = lineHeight * std::abs(object()->worldScale().y);
    const Vec3 right = (facesCamera ? view.right : object()->right()) * em;
    const Vec3 up = (facesCamera ? view.up : object()->up()) * em;

    const auto font = bold ? Font::named("bold") : Font::regular();
    // At size 1 the layout is in ems, which `right` and `up` turn into metres.
    const TextLayout layout = font->layOut(text, {.size = 1, .lineSpacing = 1.1f, .alignment = 0.5f});
    // Metres times the share of the view per metre times its pixels: 0.25 metres at a distance of
    // 10, with a zoom of 0.866 and 1080 rows, is about 23 pixels.
    const float onScreen =
        em * view.screenHeightOfAMetre(distance(middle, view.eye)) * static_cast<float>(view.pixels.y);
    const auto glyphs = font->quads(layout, glyphPixelsFor(onScreen));

    // Being static, it is looked up once and keeps the material alive behind the bare pointer in
    // `look`.
    static const auto material = Material::find("Line");
    const Look look{.material = material.get(), .texture = Atlas::texture().get()};
    const auto write = [&](Vec2 offset, Color ink) {
        for (const GlyphQuad& glyph : glyphs) {
            const auto corner = [&](Vec2 share) {
                // Taking off half the extent puts the layout's centre on the object.
                const Vec2 at = glyph.box.min() + glyph.box.size() * share - layout.extent / 2.f + offset;
                return Vertex{.position = middle + right * at.x + up * at.y,
                              .color = ink,
                              .uv = glyph.uv.min() + glyph.uv.size() * share};
            };
            queue.addQuad(look, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
        }
    };
    // In ems, so the shadow keeps its proportion at any size. It is written before the text, which
    // is meant to cover it, and fades along: an alpha of 0.5 gives 0.3.
    constexpr Vec2 kShadowOffset{0.05f, -0.06f};
    write(kShadowOffset, Color::black.withAlpha(color.a * 0.6f));
    write({}, color);
}

void WorldText::describe(Fields<WorldText>& fields) {
    fields.add("text", &WorldText::text)
        .add("color", &WorldText::color)
        .add("lineHeight", &WorldText::lineHeight)
        .add("bold", &WorldText::bold)
        .add("facesCamera", &WorldText::facesCamera);
}

}  // namespace skerry::engine
