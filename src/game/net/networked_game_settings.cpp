/*
 * Applies a server's switches as packets arrive: each handler records that the server has spoken
 * and what it said, then passes the choice on to live game objects. The flags are static and keep
 * their values between packets until setDefaults clears them.
 */
#include "game/net/networked_game_settings.h"

#include "game/building/build_system.h"
#include "game/items/item_manager.h"
#include "game/ui/hud/system_hud.h"
#include "game/ui/hud/touch_widgets.h"
#include "game/ui/hud/ui_hud.h"
#include "game/ui/visibility.h"

namespace skerry::game {

void NetworkedGameSettings::onNetworkPacketCraftingButton(bool enabled) {
    bCraftingButtonOverrideSet = true;
    bCraftingButtonEnabled = enabled;
    setVisible(SimplyTouchButton::SingletonCrafting, enabled);
}

void NetworkedGameSettings::onNetworkPacketRaftItems(bool enabled) {
    bRaftItemsOverrideSet = true;
    bRaftItemsEnabled = enabled;
    // A packet that comes before either singleton exists only sets the flags.
    if (enabled && BuildSystem::Singleton) BuildSystem::Singleton->addRaftBuildables();
    if (enabled && ItemManager::Singleton) ItemManager::Singleton->addRaftItems();
}

void NetworkedGameSettings::onNetworkPacketLifeFunctions(bool enabled) {
    bLifeFunctionsOverrideSet = true;
    bLifeFunctionsEnabled = enabled;
    if (const Ref<UI_HUD> hud = System_HUD::hud()) hud->setLifeFunctionsVisible(enabled);
}

void NetworkedGameSettings::setDefaults() {
    // Clears the flags alone; the button, the HUD and raft items already added stay as they are.
    bCraftingButtonOverrideSet = bCraftingButtonEnabled = false;
    bRaftItemsOverrideSet = bRaftItemsEnabled = false;
    bLifeFunctionsOverrideSet = bLifeFunctionsEnabled = false;
}

}  // namespace skerry::game
