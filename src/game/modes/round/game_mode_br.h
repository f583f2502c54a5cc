#pragma once

#include <string_view>

#include "game/items/item_type.h"
#include "game/modes/round/game_mode_base.h"
#include "game/prelude.h"

namespace skerry::engine {
class MeshRenderer;
}  // namespace skerry::engine

namespace skerry::game {

class AssetGPULoader;

/// Runs an offline round of any mode, from set-up to summary. Online it only answers calls.
class GameMode_BR : public GameMode_Base {
public:
    /// The raid on the player's base that waits to be launched.
    enum class AttackState { None, WantToDoBoatAttack, WantToDoParaAttack };

    static constexpr float DELAY_BETWEEN_AUTOSAVES = 300;
    static constexpr float ZONE_START_RADIUS_OPENWORLD = 1600;
    static constexpr float ZONE_TOTALSHRINKTIME_OPENWORLD = 300;

    static inline Ref<GameMode_BR> Singleton;
    static inline float elapsedGameTime = 0;  ///< Seconds of this round; they stand still in the pause.
    static inline int prevElapsedTime = 0;
    static inline float timeLeft = 0;  ///< Seconds; set by the timed modes only.
    static inline int prevTimeLeft = 0;
    static inline float timeSincePlayerIsDead = 0;
    static inline int startCount_Reds = 0;  ///< The strengths to which the timed modes top the sides up.
    static inline int startCount_Blues = 0;
    static inline AITeam winningTeam = AITeam::None;
    static inline float currentDelayUntilNextSave = 0;  ///< Counts up to `DELAY_BETWEEN_AUTOSAVES`.

    // Radii are metres and times seconds.
    float zone_startRadius = 300;
    float zone_endRadius = 30;
    float zone_shrinkTotalTime = 120;
    float zone_shrinkCurTime = 0;  ///< Runs at half the speed of game time.
    float timeUntilNextAirDrop = 30;
    int doneAirDrops = 0;
    float respawnWaveTimer = 0;
    int arenaWaveCounter = 0;  ///< The stage, in the paratrooper modes too.
    float arenaRestTimeLeft = 5;
    float extraTimeOfFightForParas = 0;
    float coopZombiesSpawnDelay = 0;
    float extraRaftAttacksDisableTime = 0;
    float timeUntilNextAttack = 2;
    int boatRepeatCounter = 0;  ///< Boats to launch after the pending one.
    AttackState nextAttackState = AttackState::None;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    static void describe(Fields<GameMode_BR>& fields);

    // Starting

    /// Picks the sides, spawns the bots and scatters the loot that the request of the play scene asks for.
    void setupAIGame();
    void showStartMessage();
    void doHintAboutWood();
    void doHintAboutRock();
    void doHintAboutWater();
    void RegisterNotificationsInGameDeleayed();
    static void teleportDefendersToTheirSpots();
    void executeOneTimeSpawns();
    static void setTeamColors();
    /// Has every mesh of the loaded scenes drawn once, so that none stutters when it first comes into view.
    void doPreloadingHack();
    void preloadMeshRenderer(AssetGPULoader& agl, const MeshRenderer& mr);
    /// Moves everybody to a fresh spawn point: for a world that was built under their feet.
    static void forceEverybodyRespawn();
    static bool canOrderTeamMates();
    static bool canUseParaZones();

    // Ending

    void refreshPlayerCounts() override;
    bool checkEndGameCondition();
    void finishRoundAndShowSummary();
    /// Opens the summary with its table, unless it is open already, and starts its countdown.
    static void showSummary(std::string_view title, float secondsUntilNextRound);
    static void SendSummaryPlayerList();
    static bool isOnlyPlayerAlive();
    static bool isOnlyPlayerOrQueenAlive();
    /// The living who are neither the player nor somebody's followers.
    static int countAlivesExceptPlayerAndQueen();
    static int countAlivesExceptPlayerAndQueenWithinRadius(Vec3 basePos, float baseRad);

    // The safe zone and supplies

    void updateOfflineGameZone();
    static void removeZoneIfPresent();
    void updateAirdropTimer();
    static void distributeRandomItems(int cnt);
    /// Crafting materials only.
    static void distributeRandomItemsSURVVIAL(int cnt);
    static void distributeRandomAmmo(int cnt, int countMult);
    /// Reachable ground in the safe zone, or zero.
    static Vec3 getRandomPosOnNavMesh();
    static Vec3 getRandomAIPosInsideSafeZone();
    static ItemType getAmmo9mmOrShotgun();

    // Waves

    /// Tops both sides of a timed round up, and brings a dead player back.
    void doRespawns();
    void updateArenaGame();
    void updateParachutesAttackGame();
    void updateBaseBuildingGame();
    void doNextParasAttack();
    void updateCoopZombiesGame();
    /// Places the mission's target on a generated island.
    static void startCoopZombieGame();

    // Raids on the player's base. The three `doNextAttackOnRaft` operations answer true when they FAILED.

    void updateOceanSurvivalGame();
    bool doNextAttackOnRaft();
    static bool doNextAttackOnRaft_enemyBoat(int maxAttepts);
    static bool doNextAttackOnRaft_enemyPara();
    void forceNextAttackBoat();
    static void disableAttacksForSeconds(float v);
    static void onMapSavedOrLoaded();
    static int getMaxActiveBoats();
    /// 0 to 6: how well armed the player is, and so how strong a raid he can take.
    static int countPlayerSpecialGunTypes();
    static bool hasPlayerAnyBetterGunThanPistol();
    static bool hasPlayerPistol();
    static bool hasPlayerVeryLowAmmo();
    static bool isPlayerUnarmed();
    static bool determineOnlyPistols();

private:
    static constexpr float kShortestRound = 5;  ///< Seconds.

    /// The modes that send wave after wave until the player dies.
    static bool isStagedMode();
    void updateGameMode();
    void refreshCountsEachSecond();
    void updateTimedRound();
    void startArenaWave();
    void updateAutosave();
    void updateRaidTimer();
    void launchPendingBoat();
    void showCountLine() const;
};

}  // namespace skerry::game
