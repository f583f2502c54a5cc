#include "engine/modules.h"

namespace skerry::engine {

void installAudio() {}  // PENDING(engine)

}  // namespace skerry::engine
