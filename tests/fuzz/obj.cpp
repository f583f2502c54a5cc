/*
 * Parses the input as both texts that `parseObj` takes, and aborts when a position isn't finite.
 */
#include "engine/platform/obj.h"

#include "fuzz/fuzz.h"

namespace skerry::game {

void fuzz(ByteSpan input) {
    for (const ObjShape& shape : parseObj(asText(input), asText(input))) {
        if (!std::ranges::all_of(shape.positions, isFinite)) std::abort();
    }
}

}  // namespace skerry::game
