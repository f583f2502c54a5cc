/*
 * Keeps the lists of places that bots go to or appear at, and spawns bots from markers. Places
 * enter their list when they are created or started and leave it when destroyed, and the brains
 * pick from those lists. Draw-distance markers wait in `allSpawns` until
 * `AI_Manager_SpawnHereOnDrawDistance` finds the camera near enough; a marker then spawns its bot
 * and destroys itself.
 */
#include "game/modes/ai/ai_markers.h"

#include "engine/physics/colliders.h"
#include "engine/render/renderer.h"
#include "game/core/display/auto_camera_updater.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/mode_support.h"

namespace skerry::game {

namespace {

void disableRenderer(const Object& marker) {
    if (const auto renderer = marker.get<MeshRenderer>()) renderer->setEnabled(false);
}

template <class T>
void removeComponent(const Object& marker) {
    if (const auto component = marker.get<T>()) {
        // Disabled first, so that it is out of play from here on, whenever the destruction itself
        // takes effect.
        component->setEnabled(false);
        component->destroy();
    }
}

}  // namespace

void AI_CampSpot::onCreate() {
    hideMarker(*object());
    allCampSpots.emplace_back(this);
}

void AI_CampSpot::onDestroy() {
    leave(allCampSpots, this);
}

void AI_CampSpot::describe(Fields<AI_CampSpot>& fields) {
    fields.add("bTeamSpecific", &AI_CampSpot::bTeamSpecific).add("team", &AI_CampSpot::team);
}

Ref<GoalPoint> GoalPoint::GetRandomGoalPointForTeam(AITeam team) {
    // Indexing a team that has no points adds an empty list for it to the map.
    return pickOrNone(dict[team]);
}

void GoalPoint::onCreate() {
    removeComponent<MeshRenderer>(*object());
    dict[team].emplace_back(this);
    removeComponent<Collider>(*object());
}

void GoalPoint::onDestroy() {
    // Looks in the list of the present `team`, so the team must not change after `onCreate`, or
    // the entry would stay behind in the old list.
    leave(dict[team], this);
}

void GoalPoint::describe(Fields<GoalPoint>& fields) {
    fields.add("team", &GoalPoint::team);
}

Ref<AI_RandomTarget> AI_RandomTarget::getRandomRandomTarget() {
    return pickOrNone(all);
}

void AI_RandomTarget::onStart() {
    all.emplace_back(this);
    disableRenderer(*object());
}

void AI_RandomTarget::onDestroy() {
    leave(all, this);
}

void AI_SpawnMarker::executeSpawn() {
    // `spawnAI` may refuse and return nothing, for example online; the marker then does nothing.
    if (const auto bot = AIManager::spawnAI(object()->position(), wantedTeam, wantedWeapon)) {
        bot->setMovementDisabled(bDisableMovement);
        bot->setAngles(object()->angles());
    }
}

void AI_SpawnMarker::onCreate() {
    disableRenderer(*object());
}

void AI_SpawnMarker::describe(Fields<AI_SpawnMarker>& fields) {
    fields.add("wantedTeam", &AI_SpawnMarker::wantedTeam)
        .add("wantedWeapon", &AI_SpawnMarker::wantedWeapon)
        .add("bDisableMovement", &AI_SpawnMarker::bDisableMovement);
}

void AI_SpawnHereOnTrigger::executeSpawnAndRemove() {
    // The marker goes even if no bot came, so it gets a single attempt.
    executeSpawn();
    object()->destroy();
}

void AI_SpawnHereOnDrawDistance::onStart() {
    if (isOfflineGame()) {
        allSpawns.emplace_back(this);
    } else {
        // Online no bot would be spawned, so the marker has no use there.
        object()->destroy();
    }
}

void AI_SpawnHereOnDrawDistance::onDestroy() {
    leave(allSpawns, this);
}

void AI_Manager_SpawnHereOnDrawDistance::onUpdate() {
    constexpr float kStepBetweenChecks = 0.5f;
    const auto camera = cameraPosition();
    if (!camera) return;
    const Vec3 moved = abs(*camera - lastPos);
    // Compares the largest move along one axis, not the length: (0.4, 0.4, 0.4) is about 0.69 long
    // and still waits. `lastPos` changes only with a check, so slow drift adds up until it passes
    // the step.
    if (std::max({moved.x, moved.y, moved.z}) <= kStepBetweenChecks) return;

    lastPos = *camera;
    for (const auto& marker : AI_SpawnHereOnDrawDistance::allSpawns) {
        if (distanceSquared(marker->object()->position(), lastPos) < square(AutoCameraUpdater::zFarReadOnly)) {
            marker->executeSpawnAndRemove();
        }
    }
}

}  // namespace skerry::game
