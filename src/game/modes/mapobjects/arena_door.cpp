/*
 * Runs the cages that release bots. A trigger volume gathers the spawn markers inside it and keeps
 * the time of the last living visitor; a gate spawns a wave at those markers and then sinks.
 * Offline, the gate's update reads that time to decide when to rise again. The trigger's start
 * must have run before a wave is sent, since it fills the marker list. Gates join a shared list on
 * start and leave it on destruction.
 */
#include "game/modes/mapobjects/arena_door.h"

#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/characters/character.h"
#include "game/characters/character_audio.h"
#include "game/core/system_main.h"
#include "game/modes/ai/ai_manager.h"
#include "game/modes/ai/character_ai.h"
#include "game/modes/mode_support.h"
#include "game/player/weapons/weapon_manager.h"

namespace skerry::game {

void AI_ArenaEnemySpawn::onStart() {
    // The renderer holds the mesh as well, so it goes with it.
    if (const auto renderer = get<MeshRenderer>()) {
        renderer->setEnabled(false);
        renderer->destroy();
    }
}

bool ArenaTrigger::PointInOABBExtendY(Vec3 point, const BoxCollider& box, float extendY) {
    const Vec3 offset = abs(box.object()->toLocalPoint(point) - box.center());
    // The point is tested in the box's own space, so the box may be rotated. extendY is added to
    // the full height, half above and half below: a height of 4 with extendY 2 reaches 3 from the
    // centre. A point right on a face is outside.
    return all(lessThan(offset, (box.size() + kUp * extendY) / 2.f));
}

bool ArenaTrigger::containsWorld(Vec3 v) const {
    return bc && PointInOABB(v, *bc);
}

bool ArenaTrigger::getRandomPointInside(Vec3& o) const {
    constexpr int kTries = 10;
    for (int i = 0; i < kTries; ++i) {
        const Vec3 extent = bc->size() / 2.f;
        const Vec3 offset{Random::range(-extent.x, extent.x), Random::range(-extent.y, extent.y),
                          Random::range(-extent.z, extent.z)};
        // extent is already half the size and the offset is halved again: a side of 8 gives points
        // at most 2 from the centre.
        const Vec3 point = object()->toWorldPoint(bc->center() + offset / 2.f);
        o = Navigation::nearestPoint(point, 10).value_or(point);
    }
    return false;
}

Task ArenaTrigger::testPoints() {
    for (Vec3 point;;) {
        getRandomPointInside(point);
        Log::info("{}: {} {} {}", object()->name, point.x, point.y, point.z);
        co_await waitSeconds(1);
    }
}

void ArenaTrigger::onStart() {
    object()->getOrAdd<Rigidbody>()->setKinematic(true);
    if (const auto renderer = get<MeshRenderer>()) {
        renderer->setEnabled(false);
        renderer->destroy();
    }
    if (const auto shell = get<MeshCollider>()) shell->destroy();
    bc = object()->getOrAdd<BoxCollider>();
    bc->setTrigger(true);
    object()->setLayer(Layers::named("Cage"));
    // The box must be set by now: containsWorld answers false without one, and no marker would be
    // gathered.
    for (const auto& marker : findComponents<AI_ArenaEnemySpawn>()) {
        if (containsWorld(marker->object()->position())) spawns.push_back(marker);
    }
}

void ArenaTrigger::onUpdate() {
    for (const auto& ch : Character::chars) {
        if (ch->isAlive() && containsWorld(ch->object()->position())) lastStayTime = Time::now();
    }
}

void ArenaTrigger::onTriggerStay(Collider& other) {
    constexpr int kCharacterLayer = 9;
    if (other.object()->layer() != kCharacterLayer) return;
    // Adds to the position test in onUpdate: a living character whose collider still touches the
    // box counts even with its origin outside.
    if (const auto ch = other.getInParent<Character>(); ch && ch->isAlive()) lastStayTime = Time::now();
}

std::vector<Ref<ArenaDoor>> ArenaDoor::getClosedArenaDoors() {
    // Works on a copy, so that filtering and shuffling leave the shared list alone.
    auto closed = arenaDoors;
    std::erase_if(closed, [](const auto& door) { return door->state != DoorState::Closed; });
    shuffleRandomly(closed);
    return closed;
}

Ref<ArenaDoor> ArenaDoor::getRandomArenaDoor() {
    return pickOrNone(arenaDoors);
}

void ArenaDoor::startArenaSpawn(AITeam t, int waveC, WeaponClass wc) {
    if (!trigger) return;
    shuffleRandomly(trigger->spawns);
    // Each marker serves at most once a wave, so a wave of 5 in a cage with 3 markers sends 3
    // bots. A marker that is gone still uses up its turn.
    const int count = std::min(waveC, static_cast<int>(trigger->spawns.size()));
    for (int i = 0; i < count; ++i) {
        const auto& marker = trigger->spawns[i];
        if (!marker) continue;
        const auto bot = AIManager::spawnAI(marker->object()->position(), t, WeaponManager::getRandomItemOfClass(wc));
        if (bot) bot->setAngles(marker->object()->angles());
    }
    beginOpening();
}

void ArenaDoor::beginOpening() {
    state = DoorState::Opening;
    CharacterAudio::OnGateOpen(object()->position());
}

void ArenaDoor::onNetCommand(ElementParm ec) {
    if (ec == ElementParm::EP_MoveCommand_Open) startMoving(DoorState::Opening);
    if (ec == ElementParm::EP_MoveCommand_Close) startMoving(DoorState::Closing);
}

void ArenaDoor::onStart() {
    NetElement::onStart();
    mr = getInChildren<MeshRenderer>();
    arenaDoors.emplace_back(this);
    measure(*object(), "ARENA DOOR WITHOUT COLLIDER!!!!");
    if (!get<NavObstacle>()) object()->add<NavObstacle>()->carving = true;
}

void ArenaDoor::onUpdate() {
    if (System_Main::isPaused()) return;
    if (isMoving()) {
        // Gates open by sinking into the ground.
        const bool opening = state == DoorState::Opening;
        // The direction was read before this call, so a state change inside it cannot turn the
        // step around.
        const float step = advance(gameDelta());
        object()->moveBy((opening ? kDown : kUp) * step);
    } else if (state == DoorState::Open && mayClose()) {
        traveled = 0;
        state = DoorState::Closing;
        CharacterAudio::OnGateClose(object()->position());
    }
}

bool ArenaDoor::mayClose() const {
    constexpr float kEmptyForSeconds = 1;
    // With the last visit at 20 the gate may rise from 21 on.
    if (!isOfflineGame() || !trigger || !mr || Time::now() - trigger->lastStayTime < kEmptyForSeconds) return false;
    const auto player = localPlayer();
    // The gate lies sunken now, so the tall default of expandVec lets the box reach a player
    // standing above it.
    const Bounds way = Bounds::around(mr->bounds().center(), mr->bounds().size() + expandVec);
    return !player || !way.contains(player->object()->position());
}

void ArenaDoor::onDestroy() {
    NetElement::onDestroy();
    leave(arenaDoors, this);
}

void ArenaDoor::describe(Fields<ArenaDoor>& fields) {
    fields.inherit<NetElement>()
        .add("trigger", &ArenaDoor::trigger)
        .add("moveSpeed", &ArenaDoor::moveSpeed)
        .add("expandVec", &ArenaDoor::expandVec);
}

void PerArenaConfig::onStart() {
    Singleton = this;
}

void PerArenaConfig::describe(Fields<PerArenaConfig>& fields) {
    fields.add("startEnemyCount", &PerArenaConfig::startEnemyCount);
}

}  // namespace skerry::game
