#include "fuzz.h"
#include "game/core/saves/data_system.h"
#include "game/core/saves/saved_base.h"

namespace skerry::game {

/// A file is either refused, or read as a base that survives being saved and read again, and then built into the
/// world of a base being played without a fault.
void fuzz(ByteSpan input) {
    static const bool inBase = [] {
        runningGame().run("base name=Fuzzed map=Ocean style=sandbox");
        return true;
    }();
    (void)inBase;

    const Bytes saved = encodeBase(decodeBase(input));
    try {
        if (encodeBase(decodeBase(saved)) != saved) std::abort();
    } catch (const DataError&) {
        std::abort();
    }

    // The reader for a file held in memory skips what comes before the base.
    const Bytes file = ByteWriter().i32(0).i32(0).bytes(input).data();
    if (!DataSystem::read(file, "Fuzzed")) runningGame().step();
}

}  // namespace skerry::game
