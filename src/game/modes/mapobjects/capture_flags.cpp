/*
 * Handles the objectives of offline battles: flags that a living character takes by coming near,
 * zones that a player of the Reds takes by entering, and ambush triggers. Flags and zones add
 * themselves to shared lists, from which the counts of taken ones are read, and leave them on
 * destruction. A capture sets its own mark first and then asks the game mode to recount. Online,
 * flags and zones destroy their objects on creation.
 */
#include "game/modes/mapobjects/capture_flags.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/characters/character.h"
#include "game/core/scenes/scene_play.h"
#include "game/modes/ai/ai_markers.h"
#include "game/modes/mapobjects/spawn_point.h"
#include "game/modes/mode_support.h"
#include "game/modes/round/game_mode_base.h"
#include "game/player/player_character.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {

int FlagOneTimeCapture::getTriggeredCount() {
    return static_cast<int>(std::ranges::count_if(allFlags, [](const auto& flag) { return flag->captured; }));
}

void FlagOneTimeCapture::setActiveFlag(bool b) {
    // Switches the area's spawn points only. The flag's own object stays as it is, so a flag can
    // be taken before its area opens.
    for (const auto& point : areaSpawnpoints) {
        if (point) point->object()->setActive(b);
    }
}

void FlagOneTimeCapture::onCreate() {
    if (!isOfflineGame()) {
        setEnabled(false);
        object()->destroy();
        return;
    }
    setActiveFlag(bStartActive);
    allFlags.emplace_back(this);
}

void FlagOneTimeCapture::onUpdate() {
    constexpr float kCheckInterval = 1;
    // A reach of about 9.2 units, compared squared to spare the root.
    constexpr float kReachSquared = 85;
    elapsedtime += Time::delta();
    if (captured || elapsedtime <= kCheckInterval) return;
    elapsedtime = 0;

    // The first match in the list wins, not the nearest character.
    const auto capturer = std::ranges::find_if(Character::chars, [this](const auto& ch) {
        return ch->isAlive() && ch->team != startOwner &&
               lengthSquared(flat(ch->object()->position() - object()->position())) < kReachSquared;
    });
    if (capturer != Character::chars.end()) captureFor((*capturer)->team);
}

void FlagOneTimeCapture::captureFor(AITeam team) {
    System_UINotification::SafeShow("Flag has been captured! New spawnpoints has been set!");
    captured = true;
    // The team's old points go before the area's are handed over; in the other order the new ones
    // would be removed with them.
    SpawnPoint::removeAllSpawnpointsOfTeam(team);
    for (const auto& point : areaSpawnpoints) {
        if (point) point->setSpawnpointTeam(team);
    }
    if (nextFlag) nextFlag->setActiveFlag(true);
    GameMode_Base::recount();
    // Only switched off, so it stays in allFlags: with one of three flags taken the count reads 1
    // of 3, not 0 of 2.
    object()->setActive(false);
}

void FlagOneTimeCapture::onDestroy() {
    leave(allFlags, this);
}

void FlagOneTimeCapture::describe(Fields<FlagOneTimeCapture>& fields) {
    fields.add("areaSpawnpoints", &FlagOneTimeCapture::areaSpawnpoints)
        .add("startOwner", &FlagOneTimeCapture::startOwner)
        .add("bStartActive", &FlagOneTimeCapture::bStartActive)
        .add("nextFlag", &FlagOneTimeCapture::nextFlag);
}

int TriggerTargetZone::getTriggeredCount() {
    return static_cast<int>(std::ranges::count_if(triggers, [](const auto& zone) { return zone->triggered; }));
}

void TriggerTargetZone::onPlayerEntered(PlayerCharacter* playerCharacter) {
    if (triggered || playerCharacter->ch->team != AITeam::Reds) return;
    if (flag && flagRed) {
        if (const auto renderer = flag->get<MeshRenderer>()) renderer->materials = {flagRed};
        flag->setActive(false);
    }
    System_UINotification::SafeShow("You have captured the flag!");
    triggered = true;
    GameMode_Base::recount();
}

void TriggerTargetZone::onCreate() {
    if (isOfflineGame()) return;
    // The flag is an object of its own and need not go when the zone's does.
    if (flag) flag->destroy();
    setEnabled(false);
    object()->destroy();
}

void TriggerTargetZone::onStart() {
    triggers.emplace_back(this);
}

void TriggerTargetZone::onDestroy() {
    leave(triggers, this);
}

void TriggerTargetZone::describe(Fields<TriggerTargetZone>& fields) {
    fields.add("flag", &TriggerTargetZone::flag).add("flagRed", &TriggerTargetZone::flagRed);
}

void TriggerOneTimeSpawn::onPlayerEntered(PlayerCharacter*) {
    // A vehicle and its driver may both enter before the trigger is gone.
    for (const auto& marker : std::exchange(toSpawn, {})) {
        if (marker) marker->executeSpawn();
    }
    // Comes after the loop, so that the mode recounts with the ambush already sent.
    GameMode_Base::recount();
    object()->destroy();
}

void TriggerOneTimeSpawn::onStart() {
    if (const auto renderer = get<MeshRenderer>()) renderer->setEnabled(false);
}

void TriggerOneTimeSpawn::describe(Fields<TriggerOneTimeSpawn>& fields) {
    fields.add("toSpawn", &TriggerOneTimeSpawn::toSpawn);
}

void FlagScript::onStart() {
    if (Scene_Play::prefs_singleplayer_gamemode_id != AIGameMode::DefendBeach) object()->setActive(false);
}

}  // namespace skerry::game
