#pragma once

#include <string>

#include "game/core/core.h"
#include "game/modes/round/ai_game_mode.h"

namespace skerry::game {

/// The entry of the "Play" scene. Its statics are the request for the next game: whoever starts one fills them in and
/// then loads the scene. They keep their values until the menu opens again.
class Scene_Play : public Component {
public:
    static constexpr int kExecutionOrder = Core::ScriptExecutionOrder_MainScenes;

    static inline std::string requestedMapName = "FirstIsland";
    static inline std::string requestedSubMapname;  ///< The variant of a generated island.
    static inline std::string requestedSaveNameToLoad;
    static inline std::string requestedSaveNameToCreate;
    static inline RaftGameStyle pref_wantedRaftGameStyle = RaftGameStyle::None;
    static inline AIGameMode prefs_singleplayer_gamemode_id = AIGameMode::Deathmatch;
    static inline int prefs_singleplayer_gamemode_team_id = 0;         ///< Into `getPlayerTeamsForGameMode`.
    static inline int prefs_singleplayer_gamemode_allow_bazookas = 0;  ///< 0 none, 1 allowed, 2 nothing else.
    static inline int prefs_singleplayer_gamemode_allow_flamers = 0;   ///< Likewise.
    static inline int prefs_singleplayer_opponents_team_a = 8;
    static inline int prefs_singleplayer_opponents_team_b = 8;
    static inline int prefs_singleplayer_difficulity = 1;  ///< 1 to 3.
    static inline bool prefs_singleplayer_bRandomGame = false;
    static inline int pref_prefered_seed = 0;  ///< Level and seed of a generated island in one code. Never cleared.
    static inline int pref_randomTerrainPellgrimLevel = 0;
    static inline int pref_randomTerrainPellgrimSeed = 0;
    static inline bool bLoadMapAsMainScene = false;

    static void clearAllNewGamePrefs();
    /// Fills the request for a quick game of a random mode.
    static void SetupRandomPlay();

    /// These two skip windows that the scene does not have.
    static void CloseAllWindowsForPause();
    static void CloseAllImportantGUIs();

    /// Leaves for the menu.
    void autoleave();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
};

}  // namespace skerry::game
