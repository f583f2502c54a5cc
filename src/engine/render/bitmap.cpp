#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

namespace skerry::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
using Bytes = std::vector<std::uint8_t>;

Stream readFrom(const void* data, std::size_t size) {
    return {SDL_RWFromConstMem(data, static_cast<int>(size)), &SDL_RWclose};
}

/// Surfaces hold their top row first.
void* rowOf(SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

std::optional<Bitmap> takeSurface(SDL_Surface* loaded) {
    const Surface original(loaded, &SDL_FreeSurface);
    if (!original) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba || rgba->w == 0) return std::nullopt;
    Bitmap image(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y) std::memcpy(&image.at(0, y), rowOf(*rgba, y), image.width * sizeof(Color32));
    return image;
}

Bytes encode(const Bitmap& image, const std::function<int(SDL_Surface*, SDL_RWops*)>& write) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    if (!surface || image.pixels.empty()) return {};
    for (int y = 0; y < image.height; ++y)
        std::memcpy(rowOf(*surface, y), &image.pixels[std::size_t{1} * y * image.width], image.width * sizeof(Color32));

    // Room for a picture that does not compress at all.
    constexpr std::size_t kHeaderRoom = 4096;
    Bytes bytes(image.pixels.size() * (sizeof(Color32) + 2) + kHeaderRoom);
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    if (write(surface.get(), stream.get()) != 0) return {};
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    bytes.shrink_to_fit();
    return bytes;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

void Bitmap::paste(const Bitmap& source, int x, int y) {
    for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row)
        for (int column = std::max(0, -x); column < std::min(source.width, width - x); ++column)
            at(x + column, y + row) = source.at(column, row);
}

std::optional<Bitmap> Bitmap::decode(std::span<const std::uint8_t> bytes) {
    const Stream stream = readFrom(bytes.data(), bytes.size());
    if (!stream) return std::nullopt;
    if (IMG_isPNG(stream.get())) return takeSurface(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get())) return takeSurface(IMG_LoadJPG_RW(stream.get()));
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    return decode(Bytes(std::istreambuf_iterator<char>(in), {}));
}

std::optional<Bitmap> Bitmap::fromSvg(std::string_view svg, Int2 size) {
    const Stream stream = readFrom(svg.data(), svg.size());
    return stream ? takeSurface(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y)) : std::nullopt;
}

Bytes Bitmap::encodePng() const {
    return encode(*this, [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SavePNG_RW(surface, to, 0); });
}

Bytes Bitmap::encodeJpeg(int quality) const {
    return encode(*this, [=](SDL_Surface* surface, SDL_RWops* to) { return IMG_SaveJPG_RW(surface, to, 0, quality); });
}

bool Bitmap::save(const std::filesystem::path& file) const {
    const Bytes bytes = file.extension() == ".jpg" ? encodeJpeg() : encodePng();
    if (bytes.empty()) return false;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace skerry::engine
