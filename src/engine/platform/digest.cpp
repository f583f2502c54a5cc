/*
 * Wraps zlib's CRC-32 and an MD5 library behind byte spans, and writes bytes as hexadecimal.
 */
#include "engine/platform/digest.h"

#include <md5.h>
#include <zlib.h>

#include "engine/base/text.h"

namespace skerry::engine {

std::uint32_t crc32(ByteSpan bytes) {
    // `crc32_z` takes its length as a size_t, so a span over 4 GiB is not cut short.
    return static_cast<std::uint32_t>(::crc32_z(0, bytes.data(), bytes.size()));
}

Md5 md5(ByteSpan bytes) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, bytes.data(), bytes.size());
    Md5 digest{};
    MD5Final(digest.data(), &context);
    return digest;
}

std::string toHex(ByteSpan bytes) {
    std::string digits;
    for (const std::uint8_t byte : bytes) digits += format("{:02x}", byte);
    return digits;
}

}  // namespace skerry::engine
