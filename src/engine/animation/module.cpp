#include "engine/modules.h"

namespace skerry::engine {

void installAnimation() {}  // PENDING(engine)

}  // namespace skerry::engine
