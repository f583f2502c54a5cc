#pragma once

#include <map>
#include <vector>

#include "game/items/item_type.h"
#include "game/modes/ai/ai_team.h"
#include "game/prelude.h"

namespace skerry::game {

class CharacterAI;

/// A place that one bot walks to and then holds.
class AI_CampSpot : public Component {
public:
    static inline std::vector<Ref<AI_CampSpot>> allCampSpots;

    bool bTeamSpecific = false;
    AITeam team = AITeam::None;  ///< Counts only with `bTeamSpecific`.
    Ref<CharacterAI> owner;

    void onCreate() override;
    void onDestroy() override;
    static void describe(Fields<AI_CampSpot>& fields);
};

/// Where the idle bots of one team go.
class GoalPoint : public Component {
public:
    static inline std::map<AITeam, std::vector<Ref<GoalPoint>>> dict;

    AITeam team = AITeam::None;

    static Ref<GoalPoint> GetRandomGoalPointForTeam(AITeam team);

    void onCreate() override;
    void onDestroy() override;
    static void describe(Fields<GoalPoint>& fields);
};

/// Where any idle bot may go. Loot and supply drops use these places too.
class AI_RandomTarget : public Component {
public:
    static inline std::vector<Ref<AI_RandomTarget>> all;

    static Ref<AI_RandomTarget> getRandomRandomTarget();

    void onStart() override;
    void onDestroy() override;
};

/// A place where one bot appears, facing as the marker does.
class AI_SpawnMarker : public Component {
public:
    AITeam wantedTeam = AITeam::None;
    ItemType wantedWeapon = ItemType::None;
    bool bDisableMovement = false;

    void executeSpawn();

    void onCreate() override;
    static void describe(Fields<AI_SpawnMarker>& fields);
};

class AI_SpawnAIHereOnceAtRoundStart : public AI_SpawnMarker {};

class AI_SpawnHereOnTrigger : public AI_SpawnMarker {
public:
    void executeSpawnAndRemove();
};

/// Spawns its bot once the camera can see this far. The map also needs one `AI_Manager_SpawnHereOnDrawDistance`.
class AI_SpawnHereOnDrawDistance : public AI_SpawnHereOnTrigger {
public:
    static inline std::vector<Ref<AI_SpawnHereOnDrawDistance>> allSpawns;

    void onStart() override;
    void onDestroy() override;
};

class AI_Manager_SpawnHereOnDrawDistance : public Component {
public:
    void onUpdate() override;

private:
    Vec3 lastPos;  ///< Of the camera, at the last check.
};

}  // namespace skerry::game
