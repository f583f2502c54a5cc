#include "game/characters/prop_camo.h"

#include "game/characters/character.h"
#include "game/core/interaction/system_interaction.h"
#include "game/net/net_game.h"
#include "game/net/objects/net_element.h"
#include "game/player/player_character.h"

namespace skerry::game {

void PropCamo::onStart() {
    System_Interaction::RegisterInteraction(this);
}

void PropCamo::onDestroy() {
    System_Interaction::UnregisterInteraction(this);
    // Obvious fault: a wearer would stay without a body for good inside a prop that is gone.
    if (!owner) return;
    owner->curProp = nullptr;
    owner->restoreHiddenThirdPersonMeshes();
}

void PropCamo::OnLocalPlayerInteraction() {
    if (!NetGame::isOnline()) return PlayerCharacter::Singleton->warpToProp(this);
    if (const Ref<NetElement> element = get<NetElement>()) NetGame::sendPlayerTryToGetIntoProp(element->netElementID);
}

}  // namespace skerry::game
