#include "game/core/util/binary_utils.h"

namespace skerry::game {
namespace {

constexpr float kHalvesPerUnit = 20;
constexpr float kUnitsPerHalf = 0.05f;
constexpr float kAngleSteps = 256;
constexpr std::uint8_t kLastAscii = 127;

/// Toward zero. What no whole number can hold gives 0.
std::int64_t truncated(float value) {
    constexpr float kLimit = 1e18f;
    return std::abs(value) < kLimit ? static_cast<std::int64_t>(value) : 0;
}

bool continuesUtf8Character(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

void BinaryUtils::writeStr(ByteWriter& out, std::string_view text) {
    // Obvious fault: a 0 inside, say in a player's name, would end the text early, and the reader would take what
    // follows it for the next fields of the message; so the text is cut at its first 0.
    for (const std::uint8_t byte : asBytes(text.substr(0, text.find('\0')))) {
        if (!continuesUtf8Character(byte)) out.u8(byte > kLastAscii ? '?' : byte);
    }
    out.u8(0);
}

std::string BinaryUtils::readStr(ByteReader& in) {
    std::size_t length = 0;
    while (const std::uint8_t byte = in.u8()) {
        if (length == kMaxStringLength) throw DataError("A text is too long");
        buff[length++] = byte > kLastAscii ? '?' : static_cast<char>(byte);
    }
    return {buff.data(), length};
}

void BinaryUtils::writeHalfVec(ByteWriter& out, Vec3 value) {
    for (const float part : {value.x, value.y, value.z}) writeHalf(out, part);
}

std::int16_t BinaryUtils::coordToShort(float value) {
    return static_cast<std::int16_t>(truncated(value * kHalvesPerUnit));
}

float BinaryUtils::shortToCoord(std::int16_t value) {
    return static_cast<float>(value) * kUnitsPerHalf;
}

void BinaryUtils::writeAngle360AsByte(ByteWriter& out, float degrees) {
    out.i8(truncated(degrees * kAngleSteps / 360));
}

float BinaryUtils::readAngle360AsByte(ByteReader& in) {
    return static_cast<float>(in.i8()) * (360 / kAngleSteps);
}

Crc32::Crc32() {
    constexpr std::uint32_t kReflectedPolynomial = 0xEDB88320;
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        std::uint32_t entry = i;
        for (int bit = 0; bit < 8; ++bit) entry = (entry & 1) != 0 ? (entry >> 1) ^ kReflectedPolynomial : entry >> 1;
        table[i] = entry;
    }
}

std::uint32_t Crc32::ComputeChecksumFromTo(ByteSpan bytes, int start, int end) const {
    if (start >= end) return 0;
    if (start < 0) throw DataError("A checksum cannot begin before its bytes");
    ByteReader in(bytes);
    in.bytes(static_cast<std::size_t>(start));
    std::uint32_t crc = 0xFFFFFFFF;
    for (const std::uint8_t byte : in.bytes(static_cast<std::size_t>(end - start))) {
        crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

std::uint32_t Crc32::ComputeChecksumFromTo(ByteWriter& stream, int start, int end) const {
    const std::uint32_t crc = ComputeChecksumFromTo(ByteSpan(stream.data()), start, end);
    // With no byte to read, the stream is never moved.
    if (start < end) stream.seek(static_cast<std::size_t>(end));
    return crc;
}

Bytes Crc32::ComputeChecksumBytes(ByteSpan bytes, int length) const {
    return ByteWriter().u32(ComputeChecksum(bytes, length)).data();
}

}  // namespace skerry::game
