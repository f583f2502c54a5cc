/*
 * Decides each frame what a bot does and steers its agent and input accordingly. `onLateUpdate`
 * first deals with the states that leave no choice, such as pause, death, fire, parachute and
 * swimming, then clears the input and runs the logic of `currentTask`. A task usually looks
 * around, sets a destination and may name the task for the next tick; `None` means choosing anew.
 * `timeSinceSeenEnemy` ties looking to fighting: near zero it starts a chase, and above
 * `kEnemyLostAfter` it turns the chase into an inspection. Noises, damage and zone orders come in
 * between ticks and change the same task and targets.
 */
#include "game/modes/ai/character_ai.h"

#include "engine/navigation/nav_agent.h"
#include "game/building/build_system.h"
#include "game/building/buildable.h"
#include "game/characters/character.h"
#include "game/characters/character_input.h"
#include "game/core/system_main.h"
#include "game/modes/ai/ai_markers.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/game_mode_base.h"
#include "game/modes/round/game_zone.h"
#include "game/world/terrain_generator_state.h"

namespace skerry::game {

namespace {

constexpr float kWalkSpeed = 2;
constexpr float kSupportWalkSpeed = 3;
// Added to the walking speed, so a sprinting bot moves at 6, or at 7 with the support speed.
constexpr float kSprintBonus = 4;
constexpr float kInspectionDistance = 1;  ///< How near a bot goes to what it inspects.
// Comes on top of the agent's stopping distance, which `inspect` sets to 1, so an inspection ends
// with less than 1.25 to go.
constexpr float kInspectionSlack = 0.25f;
constexpr float kEnemyLostAfter = 0.2f;  ///< Of `timeSinceSeenEnemy`: about ten looks in vain.
constexpr float kCloseCombatRange = 10;
constexpr float kLeash = 20;  ///< How far a follower strays from its leader to fight.
constexpr float kLagBeforeSprint = 10;
constexpr float kCatchUpSeconds = 2.5f;

}  // namespace

void CharacterAI::onLateUpdate() {
    // Leaves the agent untouched, unlike the pause below, which also stops it.
    if (Time::timeScale < 0.01f || TerrainGeneratorStateAccess::isLoading()) return;
    if (System_Main::isPaused()) return halt();
    if (myVeh || !ci) return;
    if (!ch->isAlive()) {
        updateAutoRagdollRemoval();
        return halt();
    }
    // Fire stops the agent's own drive but leaves its velocity and the input as they are, and no
    // task runs until it is out.
    if (ch->isBurning()) {
        if (agent) agent->speed = 0;
        return;
    }
    // Obvious fault: a living bot has its agent from its spawn on; without one every later step would have nothing to
    // steer.
    if (!agent) return;
    updateDrowning();
    if (ch->parachute) return updateParachuteFlight();

    // Reads the sprint flag before `resetInput` renews it, so a sprint granted by a task in this
    // tick reaches the speed later.
    agent->speed = (ci->bSprint ? kSprintBonus : 0) + (isQueen() ? kSupportWalkSpeed : kWalkSpeed);
    // Must come before the tasks: they write attack, aim and movement afresh, and without this a
    // shot or step of the last tick would go on.
    resetInput();
    if (ch->bForceSwimming) return updateAISwimming();
    if (agent->isOnMesh()) {
        if (!agent->isStopped) updateDoorOpening();
        updateLinkCrossing();
        // The task runs before the movement input is made, so the input follows the task's latest
        // decision.
        if (runTask()) simulateCharacterMovement();
    } else if (currentTask == AITask::PassivePassenger) {
        logic_PassivePassenger();
    }
}

void CharacterAI::halt() {
    if (!agent) return;
    agent->speed = 0;
    agent->velocity = kZero;
}

void CharacterAI::resetInput() {
    ci->bAttack = false;
    ci->bAim = false;
    // The flag is set before the time is taken off, so the last bit of time still gives a whole
    // tick: 0.01 left at a frame of 0.02 sprints once more and leaves -0.01, which ends it.
    ci->bSprint = remSprintTimeSeconds > 0;
    if (ci->bSprint) remSprintTimeSeconds -= Time::delta();
    ci->forwardMove = 0;
    ci->sideMove = 0;
}

bool CharacterAI::runTask() {
    switch (currentTask) {
        case AITask::None: return logic_chooseActivity();
        case AITask::InspectSound: logic_inspectSoundPos(); break;
        case AITask::InspectEnemyPos: logic_inspectEnemyPos(); break;
        case AITask::ChaseAndAttackEnemy: logic_chaseAndAttackEnemy(); break;
        case AITask::GoToCampSpot: logic_GoToCampSpot(); break;
        case AITask::HoldPositionForever: logic_holdPositionForever(); break;
        case AITask::GoToGoalPoint: logic_GoToGoalPoint(); break;
        case AITask::FollowTheLeader: logic_FollowTheLeader(); break;
        case AITask::GoToRandomTarget: logic_GoToRandomTarget(); break;
        case AITask::GoToPoint: logic_GoToPoint(); break;
        case AITask::PassivePassenger: logic_PassivePassenger(); break;
        case AITask::FreeRoam:
        case AITask::Parachute: logic_default(); break;
    }
    return true;
}

bool CharacterAI::logic_chooseActivity() {
    // Obvious fault: a bot let go from holding its position keeps its agent stopped, and neither the inspections nor
    // the goal points nor the random targets resume it, so it would never set off again.
    agent->isStopped = false;

    const bool zombiesScentThePlayer = isEdition(7) && ch->isZombie();
    // Without a local player this falls through to the ordinary choice.
    if (const auto player = zombiesScentThePlayer ? localPlayer() : nullptr) {
        setupGoToPoint(player->object()->position());
        return true;
    }
    // An enemy is looked for only if there was nowhere to go.
    if (goToRandomCampSpot()) return true;
    updateLookInterval();
    // An enemy in sight outranks the route to a building that `goToRandomCampSpot` may just have
    // set.
    if (!isEnemySeen()) return true;
    // It stands its ground for this tick and takes up the chase in the next.
    currentTask = AITask::ChaseAndAttackEnemy;
    return false;
}

// Tries the aims in order of rank, despite its name: leader, the player in two modes, a goal point
// of the team, a random target, and a camp spot last. Returns false if none applied, even when
// `headForPlayersBase` has found a route.
bool CharacterAI::goToRandomCampSpot() {
    if (myLeader) {
        currentTask = AITask::FollowTheLeader;
    } else if (GameMode_Base::isAnyMode({AIGameMode::ParachutesAttack, AIGameMode::BaseBuilding})) {
        // Without a local player the task stays `None`, and the choice is made again in the next
        // tick.
        alertAboutPlayer();
    } else if (const auto goal = GoalPoint::GetRandomGoalPointForTeam(ch->team)) {
        target_campSpot = nullptr;
        target_random = nullptr;
        target_goalPoint = goal;
        currentTask = AITask::GoToGoalPoint;
    } else if (const auto place = AI_RandomTarget::getRandomRandomTarget()) {
        target_campSpot = nullptr;
        target_goalPoint = nullptr;
        target_random = place;
        currentTask = AITask::GoToRandomTarget;
    } else if (const auto spot = getRandomCampSpot(ch->team, true)) {
        // Claimed at once, so that no other bot is given the same spot.
        claimCampSpot(*spot);
        target_goalPoint = nullptr;
        target_random = nullptr;
    } else {
        headForPlayersBase();
        return false;
    }
    return true;
}

void CharacterAI::headForPlayersBase() {
    const auto part = BuildSystem::Singleton ? BuildSystem::Singleton->getRandomBuiltObject() : nullptr;
    // With nothing built, or no walkable point near the part, the task stays `None`.
    if (!part) return;
    if (const auto point = nearestWalkablePoint(part->object()->position())) setupGoToPoint(*point);
}

// Returns true while the bot should go on walking to the place; on false it has already set the
// next task, which the caller must not overwrite.
bool CharacterAI::keepInspecting() {
    if (isQueen()) {
        // If there is no leader, `logic_FollowTheLeader` falls back to `None` in the next tick.
        currentTask = AITask::FollowTheLeader;
        return false;
    }
    updateLookInterval();
    if (isEnemySeen()) {
        currentTask = AITask::ChaseAndAttackEnemy;
        return false;
    }
    // Can't be built: the engine's agent has no remaining distance while its path is still being planned; read then,
    // every inspection would end where it began.
    if (!agent->isPathPending() && agent->remainingDistance() < agent->stoppingDistance + kInspectionSlack) {
        currentTask = AITask::None;
        return false;
    }
    lerpYawTowardsDefault();
    return true;
}

void CharacterAI::logic_inspectSoundPos() {
    if (keepInspecting()) agent->setDestination(inspectingSoundPos);
}

void CharacterAI::logic_inspectEnemyPos() {
    if (!keepInspecting()) return;
    // For a short while the bot follows the player's real position although it no longer sees him.
    // From 1 upwards the last known place stays fixed; for an enemy that is a bot it is fixed from
    // the start.
    if (enemy && enemy->myPC && timeSinceSeenEnemy < 1) lastSeenEnemyPos = enemy->object()->position();
    agent->setDestination(lastSeenEnemyPos);
}

void CharacterAI::logic_chaseAndAttackEnemy() {
    updateLookInterval();
    if (timeSinceSeenEnemy > kEnemyLostAfter) return startInspectEnemyPos();

    aimAndShootEnemy();
    // Bots that are not zombies back off from a zombie nearer than 10 while they shoot; other
    // enemies are approached.
    if (!ch->isZombie() && enemy && enemy->isZombie() && lastDistToEnemy < kCloseCombatRange) {
        moveAwayFromEnemy();
    } else {
        moveTowardsEnemy();
    }
    // Comes last because it may clear `enemy`, which the steps above use. The 9999 it sets makes
    // the next tick inspect the place where the enemy was last seen, unless a look finds somebody
    // first.
    checkForEnemyDeath();
}

void CharacterAI::logic_GoToCampSpot() {
    if (!target_campSpot) {
        currentTask = AITask::None;
        return;
    }
    updateLookInterval();
    checkForEnemyDeath();
    aimAndShootEnemy();

    const Vec3 spot = target_campSpot->object()->position();
    if (enemy) {
        lastDistToTarget = distance(position(), spot);
        // The enemy must be nearer than 10 and also nearer than the spot: at 6 with the spot 8
        // away the bot turns to fight, with the spot 5 away it walks on.
        if (lastDistToEnemy < std::min(kCloseCombatRange, lastDistToTarget)) {
            Log::info("{} decided to abandon campspot route and chase enemy!", object()->name);
            currentTask = AITask::ChaseAndAttackEnemy;
        }
    } else {
        lerpYawTowardsDefault();
    }
    agent->setDestination(spot);
    // `logicWhileSeeEnemy` may have stopped the agent, so it is set going again each tick.
    agent->isStopped = false;
    // Also runs in the tick that chose the chase, and arriving then wins over it.
    if (hasReachedTarget2()) currentTask = AITask::HoldPositionForever;
}

void CharacterAI::logic_holdPositionForever() {
    logic_PassivePassenger();
    agent->isStopped = true;
}

void CharacterAI::logic_PassivePassenger() {
    updateLookInterval();
    aimAndShootEnemy();
}

bool CharacterAI::keepTravelling() {
    updateLookInterval();
    checkForEnemyDeath();
    // `enemy` stays set after sight is lost, so an unseen enemy interrupts the journey too; the
    // chase then hands over to an inspection.
    if (enemy) {
        currentTask = AITask::ChaseAndAttackEnemy;
        return false;
    }
    lerpYawTowardsDefault();
    return true;
}

void CharacterAI::logic_GoToGoalPoint() {
    if (!target_goalPoint) {
        currentTask = AITask::None;
    } else if (keepTravelling()) {
        // Nothing here tests for arrival: the bot keeps this task at the point until an enemy
        // turns up or the point is gone.
        agent->setDestination(target_goalPoint->object()->position());
    }
}

void CharacterAI::logic_GoToRandomTarget() {
    // When `keepTravelling` has switched to the chase, the condition ends there and the chase
    // stands. A missing target or a refused destination leads back to `None`.
    if (!target_random || (keepTravelling() && !agent->setDestination(target_random->object()->position()))) {
        currentTask = AITask::None;
    }
}

void CharacterAI::logic_GoToPoint() {
    if (!keepTravelling()) return;
    const bool accepted = agent->setDestination(targetPoint);
    if (accepted) agent->isStopped = false;
    // A refused destination ends the task like an arrival does, so the bot doesn't stay stuck on a
    // point it can't reach.
    if (!accepted || hasReachedTarget2()) currentTask = AITask::None;
}

void CharacterAI::logic_FollowTheLeader() {
    if (!myLeader) {
        currentTask = AITask::None;
        return;
    }
    if (!keepTravelling()) return;
    agent->setDestination(myLeader->object()->position());
    if (agent->isStopped) {
        agent->isStopped = false;
    } else if (agent->remainingDistance() > kLagBeforeSprint || (myLeader->myPC && myLeader->inp->bSprint)) {
        // Refilled in each tick in which the follower lags by more than 10 or a player leading it
        // sprints, so it runs on for up to 2.5 seconds after that ends. A tick that has to restart
        // the agent skips this test.
        remSprintTimeSeconds = kCatchUpSeconds;
    }
}

bool CharacterAI::hasReachedTarget2() const {
    // A short remaining distance is not enough: the agent must also have no path left or stand
    // quite still, so a bot gliding to a stop has not arrived yet.
    return !agent->isPathPending() && agent->remainingDistance() <= agent->stoppingDistance &&
           (!agent->hasPath() || agent->velocity == kZero);
}

bool CharacterAI::isOnNavMesh() const {
    return agent && agent->isOnMesh();
}

bool CharacterAI::isEnemySeen() const {
    // `noticeEnemy` sets the time to zero, which counts as seen even without a look; a vain look
    // at a frame of 0.02 already takes it past this bound.
    return timeSinceSeenEnemy < 0.01f;
}

bool CharacterAI::ignoresDistractions() const {
    // Neither a noise nor a hit draws a bot away from its camp spot.
    return currentTask == AITask::GoToCampSpot || currentTask == AITask::HoldPositionForever;
}

void CharacterAI::setMovementDisabled(bool disabled) {
    // Enabling drops whatever task was running, and the bot chooses anew in its next tick.
    currentTask = disabled ? AITask::HoldPositionForever : AITask::None;
}

bool CharacterAI::bMovementDisabled() const {
    return currentTask == AITask::HoldPositionForever || currentTask == AITask::PassivePassenger;
}

void CharacterAI::startInspectSound(Vec3 v) {
    // The mesh test guards `inspect`, which uses the agent without asking whether there is one.
    if (enemy || ignoresDistractions() || !isOnNavMesh()) return;
    inspectingSoundPos = v;
    inspect(AITask::InspectSound, v);
}

void CharacterAI::startInspectEnemyPos() {
    if (isOnNavMesh()) inspect(AITask::InspectEnemyPos, lastSeenEnemyPos);
}

void CharacterAI::inspect(AITask task, Vec3 place) {
    currentTask = task;
    agent->setDestination(place);
    agent->stoppingDistance = kInspectionDistance;
}

void CharacterAI::alertAboutPlayer() {
    const auto player = localPlayer();
    if (!player) return;
    noticeEnemy(*player);
    startInspectEnemyPos();
}

void CharacterAI::noticeEnemy(Character& other) {
    // The three belong together: the time of zero makes the bot count `other` as seen, and the
    // place is where an inspection would go.
    enemy = &other;
    timeSinceSeenEnemy = 0;
    lastSeenEnemyPos = other.getEyes();
}

void CharacterAI::setLeader(Character* leader) {
    myLeader = leader;
    if (leader) leader->followers.push_back(ch);
}

void CharacterAI::setupGoToPoint(Vec3 p) {
    targetPoint = p;
    // The spot that the bot leaves stays reserved: only its death frees it.
    target = nullptr;
    target_campSpot = nullptr;
    target_goalPoint = nullptr;
    target_random = nullptr;
    currentTask = AITask::GoToPoint;
}

void CharacterAI::clearPrevTarget() {
    if (!target) return;
    // Finds the spot through `target`, because other tasks clear `target_campSpot` alone and the
    // reservation could no longer be released.
    if (const auto spot = target->get<AI_CampSpot>()) spot->owner = nullptr;
    target = nullptr;
    target_campSpot = nullptr;
}

void CharacterAI::claimCampSpot(AI_CampSpot& spot) {
    // The owner keeps `getRandomCampSpot` from offering the spot again. `target` and
    // `target_campSpot` must name the same spot, since code here reads either.
    spot.owner = this;
    target_campSpot = &spot;
    target = spot.object();
    currentTask = AITask::GoToCampSpot;
}

void CharacterAI::teleportToCampSpot() {
    const auto spot = getRandomCampSpot(ch->team, true);
    if (!spot) return;
    claimCampSpot(*spot);
    setPosition(spot->object()->position() + kUp);
}

Ref<AI_CampSpot> CharacterAI::getRandomCampSpot(AITeam team, bool bMustBeInSafeZone) {
    // While no zone exists the demand for a safe spot is dropped; otherwise no spot would ever
    // qualify.
    const bool zoneCounts = bMustBeInSafeZone && System_GameZone::gameZone;
    return findFromRandomStart(AI_CampSpot::allCampSpots, [&](const AI_CampSpot& spot) {
        return !spot.owner && (!spot.bTeamSpecific || spot.team == team) &&
               (!zoneCounts || System_GameZone::isWithinGameZone(spot.object()->position()));
    });
}

void CharacterAI::refreshNavPath() {
    if (!bMovementDisabled() && target) nextPoint = 0;
}

bool CharacterAI::isGoingToTeamSpecificCampSpot() const {
    return GameMode_Base::isMode(AIGameMode::DefendBeach) && target && target_campSpot &&
           target_campSpot->bTeamSpecific;
}

bool CharacterAI::isTargetWithinRange(float r) const {
    // A target 3 across and 32 up counts as 3 and 4, so 5 away: true for an `r` of 4, false for 5.
    return target && lengthSquared((target->position() - position()) * Vec3{1, 0.125f, 1}) > square(r);
}

bool CharacterAI::canMoveTowardsEnemy() const {
    // A bot with a camp spot shoots from where it is and does not leave it for an enemy.
    if (target_campSpot) return false;
    if (!myLeader) return !bMovementDisabled();
    const Vec3 leader = myLeader->object()->position();
    // One of the two is enough: 25 from the leader the bot may still go for an enemy last seen 15
    // from him, but not for one 25 from him.
    return distance(leader, position()) <= kLeash || distance(leader, lastSeenEnemyPos) <= kLeash;
}

void CharacterAI::logicWhileSeeEnemy() {
    if (!agent || canMoveTowardsEnemy()) return;
    // The agent stays stopped until a task that resumes it, such as choosing a new activity.
    agent->isStopped = true;
    InstantlyTurn(lastSeenEnemyPos);
}

void CharacterAI::onDamageTakenFrom(Character* oh, float, ItemType) {
    if (!oh || ignoresDistractions()) return;
    // Comes before the filter below, so the leader also learns of hits that the bot itself does
    // not answer.
    notifyLeaderAboutHealthChange();
    // Only a player's hit makes a new enemy, not one from the leader, and not while the bot is
    // busy with somebody else.
    if (!oh->myPC || oh == myLeader || (enemy && enemy != oh)) return;
    noticeEnemy(*oh);
    startInspectEnemyPos();
}

void CharacterAI::onZoneDamageTaken(float) {
    // A bot already on its way into the zone keeps its refuge; without this, repeated damage would
    // send it to a new place each time.
    if (!isOnNavMesh() || System_GameZone::isWithinGameZone(agent->destination())) return;
    const auto refuge = System_GameZone::getRandomTargetWithinZone();
    if (!refuge) return;
    target_campSpot = nullptr;
    target_goalPoint = nullptr;
    target_random = refuge;
    agent->setDestination(refuge->object()->position());
    // Obvious fault: a bot that held its position keeps its agent stopped, and the random target never resumes it,
    // so it would stand in the zone until it died there.
    agent->isStopped = false;
    currentTask = AITask::GoToRandomTarget;
}

void CharacterAI::onCharacterBecameInvisible(Character* c) {
    if (enemy != c) return;
    enemy = nullptr;
    // Pushes the time far past `kEnemyLostAfter`, so a running chase ends and turns to the last
    // known place.
    timeSinceSeenEnemy += 10000;
}

void CharacterAI::resetCharacterAI() {
    enemy = nullptr;
    // A distance beyond any fighting range, so that no test for a close enemy passes on an old
    // value.
    lastDistToEnemy = 100000;
    lastSeenEnemyPos = Vec3{10000};
}

void CharacterAI::checkForEnemyDeath() {
    if (!enemy || enemy->isAlive()) return;
    enemy = nullptr;
    timeSinceSeenEnemy = 9999;
}

}  // namespace skerry::game
