/*
 * Finds, shares and edits pictures in memory. A lookup by name goes through one cache and reads
 * the content folder only on a miss, so callers who ask for the same name share one texture and
 * see each other's edits. Edits change the pixels at once and only widen a range of stale rows,
 * while replacing the whole image drops the card's copy.
 */
#include "engine/render/texture.h"

#include <map>

#include "engine/base/asset_caches.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/render/noise_image.h"

namespace skerry::engine {
namespace {

std::optional<Bitmap> loadImage(std::string_view name) {
    // Made by code and tested first, so a content file of this name is not looked at.
    if (name == "Noise") return makeNoiseImage();
    // The order decides when several files share a name: svg wins over png, and png over jpg.
    for (const std::string_view ending : {"svg", "png", "jpg"}) {
        const std::string path = format("textures/{}.{}", name, ending);
        if (!Content::exists(path)) continue;
        auto image = ending == "svg" ? Bitmap::fromSvg(Content::read(path)) : Bitmap::load(Content::locate(path));
        if (!image) throw ContentError(path + ":1: not a picture");
        return image;
    }
    return std::nullopt;
}

AssetCache<Texture>& contentTextures() {
    static AssetCache<Texture> loaded;
    return loaded;
}

}  // namespace

std::shared_ptr<Texture> Texture::renderTarget(Int2 size, int samples) {
    auto texture = std::make_shared<Texture>(Bitmap());
    // At least one pixel and one sample, since a sample count above 0 is what marks a render
    // target.
    texture->extent = max(size, Int2(1));
    texture->targetSamples = std::max(samples, 1);
    return texture;
}

std::shared_ptr<Texture> Texture::find(std::string_view name) {
    AssetCache<Texture>& loaded = contentTextures();
    if (const auto known = loaded.entries.find(name); known != loaded.entries.end()) return known->second;
    auto image = loadImage(name);
    // A miss is not remembered, so the next call looks for the file again.
    if (!image) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(*image));
    // Keeps what follows the last slash: "props/crate" becomes "crate". Without a slash `rfind`
    // gives npos, and adding 1 wraps to 0, which keeps the whole name. The cache key stays the
    // full name.
    texture->name = name.substr(name.rfind('/') + 1);
    texture->filter = TextureFilter::Mipmapped;
    texture->repeats = true;
    return loaded.entries[std::string(name)] = texture;
}

std::vector<std::shared_ptr<Texture>> Texture::loaded() {
    std::vector<std::shared_ptr<Texture>> found;
    for (const auto& [name, texture] : contentTextures().entries) found.push_back(texture);
    return found;
}

std::shared_ptr<Texture> Texture::fromContent(const Node& node) {
    if (node.isMap()) {
        node.allowOnly({"color"});
        return std::make_shared<Texture>(1, 1, node.require("color").as<Color>());
    }
    auto texture = find(node.text());
    if (!texture) node.fail(format("unknown texture '{}'", node.text()));
    return texture;
}

Color Texture::sample(Vec2 uv) const {
    if (pixels.pixels.empty()) return Color::white;
    // A u of -0.25 wraps to 0.75, which is column 6 of 8. The `min` catches a tiny negative whose
    // fraction rounds up to 1.
    const Int2 at = min(Int2(fract(uv) * Vec2(extent)), extent - 1);
    return pixels.at(at.x, at.y).toColor();
}

void Texture::setPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) return;
    pixels.at(x, y) = color;
    markRows(y, y + 1);
}

void Texture::paste(const Bitmap& source, int x, int y) {
    pixels.paste(source, x, y);
    // Only rows inside the picture count: 10 rows pasted at y = -4 mark 0 to 6. A paste wholly
    // above or below gives an empty range, which `markRows` drops.
    markRows(std::max(y, 0), std::min(y + source.height, pixels.height));
}

void Texture::setImage(Bitmap image) {
    pixels = std::move(image);
    extent = {pixels.width, pixels.height};
    targetSamples = 0;
    gpu.held.reset();
}

void Texture::markRows(int first, int end) {
    if (first >= end) return;
    // An empty range means that nothing is stale. Otherwise the two are joined with the rows
    // between them: (2, 5) and (10, 11) become (2, 11).
    const bool wasFresh = staleRows.x >= staleRows.y;
    staleRows = wasFresh ? Int2(first, end) : Int2(std::min(staleRows.x, first), std::max(staleRows.y, end));
}

}  // namespace skerry::engine
