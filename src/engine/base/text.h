#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skerry::engine {

using fmt::format;

/// The shortest form with at most 7 significant digits: "0.25", "3", "1.234568E+07".
std::string toText(float value);

/// Case changes map every letter by the Unicode tables, one character for one ("ż" to "Ż"); bytes that are
/// not UTF-8 pass unchanged.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
std::string_view trim(std::string_view text);
/// Empty pieces are kept: "a,,b" has three.
std::vector<std::string> split(std::string_view text, char separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The whole text as a number, or nothing. Blanks around it and a leading plus are allowed.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

}  // namespace skerry::engine
