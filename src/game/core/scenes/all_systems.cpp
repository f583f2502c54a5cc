/*
 * Gathers the types of the game's systems into one array built at compile time and hands it out as
 * a span, in the order written here. A system missing from the list is missing from the span too.
 */
#include "game/core/scenes/all_systems.h"

#include "game/core/util/inert.h"

namespace skerry::game {
namespace {

// A variable template has static storage, so the span returned below stays valid after the
// function ends. Each argument gives one entry, and the array's length follows from their number.
template <class... Systems>
constexpr std::array kTypesOf{systemType<Systems>...};

}  // namespace

std::span<const SystemType> allSystemTypes() {
    return kTypesOf<
        // The engine group
        System_VazCrossPromocji, System_ActionChooser, System_AdsSystem, System_AutoQualityChooser, EventManager,
        Module_FastTimer, System_InputAction, System_Main, System_Multiplayer, System_SimplyData, System_SimplyDialog,
        TimerManager, System_UINotification, System_InGameScreenshoot,
        // The menu
        System_Upgrades, System_Settings, System_Characters, System_Garage, System_Water, System_Gold, System_MainMenu,
        System_LoadScreen, System_Clouds, System_UIBase, System_TimeOfDay, System_CharChooser,
        // Play
        System_Interaction, System_Maps, System_GameZone, System_PauseMenu, System_Crafting, System_Items,
        System_Inventory, System_UIItems, System_HUD, System_InputController, System_AirDrop, System_GameSummary,
        System_Vehicle, System_AI, System_MainPlay, System_GameMode_BR, System_Building, System_Constructing,
        System_LifeSystem, System_DataSystem, System_EnemyBoatsManager,
        // For developers
        System_DbgTxt, System_VirtualDebugConsole, System_SceneBaseSetup, System_Weather>;
}

}  // namespace skerry::game
