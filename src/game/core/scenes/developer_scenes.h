#pragma once

#include <string>

#include "game/core/core.h"
#include "game/modes/ai/ai_team.h"
#include "game/modes/round/ai_game_mode.h"

// The entries of scenes in which a developer tries one thing out.

namespace skerry::game {

/// The beach defence, without the rules of a round.
class Scene_OmahaMap : public Component {
public:
    static constexpr int kExecutionOrder = Core::ScriptExecutionOrder_MainScenes;

    void onCreate() override;
    void onDestroy() override;
};

class Scene_TestForMiniGames : public Component {
public:
    static constexpr int kExecutionOrder = Core::ScriptExecutionOrder_MainScenes;

    void onCreate() override;
    void onDestroy() override;
};

/// Vehicles and nothing else.
class Scene_TestVeh : public Component {
public:
    static constexpr int kExecutionOrder = Core::ScriptExecutionOrder_MainScenes;

    void onCreate() override;
};

/// Put into a map, it starts a round there when the map is opened by itself.
class island_scene_starter_to_delete : public Component {
public:
    std::string wantedSceneName;
    AIGameMode wantedMode = AIGameMode::Deathmatch;
    AITeam wantedTeam = AITeam::None;
    int wantedOponentsCount = 20;
    int bazookasMode = 0;
    std::string saveName;
    int wantedSeed = 0;

    void onCreate() override;
    static void describe(Fields<island_scene_starter_to_delete>& fields);

private:
    static inline bool was_used = false;
};

}  // namespace skerry::game
