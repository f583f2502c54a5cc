/*
 * Converts between numbers or text and little-endian bytes, whatever the byte order of the
 * machine. The reader's calls all end in `ByteReader::bytes`, which holds the one bounds check and
 * moves the offset. The writer's all end in `put`, apart from `overwrite` and `seek`, which act on
 * the buffer directly.
 */
#include "engine/platform/bytes.h"

#include <algorithm>
#include <bit>

namespace skerry::engine {
namespace {

constexpr unsigned kGroupBits = 7;
constexpr unsigned kGroupMask = 0x7F;
constexpr unsigned kMoreGroups = 0x80;
constexpr unsigned kMaxGroups = 5;

template <class T>
T littleEndian(ByteSpan bytes) {
    std::uint32_t value = 0;
    // The bytes 34 12 in hexadecimal become 0x1234.
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= std::uint32_t{bytes[i]} << (8 * i);
    return static_cast<T>(value);
}

}  // namespace

std::uint8_t ByteReader::u8() {
    return bytes(1)[0];
}
std::int8_t ByteReader::i8() {
    return static_cast<std::int8_t>(u8());
}
std::uint16_t ByteReader::u16() {
    return littleEndian<std::uint16_t>(bytes(2));
}
std::int16_t ByteReader::i16() {
    return static_cast<std::int16_t>(u16());
}
std::uint32_t ByteReader::u32() {
    return littleEndian<std::uint32_t>(bytes(4));
}
std::int32_t ByteReader::i32() {
    return static_cast<std::int32_t>(u32());
}
float ByteReader::f32() {
    return std::bit_cast<float>(u32());
}

ByteSpan ByteReader::bytes(std::size_t count) {
    // Comparing with what remains avoids a sum that could overflow. A read that throws leaves the
    // offset where it was.
    if (count > remaining()) throw DataError("Unable to read beyond the end of the data");
    offset += count;
    return data.subspan(offset - count, count);
}

std::string ByteReader::string() {
    // Five groups carry 35 bits, more than 32 can hold.
    std::uint64_t length = 0;
    for (unsigned group = 0; group < kMaxGroups; ++group) {
        const unsigned byte = u8();
        // The bytes AC 02 give 44 + (2 << 7) = 300.
        length |= std::uint64_t{byte & kGroupMask} << (group * kGroupBits);
        if ((byte & kMoreGroups) == 0) return std::string(asText(bytes(length)));
    }
    throw DataError("A text's length has too many bytes");
}

ByteWriter& ByteWriter::f32(float value) {
    return u32(std::bit_cast<std::uint32_t>(value));
}

ByteWriter& ByteWriter::bytes(ByteSpan values) {
    for (const std::uint8_t byte : values) put(byte);
    return *this;
}

ByteWriter& ByteWriter::string(std::string_view text) {
    auto length = static_cast<std::int64_t>(text.size());
    // 300 is written as AC 02; `u8` cuts off the bits above the lowest eight. Lengths up to 127
    // take a single byte.
    for (; length > kGroupMask; length >>= kGroupBits) u8(length | kMoreGroups);
    return u8(length).bytes(asBytes(text));
}

void ByteWriter::overwrite(std::size_t offset, ByteSpan values) {
    if (offset + values.size() > buffer.size()) throw std::out_of_range("Only written bytes can be overwritten");
    // The cursor stays put, so writing goes on where it was.
    std::ranges::copy(values, buffer.data() + offset);
}

void ByteWriter::seek(std::size_t place) {
    // Moving back does not shrink the buffer; the bytes after the cursor stay part of `data`.
    if (place > buffer.size()) buffer.resize(place);
    cursor = place;
}

ByteWriter& ByteWriter::lowBytes(std::int64_t value, int count) {
    // Negative numbers come out in two's complement: -2 in two bytes is FE FF.
    for (int i = 0; i < count; ++i) put(static_cast<std::uint8_t>(value >> (8 * i)));
    return *this;
}

void ByteWriter::put(std::uint8_t byte) {
    // `seek` grows the buffer first, so the cursor never lies beyond its end and a byte is either
    // appended or replaced.
    if (cursor == buffer.size())
        buffer.push_back(byte);
    else
        buffer[cursor] = byte;
    ++cursor;
}

}  // namespace skerry::engine
