/*
 * Converts between encoded pictures and `Bitmap` pixels by way of SDL surfaces. Decoding first
 * reads the size from the header bytes, refuses sides that are too long, and only then lets
 * SDL_image unpack the picture. Each loaded surface is converted to four-byte RGBA and copied row
 * by row, turned over because surfaces start at the top and bitmaps at the bottom. Encoding takes
 * the same way back into a memory buffer, which `save` then writes out.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>

namespace skerry::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
using Bytes = std::vector<std::uint8_t>;

// The stream reads the caller's bytes in place, so they must outlive it. SDL takes the size as an
// int, hence the null stream for anything larger.
Stream readFrom(const void* data, std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {nullptr, &SDL_RWclose};
    return {SDL_RWFromConstMem(data, static_cast<int>(size)), &SDL_RWclose};
}

// The caller checks the bounds. The bytes 0x01, 0x02 give 1 * 256 + 2 = 258; four bytes could
// exceed an int, so callers read two at a time.
int bigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | bytes[at + i];
    return value;
}

std::optional<Int2> pngSize(std::span<const std::uint8_t> bytes) {
    // The signature, then the header chunk's length and name, then its width and height.
    constexpr std::size_t kWidthAt = 16;
    // The signature takes 8 bytes, the chunk's length 4 and its name 4, so the width is at 16, the
    // height at 20, and 24 bytes are needed.
    if (bytes.size() < kWidthAt + 8 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const auto side = [&](std::size_t at) {
        const auto value = static_cast<std::uint32_t>(bigEndian(bytes, at, 2)) << 16 | bigEndian(bytes, at + 2, 2);
        // A side beyond the int range is capped instead of turning negative, so that the check for
        // the largest side still refuses it.
        return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
    };
    return Int2{side(kWidthAt), side(kWidthAt + 4)};
}

bool isFrameStart(std::uint8_t marker) {
    // SOF0 to SOF15, less the markers that share their range: DHT, JPG and DAC.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<Int2> jpegSize(std::span<const std::uint8_t> bytes) {
    // Skips the start marker, then goes from segment to segment until a frame header gives the
    // size.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at;  // a fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;  // a marker without a length
            continue;
        }
        const auto length = static_cast<std::size_t>(bigEndian(bytes, at + 2, 2));
        if (isFrameStart(marker)) {
            // Counted from the marker, the height is at 5 and the width at 7 and 8, so nine bytes
            // must be there. The length covers itself, the precision and both sides: 2 + 1 + 2 + 2
            // = 7.
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            return Int2{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        // The length counts its own two bytes but not the marker's. A segment at 2 with length 16
        // is followed by one at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

/// Surfaces hold their top row first.
void* rowOf(SDL_Surface& surface, int y) {
    // In a surface of height 3, bitmap row 0 is surface row 2. Rows are `pitch` bytes apart, which
    // may be more than their pixels need.
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

std::optional<Bitmap> takeSurface(SDL_Surface* loaded) {
    // Takes ownership at once, so the loaded surface is freed on every return. The converted one
    // is a separate surface.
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
    // Six bytes a pixel plus the header room: a picture of 100 by 100 gets 64096 bytes. The buffer
    // cannot grow while SDL writes.
    const std::size_t room = image.pixels.size() * (sizeof(Color32) + 2) + kHeaderRoom;
    if (room > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
    Bytes bytes(room);
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    if (write(surface.get(), stream.get()) != 0) return {};
    // The stream's position after writing is the length of the encoded picture.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    bytes.shrink_to_fit();
    return bytes;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

void Bitmap::paste(const Bitmap& source, int x, int y) {
    // Both loops cover only the overlap. With x = -2 the columns start at 2, which lands on column
    // 0; with x = 3 in a width of 5, only source columns 0 and 1 are copied.
    for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row)
        for (int column = std::max(0, -x); column < std::min(source.width, width - x); ++column)
            at(x + column, y + row) = source.at(column, row);
}

std::optional<Int2> Bitmap::sizeOf(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t kPng[]{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= sizeof kPng && std::memcmp(bytes.data(), kPng, sizeof kPng) == 0) return pngSize(bytes);
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return jpegSize(bytes);
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::decode(std::span<const std::uint8_t> bytes, int largest) {
    const auto size = sizeOf(bytes);
    // Comes before any decoding because a tiny file can announce a huge picture. `kLargestSide`
    // holds even if the caller allows more.
    if (!size || size->x > std::min(largest, kLargestSide) || size->y > std::min(largest, kLargestSide)) {
        return std::nullopt;
    }
    const Stream stream = readFrom(bytes.data(), bytes.size());
    if (!stream) return std::nullopt;
    // The format tests put the stream back where it was, so the loader starts at the beginning.
    if (IMG_isPNG(stream.get())) return takeSurface(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get())) return takeSurface(IMG_LoadJPG_RW(stream.get()));
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file, int largest) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    return decode(Bytes(std::istreambuf_iterator<char>(in), {}), largest);
}

std::optional<Bitmap> Bitmap::fromSvg(std::string_view svg, Int2 size) {
    const Stream stream = readFrom(svg.data(), svg.size());
    return stream ? takeSurface(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y)) : std::nullopt;
}

Bytes Bitmap::encodePng() const {
    // The 0 tells SDL_image not to close the stream, which `encode` still asks for its position
    // and closes itself.
    return encode(*this, [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SavePNG_RW(surface, to, 0); });
}

Bytes Bitmap::encodeJpeg(int quality) const {
    return encode(*this, [=](SDL_Surface* surface, SDL_RWops* to) { return IMG_SaveJPG_RW(surface, to, 0, quality); });
}

bool Bitmap::save(const std::filesystem::path& file) const {
    // Encoded before the file is opened, so a failure here leaves an existing file untouched. The
    // match is exact: ".jpeg" and ".JPG" are written as PNG.
    const Bytes bytes = file.extension() == ".jpg" ? encodeJpeg() : encodePng();
    if (bytes.empty()) return false;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may reach the disk only now, so the result is taken after the flush.
    return static_cast<bool>(out.flush());
}

}  // namespace skerry::engine
