#pragma once

#include <array>
#include <string>

#include "engine/physics/physics.h"
#include "game/core/interaction/interactionable.h"
#include "game/core/interaction/ui_action_chooser.h"
#include "game/items/item_type.h"
#include "game/modes/ai/ai_task.h"
#include "game/modes/ai/ai_team.h"
#include "game/prelude.h"

namespace skerry::engine {
class NavAgent;
}  // namespace skerry::engine

namespace skerry::game {

class AI_CampSpot;
class AI_RandomTarget;
class Character;
class CharacterClothes;
class CharacterInput;
class GoalPoint;
class VehicleAI;

/// A bot's brain: a state machine over `AITask`. The bot's object hangs under a carrier that a navigation agent
/// moves; the brain steers that agent and writes the `CharacterInput` that a player's thumbs would.
class CharacterAI : public Component, public Interactionable, public IListener_ActionChooser {
public:
    static constexpr float LOOK_REFRESH_INTERVAL = 1;  ///< Seconds between looks while an enemy is in mind.
    static inline int nextAIUniqueID = 0;

    int myUniqueID = 0;
    std::string nickName;
    Ref<Character> ch;
    Ref<CharacterInput> ci;
    Ref<CharacterClothes> cc;
    Ref<Object> carrier;   ///< The parent of the bot, and of its corpse.
    Ref<NavAgent> agent;   ///< Gone once the bot is dead.
    Ref<VehicleAI> myVeh;  ///< Set on the stand-in crew of an AI tank, whose brain does nothing.
    ItemType wantedWeapon = ItemType::None;

    AITask currentTask = AITask::None;
    Ref<Character> myLeader;
    bool bFollow = false;
    Ref<Object> target;  ///< The object of the camp spot.
    Ref<AI_CampSpot> target_campSpot;
    Ref<GoalPoint> target_goalPoint;
    Ref<AI_RandomTarget> target_random;
    Vec3 targetPoint;
    Vec3 inspectingSoundPos;
    int nextPoint = 0;
    float lastDistToTarget = 0;
    float remSprintTimeSeconds = 0;
    bool bOnGround = true;  ///< False while crossing a navigation link.

    float hearingScale = 1;           ///< Of the squared range at which shots are heard; 0 is deaf to everything.
    float fieldOfView = 180;          ///< Degrees.
    float aimAngleChangeSpeed = 260;  ///< Degrees a second.
    float accuracyMultiplier = 1;
    Ref<Character> enemy;  ///< Stays set when sight is lost.
    /// Grows by one frame's length for each look that finds nobody, so it counts looks rather than seconds.
    float timeSinceSeenEnemy = 999;
    float howLongShootAfterSeen = 0.05f;  ///< In the same measure.
    Vec3 lastSeenEnemyPos;
    float lastDistToEnemy = 0;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDestroy() override;

    // Tasks

    void setMovementDisabled(bool disabled);
    bool bMovementDisabled() const;
    void startInspectSound(Vec3 v);
    void startInspectEnemyPos();
    void alertAboutPlayer();
    void setLeader(Character* leader);
    void teleportToCampSpot();
    void setupGoToPoint(Vec3 p);
    void clearPrevTarget();
    void refreshNavPath();
    bool isGoingToTeamSpecificCampSpot() const;
    /// Despite its name, whether the camp spot is FARTHER than `r`; height counts for an eighth.
    bool isTargetWithinRange(float r) const;
    bool canMoveTowardsEnemy() const;
    void logicWhileSeeEnemy();
    /// A spot without an owner that the team may use.
    static Ref<AI_CampSpot> getRandomCampSpot(AITeam team, bool bMustBeInSafeZone);

    // What happens to the bot

    void onDamageTakenFrom(Character* oh, float dmg, ItemType atkWpn);
    void onZoneDamageTaken(float dmg);
    void onCharacterBecameInvisible(Character* c);
    void onCharacterDeath(Character* killer);
    void onNavmeshModified();
    /// Forgets the enemy.
    void resetCharacterAI();
    void checkForEnemyDeath();

    // Seeing and fighting

    bool shouldAttackOther(const Character* och) const;
    /// Looks when it is time to; the farther from the camera, the rarer.
    void updateLookInterval();
    /// The level of detail is not used: every look is a full one.
    void updateLook(int lookLOD);
    /// Whether `och` is in the field of view; leaves the line to him in `lastSeeDelta`, `lastSeeDir`, `lastSeeDist`.
    bool canSee_noRay(Character& och);
    /// Whether nothing stands on the line of the last `canSee_noRay`, up to `och`.
    bool canSee_Ray(Character& och) const;
    void aimAndShootEnemy();
    /// Turns one step, at `speed` degrees a second, and returns the error in degrees before that step.
    float aimTowards(float speed);
    static float getSmoothScale(float delta);
    void moveTowardsEnemy();
    void moveAwayFromEnemy();
    void InstantlyTurn(Vec3 destination);
    void lerpYawTowardsDefault();
    /// Does nothing: the agent turns a walking bot, and `aimTowards` a fighting one.
    void lerpCharacterYawTowards(float /*yaw*/) {}

    // Moving

    void setPosition(Vec3 p);
    void setAngles(Vec3 eu);
    /// Stands at `pos`, looking and shooting, for a boat to carry.
    void setupBehaviourPassivePassenger(Vec3 pos);
    void resetAgentAfterTime();
    void resetNavMeshAgent();
    /// From now on the bot swims or flies freely.
    void enableFlyingMode();
    void forceAlwaysSwimmingMode() { enableFlyingMode(); }
    /// Opens a closed door straight ahead.
    void doDoorOpening();

    // Who the bot is

    bool isQueen() const;
    void makeSureThatAIHasWeapon();
    void setMyLeaderToPlayerIfSameTeam();
    void notifyLeaderAboutHealthChange();
    static bool isThereAnyVehicleSpawner();
    /// How well a new bot of this round hears: a tenth as well, or anything up to fully; deaf to all in the maze.
    static float drawHearingScale();
    /// Degrees, for a new bot of this round.
    float drawFieldOfView() const;
    static Color getRandomColor();
    void setupClothesForBoatFriend();
    void setupClothesForBoatEnemy();

    // Orders from the player

    Ref<Object> GetTarget() override;
    Vec3 GetInteractionablePosition() override;
    std::string GetHint() override;
    InteractionIconType GetInteractionIcoType() override;
    void OnLocalPlayerInteraction() override;
    bool GetState() override;
    void OnActionChoosed(int id, const std::string& codeName, const std::string& label) override;

private:
    /// The line from the bot's eyes to somebody whom it might attack.
    struct EnemyCandidate {
        Character* ch = nullptr;
        Vec3 lastSeeDelta;
        Vec3 lastSeeDir;
        float lastSeeDist = 0;
    };

    Vec3 position() const { return object()->position(); }
    bool isOnNavMesh() const;
    bool isEnemySeen() const;
    bool ignoresDistractions() const;
    void halt();
    void resetInput();
    /// False when the tick skips the movement input.
    bool runTask();
    bool logic_chooseActivity();
    void logic_inspectSoundPos();
    void logic_inspectEnemyPos();
    void logic_chaseAndAttackEnemy();
    void logic_GoToCampSpot();
    void logic_holdPositionForever();
    void logic_GoToGoalPoint();
    void logic_FollowTheLeader();
    void logic_GoToRandomTarget();
    void logic_GoToPoint();
    void logic_PassivePassenger();
    /// For the tasks in which something else moves the bot.
    void logic_default() {}
    bool keepInspecting();
    bool keepTravelling();
    bool goToRandomCampSpot();
    void headForPlayersBase();
    void inspect(AITask task, Vec3 place);
    void noticeEnemy(Character& other);
    void claimCampSpot(AI_CampSpot& spot);
    bool hasReachedTarget2() const;

    void simulateCharacterMovement();
    void updateLinkCrossing();
    void updateDoorOpening();
    void updateDrowning();
    void updateParachuteFlight();
    void findParaTargetPos();
    void findParaTargetPos_Primitive();
    void updateAISwimming();
    float sampleDir(Vec3 d, float rayD) const;
    void swimTowards(Vec3 p);
    void internalPathRefresh();
    void updateAutoRagdollRemoval();

    void chooseNameAndHearing();
    void chooseFieldOfView();
    void dress();
    void putOnHelmet();
    void addBodyForVehicles();

    std::array<EnemyCandidate, 64> cands;  ///< Kept from look to look.
    /// What the sight ray met, shared by every bot: one sight test runs at a time.
    static inline std::array<RayHit, 32> hits;
    Vec3 lastSeeDelta;  ///< From the eyes to whom the last sight test was for.
    Vec3 lastSeeDir;
    float lastSeeDist = 0;
    float yawDelta = 0;  ///< Degrees the aim was off before its last step.
    float pitchDelta = 0;
    std::array<Vec3, 9> swimDirs;  ///< The swimming probes, in the bot's own frame.
    std::array<float, 9> swimDists{};
    Ref<Object> target_dummy;  ///< Marks the point aimed at.
    float fieldOfViewDot = 0;
    float elapsedLook = 0;
    float doorDelay = 0;
    float timeUntilNextRagdollCheck = 6;
    Vec3 paraTarget;
    Vec3 paraVel;  ///< From the landing point to the bot.
};

/// Gives the player's first four friends in the cooperative mode a colour each.
struct CoopFriendAISetup {
    static void setupCoopFriendAI(CharacterAI& ai);
};

}  // namespace skerry::game
