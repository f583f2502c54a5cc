#pragma once

namespace skerry::game {

/// Three features of survival that a server can switch on or off for its match. While an override is not set, the
/// feature follows its offline rule.
class NetworkedGameSettings {
public:
    static inline bool bCraftingButtonOverrideSet = false;
    static inline bool bCraftingButtonEnabled = false;
    static inline bool bRaftItemsOverrideSet = false;
    static inline bool bRaftItemsEnabled = false;
    static inline bool bLifeFunctionsOverrideSet = false;
    static inline bool bLifeFunctionsEnabled = false;

    static void onNetworkPacketCraftingButton(bool enabled);
    /// Switching these off takes nothing away that is already there.
    static void onNetworkPacketRaftItems(bool enabled);
    static void onNetworkPacketLifeFunctions(bool enabled);
    static void setDefaults();
};

}  // namespace skerry::game
