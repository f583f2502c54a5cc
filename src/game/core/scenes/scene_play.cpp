/*
 * Turns a request for a game, held in static fields, into a running scene. The request is either
 * reset to defaults or filled at random, and onCreate then reads it to choose the map and the
 * systems that depend on mode, map, raft style and edition. The statics must therefore be final
 * before the scene is created. Leaving goes through autoleave, which asks for the menu scene,
 * while onDestroy takes the systems down.
 */
#include "game/core/scenes/scene_play.h"

#include "engine/audio/audio_source.h"
#include "game/building/screens/ui_upgrades.h"
#include "game/core/edition.h"
#include "game/core/scenes/all_systems.h"
#include "game/core/scenes/scene_main_menu.h"
#include "game/net/lobby/content_join_game.h"
#include "game/net/net_game.h"
#include "game/ui/menu/ui_main_menu.h"

namespace skerry::game {
namespace {

using enum AIGameMode;

constexpr int kBotsInRandomGame = 31;
constexpr float kSecondsOnEachExportedMap = 60;

bool isRaftGame() {
    return Scene_Play::pref_wantedRaftGameStyle != RaftGameStyle::None;
}

bool hasWater(AIGameMode mode, std::string_view map) {
    // The names are compared whole, so "TankLand" goes without water while "TankLand2" and
    // "TankLand3" keep it.
    return mode != BaseBuilding && map != "TankLand" && map != "TeamArena2";
}

bool hasSafeZone(AIGameMode mode, std::string_view map) {
    // Mode, map and edition must all agree. Deathmatch on "FirstIsland" gets a zone, but the same
    // mode on a name that begins with "RandomIsland" does not, whatever follows that beginning.
    const bool modeHasOne = mode != BaseBuilding && mode != ParachutesAttack && !isRaftGame();
    const bool mapHasOne = !System_Maps::isGeneratedIsland(map) && map != "TeamArena2" && map != "Metro1";
    return modeHasOne && mapHasOne && !isEdition(7, 8);
}

/// Until their release, two editions show only their best in a quick game.
bool isUnreleased(ProjectType edition) {
    return isEdition(edition) && !UI_MainMenu::bIsReleased;
}

/// With chances of 3, 2 and 5 in 10.
template <class T>
T pickWeighted(T three, T two, T five) {
    // The upper end is left out, so the draw is 0 to 9: 0 to 2 give the first value, 3 and 4 the
    // second, 5 to 9 the third.
    const int draw = Random::range(0, 10);
    return draw < 3 ? three : draw < 5 ? two : five;
}

AIGameMode randomMode() {
    if (isEdition(6)) return Random::pick(System_Maps::getIslandGameModes());
    if (isEdition(7)) return Random::pick(System_Maps::getZembraGameModes());
    // Draws from the numeric values from 0 up to, but without, BaseBuilding. The order of the enum
    // thus decides which modes a quick game can have, and moving BaseBuilding changes that set.
    return AIGameMode{Random::range(0, static_cast<int>(BaseBuilding))};
}

}  // namespace

// These values repeat the initial ones in the class, so a new default has to be entered in both
// places.
void Scene_Play::clearAllNewGamePrefs() {
    requestedMapName = "FirstIsland";
    requestedSubMapname.clear();
    requestedSaveNameToLoad.clear();
    requestedSaveNameToCreate.clear();
    pref_wantedRaftGameStyle = RaftGameStyle::None;
    prefs_singleplayer_gamemode_id = Deathmatch;
    prefs_singleplayer_gamemode_team_id = 0;
    prefs_singleplayer_gamemode_allow_bazookas = 0;
    prefs_singleplayer_gamemode_allow_flamers = 0;
    prefs_singleplayer_opponents_team_a = 8;
    prefs_singleplayer_opponents_team_b = 8;
    prefs_singleplayer_difficulity = 1;
    prefs_singleplayer_bRandomGame = false;
    pref_randomTerrainPellgrimLevel = 0;
    pref_randomTerrainPellgrimSeed = 0;
}

void Scene_Play::SetupRandomPlay() {
    AIGameMode mode = randomMode();
    // Replaces the mode before anything is derived from it, since the map list and the number of
    // teams below both depend on the mode.
    if (isUnreleased(13)) mode = pickWeighted(Deathmatch, DefendBeach, TeamDeathMatch);
    prefs_singleplayer_gamemode_id = mode;
    prefs_singleplayer_opponents_team_a = Random::range(4, 15);
    // Team A gets 4 to 14 bots and team B the rest of the 31: a draw of 4 leaves 27, a draw of 14
    // leaves 17.
    prefs_singleplayer_opponents_team_b = kBotsInRandomGame - prefs_singleplayer_opponents_team_a;
    prefs_singleplayer_difficulity = Random::range(1, 4);
    prefs_singleplayer_gamemode_allow_bazookas = Random::range(0, 3);
    prefs_singleplayer_gamemode_allow_flamers = Random::range(0, 3);
    requestedMapName = Random::pick(System_Maps::getMapSceneNamesForGameMode(mode));
    const auto teamCount = static_cast<int>(System_Maps::getPlayerTeamsForGameMode(mode).size());
    // Modes without player teams, such as Deathmatch, have an empty list and take index 0 without
    // a draw. TeamDeathMatch has two teams and draws 0 or 1.
    prefs_singleplayer_gamemode_team_id = teamCount > 0 ? Random::range(0, teamCount) : 0;
    if (isUnreleased(11)) requestedMapName = "Pallidors";
    // This draw is independent of the one for the mode. It still fits, because all three maps are
    // listed for each of the three modes that can come up above.
    if (isUnreleased(13)) requestedMapName = pickWeighted<const char*>("MagicCastle2", "MagicCastle3", "NewMap");
    requestedSaveNameToLoad.clear();
    requestedSaveNameToCreate.clear();
    prefs_singleplayer_bRandomGame = true;
}

namespace {

void hideUpgrades() {
    // Both the system and its window can be absent, so each is tested before the call.
    if (const auto upgrades = System_Upgrades::singleton; upgrades && upgrades->uiUpgrades)
        upgrades->uiUpgrades->Hide();
}

}  // namespace

void Scene_Play::CloseAllWindowsForPause() {
    System_UIItems::HideTrading();
    System_UIItems::HideCrafting();
    System_UIItems::HideInventory();
    System_UIItems::HideExtras();
    hideUpgrades();
    System_Settings::HideSettingsWindow();
}

// Goes further than CloseAllWindowsForPause: the pause menu, the game summary and the death screen
// are closed too.
void Scene_Play::CloseAllImportantGUIs() {
    System_UIItems::HideTrading();
    System_UIItems::HideCrafting();
    System_UIItems::HideInventory();
    System_PauseMenu::HidePauseMenu();
    System_Settings::HideSettingsWindow();
    if (const auto summary = System_GameSummary::summary()) summary->Hide();
    if (const auto deathScreen = System_GameSummary::deathScreen()) deathScreen->Hide();
    System_UIItems::HideExtras();
    hideUpgrades();
}

void Scene_Play::autoleave() {
    NetGame::onGoToMenu();
    // Empties any earlier notice, so that the menu opens without one.
    Scene_MainMenu::startingMessage.clear();
    System_LoadScreen::ShowLoadScreen();
    Core::LoadScene("MainMenu");
    // A later UnloadMap finds no name and does nothing, and LoadMap is not turned away on account
    // of the old one.
    System_Maps::loadedMap.clear();
}

void Scene_Play::onCreate() {
    const AIGameMode mode = prefs_singleplayer_gamemode_id;
    Core::Start(*object());
    Audio::masterVolume = 1;
    Core::LoadAllSystemsByGroup(SystemGroup::Engine);
    Core::LoadSystem<System_Interaction, System_Upgrades, System_Maps>();
    // System_Maps sets its singleton in Load, so it has to be loaded before this line. When the
    // map is the main scene itself, nothing is added on top of it.
    if (!requestedMapName.empty() && !bLoadMapAsMainScene) System_Maps::singleton->ChangeMap(requestedMapName);
    if (hasWater(mode, requestedMapName)) Core::LoadSystem<System_Water>();
    Core::LoadSystem<System_LoadScreen>();
    if (hasSafeZone(mode, requestedMapName)) Core::LoadSystem<System_GameZone>();
    Core::LoadSystem<System_PauseMenu, System_Settings, System_Crafting, System_Items, System_Inventory, System_UIItems,
                     System_Gold, System_HUD, System_InputController, System_Characters, System_AirDrop, System_Clouds,
                     System_GameSummary, System_Vehicle, System_AI, System_MainPlay, System_GameMode_BR,
                     System_Building, System_Constructing, System_LifeSystem, System_DataSystem>();
    if (isRaftGame()) Core::LoadSystem<System_EnemyBoatsManager, System_TimeOfDay>();
    Core::LoadSystem<System_UIBase>();
}

void Scene_Play::onStart() {
    // In export mode the scene leaves by itself after 60 seconds.
    if (Content_JoinGame::EXPORT_MAPS_MODE) callAfter(kSecondsOnEachExportedMap, &Scene_Play::autoleave);
    if (System_Settings::is1Play && isRaftGame()) {
        System_UINotification::SafeShow("Tap on Pause button (II) to find help - how to play? ");
    }
}

void Scene_Play::onDestroy() {
    // Systems go while Core is still running, because their Unload calls Core to remove the scenes
    // they brought in.
    Core::UnloadAllSystems();
    Core::Stop();
}

}  // namespace skerry::game
