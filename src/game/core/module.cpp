/*
 * Passes the game's core component classes to `registerComponents`, group by group, once the
 * launch edition has been stored. All of it happens in `installCore`, which keeps no state of its
 * own and only spells out the classes as template arguments.
 */
#include "game/core/debug/debug_texts.h"
#include "game/core/debug/developer_tools.h"
#include "game/core/debug/virtual_debug_console.h"
#include "game/core/display/auto_camera_updater.h"
#include "game/core/display/display_adapters.h"
#include "game/core/display/quality_chooser.h"
#include "game/core/edition_looks.h"
#include "game/core/interaction/ui_action_chooser.h"
#include "game/core/interaction/ui_interaction.h"
#include "game/core/saves/data_system.h"
#include "game/core/saves/system_in_game_screenshoot.h"
#include "game/core/scenes/developer_scenes.h"
#include "game/core/scenes/scene_main_menu.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/sound/audio_manager.h"
#include "game/core/util/asset_helpers.h"
#include "game/core/util/helpers.h"
#include "game/core/util/inert.h"
#include "game/core/util/lifetimes.h"
#include "game/core/util/resource_manager.h"
#include "game/core/util/rotators.h"
#include "game/core/windows/system_simply_dialog.h"
#include "game/modules.h"

namespace skerry::game {

void installCore() {
    // The edition is stored ahead of the first registration, so whatever runs during the calls
    // below already finds it in `CurrentProjectType::type`.
    CurrentProjectType::type = launchEdition;

    // The classes are named as types and not as strings, so a renamed class stops the build here
    // instead of failing at run time. A class left out of the lists still compiles, but then
    // nothing in this function registers it.
    registerComponents<Scene_MainMenu, Scene_Play, Scene_OmahaMap, Scene_TestForMiniGames, Scene_TestVeh,
                       island_scene_starter_to_delete>();
    registerComponents<Dialog_SimplyDialog, UI_ActionChooser, UI_ActionChooserItem, UI_Interaction>();
    registerComponents<AutoCameraUpdater, AutoCanvasUpdater, AutoHideMultiFeature, AutoQualityChooser,
                       AutoQualityChooserGuard, DisableCullingHack, MenuCameraDirector>();
    registerComponents<GameSpecificObject, RemoveTarvoModelCredit, WorldReskinner, CensoredQuickGame>();
    registerComponents<MainPlay, RemoveInIOS, disable_lightmaps_on_start, Debug_DeathsNotifs, Debug_HUD,
                       Debug_QuickNotifications, TestNetGameDownload, CreatePrefab, async_test, testl, Brenlo>();
    registerComponents<AudioManager, Single3DSound>();
    // Of the save code only the component `DataSystem` is listed. `System_DataSystem`, which loads
    // the scene that holds it, is an `ISystem` and is not in these lists.
    registerComponents<DataSystem, screenshootek>();
    registerComponents<HideAfterTime, RemoveAfterTime, DePoolAfterTime, ChanceToRemoveOnSpawn, RemoveInSinglePlayer,
                       RemoveOnAwake, FanSpin, RotateAroundZ, TextRotation, PID>();
    registerComponents<ResourceManager, SampleDownloadUnzip, RTToImage, StreamableImage>();
    registerComponents<VirtualDebugConsole, VirtualDebugConsoleItem, UI_DbgTxt, DebugText, BugFinder,
                       Test_SmallArenaOBJLoad>();
}

}  // namespace skerry::game
