/*
 * Installs the game's modules one after another in a fixed order, core first and interface last.
 */
#include "game/modules.h"

namespace skerry::game {

void installGame() {
    installCore();
    installCharacters();
    installItems();
    installPlayer();
    installAppearance();
    installWorld();
    installBuilding();
    installVehicles();
    installModes();
    installNet();
    installInterface();
}

}  // namespace skerry::game
