/*
 * Loads typefaces, sets text in lines and turns the glyphs into textured quads. layOut works in
 * the units of the format, independent of the screen: it places glyphs line by line from the left,
 * and alignLines then moves them to their final place. quads takes such a layout with a pixel
 * density, rounds size and position to a limited set of pictures, and gives the atlas a function
 * that rasterises them with stb_truetype. Named fonts are loaded once and shared, and so are the
 * glyph indices and advances that a Face caches.
 */
#include "engine/ui/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/base/utf8.h"
#include "engine/content/content.h"
#include "engine/platform/files.h"

namespace skerry::engine {
namespace {

/// Glyphs are drawn at this many offsets within a pixel, which keeps small text evenly spaced and sharp.
constexpr int kSubpixels = 3;
constexpr int kLargestGlyph = 200;
constexpr float kTabStopInEms = 1.5f;
/// Below the top of a line of no extra spacing, in ems. It leaves capitals in the line's middle.
constexpr float kBaseline = 0.855f;

struct Line {
    std::size_t firstGlyph;
    float width;
};

/// `coverage` has its top row first.
Bitmap whiteWith(const std::vector<std::uint8_t>& coverage, Int2 size) {
    Bitmap bitmap(size.x, size.y, Color::white);
    auto next = coverage.begin();
    // Bitmap rows count from the bottom, so the first row of the coverage goes to the highest y.
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) bitmap.at(x, y).a = *next++;
    }
    return bitmap;
}

float nextTabStop(float pen, float size) {
    const float stop = kTabStopInEms * size;
    // Stops are 27 apart at size 18. A pen at 10 goes to 27, but one at 20, past the middle, goes
    // on to 54, so a tab is wider than half a stop.
    return (std::floor(pen / stop + 0.5f) + 1) * stop;
}

/// Measures the whole layout and moves each line's glyphs from the left of their line to their place in it.
void alignLines(TextLayout& layout, const std::vector<Line>& lines, const TextFormat& format) {
    const float lineHeight = format.size * format.lineSpacing;
    layout.extent = {std::ranges::max(lines, {}, &Line::width).width, lineHeight * static_cast<float>(lines.size())};
    float baseline = layout.extent.y - (lineHeight - format.size) / 2 - kBaseline * format.size;
    for (std::size_t line = 0; line < lines.size(); ++line, baseline -= lineHeight) {
        const std::size_t end = line + 1 < lines.size() ? lines[line + 1].firstGlyph : layout.glyphs.size();
        const Vec2 start{(layout.extent.x - lines[line].width) * format.alignment, baseline};
        for (std::size_t i = lines[line].firstGlyph; i < end; ++i) layout.glyphs[i].pen += start;
    }
}

}  // namespace

struct Font::Face {
    // stb_truetype keeps a pointer into these bytes, so they must live as long as info.
    Bytes file;
    stbtt_fontinfo info{};
    float emsPerUnit = 0;
    std::unordered_map<char32_t, int> glyphs;
    std::map<std::pair<int, int>, float> kernings;

    int glyphOf(char32_t character) {
        const auto [entry, isNew] = glyphs.try_emplace(character);
        if (isNew) entry->second = stbtt_FindGlyphIndex(&info, static_cast<int>(character));
        return entry->second;
    }

    /// In ems, with the kerning against the next glyph.
    float advance(int glyph, int next) {
        // The key is the pair, since kerning depends on both glyphs; the value is in ems, so one
        // entry serves all sizes.
        const auto [entry, isNew] = kernings.try_emplace({glyph, next});
        if (isNew) {
            int width = 0;
            stbtt_GetGlyphHMetrics(&info, glyph, &width, nullptr);
            entry->second = static_cast<float>(width + stbtt_GetGlyphKernAdvance(&info, glyph, next)) * emsPerUnit;
        }
        return entry->second;
    }

    float widthOf(std::u32string_view word) {
        float width = 0;
        for (std::size_t i = 0; i < word.size(); ++i) width += advanceAt(word, i);
        return width;
    }

    float advanceAt(std::u32string_view text, std::size_t i) {
        return advance(glyphOf(text[i]), glyphOf(i + 1 < text.size() ? text[i + 1] : U' '));
    }
};

Font::Font(const Node& file) : face(std::make_unique<Face>()) {
    face->file = readFile(file.text()).value_or(Bytes());
    if (face->file.empty() || !stbtt_InitFont(&face->info, face->file.data(), 0)) {
        file.fail("cannot read the font " + file.text());
    }
    face->emsPerUnit = stbtt_ScaleForMappingEmToPixels(&face->info, 1);
}

Font::~Font() = default;

std::shared_ptr<Font> Font::named(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    if (const auto known = fonts.find(name); known != fonts.end()) return known->second;
    // The right side is evaluated first, so an exception while loading leaves no empty entry
    // behind.
    return fonts[std::string(name)] = std::make_shared<Font>(Content::yaml("theme.yaml")["fonts"].require(name));
}

std::shared_ptr<Font> Font::regular() {
    return named("regular");
}

std::shared_ptr<Font> Font::fromContent(const Node& name) {
    if (!Content::yaml("theme.yaml")["fonts"][name.text()]) name.fail("unknown font '" + name.text() + "'");
    return named(name.text());
}

TextLayout Font::layOut(std::string_view text, const TextFormat& format) const {
    const std::u32string decoded = decodeUtf8(text);
    const std::u32string_view characters = decoded;
    TextLayout layout{.size = format.size};
    std::vector<Line> lines{{0, 0}};
    float pen = 0;
    const auto breakLine = [&] {
        lines.push_back({layout.glyphs.size(), 0});
        pen = 0;
    };

    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        if (character == U'\n') {
            breakLine();
        } else if (character == U'\t') {
            pen = nextTabStop(pen, format.size);
        } else if (character >= U' ') {
            // A word moves to the next line whole; one that is longer than a line breaks where it must.
            const bool startsWord = i > 0 && characters[i - 1] == U' ';
            // Without a further break character find_first_of gives npos, and substr cuts the huge
            // length off at the end. Characters that do not start a word are tested singly, which
            // is how overlong words break.
            const std::size_t length = startsWord ? characters.find_first_of(U" \n\t", i) - i : 1;
            const float needed = face->widthOf(characters.substr(i, length)) * format.size;
            // The test for pen > 0 keeps a word wider than the line from leaving an empty line
            // before it. Spaces never start a new line; they may hang over the end.
            if (character != U' ' && pen > 0 && pen + needed > format.wrapWidth) breakLine();

            if (character != U' ') layout.glyphs.push_back({face->glyphOf(character), {pen, 0}});
            pen += face->advanceAt(characters, i) * format.size;
            // Spaces count only when more text follows them on the line, so a wrapped line aligns
            // by what is visible. At the very end of the text they do count, which lets a caret
            // follow a typed space.
            if (character != U' ' || i + 1 == characters.size()) lines.back().width = pen;
        }
    }
    alignLines(layout, lines, format);
    return layout;
}

std::vector<GlyphQuad> Font::quads(const TextLayout& layout, float pixelsPerUnit) const {
    // Sizes are kept to quarter pixels, so that a window being resized does not flood the atlas.
    pixelsPerUnit = std::min(pixelsPerUnit, kLargestGlyph / layout.size);
    // Size 18 at 1.1 pixels per unit is 19.8 pixels, kept as 79 quarters or 19.75.
    const int quarters = std::max(roundToInt(layout.size * pixelsPerUnit * 4), 1);
    const float scale = static_cast<float>(quarters) / 4 * face->emsPerUnit;

    std::vector<GlyphQuad> quads;
    quads.reserve(layout.glyphs.size());
    for (const auto& [glyph, pen] : layout.glyphs) {
        // The pen in thirds of a pixel: 10.4 becomes 31 steps, which is pixel 10 and a shift of a
        // third.
        const int steps = roundToInt(pen.x * pixelsPerUnit * kSubpixels);
        const float shift = static_cast<float>(steps % kSubpixels) / kSubpixels;
        Int2 topLeft;
        Int2 bottomRight;
        stbtt_GetGlyphBitmapBoxSubpixel(&face->info, glyph, scale, scale, shift, 0, &topLeft.x, &topLeft.y,
                                        &bottomRight.x, &bottomRight.y);
        const Int2 size = bottomRight - topLeft;
        if (size.x <= 0 || size.y <= 0) continue;

        // Size and shift share one number: 79 quarters and shift 1 give 238, and no other pair
        // does, as the shift stays below 3.
        const Rect uv = Atlas::find({this, glyph, quarters * kSubpixels + steps % kSubpixels}, [&] {
            std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x * size.y));
            stbtt_MakeGlyphBitmapSubpixel(&face->info, coverage.data(), size.x, size.y, size.x, scale, scale, shift, 0,
                                          glyph);
            return whiteWith(coverage, size);
        });
        // stb_truetype counts y downwards from the baseline, so the box's bottom is the pen's
        // height less bottomRight.y: 20 less 4 is 16. Heights are rounded to whole pixels, as
        // pictures are shifted only sideways.
        const Vec2 corner =
            Vec2(steps / kSubpixels + topLeft.x, roundToInt(pen.y * pixelsPerUnit) - bottomRight.y) / pixelsPerUnit;
        const Vec2 extent = Vec2(size) / pixelsPerUnit;
        quads.push_back({{corner.x, corner.y, extent.x, extent.y}, uv});
    }
    return quads;
}

}  // namespace skerry::engine
