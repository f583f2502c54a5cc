#include "engine/modules.h"

namespace skerry::engine {

void installNavigation() {}  // PENDING(engine)

}  // namespace skerry::engine
