#include "game/modules.h"

namespace skerry::game {

void installInterface() {}  // PENDING(app)

}  // namespace skerry::game
