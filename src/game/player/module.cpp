#include "game/modules.h"

namespace skerry::game {

void installPlayer() {}  // PENDING(app)

}  // namespace skerry::game
