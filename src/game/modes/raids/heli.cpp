/*
 * Flies a helicopter towards a target point in physics steps and, once it hovers there on an
 * evacuation flight, eases the end of a rope down towards the ground. The calls that start a
 * flight set the target, the speed and two flags, and the physics step reads them to choose
 * between flying and lowering. When the terrain is ready, the manager spawns a craft and sends it
 * above the player.
 */
#include "game/modes/raids/heli.h"

#include "engine/render/lines.h"
#include "game/characters/character.h"
#include "game/core/system_main.h"
#include "game/modes/mode_support.h"
#include "game/world/terrain/terrain_manager.h"

namespace skerry::game {

namespace {

constexpr float kRotorDegreesPerSecond = 720;
constexpr float kHoversWithin = 2;
constexpr float kRopeReach = 4;
constexpr float kEasingPerStep = 0.01f;

}  // namespace

void Heli::setPosition(Vec3 v) {
    object()->setPosition(v);
}

void Heli::goToEvacuationPoint(Vec3 newTarget) {
    tg = newTarget;
    heliSpeed = 25;
    moving = true;
    hasStartedEvacuation = true;
    line->setActive(false);
}

void Heli::onPlayerStarted() {
    // The target lies across the world's origin and far beyond it: from (300, 50, 0) it is
    // (-100000, 10000, 0).
    tg = -normalized(flat(object()->position())) * 100000.f + kUp * 10000.f;
    heliSpeed = 5;
    moving = true;
    hasStartedEvacuation = false;
    line->setActive(false);
    object()->setActive(true);
}

void Heli::onCreate() {
    Singleton = this;
    rotor = object()->findDescendant("Rotor_Control");
    line = object()->findDescendant("HeliLine");
    lr = line->get<LineRenderer>();
    line->setActive(false);
    object()->setActive(false);
}

void Heli::onPhysicsStep() {
    if (System_Main::isPaused()) return;
    rotor->rotateLocal({0, 0, kRotorDegreesPerSecond * Time::delta()});
    if (!moving) return;
    if (const Vec3 way = tg - object()->position(); length(way) > kHoversWithin) {
        fly(way);
    } else if (hasStartedEvacuation) {
        lowerRope();
    }
}

void Heli::fly(Vec3 way) {
    // Keeps the rope's end at the craft during the flight, so that lowering starts from there.
    if (hasStartedEvacuation) lr->points[1] = object()->position();
    object()->moveBy(normalized(way) * heliSpeed * Time::delta());
    object()->setRotation(engine::slerp(object()->rotation(), lookRotation(-way), kEasingPerStep));
}

void Heli::lowerRope() {
    line->setActive(true);
    lr->points[0] = object()->position();
    Vec3& end = lr->points[1];
    // Closes a hundredth of the remaining gap per step: without a terrain manager, an end at
    // height 20 sinks by 0.2, then by 0.198.
    end = lerp(end, TerrainManager::instance ? TerrainManager::instance->dropToFloor(end) : flat(end), kEasingPerStep);
    object()->setRotation(engine::slerp(object()->rotation(), euler(0, object()->angles().y, 0), kEasingPerStep));

    const auto player = localPlayer();
    // Clearing the flag stops the lowering but leaves the rope shown.
    if (player && distance(end, player->object()->position()) <= kRopeReach) hasStartedEvacuation = false;
}

void EvacuationHeliManager::onWorldTerrainLoaded() {
    const auto player = localPlayer();
    if (Singleton && player) Singleton->spawnHeliAndSendTo(player->object()->position() + kUp * 10.f);
}

void EvacuationHeliManager::spawnHeliAndSendTo(Vec3 p) {
    // At 25 metres a second the craft needs about 12 seconds for the 304 metres.
    if (pfb_heli) instantiate(pfb_heli, p + Vec3{0, 50, 300}, kNoRotation)->goToEvacuationPoint(p);
}

void EvacuationHeliManager::onStart() {
    Singleton = this;
}

void EvacuationHeliManager::describe(Fields<EvacuationHeliManager>& fields) {
    fields.add("pfb_heli", &EvacuationHeliManager::pfb_heli);
}

}  // namespace skerry::game
