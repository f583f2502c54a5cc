#include "game/modules.h"

namespace skerry::game {

void installVehicles() {}  // PENDING(app)

}  // namespace skerry::game
