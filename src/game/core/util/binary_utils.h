#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/platform/bytes.h"
#include "game/prelude.h"

namespace skerry::game {

/// The compact encodings of the network protocol. Servers truncate and wrap exactly as these do.
class BinaryUtils {
public:
    /// Where `readStr` gathers a text; the game runs on one thread, so one will do.
    static inline std::array<char, 8192> buff{};
    static constexpr std::size_t kMaxStringLength = std::tuple_size_v<decltype(buff)> - 1;  ///< Room for the 0.

    /// ASCII with a closing 0; any other character becomes "?".
    static void writeStr(ByteWriter& out, std::string_view text);
    /// Throws `DataError` for a text that is too long or has no end.
    static std::string readStr(ByteReader& in);

    /// A "half" is 16 bits that count twentieths.
    static void writeHalf(ByteWriter& out, float value) { out.i16(coordToShort(value)); }
    static float readHalf(ByteReader& in) { return shortToCoord(in.i16()); }
    static void writeHalfVec(ByteWriter& out, Vec3 value);
    static Vec3 readHalfVec(ByteReader& in) { return {readHalf(in), readHalf(in), readHalf(in)}; }
    static std::int16_t coordToShort(float value);
    static float shortToCoord(std::int16_t value);

    /// 256 steps to a turn; read back from -180 up to 180.
    static void writeAngle360AsByte(ByteWriter& out, float degrees);
    static float readAngle360AsByte(ByteReader& in);
};

/// The CRC-32 of zip and PNG, which frames the game's messages. Make one and keep it: making it fills its table.
class Crc32 {
public:
    Crc32();

    /// Of the bytes from `start` up to but without `end`; 0 when there are none. Throws `DataError` past the end.
    std::uint32_t ComputeChecksumFromTo(ByteSpan bytes, int start, int end) const;
    /// The same over what has been written so far. Reading moves the stream, which is left at `end`, so that the
    /// next write goes there.
    std::uint32_t ComputeChecksumFromTo(ByteWriter& stream, int start, int end) const;
    std::uint32_t ComputeChecksum(ByteSpan bytes, int length) const { return ComputeChecksumFromTo(bytes, 0, length); }
    /// Least significant first.
    Bytes ComputeChecksumBytes(ByteSpan bytes, int length) const;

private:
    std::array<std::uint32_t, 256> table{};
};

}  // namespace skerry::game
