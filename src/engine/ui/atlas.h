#pragma once

#include <compare>
#include <functional>
#include <memory>

#include "engine/render/bitmap.h"

namespace skerry::engine {

class Texture;

/// The one texture that holds the interface's glyphs, icons and panel corners, so that a window is one draw call.
class Atlas {
public:
    /// The longest side of a picture that belongs here.
    static constexpr int kLargestPicture = 320;

    /// Names a picture: what drew it, and how.
    struct Key {
        const void* source = nullptr;
        int first = 0;
        int second = 0;
        auto operator<=>(const Key&) const = default;
    };

    /// The picture's texture coordinates. `draw` is called only when it is not there yet.
    static Rect find(const Key& key, const std::function<Bitmap()>& draw);
    static const std::shared_ptr<Texture>& texture();

    /// Empties an atlas that has run full. Call it between pictures.
    static void tidy();
    /// Lets go of what `source` drew, as another may come to live at its address.
    static void forget(const void* source);
};

}  // namespace skerry::engine
