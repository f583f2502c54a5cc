#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace skerry::engine {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Bytes from a file or a socket are not what their format promises.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads little-endian values from memory that it does not own. Reading past the end throws `DataError`.
class ByteReader {
public:
    explicit ByteReader(ByteSpan data) : data(data) {}

    std::uint8_t u8();
    std::int8_t i8();
    std::uint16_t u16();
    std::int16_t i16();
    std::uint32_t u32();
    std::int32_t i32();
    float f32();
    /// One byte; anything but 0 is true.
    bool boolean() { return u8() != 0; }
    /// A view of the next `count` bytes.
    ByteSpan bytes(std::size_t count);
    /// UTF-8 text after its length in bytes, which comes in groups of 7 bits, lowest first.
    std::string string();

    std::size_t position() const { return offset; }
    std::size_t size() const { return data.size(); }
    std::size_t remaining() const { return data.size() - offset; }

private:
    ByteSpan data;
    std::size_t offset = 0;
};

/// Writes little-endian values into a buffer at its position, which follows the last write unless it is moved; what
/// lies there already is written over, and the buffer grows past its end. Whole numbers keep the low bits that fit.
class ByteWriter {
public:
    ByteWriter& u8(std::int64_t value) { return lowBytes(value, 1); }
    ByteWriter& i8(std::int64_t value) { return lowBytes(value, 1); }
    ByteWriter& u16(std::int64_t value) { return lowBytes(value, 2); }
    ByteWriter& i16(std::int64_t value) { return lowBytes(value, 2); }
    ByteWriter& u32(std::int64_t value) { return lowBytes(value, 4); }
    ByteWriter& i32(std::int64_t value) { return lowBytes(value, 4); }
    ByteWriter& f32(float value);
    ByteWriter& boolean(bool value) { return u8(value ? 1 : 0); }
    ByteWriter& bytes(ByteSpan values);
    /// The counterpart of `ByteReader::string`.
    ByteWriter& string(std::string_view text);

    /// Replaces bytes that were written before, such as a length that was not known yet.
    void overwrite(std::size_t offset, ByteSpan values);

    const Bytes& data() const { return buffer; }
    std::size_t size() const { return buffer.size(); }
    std::size_t position() const { return cursor; }
    /// Moves where the next write goes; a place past the end fills the gap with zeros.
    void seek(std::size_t place);

private:
    ByteWriter& lowBytes(std::int64_t value, int count);
    void put(std::uint8_t byte);

    Bytes buffer;
    std::size_t cursor = 0;
};

}  // namespace skerry::engine
