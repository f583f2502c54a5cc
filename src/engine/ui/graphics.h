#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace skerry::engine {

class Painter;
class Texture;

/// Something drawn in its object's rectangle.
class Graphic : public Component {
public:
    Color color;
    /// Whether it stops touches from reaching what lies behind. Controls do that by themselves.
    bool catchesTouches = false;

    /// Eases an opacity that multiplies the colour's own, from where it is now; at once for 0 seconds.
    void fadeTo(float opacity, float seconds);
    float fadeOpacity() const;

    /// `painter` is placed on the object; `shown` is the colour to draw in.
    virtual void paint(Painter& painter, Color shown) const = 0;
    static void describe(Fields<Graphic>& fields);

private:
    struct Fade {
        float from = 1;
        float to = 1;
        float start = 0;
        float seconds = 0;
    } fade;
};

/// A tinted sprite or, without one, a rounded panel.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    bool stretch = false;  ///< Fills the rectangle whatever the sprite's proportions.
    float slice = 0;       ///< The width of a stretched sprite's border that keeps its size, in the sprite's units.

    float radius = 0;  ///< Of a panel's corners; half its shorter side at most.
    float outline = 0;
    Color outlineColor;
    float shadow = 0;  ///< How far a panel's soft shadow reaches.
    float shade = 1;   ///< The brightness at the bottom, that at the top being 1.

    float fill = 1;  ///< The fraction that is drawn, from the left.
    bool fillsUpwards = false;

    void paint(Painter& painter, Color shown) const override;
    static void describe(Fields<Image>& fields);
};

/// A texture made at run time, stretched over the rectangle. Without one it draws its sprite, or a plain box.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Sprite> sprite;
    bool keepAspect = false;

    void paint(Painter& painter, Color shown) const override;
    static void describe(Fields<RawImage>& fields);
};

SKERRY_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
/// Which sides of its rectangle a text sets to its own. The width stops at the widget's `maxWidth`.
SKERRY_ENUM(TextFit, None, Width, Height, Both);

/// UTF-8 text. One that does not fit its rectangle is drawn smaller.
class Text : public Graphic {
public:
    std::string text;
    std::shared_ptr<Font> font;  ///< The theme's regular one when empty.
    float size = 18;
    float lineSpacing = 1.25f;  ///< From baseline to baseline, in sizes.
    TextAlign align = TextAlign::Left;
    TextFit fit = TextFit::None;
    bool wrap = false;
    bool shadow = false;  ///< For text that stands directly on the world.
    /// Whole texts drawn as a sign instead, as two letters o for an endless count: the text itself stays as it is.
    std::map<std::string, std::string, std::less<>> signs;

    /// Of the longest line, unwrapped.
    float preferredWidth() const;
    /// Wrapped to the rectangle's width.
    float preferredHeight() const;

    /// Takes the fields of a text style of content/theme.yaml.
    void readStyle(const Node& name);
    void paint(Painter& painter, Color shown) const override;
    static void describe(Fields<Text>& fields);

private:
    /// The glyphs as last laid out, and for what.
    struct Cache {
        std::string text;
        const Font* font = nullptr;
        float size = 0;
        Vec2 room;
        TextLayout layout;
    };

    Font& face() const { return font ? *font : *Font::regular(); }
    /// The text, or the sign that stands for it.
    const std::string& drawnText() const;
    TextFormat formatAt(float fontSize, float width) const;
    const TextLayout& layoutIn(Vec2 room) const;

    mutable Cache cache;
};

}  // namespace skerry::engine
