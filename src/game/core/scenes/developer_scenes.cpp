/*
 * Entry components for scenes that run only a part of the game. The scene classes start `Core`
 * themselves and then load the systems they need, engine group first where `startWithWater` is
 * used. The starter works the other way round: it leaves `Core` alone, loads the "Play" scene and
 * passes its wishes on through static fields of `Scene_Play`.
 */
#include "game/core/scenes/developer_scenes.h"

#include "game/core/scenes/all_systems.h"
#include "game/core/scenes/scene_play.h"

namespace skerry::game {
namespace {

constexpr float kSecondsToNoticeALoneMap = 2;

// `Core` has to be started before any system is loaded, so this must be the first call of a scene
// that uses it.
void startWithWater(Object& entry) {
    Core::Start(entry);
    Core::LoadAllSystemsByGroup(SystemGroup::Engine);
    Core::LoadSystem<System_Interaction, System_Water, System_LoadScreen>();
}

void loadPlayerSystems() {
    Core::LoadSystem<System_PauseMenu, System_Settings, System_Crafting, System_Items, System_Inventory, System_UIItems,
                     System_HUD, System_InputController, System_Characters>();
}

// The reverse of starting: the systems are unloaded while `Core` still runs.
void stopAll() {
    Core::UnloadAllSystems();
    Core::Stop();
}

}  // namespace

void Scene_OmahaMap::onCreate() {
    startWithWater(*object());
    loadPlayerSystems();
    Core::LoadSystem<System_Clouds, System_GameSummary>();
    // Mode and team are set before `System_AI` and `System_MainPlay` load, so they are in place
    // when those two start.
    Scene_Play::prefs_singleplayer_gamemode_id = AIGameMode::DefendBeach;
    Scene_Play::prefs_singleplayer_gamemode_team_id = Random::range(0, 2);
    Core::LoadSystem<System_AI, System_MainPlay>();
}

void Scene_OmahaMap::onDestroy() {
    stopAll();
}

void Scene_TestForMiniGames::onCreate() {
    startWithWater(*object());
    Core::LoadSystem<System_GameZone>();
    loadPlayerSystems();
    Core::LoadSystem<System_AirDrop, System_Clouds, System_GameSummary, System_MainPlay>();
}

void Scene_TestForMiniGames::onDestroy() {
    stopAll();
}

void Scene_TestVeh::onCreate() {
    Core::Start(*object());
    Core::LoadSystem<System_Settings, System_DbgTxt, System_Vehicle>();
}

void island_scene_starter_to_delete::onCreate() {
    // A running `Core` means that another entry opened the map. Without one, 1.5 seconds after the
    // scene load still counts as alone and 3 seconds does not.
    const bool isAlone = !Core::singleton && Time::sinceSceneLoad() <= kSecondsToNoticeALoneMap;
    // The exchange stands last so that a refused attempt does not use up the one start. `was_used`
    // is static, so a second starter, or the same map opened again in this run, does nothing.
    if (!isAlone || Scene_Play::bLoadMapAsMainScene || std::exchange(was_used, true)) return;
    Core::LoadScene("Play");
    Scene_Play::prefs_singleplayer_gamemode_id = wantedMode;
    // Whole-number halves: 20 gives 10 a side, and so does 21.
    Scene_Play::prefs_singleplayer_opponents_team_a = wantedOponentsCount / 2;
    Scene_Play::prefs_singleplayer_opponents_team_b = wantedOponentsCount / 2;
    Scene_Play::prefs_singleplayer_gamemode_allow_bazookas = bazookasMode;
    Scene_Play::prefs_singleplayer_gamemode_team_id = static_cast<int>(wantedTeam);
    Scene_Play::requestedSaveNameToLoad = saveName;
    Scene_Play::pref_randomTerrainPellgrimLevel = wantedSeed;
    // An empty name leaves the map requested earlier in place.
    if (!wantedSceneName.empty()) Scene_Play::requestedMapName = wantedSceneName;
}

void island_scene_starter_to_delete::describe(Fields<island_scene_starter_to_delete>& fields) {
    using Starter = island_scene_starter_to_delete;
    // The names are plain text, so renaming a member does not change them.
    fields.add("wantedSceneName", &Starter::wantedSceneName)
        .add("wantedMode", &Starter::wantedMode)
        .add("wantedTeam", &Starter::wantedTeam)
        .add("wantedOponentsCount", &Starter::wantedOponentsCount)
        .add("bazookasMode", &Starter::bazookasMode)
        .add("saveName", &Starter::saveName)
        .add("wantedSeed", &Starter::wantedSeed);
}

}  // namespace skerry::game
