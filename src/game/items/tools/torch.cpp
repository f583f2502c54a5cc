/*
 * Finds the flame child once, puts it out when the water surface rises above it, and flips it on
 * toggleTorch.
 */
#include "game/items/tools/torch.h"

#include "game/characters/character.h"
#include "game/characters/character_audio.h"
#include "game/player/player_character.h"
#include "game/world/system_water.h"

namespace skerry::game {

void Torch::onStart() {
    fire = object()->findChild("Fire");
}

void Torch::onUpdate() {
    if (fire && fire->isActiveSelf() && System_Water::getWaterLevel() > fire->position().y) fire->setActive(false);
}

void Torch::toggleTorch() {
    // Without a flame there is nothing to flip, and no sound is played.
    if (!fire) return;
    fire->setActive(!fire->isActiveSelf());
    if (PlayerCharacter::Singleton) PlayerCharacter::Singleton->ch->chrAudio->OnTorchToggle();
}

}  // namespace skerry::game
