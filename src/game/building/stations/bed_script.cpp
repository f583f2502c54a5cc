/*
 * Offers the bed for use while the game is offline, and opens the sleep window then.
 */
#include "game/building/stations/bed_script.h"

#include "game/building/screens/ui_sleep.h"
#include "game/net/net_game.h"

namespace skerry::game {

bool BedScript::GetState() {
    return !NetGame::isOnline();
}

void BedScript::OnLocalPlayerInteraction() {
    UI_Sleep::singleton->ShowSleepingWindow();
}

}  // namespace skerry::game
