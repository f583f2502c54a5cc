#include "engine/modules.h"

namespace skerry::engine {

void installUi() {}  // PENDING(engine)

}  // namespace skerry::engine
