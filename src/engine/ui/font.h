#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/atlas.h"

namespace skerry::engine {

class Node;

struct TextFormat {
    float size = 18;  ///< The height of the em square.
    float lineSpacing = 1.25f;
    float wrapWidth = kInfinity;
    float alignment = 0;  ///< Of the lines among themselves: 0 left, 0.5 centred, 1 right.
};

/// Glyphs set in lines, in the units of their format's size, from the block's bottom-left corner.
struct TextLayout {
    struct Glyph {
        int index;
        Vec2 pen;  ///< On the baseline.
    };

    std::vector<Glyph> glyphs;
    Vec2 extent;
    float size = 0;
};

/// A glyph's picture, and where to draw it.
struct GlyphQuad {
    Rect box;
    Rect uv;  ///< In `Atlas::texture()`.
};

/// A typeface of content/theme.yaml.
class Font {
public:
    explicit Font(const Node& file);
    ~Font();

    static std::shared_ptr<Font> named(std::string_view name);
    static std::shared_ptr<Font> regular();
    static std::shared_ptr<Font> fromContent(const Node& name);

    /// Breaks at line feeds and, beyond the wrap width, at spaces. Tabs advance to the next stop.
    TextLayout layOut(std::string_view text, const TextFormat& format) const;
    /// The layout's glyphs, in its units, from pictures with `pixelsPerUnit`. They last until the atlas starts over.
    std::vector<GlyphQuad> quads(const TextLayout& layout, float pixelsPerUnit) const;

private:
    struct Face;
    std::unique_ptr<Face> face;
};

}  // namespace skerry::engine
