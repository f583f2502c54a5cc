/*
 * Splits an enumerator list into name and number pairs once, and answers lookups in both
 * directions by a linear search of that table. The names are views into the declaration, so its
 * text must outlive the table, as the string literal from the enum macro does.
 */
#include "engine/base/enum.h"

#include <algorithm>

#include "engine/base/text.h"

namespace skerry::engine {

EnumNames::EnumNames(std::string_view declaration) {
    int next = 0;
    while (!trim(declaration).empty()) {
        const std::string_view item = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(item.size() + 1, declaration.size()));
        const auto equals = item.find('=');
        // Counting goes on from a given number: `None, Leaves, Plank = 10` yields 0, 1 and 10, and
        // a further item would get 11.
        if (equals != std::string_view::npos) next = parseInt(item.substr(equals + 1)).value();
        table.push_back({trim(item.substr(0, equals)), next++});
    }
}

std::string EnumNames::nameOf(int value) const {
    const auto entry = std::ranges::find(table, value, &Entry::value);
    return entry == table.end() ? std::to_string(value) : std::string(entry->name);
}

std::optional<int> EnumNames::valueOf(std::string_view name) const {
    const auto entry = std::ranges::find(table, name, &Entry::name);
    return entry == table.end() ? std::nullopt : std::optional(entry->value);
}

bool EnumNames::has(int value) const {
    return std::ranges::find(table, value, &Entry::value) != table.end();
}

}  // namespace skerry::engine
