#include "game/modules.h"

namespace skerry::game {

void installMeshgen() {}  // PENDING(app)

}  // namespace skerry::game
