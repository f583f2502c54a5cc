/*
 * Loads the table of layer names at the first lookup and then answers from memory. A name's index
 * in the table is its layer number, so `find` is a linear search, and `named` and `mask` build on
 * it.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>

#include "engine/base/text.h"
#include "engine/content/content.h"

namespace skerry::engine {
namespace {

const std::array<std::string, Layers::kCount>& layerNames() {
    // If the content is faulty, the exception leaves the static unset and the next lookup reads it
    // again.
    static const auto names = [] {
        std::array<std::string, Layers::kCount> table;
        const Node listed = Content::yaml("layers.yaml").require("names");
        for (const auto& [name, number] : listed.entries()) {
            const int layer = number.as<int>();
            if (layer < 0 || layer >= Layers::kCount) number.fail("a layer's number is in 0..31");
            table[layer] = name;
        }
        return table;
    }();
    return names;
}

}  // namespace

std::optional<int> Layers::find(std::string_view name) {
    const auto found = std::ranges::find(layerNames(), name);
    // Unused numbers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty() || found == layerNames().end()) return std::nullopt;
    return static_cast<int>(found - layerNames().begin());
}

int Layers::named(std::string_view name) {
    if (const auto layer = find(name)) return *layer;
    throw ContentError(format("layers.yaml: no layer is named '{}'", name));
}

LayerMask Layers::mask(std::initializer_list<std::string_view> names) {
    LayerMask bits = 0;
    // Layers 3 and 5 give 8 | 32 = 40.
    for (const std::string_view name : names) bits |= layerBit(named(name));
    return bits;
}

}  // namespace skerry::engine
