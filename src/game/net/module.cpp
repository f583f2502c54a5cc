#include "game/modules.h"

namespace skerry::game {

void installNet() {}  // PENDING(app)

}  // namespace skerry::game
