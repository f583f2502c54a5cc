#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/platform/bytes.h"

namespace skerry::engine {

using Md5 = std::array<std::uint8_t, 16>;

/// The CRC-32 of zip and PNG. That of no bytes is 0.
std::uint32_t crc32(ByteSpan bytes);

Md5 md5(ByteSpan bytes);

/// Two lower-case hexadecimal digits for each byte.
std::string toHex(ByteSpan bytes);

}  // namespace skerry::engine
