#include "engine/modules.h"

namespace skerry::engine {

void installRender() {}  // PENDING(engine)

}  // namespace skerry::engine
