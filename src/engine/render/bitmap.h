#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace skerry::engine {

/// A colour in four bytes, as pixels and vertices hold it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    constexpr Color32(Color color) : r(toByte(color.r)), g(toByte(color.g)), b(toByte(color.b)), a(toByte(color.a)) {}

    constexpr Color toColor() const { return Color::bytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t toByte(float value) {
        return static_cast<std::uint8_t>((clamp01(value) * 510 + 1) / 2);
    }
};

/// Pixels in memory with straight alpha, the bottom row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = Color::clear);

    Color32& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    /// Copies `source` in with its bottom-left corner at (x, y). What falls outside is dropped.
    void paste(const Bitmap& source, int x, int y);

    /// Far beyond any texture or screenshot of the game, and small enough that no size computed from it overflows.
    static constexpr int kLargestSide = 16384;

    /// The width and height that a PNG or JPEG header gives, read without decoding the picture.
    static std::optional<Int2> sizeOf(std::span<const std::uint8_t> bytes);
    /// PNG or JPEG no wider and no higher than `largest`; nothing for anything else, checked before decoding.
    static std::optional<Bitmap> decode(std::span<const std::uint8_t> bytes, int largest = kLargestSide);
    static std::optional<Bitmap> load(const std::filesystem::path& file, int largest = kLargestSide);
    /// Fitted into `size`, or at the drawing's own size for zero.
    static std::optional<Bitmap> fromSvg(std::string_view svg, Int2 size = {});

    std::vector<std::uint8_t> encodePng() const;
    std::vector<std::uint8_t> encodeJpeg(int quality = 75) const;
    /// As JPEG when the name ends in ".jpg", else as PNG. False when the file cannot be written.
    bool save(const std::filesystem::path& file) const;
};

}  // namespace skerry::engine
