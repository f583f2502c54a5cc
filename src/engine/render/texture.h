#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu_slot.h"

namespace skerry::engine {

class Node;
struct GpuTexture;

/// `Mipmapped` is `Linear` that also stays calm when seen from afar.
SKERRY_ENUM(TextureFilter, Nearest, Linear, Mipmapped);

/// A picture to draw with. It needs no graphics context until it is drawn, and edits reach the card by themselves.
class Texture {
public:
    std::string name;
    TextureFilter filter = TextureFilter::Linear;  ///< Set this and `repeats` before the first draw.
    bool repeats = false;

    explicit Texture(Bitmap image) : pixels(std::move(image)), extent(pixels.width, pixels.height) {}
    Texture(int width, int height, Color32 fill = Color::clear) : Texture(Bitmap(width, height, fill)) {}

    /// A texture for a camera to draw into. It has no pixels in memory.
    static std::shared_ptr<Texture> renderTarget(Int2 size, int samples = 4);
    /// The shared, repeating texture of content/textures/NAME.svg, .png or .jpg, or the engine's own "Noise".
    /// Null when there is none.
    static std::shared_ptr<Texture> find(std::string_view name);
    /// Those of content that are loaded now, whatever uses them.
    static std::vector<std::shared_ptr<Texture>> loaded();
    /// A name for `find`, or `{color: COLOUR}` for a single pixel.
    static std::shared_ptr<Texture> fromContent(const Node& node);

    Int2 size() const { return extent; }
    int width() const { return extent.x; }
    int height() const { return extent.y; }
    /// The nearest pixel, repeating beyond 0..1.
    Color sample(Vec2 uv) const;

    /// It has been sent to the graphics card.
    bool isOnCard() const { return gpu.held != nullptr; }

    /// Pixels outside the texture are ignored.
    void setPixel(int x, int y, Color32 color);
    void paste(const Bitmap& source, int x, int y);
    void setImage(Bitmap image);

private:
    friend struct GpuTexture;

    void markRows(int first, int end);

    Bitmap pixels;
    Int2 extent;
    int targetSamples = 0;   ///< Above 0 for a render target.
    mutable Int2 staleRows;  ///< The first row, and the row after the last, that the card has not seen.
    GpuSlot<GpuTexture> gpu;
};

}  // namespace skerry::engine
