#pragma once

#include <map>
#include <vector>

#include "game/modes/ai/ai_team.h"
#include "game/prelude.h"

namespace skerry::game {

/// A place where the characters of one team enter the round; team `None` serves anybody.
class SpawnPoint : public Component {
public:
    static inline std::map<AITeam, std::vector<Ref<SpawnPoint>>> dict;

    AITeam team = AITeam::None;

    /// Of an active point; zero when the team has none.
    static Vec3 GetRandomSpawnPointForTeam(AITeam spawnTeam);
    /// Active or not.
    static Ref<SpawnPoint> GetRandomSpawnPointObjForTeam(AITeam spawnTeam);
    static Vec3 GetNearestSpawnPointForTeam(Vec3 toPoint, AITeam spawnTeam);
    /// An active point of team `None` farther than `rad` from `pt`.
    static Ref<SpawnPoint> GetRandomAnySpawnPointFarFrom(Vec3 pt, float rad, int maxTries);
    /// The points stay in the scene.
    static void removeAllSpawnpointsOfTeam(AITeam spawnTeam);

    Vec3 position() const;
    void setSpawnpointTeam(AITeam nt);
    void addToSpawnsList();
    void removeFromSpawnsList();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    static void describe(Fields<SpawnPoint>& fields);
};

/// A checkpoint of the tank battle: once the player has reached it and no defender is near, he respawns here.
class SmartPlayerRespawnPoint : public Component {
public:
    static inline Ref<SmartPlayerRespawnPoint> currentlyActive;

    float requiredDistanceToPlayer = 15;  ///< Metres.
    float requiredSafeDistance = 100;     ///< Metres.
    bool reachedByPlayer = false;

    void checkIsReachedByPlayer();

    void onStart() override;
    void onUpdate() override;
    static void describe(Fields<SmartPlayerRespawnPoint>& fields);

private:
    float timeUntilNextCheck = 0;
};

}  // namespace skerry::game
