/*
 * Finds an enemy by sight and turns what was seen into walking, aiming and firing.
 * updateLookInterval decides when updateLook may run; that gathers candidates with the cheap
 * canSee_noRay, then spends rays through canSee_Ray from the nearest outward and hands the first
 * visible one to noticeEnemy. The two sight checks share lastSeeDelta, lastSeeDir and lastSeeDist,
 * so the first must have filled them for a character before the second is asked about it. Aiming
 * and moving work from lastSeenEnemyPos, not from the live enemy, so a bot goes on acting on its
 * last sighting.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/characters/character.h"
#include "game/characters/character_input.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/game_mode_base.h"
#include "game/vehicles/vehicle.h"

namespace skerry::game {

namespace {

using enum AIGameMode;

constexpr float kSearchingLookInterval = 0.4f;
constexpr float kSightOnFallingTiles = 20;
constexpr float kAllRoundView = 359;
constexpr float kCabinHeight = 0.8f;
constexpr int kVehicleHullLayer = 15;
constexpr float kTrackedLiveWithinSquared = 8;
constexpr float kWorstAimToFire = 25;  ///< Degrees.
constexpr float kPointBlankRange = 2;
constexpr float kMeleeRange = 5;
constexpr float kShootingDistance = 5;
constexpr float kMaxPitch = 160;

/// Looking costs rays, so bots that the player can hardly see do it less often.
float lookRationing(float cameraDistanceSquared) {
    // The limits are squared, roughly 35, 71 and 106 units. A bot 50 units away gives 2500, so it
    // waits four times as long between looks.
    if (cameraDistanceSquared < 1250) return 1;
    if (cameraDistanceSquared < 5000) return 4;
    return cameraDistanceSquared < 11250 ? 7 : 10;
}

bool sparesTeamMates() {
    return GameMode_Base::isAnyMode(
        {TeamDeathMatch, CoopZombies, OceanSurvival, DefendBeach, Zombie1vsAll, ZombieTDM, TankAttack});
}

/// Into [-180, 180] by at most one turn, for angles no more than a turn outside it; -180 stays as it is.
float wrapOnce(float degrees) {
    if (degrees > 180) return degrees - 360;
    return degrees < -180 ? degrees + 360 : degrees;
}

/// Degrees from straight up.
float inclinationOf(Vec3 direction) {
    return std::acos(std::clamp(direction.y, -1.f, 1.f)) * kRadToDeg;
}

}  // namespace

bool CharacterAI::shouldAttackOther(const Character* och) const {
    if (och == ch || och == myLeader) return false;
    if (GameMode_Base::isEveryoneUnitedAgainstPlayer()) {
        // When all are united against the player, teams are not consulted: a bot without a leader
        // goes for players and for bots that have a leader.
        if (myLeader) return !och->myPC;
        return och->myPC || (och->myAI && och->myAI->myLeader);
    }
    if (och->team != ch->team) return true;
    // Reached for members of the same team. Zombies spare each other in every mode, while others
    // fight their own team unless the mode is in the list of sparesTeamMates.
    return !ch->isZombie() && !sparesTeamMates();
}

void CharacterAI::updateLookInterval() {
    const auto camera = cameraPosition();
    if (!camera) return;
    const float interval = timeSinceSeenEnemy > 2 ? kSearchingLookInterval : LOOK_REFRESH_INTERVAL;
    // For a searching bot 60 units from the camera, the squared distance 3600 gives factor 4, so
    // it looks again once more than 0.4 * 4 = 1.6 seconds have built up.
    if (elapsedLook <= interval * lookRationing(distanceSquared(*camera, position()))) {
        elapsedLook += gameDelta();
        return;
    }
    elapsedLook = 0;
    updateLook(0);
    if (!GameMode_Base::isMode(DropOutGame)) makeSureThatAIHasWeapon();
    // updateLook does not clear enemy when it sees nobody, so an enemy who now belongs to this
    // bot's team has to be dropped here.
    if (GameMode_Base::isZombieGame() && enemy && enemy->team == ch->team) enemy = nullptr;
}

void CharacterAI::updateLook(int /*lookLOD*/) {
    const float range = viewDistance() / 2;
    std::size_t count = 0;
    for (const auto& other : Character::chars) {
        // The candidates go into a buffer that is written by index and does not grow here, so
        // gathering stops when it is full.
        if (count == cands.size()) break;
        // The range test has to come last, because canSee_noRay is what writes lastSeeDist for
        // this character.
        if (!shouldAttackOther(other) || !other->isAlive() || !canSee_noRay(*other) || lastSeeDist > range) continue;
        cands[count++] = {
            .ch = other, .lastSeeDelta = lastSeeDelta, .lastSeeDir = lastSeeDir, .lastSeeDist = lastSeeDist};
    }

    const std::span candidates(cands.data(), count);
    // Nearest first, so the search below stops at the closest visible enemy and casts no rays for
    // those behind it.
    std::ranges::sort(candidates, {}, &EnemyCandidate::lastSeeDist);
    const auto seen = std::ranges::find_if(candidates, [this](const EnemyCandidate& candidate) {
        // The shared fields still describe whoever was gathered last. They are put back for this
        // candidate because canSee_Ray takes its direction and length from them.
        lastSeeDelta = candidate.lastSeeDelta;
        lastSeeDir = candidate.lastSeeDir;
        lastSeeDist = candidate.lastSeeDist;
        return canSee_Ray(*candidate.ch);
    });
    Character* chosen = seen != candidates.end() ? seen->ch : nullptr;
    // The chosen one is the nearest visible, so if it is beyond the limit no other visible
    // candidate could be within it.
    if (chosen && GameMode_Base::isMode(DropOutGame) && seen->lastSeeDist > kSightOnFallingTiles) chosen = nullptr;
    if (chosen) {
        noticeEnemy(*chosen);
    } else {
        timeSinceSeenEnemy += gameDelta();
    }
}

bool CharacterAI::canSee_noRay(Character& och) {
    if (och.isInvisible()) return false;
    // Someone in a vehicle is looked for at a point above the vehicle's origin, not at their own
    // eyes.
    const Vec3 point =
        och.currentVehicle ? och.currentVehicle->object()->position() + kUp * kCabinHeight : och.getEyes();
    lastSeeDelta = point - ch->getEyes();
    lastSeeDir = normalized(lastSeeDelta);
    lastSeeDist = length(lastSeeDelta);
    // The shared fields are filled before this early return, since a bot with all-round view still
    // needs them for its ray.
    if (isQueen() || fieldOfView >= kAllRoundView || GameMode_Base::isAnyMode({MazeGame, DropOutGame})) return true;
    // Both sides are cosines of angles from straight ahead, so larger means closer to the middle.
    // A 90 degree field allows 45 to each side, and the dot product must reach about 0.707.
    return dot(lastSeeDir, object()->forward()) >= fieldOfViewDot;
}

bool CharacterAI::canSee_Ray(Character& och) const {
    // The nearest hit is the first reported, and the only one that counts.
    const auto hit = Physics::raycast({ch->getEyes(), lastSeeDir}, lastSeeDist, AIManager::aiCanSeeMask);
    // The ray ends at the point that was looked for, so hitting nothing means that nothing stands
    // in between.
    if (!hit) return true;
    hits[0] = *hit;
    const Object& first = *hits[0].object;
    if (&first == och.object()) return true;
    if (first.layer() != kVehicleHullLayer) return false;
    // The collider that was hit may sit above or below the object that holds the Vehicle, so both
    // directions are searched.
    Ref<Vehicle> carried = first.getInChildren<Vehicle>();
    if (!carried) carried = first.getInParent<Vehicle>();
    // The first test matters for someone on foot: a hull without a Vehicle would otherwise match
    // their empty currentVehicle.
    return carried && carried == och.currentVehicle;
}

float CharacterAI::getSmoothScale(float delta) {
    return delta > 8 ? 1 : clamp01(1 - delta / 8);
}

float CharacterAI::aimTowards(float speed) {
    // In the air nothing is turned, and the huge error keeps aimAndShootEnemy from taking the bot
    // as aimed.
    if (!bOnGround) return 99999;
    const Ray barrel = ch->curWeapon && ch->curWeaponMuzzle ? ch->getMuzzleRay(ch->curWeaponMuzzle)
                                                            : Ray{ch->getEyes(), object()->forward()};
    const Vec3 current = normalized(barrel.direction);
    const Vec3 wanted = normalized(lastSeenEnemyPos - barrel.origin);
    const float step = gameDelta() * speed;

    // Inclination grows downward from straight up. From 80 to a wanted 90 degrees gives +10, which
    // is added to the input's pitch as a correction to where the barrel points now.
    pitchDelta = inclinationOf(wanted) - inclinationOf(current);
    const float pitch = wrapOnce(moveTowardsAngle(ci->pitch, ci->pitch + pitchDelta, step));
    ci->pitch = std::clamp(pitch, -kMaxPitch, kMaxPitch);

    const float rawYawDelta = yawOf(wanted) - yawOf(current);
    // From 170 to -170 degrees the raw difference is -340, which wraps to the short way round,
    // +20.
    yawDelta = wrapOnce(rawYawDelta);
    const float mostYaw = step * getSmoothScale(rawYawDelta);
    object()->rotateWorld({0, std::clamp(yawDelta, -mostYaw, mostYaw), 0});
    // This is the error as it was before this call's turn, in degrees, yaw and pitch added
    // together.
    return std::abs(yawDelta) + std::abs(pitchDelta);
}

void CharacterAI::aimAndShootEnemy() {
    // Within about 2.8 units on the flat the bot follows the enemy's real position, even without a
    // fresh sighting. It must happen before aimTowards, which reads lastSeenEnemyPos.
    if (enemy && lengthSquared(flat(enemy->object()->position() - position())) < kTrackedLiveWithinSquared) {
        lastSeenEnemyPos = enemy->getEyes();
    }
    ci->bAim = true;
    const float error = aimTowards(aimAngleChangeSpeed);
    target_dummy->setPosition(lastSeenEnemyPos);
    lastDistToEnemy = distance(ch->getEyes(), lastSeenEnemyPos);

    // At point-blank range the aim error is ignored, so even the 99999 of a bot in the air does
    // not hold back an attack.
    const bool isAimed = error < kWorstAimToFire || lastDistToEnemy < kPointBlankRange;
    const bool isInReach = ch->curWeapon || lastDistToEnemy < kMeleeRange;
    if (isAimed && isInReach && timeSinceSeenEnemy < howLongShootAfterSeen) ci->bAttack = true;
}

void CharacterAI::moveTowardsEnemy() {
    agent->stoppingDistance = ch->curWeapon || GameMode_Base::isMode(DropOutGame) ? kShootingDistance : 0;
    agent->setDestination(lastSeenEnemyPos);
    // An unarmed bot outside DropOutGame has a stopping distance of 0, so this turn does not
    // happen for it and it walks right up to the spot.
    if (agent->remainingDistance() < agent->stoppingDistance) InstantlyTurn(lastSeenEnemyPos);
}

void CharacterAI::moveAwayFromEnemy() {
    constexpr float kRetreat = 5;
    const Vec3 away = normalized(flat(position() - lastSeenEnemyPos));
    agent->stoppingDistance = 2;
    // Standing exactly on the last seen spot leaves no direction to flee in, so the bot backs off
    // from where it faces.
    agent->setDestination(position() + (away == kZero ? -object()->forward() : away) * kRetreat);
}

// Eases the carrier round in spite of the name: each call covers the share 2 * delta of the
// remaining turn, a thirtieth at 60 frames a second.
void CharacterAI::InstantlyTurn(Vec3 destination) {
    const Vec3 way = flat(destination - carrier->position());
    // With no horizontal way to go there is no heading to build a rotation from.
    if (std::abs(way.x) < 0.01f && std::abs(way.z) < 0.01f) return;
    carrier->setRotation(engine::slerp(carrier->rotation(), lookRotation(way), 2 * Time::delta()));
}

// Brings the body back in line with its parent at a steady rate, half a turn in half a second.
// Local pitch and roll are zeroed at once.
void CharacterAI::lerpYawTowardsDefault() {
    constexpr float kDegreesPerSecond = 360;
    if (object()->localRotation() == kNoRotation) return;
    object()->setLocalAngles({0, moveTowardsAngle(object()->localAngles().y, 0, Time::delta() * kDegreesPerSecond), 0});
}

}  // namespace skerry::game
