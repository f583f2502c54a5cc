#include "engine/modules.h"

namespace skerry::engine {

void installPlatform() {}  // PENDING(engine)

}  // namespace skerry::engine
