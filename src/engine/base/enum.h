#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose values know their names. A value is given as a plain number or not at all:
///
///     SKERRY_ENUM(Fuel, None, Leaves, Plank = 10);
#define SKERRY_ENUM(Name, ...) SKERRY_ENUM_WITH(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define SKERRY_NESTED_ENUM(Name, ...) SKERRY_ENUM_WITH(friend, Name, __VA_ARGS__)

#define SKERRY_ENUM_WITH(linkage, Name, ...)                                        \
    enum class Name : int { __VA_ARGS__ };                                          \
    [[maybe_unused]] linkage const ::skerry::engine::EnumNames& enumNamesOf(Name) { \
        static const ::skerry::engine::EnumNames names(#__VA_ARGS__);               \
        return names;                                                               \
    }                                                                               \
    static_assert(true)

namespace skerry::engine {

/// The names of one enumeration, parsed once from its declaration.
class EnumNames {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumNames(std::string_view declaration);

    std::string nameOf(int value) const;
    std::optional<int> valueOf(std::string_view name) const;
    bool has(int value) const;
    const std::vector<Entry>& entries() const { return table; }

private:
    std::vector<Entry> table;
};

template <class E>
concept NamedEnum = requires(E value) { enumNamesOf(value); };

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string nameOf(E value) {
    return enumNamesOf(value).nameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> enumFromName(std::string_view name) {
    const auto value = enumNamesOf(E{}).valueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Whether a value that came from a number is one of the declared ones.
template <NamedEnum E>
bool isDeclared(E value) {
    return enumNamesOf(value).has(static_cast<int>(value));
}

/// In the order of declaration.
template <NamedEnum E>
std::vector<E> enumValues() {
    std::vector<E> values;
    for (const auto& entry : enumNamesOf(E{}).entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace skerry::engine
