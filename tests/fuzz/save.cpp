#include "fuzz.h"
#include "game/core/saves/saved_base.h"

namespace skerry::game {

/// A file is either refused, or read as a base that survives being saved and read again.
void fuzz(ByteSpan input) {
    const Bytes saved = encodeBase(decodeBase(input));
    try {
        if (encodeBase(decodeBase(saved)) != saved) std::abort();
    } catch (const DataError&) {
        std::abort();
    }
}

}  // namespace skerry::game
