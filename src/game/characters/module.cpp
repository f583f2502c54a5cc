#include "game/modules.h"

namespace skerry::game {

void installCharacters() {}  // PENDING(app)

}  // namespace skerry::game
