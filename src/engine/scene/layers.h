#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace skerry::engine {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask layerBit(int layer) {
    return LayerMask{1} << layer;
}

/// The layer names, from the table `names` of content/layers.yaml. An unknown name throws.
class Layers {
public:
    static constexpr int kCount = 32;

    static int named(std::string_view name);
    static std::optional<int> find(std::string_view name);
    static LayerMask mask(std::initializer_list<std::string_view> names);
};

}  // namespace skerry::engine
