/*
 * Draws images, run-time textures and text through a Painter, and holds the fade that they share.
 * Image and RawImage draw the first source they have and fall back to a panel. Text picks its sign
 * or its own text, lays it out at smaller and smaller sizes until it fits, and caches the result.
 * preferredHeight and paint both go through that cached layout, while preferredWidth measures
 * afresh at full size.
 */
#include "engine/ui/graphics.h"

#include "engine/content/content.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/ui/painter.h"

namespace skerry::engine {
namespace {

constexpr float kPanelShadowOpacity = 0.3f;
constexpr float kTextShadowOpacity = 0.55f;
/// Text that does not fit shrinks by this step, to no less than the second figure times its size.
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShrink = 0.55f;

/// From the bottom left, in 0..1.
Vec2 fractionsOf(TextAlign align) {
    // Relies on the order of TextAlign, three to a row from the top: Right is 5, so column 2 and
    // row 1 give {1, 0.5}.
    const int index = static_cast<int>(align);
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

}  // namespace

void Graphic::fadeTo(float opacity, float seconds) {
    // The current opacity is read before fade is overwritten, so a fade begun during another goes
    // on without a jump.
    fade = {.from = fadeOpacity(), .to = opacity, .start = Time::now(), .seconds = seconds};
}

float Graphic::fadeOpacity() const {
    return fade.seconds > 0 ? lerp(fade.from, fade.to, (Time::now() - fade.start) / fade.seconds) : fade.to;
}

void Graphic::describe(Fields<Graphic>& fields) {
    fields.add("color", &Graphic::color).add("catchesTouches", &Graphic::catchesTouches);
}

void Image::paint(Painter& painter, Color shown) const {
    if (fill < 1) painter.crop(fillsUpwards ? Vec2{1, fill} : Vec2{fill, 1});
    if (sprite && slice > 0) return painter.slicedSprite(*sprite, slice, {shown, shade});
    if (sprite) return painter.sprite(*sprite, stretch, {shown, shade});

    // Shadow and outline have colours of their own instead of shown, so the painter's opacity is
    // multiplied in here; otherwise they would stay while the panel fades.
    if (shadow > 0) painter.shadow(radius, shadow, Color::black.withAlpha(kPanelShadowOpacity * painter.opacity()));
    painter.panel(radius, {shown, shade});
    if (outline > 0) painter.outline(radius, outline, outlineColor.withAlpha(outlineColor.a * painter.opacity()));
}

void Image::describe(Fields<Image>& fields) {
    fields.inherit<Graphic>()
        .add("sprite", &Image::sprite)
        .add("stretch", &Image::stretch)
        .add("slice", &Image::slice)
        .add("radius", &Image::radius)
        .add("outline", &Image::outline)
        .add("outlineColor", &Image::outlineColor)
        .add("shadow", &Image::shadow)
        .add("shade", &Image::shade)
        .add("fill", &Image::fill)
        .add("fillsUpwards", &Image::fillsUpwards);
}

void RawImage::paint(Painter& painter, Color shown) const {
    if (texture) return painter.texture(*texture, !keepAspect, {shown});
    if (sprite) return painter.sprite(*sprite, false, {shown});
    painter.panel(0, {shown});
}

void RawImage::describe(Fields<RawImage>& fields) {
    fields.inherit<Graphic>()
        .add("texture", &RawImage::texture)
        .add("sprite", &RawImage::sprite)
        .add("keepAspect", &RawImage::keepAspect);
}

const std::string& Text::drawnText() const {
    const auto sign = signs.find(text);
    return sign == signs.end() ? text : sign->second;
}

float Text::preferredWidth() const {
    return face().layOut(drawnText(), formatAt(size, kInfinity)).extent.x;
}

float Text::preferredHeight() const {
    // An empty text would still be laid out as one line and take up its height.
    if (drawnText().empty()) return 0;
    return layoutIn({Placement::of(*object()).size.x, kInfinity}).extent.y;
}

TextFormat Text::formatAt(float fontSize, float width) const {
    return {fontSize, lineSpacing, wrap ? width : kInfinity, fractionsOf(align).x};
}

const TextLayout& Text::layoutIn(Vec2 room) const {
    // When the rectangle follows the text's height, or the text does not wrap, height is no reason
    // to shrink. This counts on Height and Both coming last in TextFit.
    if (fit >= TextFit::Height || !wrap) room.y = kInfinity;
    const std::string& drawn = drawnText();
    if (cache.text == drawn && cache.font == &face() && cache.size == size && cache.room == room) return cache.layout;

    cache = {.text = drawn, .font = &face(), .size = size, .room = room};
    // At most ten tries, as 0.94 to the ninth is 0.573 and the tenth power falls below 0.55: size
    // 18 goes down to about 10.3. If nothing fits, the last and smallest layout stays and
    // overflows.
    for (float shrink = 1; shrink >= kSmallestShrink; shrink *= kShrinkStep) {
        cache.layout = face().layOut(drawn, formatAt(size * shrink, room.x));
        if (cache.layout.extent.x <= room.x + 1 && cache.layout.extent.y <= room.y + size / 2) break;
    }
    return cache.layout;
}

void Text::paint(Painter& painter, Color shown) const {
    if (drawnText().empty()) return;
    const TextLayout& layout = layoutIn(painter.exactSize());
    // The room left over is shared out by the alignment: 100 by 40 with a text of 60 by 20,
    // centred, gives {20, 10}.
    const Vec2 corner = (painter.exactSize() - layout.extent) * fractionsOf(align);
    painter.text(face(), layout, corner, shown, shadow ? kTextShadowOpacity : 0);
}

void Text::readStyle(const Node& name) {
    const Node style = Content::yaml("theme.yaml")["styles"][name.text()];
    if (!style) name.fail("unknown text style '" + name.text() + "'");
    ReadContext context{.object = object()};
    fieldTableOf<Text>().read(this, style, context);
}

void Text::describe(Fields<Text>& fields) {
    fields.custom("style", &Text::readStyle)
        .inherit<Graphic>()
        .add("text", &Text::text)
        .add("font", &Text::font)
        .add("size", &Text::size)
        .add("lineSpacing", &Text::lineSpacing)
        .add("align", &Text::align)
        .add("fit", &Text::fit)
        .add("wrap", &Text::wrap)
        .add("shadow", &Text::shadow)
        .add("signs", &Text::signs);
}

}  // namespace skerry::engine
