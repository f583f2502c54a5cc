/*
 * A plain colour value with arithmetic on each component, alpha included. Nothing is clamped, so
 * sums and products can leave 0..1.
 */
#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace skerry::engine {

/// Components in 0..1, as they are shown (not linear light).
struct Color {
    // Opaque white by default, which leaves a colour unchanged when multiplied.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
                static_cast<float>(a) / 255};
    }
    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        // 0xFF8000 splits into 255, 128 and 0, so r is 1, g about 0.5 and b 0. Bits above the
        // lowest 24 are dropped, and alpha is 1.
        return bytes(static_cast<int>(rgb >> 16 & 255), static_cast<int>(rgb >> 8 & 255), static_cast<int>(rgb & 255));
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec3 rgb() const { return {r, g, b}; }
    Vec4 rgba() const { return {r, g, b, a}; }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Fades alpha too; follow with withAlpha to darken a colour and keep it opaque.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    bool operator==(const Color&) const = default;

    // Only declared here, since Color is incomplete inside its own body; the constexpr definitions
    // follow the struct.
    static const Color white, black, gray, red, green, blue, yellow, cyan, magenta, clear;
};

inline constexpr Color Color::white{1, 1, 1};
inline constexpr Color Color::black{0, 0, 0};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::red{1, 0, 0};
inline constexpr Color Color::green{0, 1, 0};
inline constexpr Color Color::blue{0, 0, 1};
inline constexpr Color Color::yellow{1, 0.9f, 0.1f};
inline constexpr Color Color::cyan{0, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

constexpr Color lerp(Color from, Color to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

}  // namespace skerry::engine
