/*
 * Converts numbers to and from text, and trims, splits, replaces and changes case. The parsers
 * report failure as an empty optional, and case changes go character by character through the
 * Unicode mappings.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <charconv>

#include "engine/base/utf8.h"

namespace skerry::engine {
namespace {

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trim(text);
    // `from_chars` accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and fails, where it would otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Left-over text fails, as in "12a", and so does a number out of range.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return value;
}

}  // namespace

std::string toText(float value) {
    // Negative zero compares equal to 0 too, and would otherwise come out as "-0".
    return value == 0 ? "0" : format("{:.7G}", value);
}

std::string toUpper(std::string_view text) {
    return mapCharacters(text, upperCase);
}

std::string toLower(std::string_view text) {
    return mapCharacters(text, lowerCase);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return toLower(a) == toLower(b);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const auto end = text.find(separator);
        // Without a further separator this takes all the rest, so empty text gives one empty
        // piece.
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever without moving on; the text is then returned unchanged.
    while (!from.empty()) {
        const auto at = text.find(from);
        if (at == std::string_view::npos) break;
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parseNumber<float>(text);
}

}  // namespace skerry::engine
