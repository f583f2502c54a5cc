#include "game/modules.h"

namespace skerry::game {

void installWorld() {}  // PENDING(app)

}  // namespace skerry::game
