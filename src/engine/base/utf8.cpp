/*
 * Converts between UTF-8 and code points by bit arithmetic, and asks utf8proc for categories and
 * case mappings. `mapCharacters` decodes with utf8proc instead of `decodeUtf8`, because it has to
 * keep malformed bytes that `decodeUtf8` would replace.
 */
#include "engine/base/utf8.h"

#include <utf8proc.h>

#include <bit>
#include <cstdint>

namespace skerry::engine {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = U'\uFFFD';

    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i++]);
        // The leading one bits give the sequence length: 0 for ASCII, 2 to 4 for a lead byte, 1
        // for a stray continuation byte. For 0xC5 it is 2, and the mask 0x7F >> 2 = 0x1F leaves 5
        // as the top bits.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7Fu >> length);
        int missing = length == 0 ? 0 : length - 1;
        // Stops before a byte that is not a continuation and leaves it for the next round, so a
        // sequence cut short costs one replacement and does not swallow the character after it.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            character = character << 6 | static_cast<char32_t>(text[i++] & 0x3F);
        }
        characters += missing > 0 || length == 1 || length > 4 ? kReplacement : character;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        // The number of continuation bytes, 0 to 3. U+017C needs 1: the low byte of 0xFF80 >> 1 is
        // 0xC0, which joined with 0x17C >> 6 = 5 makes the lead 0xC5, and the loop adds 0xBC.
        const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        const unsigned lead = tail == 0 ? 0 : 0xFF80u >> tail;
        bytes += static_cast<char>(lead | character >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

namespace {

utf8proc_category_t categoryOf(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

}  // namespace

bool isLetter(char32_t character) {
    switch (categoryOf(character)) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO: return true;
        default: return false;
    }
}

bool isUpperLetter(char32_t character) {
    return categoryOf(character) == UTF8PROC_CATEGORY_LU;
}

bool isLowerLetter(char32_t character) {
    return categoryOf(character) == UTF8PROC_CATEGORY_LL;
}

bool isDecimalOrOtherNumber(char32_t character) {
    const auto category = categoryOf(character);
    return category == UTF8PROC_CATEGORY_ND || category == UTF8PROC_CATEGORY_NO;
}

bool isNumber(char32_t character) {
    return isDecimalOrOtherNumber(character) || categoryOf(character) == UTF8PROC_CATEGORY_NL;
}

char32_t upperCase(char32_t character) {
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
}

char32_t lowerCase(char32_t character) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)));
}

std::string mapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    // Only a first guess, as a mapped character may need more or fewer bytes than its source.
    result.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &character);
        // No valid character starts here, so one byte is copied and decoding resumes at the next.
        if (length <= 0) {
            result += text[at++];
            continue;
        }
        result += encodeUtf8(std::u32string(1, map(static_cast<char32_t>(character))));
        at += static_cast<std::size_t>(length);
    }
    return result;
}

int utf16Length(std::string_view text) {
    int units = 0;
    // A character above U+FFFF takes a surrogate pair, hence 2 units.
    for (const char32_t character : decodeUtf8(text)) units += character > 0xFFFF ? 2 : 1;
    return units;
}

}  // namespace skerry::engine
