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
constexpr float kDayHours = 24;

}  // namespace

void StandingTorchScript::onStart() {
    Station::onStart();
    callEvery(kCheckSeconds, kCheckSeconds, &StandingTorchScript::UpdateLightStateByTime);
}

bool StandingTorchScript::isLit() const {
    return fire->isActiveSelf();
}

void StandingTorchScript::setLit(bool lit) {
    fire->setActive(lit);
    fireEx->setActive(lit);
}

void StandingTorchScript::UpdateLightStateByTime() {
    const Ref<DaySky> sky = System_TimeOfDay::sky();
    if (!sky) return;
    const float hour = sky->hour;
    const auto hoursSince = [hour](float then) { return repeat(hour - then, kDayHours); };
    const float sinceDawn = hoursSince(kDawn);
    const float sinceDusk = hoursSince(kDusk);
    if (std::min(sinceDawn, sinceDusk) < hoursSince(lastTimeCheck)) setLit(sinceDusk < sinceDawn);
    lastTimeCheck = hour;
}

void StandingTorchScript::OnLocalPlayerInteraction() {
    setLit(!isLit());
    NetGame::onLocalPlayerToggledTorch(this, isLit());
    PlayerCharacter::Singleton->ch->chrAudio->OnTorchToggle();
}

void StandingTorchScript::setFireRefs() {
    fire = object()->findChild("Fire");
    fireEx = fire->findChild("FireEx");
}

}  // namespace skerry::game
