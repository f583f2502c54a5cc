#include "engine/modules.h"

namespace skerry::engine {

void installInput() {}  // PENDING(engine)

}  // namespace skerry::engine
