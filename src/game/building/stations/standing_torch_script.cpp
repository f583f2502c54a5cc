/*
 * Switches a torch by hand, by network event and by the hour. Every ten seconds the clock is
 * compared with the hour of the last look, and the torch changes when dusk or dawn lies between
 * the two.
 */
#include "game/building/stations/standing_torch_script.h"

#include "game/characters/character.h"
#include "game/characters/character_audio.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"
#include "game/world/system_time_of_day.h"

namespace skerry::game {
namespace {

constexpr float kCheckSeconds = 10;
constexpr float kDawn = 6;
constexpr float kDusk = 18;

}  // namespace

void StandingTorchScript::onStart() {
    Station::onStart();
    callEvery(kCheckSeconds, kCheckSeconds, &StandingTorchScript::UpdateLightStateByTime);
}

bool StandingTorchScript::isLit() const {
    return fire->isActiveSelf();
}

void StandingTorchScript::setEnabled(bool b) {
    fire->setActive(b);
    fireEx->setActive(b);
}

void StandingTorchScript::UpdateLightStateByTime() {
    const Ref<DaySky> sky = System_TimeOfDay::sky();
    // Without a sky `lastTimeCheck` stays as it was, so a passing of dusk or dawn can still be
    // noticed later.
    if (!sky) return;
    const float hour = sky->hour;
    // Going from 17.9 to 18.1 lights it; from 18.1 to 18.3 does nothing, which leaves a switch by
    // hand alone.
    if (hour >= kDusk && lastTimeCheck < kDusk) setEnabled(true);
    if (hour >= kDawn && lastTimeCheck < kDawn) setEnabled(false);
    lastTimeCheck = hour;
}

void StandingTorchScript::OnLocalPlayerInteraction() {
    setEnabled(!isLit());
    // `isLit()` is read after the switch, so the new state is what gets reported.
    NetGame::onLocalPlayerToggledTorch(this, isLit());
    PlayerCharacter::Singleton->ch->chrAudio->OnTorchToggle();
}

void StandingTorchScript::setFireRefs() {
    fire = object()->findChild("Fire");
    fireEx = fire->findChild("FireEx");
    light = fireEx->childCount() > 0 ? fireEx->child(0) : nullptr;
}

}  // namespace skerry::game
