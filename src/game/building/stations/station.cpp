/*
 * Gives the stations their common ground: registering for interaction, the point where the hint
 * stands, job times, payment and the pickup sound. A station that overrides `onStart` or
 * `onDestroy` must call the one here, or it is not offered or not withdrawn.
 */
#include "game/building/stations/station.h"

#include "game/characters/character.h"
#include "game/characters/character_audio.h"
#include "game/core/interaction/system_interaction.h"
#include "game/items/system_inventory.h"
#include "game/net/net_game.h"
#include "game/player/player_character.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {

void Station::onStart() {
    System_Interaction::RegisterInteraction(this);
}

void Station::onDestroy() {
    System_Interaction::UnregisterInteraction(this);
}

Ref<Object> Station::GetTarget() {
    return object();
}

Vec3 Station::GetInteractionablePosition() {
    return object()->position() + kUp * hintHeight;
}

float Station::jobTime(float offlineSeconds) {
    // About 27 hours: the countdown still runs online, but the server's event is expected long
    // before it ends.
    constexpr float kUntilTheServerSays = 99999;
    return NetGame::isOnline() ? kUntilTheServerSays : offlineSeconds;
}

bool Station::takeFromPlayer(ItemType type, const std::string& whenMissing) {
    // Takes exactly one item; callers start their job when this succeeds.
    if (System_Inventory::singleton->takeFunds(type, 1)) return true;
    System_UINotification::SafeShow(whenMissing);
    return false;
}

void Station::playPickupSound(ItemType type) {
    // Silent while there is no player character.
    if (PlayerCharacter::Singleton) PlayerCharacter::Singleton->ch->chrAudio->OnPickupItem(true, type);
}

}  // namespace skerry::game
