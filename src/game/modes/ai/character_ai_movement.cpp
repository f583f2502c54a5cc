/*
 * Moves a bot by walking, crossing links, swimming, gliding or being carried, and deals with
 * doors, drowning and the ragdoll on the way. On the ground the navigation agent leads, and
 * simulateCharacterMovement translates its velocity into the input of a character. Swimming and
 * gliding move the object directly instead. Flying mode and passengers have the agent disabled,
 * and the refresh after a mesh change respects that. currentTask tells these states apart, so the
 * methods that enter or leave one set it together with the agent.
 */
#include <cmath>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/character.h"
#include "game/characters/character_input.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/mapobjects/door.h"
#include "game/modes/mode_support.h"
#include "game/world/system_water.h"

namespace skerry::game {

namespace {

constexpr float kLinkSpeed = 10;
constexpr float kDoorReach = 2;
constexpr float kDrowningDepth = 1;
constexpr float kGlideSpeed = 15;

constexpr float kProbeLength = 8;
// Sideways share for one unit ahead. A side probe leans about 19 degrees off the middle, a
// diagonal one about 26.
constexpr float kProbeSpread = 0.35f;
// Blocked probes weigh at most 1, so a single open direction outweighs two that are nearly free.
constexpr float kOpenWaterWeight = 2.5f;
/// Right and up of straight ahead.
constexpr std::array<Vec2, 9> kProbes{{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}}};

}  // namespace

void CharacterAI::onUpdate() {
    if (!agent || !ch->isAlive()) return;
    const Quat rotation = object()->rotation();
    // Keeps a living bot upright by removing pitch and roll while leaving the yaw. The aim's up
    // and down is kept in the input's pitch, so it is not lost here.
    if (rotation.x != 0 || rotation.z != 0) object()->setAngles({0, object()->angles().y, 0});
}

void CharacterAI::setPosition(Vec3 p) {
    if (agent) agent->warp(p);
}

void CharacterAI::setAngles(Vec3 eu) {
    if (carrier) carrier->setAngles(eu);
}

void CharacterAI::simulateCharacterMovement() {
    // Below a speed of about 0.32 the input is left untouched, as so small a velocity gives no
    // dependable heading.
    if (!agent || lengthSquared(agent->velocity) < 0.1f) return;
    const Vec3 heading = normalized(agent->velocity);
    // The heading has length 1, so the input tells direction and not speed. Moving to its right
    // while facing ahead, a bot gets 0 forward and 1 sideways.
    ci->forwardMove = dot(heading, object()->forward());
    ci->sideMove = dot(heading, object()->right());
}

void CharacterAI::updateLinkCrossing() {
    // bOnGround still holds the value of the previous call here, which is how a landing is
    // noticed. It must be compared before it is overwritten below.
    const bool hasJustLanded = !bOnGround && !agent->isOnLink();
    if (hasJustLanded) {
        agent->velocity = kZero;
        // Making its own place the destination ends the old path, so the bot stays at the landing
        // point until it is given a new goal.
        agent->setDestination(carrier->position());
        agent->isStopped = false;
    }
    bOnGround = !agent->isOnLink();
    ch->bOnGround = bOnGround;
    if (!bOnGround) agent->speed = kLinkSpeed;
}

void CharacterAI::onNavmeshModified() {
    if (currentTask == AITask::PassivePassenger) return;
    // Three refreshes are spread over a second. Each looks at the state of the agent when it runs,
    // so a bot that loses its agent in the meantime is left alone.
    for (const float delay : {0.1f, 0.5f, 1.f}) callAfter(delay, &CharacterAI::internalPathRefresh);
}

void CharacterAI::internalPathRefresh() {
    // Ambiguous: the refresh re-enables every agent, yet a swimming or flying bot keeps its agent disabled for good
    // and a boat's passenger until the boat stops; this keeps both as they are, leaving every disabled agent alone.
    if (!agent || !agent->isEnabled()) return;
    // Has to be read first, because the detour by kZero below replaces it.
    const Vec3 destination = agent->destination();
    agent->setEnabled(false);
    agent->setEnabled(true);
    // If the carrier's place cannot be reached by a warp, no destination is set, neither the
    // detour nor the old one.
    if (!agent->warp(carrier->position())) return;
    agent->setDestination(kZero);
    agent->autoRepath = true;
    agent->setDestination(destination);
}

void CharacterAI::updateDoorOpening() {
    doorDelay -= Time::delta();
    if (doorDelay > 0) return;
    // A new random pause each time keeps a group of bots from searching for doors in the same
    // frame. nextafter keeps the upper bound just below 0.2.
    doorDelay = Random::range(0.1f, std::nextafter(0.2f, 0.f));
    if (const auto door = Door::findNearestDoor(position(), kDoorReach, true)) door->startOpening();
}

void CharacterAI::doDoorOpening() {
    // Walking backwards counts too, although the ray goes forward in either case.
    if (std::abs(ci->forwardMove) <= 0.1f) return;
    const auto hit = Physics::raycast({ch->getEyes(), object()->forward()}, 1, Layers::mask({"Default"}));
    const auto door = hit ? hit->object->getInParent<Door>() : nullptr;
    if (door && door->isClosed()) door->startOpening();
}

void CharacterAI::updateDrowning() {
    // With water at 10 and the bot at 8.5 the depth is 1.5, more than the limit, so it loses one
    // point. That happens on each call, so the caller's rhythm sets how fast it drowns.
    if (isUnderwaterEdition() || System_Water::getWaterLevel() - position().y <= kDrowningDepth) return;
    ch->applyDamage_offline(nullptr, 1, ItemType::Drowning, position());
}

void CharacterAI::updateParachuteFlight() {
    // Despite the name this is the offset from the landing point to the bot, not a velocity. While
    // its height is zero or more the bot glides against it; below zero it has passed the landing
    // height and touches down.
    paraVel = position() - paraTarget;
    if (paraVel.y >= 0) {
        object()->moveBy(-normalized(paraVel) * kGlideSpeed * Time::delta());
        if (currentTask != AITask::Parachute) {
            currentTask = AITask::Parachute;
            findParaTargetPos();
        }
        return;
    }
    if (const auto ground = nearestWalkablePoint(position())) {
        agent->warp(*ground);
        // The agent now stands on the ground, so the body's offset from its parent, built up
        // during the glide, is cleared.
        object()->setLocalPosition(kZero);
    } else {
        // With no walkable point nearby the bot takes enormous damage instead of staying where no
        // agent can walk.
        ch->applyDamage_offline(nullptr, 1000000, ItemType::Zone, position());
    }
    currentTask = AITask::None;
    ch->detachParachute();
}

void CharacterAI::findParaTargetPos() {
    constexpr int kTries = 150;
    const LayerMask ground = Layers::mask({"Default", "Rock", "Buildable"});
    for (int i = 0; i < kTries; ++i) {
        // The search disc widens with each failure, from 50 units on the first try to 795 on the
        // last.
        const float radius = 50 + 5 * static_cast<float>(i);
        const auto hit = Physics::raycast({position() + flat(Random::inUnitSphere()) * radius, kDown}, 2000, ground);
        const auto landing = hit ? nearestWalkablePoint(hit->point) : std::nullopt;
        // Ground at or below the water level is refused, and the search goes on.
        if (landing && landing->y > System_Water::getWaterLevel()) {
            paraTarget = *landing;
            return;
        }
    }
    findParaTargetPos_Primitive();
}

void CharacterAI::findParaTargetPos_Primitive() {
    // A last resort that makes a single try and does not check for water. If even that finds
    // nothing, the old target stays.
    paraTarget = nearestWalkablePoint(position() + flat(Random::inUnitSphere()) * 200.f).value_or(paraTarget);
}

void CharacterAI::enableFlyingMode() {
    ch->bForceSwimming = true;
    // An agent left running could go on steering a bot that swimming moves directly.
    if (agent) agent->setEnabled(false);
}

// Steers by a weighted mean of nine probes ahead: each pulls in its own direction, the more
// strongly the more room it has. An enemy adds one more pull, and swimTowards takes a small step
// to the result.
void CharacterAI::updateAISwimming() {
    updateLookInterval();
    Vec3 pull;
    float totalWeight = 0;
    float crowding = 0;
    for (std::size_t i = 0; i < kProbes.size(); ++i) {
        swimDirs[i] = normalized(Vec3{kProbes[i] * kProbeSpread, 1});
        const Vec3 direction = object()->toWorldDirection(swimDirs[i]);
        const float room = swimDists[i] = sampleDir(direction, kProbeLength);
        // Rock 4 units away on a probe of 8 weighs 0.5 and adds 0.5 to the crowding. A probe that
        // hits nothing weighs 2.5 and adds none.
        const float weight = room > kProbeLength ? kOpenWaterWeight : room / kProbeLength;
        if (room <= kProbeLength) crowding += 1 - weight;
        pull += direction * weight;
        totalWeight += weight;
    }
    // The enemy's pull fades as rock closes in. Three probes at half length leave an urge of 2.5 -
    // 1.5 = 1, five leave none, and the bot then thinks just of getting clear.
    if (const float urge = kOpenWaterWeight - crowding; enemy && urge > 0) {
        pull += normalized(enemy->object()->position() - position()) * urge;
        totalWeight += urge;
    }
    // Obvious fault: pressed against rock on every side it has no weight at all, and the goal would divide by zero;
    // it stays put.
    if (totalWeight > 0) swimTowards(position() + pull / totalWeight * 5.f);
}

float CharacterAI::sampleDir(Vec3 d, float rayD) const {
    static const LayerMask obstacles = Layers::mask({"Default", "Rock"});
    const auto hit = Physics::raycast({position(), d}, rayD, obstacles);
    // A miss must come out longer than any probe, because updateAISwimming recognises open water
    // by that.
    return hit ? hit->distance : 999999;
}

void CharacterAI::swimTowards(Vec3 p) {
    // Moves at most one physics step's length per call, which makes one unit a second if called
    // once per step.
    object()->setPosition(moveTowards(position(), p, Time::kPhysicsStep));
    object()->lookAt(p);
    makeSureThatAIHasWeapon();
    ci->bAttack = bool(enemy);
    // Comes after lookAt, so the aim corrects a body that already faces the way it swims.
    if (enemy) aimTowards(90);
}

void CharacterAI::setupBehaviourPassivePassenger(Vec3 pos) {
    currentTask = AITask::PassivePassenger;
    // Switched off before the carrier is moved, so the agent has no say in where it ends up.
    // resetNavMeshAgent turns it on again.
    agent->setEnabled(false);
    carrier->setPosition(pos);
}

void CharacterAI::resetAgentAfterTime() {
    callAfter(0.1f, &CharacterAI::resetNavMeshAgent);
}

void CharacterAI::resetNavMeshAgent() {
    // The call may arrive through a timer, and the agent may be gone by then.
    if (!agent) return;
    agent->setEnabled(true);
    // The carrier may have been moved while the agent was off, so the agent takes up its work from
    // the carrier's present place.
    agent->warp(carrier->position());
    currentTask = AITask::None;
}

void CharacterAI::updateAutoRagdollRemoval() {
    constexpr float kAddedDrag = 0.15f;
    if (ch->ragdollBodies.empty()) return;
    timeUntilNextRagdollCheck -= Time::delta();
    if (timeUntilNextRagdollCheck > 0) return;
    timeUntilNextRagdollCheck = 1;

    for (const auto& body : ch->ragdollBodies) {
        if (!body) continue;
        body->continuous = true;
        // One moving part puts off the removal to the next check. The parts before it in the list
        // have already gained drag in this pass, so they are slowed further with each round.
        if (lengthSquared(body->velocity()) > 0.00001f) return;
        body->drag += kAddedDrag;
        body->angularDrag += kAddedDrag;
    }
    // Reached when every remaining part was at rest in one and the same pass.
    ch->removeRagdoll();
}

}  // namespace skerry::game
