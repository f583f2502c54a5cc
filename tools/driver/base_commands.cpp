/*
 * Opens a base by name, loading it if it exists and creating it otherwise, and runs frames until
 * it can be played. The two describers add the base's contents and the player's meters to the
 * driver's state, leaving their fields out while the game systems they read do not exist.
 * Everything is read from the game's singletons at the time of the call, so nothing is cached
 * between commands.
 */
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "game/building/build_system.h"
#include "game/building/constructable.h"
#include "game/building/constructing_system.h"
#include "game/core/saves/data_system.h"
#include "game/core/scenes/system_maps.h"
#include "game/core/windows/system_load_screen.h"
#include "game/items/system_inventory.h"
#include "game/player/life_functions.h"
#include "game/world/terrain_generator_state.h"

namespace skerry {
namespace {

using namespace game;

RaftGameStyle styleNamed(const std::string& name) {
    if (name == "survival") return RaftGameStyle::Survival;
    if (name == "sandbox") return RaftGameStyle::Sandbox;
    throw UsageError("style is survival or sandbox");
}

void enterBase(Driver& driver, const Command& command) {
    command.allowOptions({"name", "map", "style"});
    // The same changed name is used for the lookup, the load and the creation: "My Base" becomes
    // "My_Base" in all three.
    const std::string name = replaceAll(command.option("name"), " ", "_");
    const std::string map = command.option("map", "Ocean");
    const RaftGameStyle style = styleNamed(command.option("style", "survival"));
    // Checked even when the base exists, although loading one does not use the map.
    if (!System_Maps::isMapKnown(map)) throw CommandFailed(format("there is no map \"{}\"", map));

    if (DataSystem::isMapExisting(name)) {
        DataSystem::Wrapper_Load(name, AIGameMode::OceanSurvival, style);
    } else {
        DataSystem::Wrapper_Create(name, map, AIGameMode::OceanSurvival, style);
    }
    // waitUntil tests its condition before it runs a frame, so this step puts a frame between the
    // request and the first test.
    driver.step();
    const auto stands = [] {
        // Throwing from inside the condition ends the wait at once, with the read error, instead
        // of after the full 60 seconds.
        if (DataSystem::bErrorOccured) throw CommandFailed("the base did not load: " + DataSystem::lastReadErrorText);
        return DataSystem::lastMapSource != LastMapSource::None && !Scenes::isLoading() &&
               !TerrainGeneratorStateAccess::isLoading() && !System_LoadScreen::IsLoadingScreenVisible();
    };
    driver.waitUntil(stands, 60, "the base");
    driver.step();
}

void describeMeters(nlohmann::json& state) {
    if (const Ref<PlayerLifeFunctionsSystem> life = PlayerLifeFunctionsSystem::Singleton)
        state["meters"] = {{"food", life->food.cur}, {"drink", life->drink.cur}};
}

void describeBase(nlohmann::json& state) {
    // The three fields come together or not at all.
    if (!System_Inventory::singleton || !BuildSystem::Singleton || !ConstructingSystem::Singleton) return;
    state["inventory"] = nlohmann::json::object();
    for (const SlotPtr& slot : System_Inventory::singleton->slots) {
        // Slots of one type share a key. The count is asked for by type, so a second such slot
        // writes the same number again.
        state["inventory"][nameOf(slot->type)] = System_Inventory::singleton->getItemCount(slot->type);
    }
    state["parts"] = BuildSystem::Singleton->build.size();
    state["stations"] = nlohmann::json::array();
    for (const Ref<Constructable>& placed : ConstructingSystem::Singleton->constructed) {
        // Null entries are skipped, so this list can be shorter than the constructed one.
        if (placed) state["stations"].push_back(nameOf(placed->type));
    }
}

}  // namespace

void addBaseCommands(Driver& driver) {
    driver.addCommand("base", [&driver](const Command& command) { enterBase(driver, command); });
    driver.addState(describeBase);
    driver.addState(describeMeters);
}

}  // namespace skerry
