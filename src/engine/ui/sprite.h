#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/atlas.h"

namespace skerry::engine {

class Node;

/// An SVG file of content/icons, drawn afresh for each size that it is shown at.
class Sprite {
public:
    struct Region {
        const Texture* texture;
        Rect uv;
    };

    explicit Sprite(std::string_view name);
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    ~Sprite();

    /// `name` is the path below content/icons without the extension: "ui/close". Throws `ContentError`.
    static std::shared_ptr<Sprite> named(std::string_view name);
    static bool exists(std::string_view name);
    static std::shared_ptr<Sprite> fromContent(const Node& name);

    /// As the file gives it.
    Vec2 size() const;
    /// A picture that is sharp at this many pixels along its longer side.
    Region regionAt(int pixels) const;

private:
    Bitmap rasterise(int pixels) const;

    std::string spriteName;
    std::string svg;
    mutable Vec2 naturalSize;
    /// The pictures that are too large for the atlas, by size.
    mutable std::map<int, std::shared_ptr<Texture>> large;
};

}  // namespace skerry::engine
