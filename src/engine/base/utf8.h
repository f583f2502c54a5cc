#pragma once

#include <string>
#include <string_view>

namespace skerry::engine {

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
/// In any script of the basic plane.
bool isLetterOrDigit(char32_t character);
/// The length of UTF-8 text in 16-bit units, which is how the game's limits on names count.
int utf16Length(std::string_view text);

}  // namespace skerry::engine
