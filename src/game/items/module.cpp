#include "game/modules.h"

namespace skerry::game {

void installItems() {}  // PENDING(app)

}  // namespace skerry::game
