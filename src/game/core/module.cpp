#include "game/modules.h"

namespace skerry::game {

void installCore() {}  // PENDING(app)

}  // namespace skerry::game
