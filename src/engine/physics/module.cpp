#include "engine/modules.h"

namespace skerry::engine {

void installPhysics() {}  // PENDING(engine)

}  // namespace skerry::engine
