/*
 * Loads SVG icons by name and draws them at the pixel size they are needed in. Sprites are shared
 * through a cache, small pictures go into the atlas, and larger ones get textures that the sprite
 * keeps.
 */
#include "engine/ui/sprite.h"

#include <bit>

#include "engine/base/asset_caches.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/render/texture.h"

namespace skerry::engine {
namespace {

constexpr unsigned kLargestSprite = 1024;

std::string fileOf(std::string_view name) {
    return format("icons/{}.svg", name);
}

Bitmap drawSvg(std::string_view svg, std::string_view name, Int2 size) {
    auto bitmap = Bitmap::fromSvg(svg, size);
    if (!bitmap) throw ContentError(fileOf(name) + ":1: not a drawing that can be read");
    return std::move(*bitmap);
}

}  // namespace

Sprite::Sprite(std::string_view name) : spriteName(name), svg(Content::read(fileOf(name))) {}

Sprite::~Sprite() {
    // The atlas knows the pictures by this address, which a later sprite may be given again.
    Atlas::forget(this);
}

std::shared_ptr<Sprite> Sprite::named(std::string_view name) {
    static AssetCache<Sprite> sprites;
    if (const auto known = sprites.entries.find(name); known != sprites.entries.end()) return known->second;
    return sprites.entries[std::string(name)] = std::make_shared<Sprite>(name);
}

bool Sprite::exists(std::string_view name) {
    return Content::exists(fileOf(name));
}

std::shared_ptr<Sprite> Sprite::fromContent(const Node& name) {
    if (!exists(name.text())) name.fail(format("there is no {}", fileOf(name.text())));
    return named(name.text());
}

Vec2 Sprite::size() const {
    // Drawn at its own size on the first call, and remembered from then on.
    if (naturalSize == Vec2()) {
        const Bitmap bitmap = drawSvg(svg, spriteName, {});
        naturalSize = Vec2(bitmap.width, bitmap.height);
    }
    return naturalSize;
}

Sprite::Region Sprite::regionAt(int pixels) const {
    pixels = std::max(pixels, 1);
    if (pixels <= Atlas::kLargestPicture) {
        return {Atlas::texture().get(), Atlas::find({this, pixels}, [&] { return rasterise(pixels); })};
    }
    // Powers of two let a sprite that changes its size reuse a few textures: 700 pixels take the
    // one of 1024. Beyond the limit the picture is stretched.
    pixels = static_cast<int>(std::min(std::bit_ceil(static_cast<unsigned>(pixels)), kLargestSprite));
    auto& texture = large[pixels];
    if (!texture) texture = std::make_shared<Texture>(rasterise(pixels));
    return {texture.get(), {0, 0, 1, 1}};
}

Bitmap Sprite::rasterise(int pixels) const {
    // The longer side gets the pixels: 48 by 24 at 64 becomes 64 by 32. A very thin drawing keeps
    // at least one pixel.
    const Vec2 fitted = size() * (static_cast<float>(pixels) / std::max(size().x, size().y));
    return drawSvg(svg, spriteName, max(Int2(round(fitted)), Int2(1)));
}

}  // namespace skerry::engine
