#pragma once

#include <string>
#include <string_view>

namespace skerry::engine {

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
/// The Unicode general categories, by the tables of the library behind this.
bool isLetter(char32_t character);                ///< Lu, Ll, Lt, Lm or Lo.
bool isUpperLetter(char32_t character);           ///< Lu.
bool isLowerLetter(char32_t character);           ///< Ll.
bool isDecimalOrOtherNumber(char32_t character);  ///< Nd or No: "7", "٣", "½", "²".
bool isNumber(char32_t character);                ///< Nd, Nl or No: also "Ⅻ".
/// Simple one-for-one case mappings; a character without one maps to itself.
char32_t upperCase(char32_t character);
char32_t lowerCase(char32_t character);
/// Each character of UTF-8 text mapped by `map`; bytes that are not UTF-8 are kept as they are.
std::string mapCharacters(std::string_view text, char32_t (*map)(char32_t));
/// The length of UTF-8 text in 16-bit units, which is how the game's limits on names count.
int utf16Length(std::string_view text);

}  // namespace skerry::engine
