#include "game/modes/mapobjects/spawn_point.h"

#include "game/characters/character.h"
#include "game/modes/ai/ai_markers.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/map_rules.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {

namespace {

/// Complains about a team that never had a point.
std::vector<Ref<SpawnPoint>>& pointsOf(AITeam team) {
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
    const auto point = findFromRandomStart(pointsOf(spawnTeam), isOpen);
    return point ? point->position() : kZero;
}

Ref<SpawnPoint> SpawnPoint::GetRandomSpawnPointObjForTeam(AITeam spawnTeam) {
    const auto found = dict.find(spawnTeam);
    return found == dict.end() ? nullptr : pickOrNone(found->second);
}

Vec3 SpawnPoint::GetNearestSpawnPointForTeam(Vec3 toPoint, AITeam spawnTeam) {
    const auto& points = pointsOf(spawnTeam);
    if (points.empty()) return kZero;
    // Starting the walk at random lets points at the same distance take turns.
    const int count = static_cast<int>(points.size());
    const int start = Random::range(0, count);
    Vec3 nearest = points.front() ? points.front()->position() : kZero;
    float least = kInfinity;
    for (int i = 0; i < count; ++i) {
        const auto& point = points[(start + i) % count];
        if (!point || !isOpen(*point)) continue;
        const float gap = distanceSquared(point->position(), toPoint);
        if (gap < least) {
            least = gap;
            nearest = point->position();
        }
    }
    return nearest;
}

Ref<SpawnPoint> SpawnPoint::GetRandomAnySpawnPointFarFrom(Vec3 pt, float rad, int maxTries) {
    const auto isFar = [&](SpawnPoint& point) {
        return isOpen(point) && distanceSquared(point.position(), pt) > square(rad);
    };
    return findFromRandomStart(pointsOf(AITeam::None), isFar, maxTries);
}

void SpawnPoint::removeAllSpawnpointsOfTeam(AITeam spawnTeam) {
    pointsOf(spawnTeam).clear();
}

Vec3 SpawnPoint::position() {
    // Not on creation: the ground, and the water that bounds the mesh, may come later in the loading than the point.
    if (!std::exchange(isSettled, true)) {
        const Vec3 lifted = object()->position() + kUp;
        object()->setPosition(nearestWalkablePoint(lifted).value_or(lifted));
    }
    return object()->position();
}

void SpawnPoint::setSpawnpointTeam(AITeam nt) {
    removeFromSpawnsList();
    team = nt;
    addToSpawnsList();
}

void SpawnPoint::addToSpawnsList() {
    dict[team].emplace_back(this);
}

void SpawnPoint::removeFromSpawnsList() {
    leave(dict[team], this);
}

void SpawnPoint::onCreate() {
    hideMarker(*object());
    addToSpawnsList();
}

void SpawnPoint::onStart() {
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
    reachedByPlayer = player && cameraPosition() &&
                      distance(player->object()->position(), object()->position()) <= requiredDistanceToPlayer;
}

void SmartPlayerRespawnPoint::onStart() {
    hideMarker(*object());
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
