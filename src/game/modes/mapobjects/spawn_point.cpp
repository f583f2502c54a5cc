/*
 * Keeps a registry of spawn points by team and answers where a character may enter, and also runs
 * the checkpoints of offline games. A point enrols itself when created and leaves when destroyed,
 * so the lookups work on the lists in `dict` without searching the scene. The lists hold
 * references, not positions, so a point that moves is found at its new place. Checkpoints stay out
 * of that registry and share only `currentlyActive`, which the last one won takes over.
 */
#include "game/modes/mapobjects/spawn_point.h"

#include <limits>

#include "engine/physics/colliders.h"
#include "engine/render/renderer.h"
#include "game/characters/character.h"
#include "game/modes/ai/ai_markers.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/map_rules.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {

namespace {

/// Complains about a team that never had a point.
std::vector<Ref<SpawnPoint>>& pointsOf(AITeam team) {
    // Shared by all teams without an entry, so it must stay empty. The callers that change the
    // list they get only clear it or erase entries found in it, which leaves this one as it was.
    static std::vector<Ref<SpawnPoint>> none;
    const auto found = SpawnPoint::dict.find(team);
    if (found != SpawnPoint::dict.end()) return found->second;
    Log::info("Failed to find spawn for {}", nameOf(team));
    return none;
}

bool isOpen(const SpawnPoint& point) {
    return point.object()->isActive();
}

}  // namespace

Vec3 SpawnPoint::GetRandomSpawnPointForTeam(AITeam spawnTeam) {
    // Expired and inactive points are passed over. Callers can't tell a zero that means "no point"
    // from a point standing at the origin.
    const auto point = findFromRandomStart(pointsOf(spawnTeam), isOpen);
    return point ? point->position() : kZero;
}

Ref<SpawnPoint> SpawnPoint::GetRandomSpawnPointObjForTeam(AITeam spawnTeam) {
    // Looks in `dict` directly, not through `pointsOf`, so a team without points is no cause for a
    // log line. `RespawnZone` relies on that when it draws many times and falls back to team
    // `None`.
    const auto found = dict.find(spawnTeam);
    return found == dict.end() ? nullptr : pickOrNone(found->second);
}

Vec3 SpawnPoint::GetNearestSpawnPointForTeam(Vec3 toPoint, AITeam spawnTeam) {
    auto& points = pointsOf(spawnTeam);
    if (points.empty()) return kZero;
    // Starting the walk at random lets points at the same distance take turns.
    const int start = Random::range(0, static_cast<int>(points.size()));
    Ref<SpawnPoint> nearest;
    float least = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const auto index = static_cast<std::size_t>((start + i) % static_cast<int>(points.size()));
        const Ref<SpawnPoint> point = points[index];
        if (!point) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
            --i;
            continue;
        }
        if (!isOpen(*point)) continue;
        // Strictly less, so among equally near points the first one met wins; that is what gives
        // the random start its effect.
        if (const float gap = distance(point->position(), toPoint); gap < least) {
            least = gap;
            nearest = point;
        }
    }
    if (nearest) return nearest->position();
    // With no open point, an inactive one is still preferred to the origin.
    return points.empty() ? kZero : points.front()->position();
}

// Returns the first match on the walk, not the farthest point, and may find none although one
// exists when `maxTries` is smaller than the list.
Ref<SpawnPoint> SpawnPoint::GetRandomAnySpawnPointFarFrom(Vec3 pt, float rad, int maxTries) {
    auto& points = pointsOf(AITeam::None);
    if (points.empty()) return nullptr;
    const int start = Random::range(0, static_cast<int>(points.size()));
    int tries = 0;
    for (int i = 0; i < static_cast<int>(points.size()) && tries < maxTries; ++i, ++tries) {
        const auto index = static_cast<std::size_t>((start + i) % static_cast<int>(points.size()));
        const Ref<SpawnPoint> point = points[index];
        if (!point) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
            // Steps back because the next entry has moved into this index. The loop still counts a
            // try, so expired entries use up `maxTries` too.
            --i;
            continue;
        }
        // Compares squares to spare the root: with `rad` 30 the gap must exceed 900, so a point
        // exactly 30 m away is refused.
        if (isOpen(*point) && distanceSquared(point->position(), pt) > square(rad)) return point;
    }
    return nullptr;
}

void SpawnPoint::removeAllSpawnpointsOfTeam(AITeam spawnTeam) {
    // The team keeps its empty entry in `dict`, so later lookups find no points but don't complain
    // either. A cleared point can enrol again through `setSpawnpointTeam`.
    pointsOf(spawnTeam).clear();
}

Vec3 SpawnPoint::position() const {
    return object()->position();
}

void SpawnPoint::setSpawnpointTeam(AITeam nt) {
    // Must come before the change of team, since the old team is the key to the list the point is
    // in; otherwise it would stay registered there.
    removeFromSpawnsList();
    team = nt;
    addToSpawnsList();
}

void SpawnPoint::addToSpawnsList() {
    // Doesn't check for duplicates: a point added twice is drawn twice as often, until `leave`
    // takes off both entries.
    dict[team].emplace_back(this);
}

void SpawnPoint::removeFromSpawnsList() {
    leave(dict[team], this);
}

void SpawnPoint::onCreate() {
    const Vec3 lifted = object()->position() + kUp;
    object()->setPosition(lifted);
    addToSpawnsList();
    // Where no walkable point is found, the point stays at its lifted position.
    if (const auto ground = nearestWalkablePoint(lifted)) object()->setPosition(*ground);
}

void SpawnPoint::onStart() {
    if (const auto renderer = get<MeshRenderer>()) renderer->setEnabled(false);
    if (const auto collider = get<Collider>()) {
        collider->setEnabled(false);
        collider->destroy();
    }
    if (isMap({"NewMap", "Pizzeria"})) object()->getOrAdd<AI_RandomTarget>();
}

void SpawnPoint::onDestroy() {
    removeFromSpawnsList();
}

void SpawnPoint::describe(Fields<SpawnPoint>& fields) {
    fields.add("team", &SpawnPoint::team);
}

void SmartPlayerRespawnPoint::checkIsReachedByPlayer() {
    const auto player = localPlayer();
    // The camera only has to exist; the distance is taken from the player's character, and exactly
    // `requiredDistanceToPlayer` still counts.
    reachedByPlayer = player && cameraPosition() &&
                      distance(player->object()->position(), object()->position()) <= requiredDistanceToPlayer;
}

void SmartPlayerRespawnPoint::onStart() {
    if (const auto collider = get<Collider>()) {
        collider->setEnabled(false);
        collider->destroy();
    }
    if (const auto renderer = get<MeshRenderer>()) renderer->destroy();
    // Checkpoints serve offline games only; online the whole object goes.
    if (!isOfflineGame()) object()->destroy();
}

void SmartPlayerRespawnPoint::onUpdate() {
    constexpr float kCheckInterval = 0.5f;
    if (currentlyActive == this) return;
    if (timeUntilNextCheck > 0) {
        timeUntilNextCheck -= Time::delta();
        return;
    }
    timeUntilNextCheck = kCheckInterval;
    // Once set, the flag is not tested again. The player may therefore touch the checkpoint, move
    // on, and win it later when no character of the Blues is left within `requiredSafeDistance`.
    if (!reachedByPlayer) checkIsReachedByPlayer();
    if (!reachedByPlayer || Character::isAnyCharWithinRange(AITeam::Blues, object()->position(), requiredSafeDistance))
        return;

    currentlyActive = this;
    System_UINotification::SafeShow("Checkpoint reached! New spawnpoint set!");
    setEnabled(false);
}

void SmartPlayerRespawnPoint::describe(Fields<SmartPlayerRespawnPoint>& fields) {
    fields.add("requiredDistanceToPlayer", &SmartPlayerRespawnPoint::requiredDistanceToPlayer)
        .add("requiredSafeDistance", &SmartPlayerRespawnPoint::requiredSafeDistance);
}

}  // namespace skerry::game
