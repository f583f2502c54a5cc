#include "engine/base/utf8.h"

#include <bit>
#include <clocale>
#include <cstdint>
#include <cwctype>

namespace skerry::engine {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = U'\uFFFD';

    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7Fu >> length);
        int missing = length == 0 ? 0 : length - 1;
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
        const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        const unsigned lead = tail == 0 ? 0 : 0xFF80u >> tail;
        bytes += static_cast<char>(lead | character >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

bool isLetterOrDigit(char32_t character) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return character <= 0xFFFF && (unicode ? iswalnum_l(character, unicode) : std::iswalnum(character));
}

int utf16Length(std::string_view text) {
    int units = 0;
    for (const char32_t character : decodeUtf8(text)) units += character > 0xFFFF ? 2 : 1;
    return units;
}

}  // namespace skerry::engine
