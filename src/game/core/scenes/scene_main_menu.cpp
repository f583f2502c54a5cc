/*
 * Sets up the menu scene: onCreate starts Core, loads the engine group and then the menu's own
 * systems, with the edition deciding on water, bases, time of day and the character chooser. It
 * also resets the request for the next game, which Scene_Play keeps in statics that outlive a
 * scene.
 */
#include "game/core/scenes/scene_main_menu.h"

#include "game/core/edition.h"
#include "game/core/scenes/all_systems.h"
#include "game/core/scenes/scene_play.h"
#include "game/net/side_channels.h"

namespace skerry::game {
namespace {

bool menuHasSea() {
    return !isEdition(13);
}
bool menuOffersBases() {
    return isEdition(0, 1, 2, 5, 10, 11, 12, 13);
}
bool menuHasDaySky() {
    return isEdition(5);
}
bool menuHasCharacterChooser() {
    return isEdition(10);
}

}  // namespace

void Scene_MainMenu::onCreate() {
    // Comes before the first system is loaded, and is matched by the Stop in onDestroy.
    Core::Start(*object());
    Core::LoadAllSystemsByGroup(SystemGroup::Engine);
    Core::LoadSystem<System_Upgrades, System_Settings, System_Characters, System_Garage>();
    if (menuHasSea()) Core::LoadSystem<System_Water>();
    // The dialogs came with the engine group; naming them here changes nothing.
    Core::LoadSystem<System_Gold, System_MainMenu, System_LoadScreen, System_Clouds, System_SimplyDialog>();
    if (menuOffersBases()) Core::LoadSystem<System_UIBase>();
    if (menuHasDaySky()) Core::LoadSystem<System_TimeOfDay>();
    DataSystem::curMapName.clear();
    Scene_Play::clearAllNewGamePrefs();
    if (menuHasCharacterChooser()) Core::LoadSystem<System_CharChooser>();
}

void Scene_MainMenu::onStart() {
    NetGameExtPromo::sendPacketPromo("MainMenuLoaded");
}

}  // namespace skerry::game
