#include "engine/platform/preferences.h"

#include "engine/platform/digest.h"
#include "fuzz/fuzz.h"

namespace skerry::game {

// The input gets a right checksum, or nothing behind that would ever be reached.
void fuzz(ByteSpan input) {
    Preferences::parse(ByteWriter().bytes(asBytes("SKPF")).u32(crc32(input)).bytes(input).data());
}

}  // namespace skerry::game
