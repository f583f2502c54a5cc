#include "game/modules.h"

namespace skerry::game {

void installModes() {}  // PENDING(app)

}  // namespace skerry::game
