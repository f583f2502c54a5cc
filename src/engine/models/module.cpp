#include "engine/modules.h"

namespace skerry::engine {

void installModels() {}  // PENDING(engine)

}  // namespace skerry::engine
