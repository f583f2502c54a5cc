#include "game/modules.h"

namespace skerry::game {

void installBuilding() {}  // PENDING(app)

}  // namespace skerry::game
