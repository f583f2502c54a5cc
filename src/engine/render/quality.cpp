/*
 * A fixed table of six quality levels and the setter that picks one by index; because the setter
 * keeps the index inside the table, other code can subscript with it unchecked.
 */
#include "engine/render/quality.h"

#include <algorithm>
#include <array>

namespace skerry::engine {
namespace {

// clang-format off
constexpr std::array<QualityLevel, 6> kLevels{{
    // name       samples  smooths  shadow map, range, taps  detail
    {"Lowest",    1,       false,   0,          0,     0,    0.7f},
    {"Low",       1,       true,    1024,       48,    2,    1},
    {"Medium",    1,       true,    2048,       65,    4,    1.2f},
    {"High",      4,       false,   2048,       80,    4,    1.5f},
    {"Very high", 4,       false,   4096,       120,   4,    2},
    {"Highest",   8,       false,   4096,       170,   4,    3},
}};
// clang-format on

}  // namespace

std::span<const QualityLevel> Quality::levels() {
    return kLevels;
}

void Quality::setLevel(int level) {
    // With six levels, 9 becomes 5 and -1 becomes 0.
    chosen = std::clamp(level, 0, count() - 1);
}

}  // namespace skerry::engine
