#include "engine/render/quality.h"

#include <algorithm>
#include <array>

namespace skerry::engine {
namespace {

constexpr std::array kLevels{
    QualityLevel{
        .name = "Fastest", .samples = 1, .shadowMapSize = 0, .shadowRange = 0, .shadowTaps = 0, .detailBias = 0.7f},
    QualityLevel{
        .name = "Fast", .samples = 1, .shadowMapSize = 1024, .shadowRange = 48, .shadowTaps = 2, .detailBias = 1},
    QualityLevel{
        .name = "Simple", .samples = 1, .shadowMapSize = 2048, .shadowRange = 65, .shadowTaps = 2, .detailBias = 1.2f},
    QualityLevel{
        .name = "Good", .samples = 4, .shadowMapSize = 2048, .shadowRange = 80, .shadowTaps = 4, .detailBias = 1.5f},
    QualityLevel{
        .name = "Beautiful", .samples = 4, .shadowMapSize = 4096, .shadowRange = 120, .shadowTaps = 4, .detailBias = 2},
    QualityLevel{
        .name = "Fantastic", .samples = 8, .shadowMapSize = 4096, .shadowRange = 170, .shadowTaps = 4, .detailBias = 3},
};

}  // namespace

std::span<const QualityLevel> Quality::levels() {
    return kLevels;
}

void Quality::setLevel(int level) {
    chosen = std::clamp(level, 0, count() - 1);
}

}  // namespace skerry::engine
