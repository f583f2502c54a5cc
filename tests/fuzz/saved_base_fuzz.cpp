#include <cstdlib>

#include "game/core/saves/saved_base.h"

using namespace skerry::game;

/// Any file is either refused, or read as a base that survives being saved and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SavedBase base;
    try {
        base = decodeBase({data, size});
    } catch (const DataError&) {
        return 0;
    }
    const Bytes saved = encodeBase(base);
    if (encodeBase(decodeBase(saved)) != saved) std::abort();
    return 0;
}
