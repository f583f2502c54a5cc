/*
 * Gives read-only access to a parsed JSON document through small handles. A value that is looked
 * up keeps the whole document alive, and a handle without a node stands for null, so a failed
 * look-up can be followed by more.
 */
#include "engine/platform/json.h"

#include <nlohmann/json.hpp>

namespace skerry::engine {

/// Points into the document and shares its ownership.
struct Json::Node {
    std::shared_ptr<const nlohmann::json> value;

    Json child(const nlohmann::json& inner) const {
        Json json;
        json.node = std::make_shared<Node>(Node{{value, &inner}});
        return json;
    }
};

Json Json::parse(std::string_view text) {
    // The `false` turns exceptions off: bad text yields a discarded value instead.
    const Node document{std::make_shared<nlohmann::json>(nlohmann::json::parse(text, nullptr, false))};
    return document.value->is_discarded() ? Json() : document.child(*document.value);
}

Json Json::operator[](std::string_view member) const {
    if (!node) return {};
    // On an array, string or number `find` returns the end, so these give null as well.
    const auto found = node->value->find(member);
    return found == node->value->end() ? Json() : node->child(*found);
}

Json Json::operator[](std::size_t index) const {
    return index < size() ? node->child((*node->value)[index]) : Json();
}

bool Json::isArray() const {
    return node && node->value->is_array();
}
std::size_t Json::size() const {
    return isArray() ? node->value->size() : 0;
}

std::optional<std::string> Json::text() const {
    if (!node || !node->value->is_string()) return std::nullopt;
    return node->value->get<std::string>();
}

}  // namespace skerry::engine
