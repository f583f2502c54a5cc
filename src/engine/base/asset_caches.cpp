#include "engine/base/asset_caches.h"

#include <vector>

namespace skerry::engine {
namespace {

std::vector<std::function<std::size_t()>>& sweeps() {
    static std::vector<std::function<std::size_t()>> all;
    return all;
}

}  // namespace

void AssetCaches::add(std::function<std::size_t()> sweep) {
    sweeps().push_back(std::move(sweep));
}

// A material holds its textures, and a model its meshes, so each round may free what the one before let go of.
std::size_t AssetCaches::unloadUnused() {
    isRequested = false;
    std::size_t total = 0;
    for (std::size_t dropped = 1; dropped > 0; total += dropped) {
        dropped = 0;
        // By index, as a cache first used while another lets go of its assets adds its sweep then.
        for (std::size_t i = 0; i < sweeps().size(); ++i) dropped += sweeps()[i]();  // NOLINT(modernize-loop-convert)
    }
    return total;
}

}  // namespace skerry::engine
