/*
 * Answers which maps, teams and labels belong to a game mode, and keeps at most one map scene
 * loaded at a time. The answers come from constant tables: a mode is looked up in a list of
 * offers, and a few editions override the maps. Map names are passed around without the scene
 * prefix, which sceneOf adds just before the engine is asked for a scene. Loading and unloading
 * share the static loadedMap, whose empty value means that no map is loaded. A missing map ends in
 * the menu with a notice.
 */
#include "game/core/scenes/system_maps.h"

#include "game/core/core.h"
#include "game/core/edition.h"
#include "game/core/scenes/scene_main_menu.h"
#include "game/core/system_main.h"
#include "game/net/net_game.h"
#include "game/ui/menu/ui_main_menu.h"

namespace skerry::game {
namespace {

using Names = System_Maps::Names;
using enum AIGameMode;

const Names defaultMaps{"Pizzeria",   "NewMap",      "MagicCastle3", "MagicCastle2", "MagicCastle", "Pallidors",
                        "Tarvo_Dust", "FirstIsland", "WorldTest",    "Tarvian",      "TeamArena2",  "Fyndle1"};
const Names beachMaps{"NewMap",        "MagicCastle3", "MagicCastle2",  "MagicCastle", "Pallidors",
                      "TurretDefence", "Frontline",    "TarviaDefend3", "TarviaBeach", "TarviaDefend2"};
const Names parattackMaps{"NewMap",    "MagicCastle3", "MagicCastle2", "MagicCastle",
                          "Pallidors", "FirstIsland",  "WorldTest",    "Tarvian"};
const Names arenaMaps{"TurretArena", "Arena4", "TankArena", "Arena", "Arena2", "Arena3"};
const Names tankMaps{"MP_SkyWorld", "TankLand3", "TankLand", "TankLand2"};
const Names buildingMaps{"BuildingFlat", "BuildingLava"};
const Names mazeMaps{"Maze"};
const Names dropoutMaps{"Dropout"};
const Names mapsThatCanBeUnderWater{"FirstIsland", "WorldTest"};
const Names coopZombieMaps{"RandomIsland_Zembra"};
const Names islandMaps{"RandomIsland"};

const Names zombieTeams{"Survivor", "Zombie"};
// The order is the reverse of the list above: in ZombieTDM index 0 is the survivors among the
// player's teams, but the zombies among the groups of bots. An index must not be carried from one
// list to the other.
const Names zombieTeamsSwapped{"Zombies", "Survivors"};
const Names warTeams{"Red", "Blue"};
const Names tankTeams{"Red (You)", "Blue (Enemies)"};
const Names defendTeams{"Attackers", "Defenders"};
const Names enemies{"Enemies"};
const Names emptyStrings;

/// What one mode offers.
struct ModeOffer {
    AIGameMode mode;
    std::string_view label;
    std::string_view plainLabel;  ///< For the other target game, before its release.
    const Names& maps;
    const Names& playerTeams;
    const Names& botGroups;
};

// A list of maps, teams or groups may be empty, and callers must expect that: Arena, for example,
// has neither player teams nor groups of bots.
const ModeOffer kOffers[]{
    {Deathmatch, "Battle Royale DM", "Deathmatch", defaultMaps, emptyStrings, enemies},
    {AllVsPlayer, "Battle Royale 1 vs All", "1 vs All", defaultMaps, emptyStrings, enemies},
    {TeamDeathMatch, "Battle Royale TDM", "Team Deathmatch", defaultMaps, warTeams, warTeams},
    {Zombie1vsAll, "Zombie Battle Royale 1 vs All", "Zombie 1 vs All", defaultMaps, zombieTeams, enemies},
    {ZombieTDM, "Zombie Battle Royale TDM", "Zombie Team Deathmatch", defaultMaps, zombieTeams, zombieTeamsSwapped},
    {DefendBeach, "Attack vs Defend", "Attack and Defend", beachMaps, defendTeams, defendTeams},
    {MazeGame, "Maze", "Maze", mazeMaps, emptyStrings, enemies},
    {DropOutGame, "Dropout", "Dropout", dropoutMaps, emptyStrings, emptyStrings},
    {TankAttack, "Tank Battle", "Tanks", tankMaps, emptyStrings, tankTeams},
    {Arena, "Battle Arena", "Arena", arenaMaps, emptyStrings, emptyStrings},
    {ParachutesAttack, "Paratroopers Attack", "Paratroopers", parattackMaps, emptyStrings, emptyStrings},
    {SnipersAllVsPlayer, "Sniper Only 1 vs All", "Snipers 1 vs All", defaultMaps, emptyStrings, enemies},
    {BaseBuilding, "Base Building", "Base Building", buildingMaps, emptyStrings, emptyStrings},
    {CoopZombies, "Coop", "TODO", defaultMaps, emptyStrings, warTeams},
    {CoopZombiesSurvival, "Survival", "TODO", defaultMaps, warTeams, warTeams},
};
const ModeOffer kUnlistedOffer{OceanSurvival, "TODO", "TODO", defaultMaps, warTeams, warTeams};

const ModeOffer& offerOf(AIGameMode mode) {
    // A search by value and not by position, so the rows need not follow the order of the enum.
    const auto* found = std::ranges::find(kOffers, mode, &ModeOffer::mode);
    return found == std::end(kOffers) ? kUnlistedOffer : *found;
}

// The two member pointers let one loop serve both directions. With sceneName as the key, "arena2"
// matches "Arena2" and gives "Big Arena". The first match wins, so a repeated label would lead
// only to the earlier map.
std::string lookUp(std::string_view MapDef::* by, std::string_view value, std::string_view MapDef::* wanted) {
    for (const MapDef& map : System_Maps::maps()) {
        if (equalsIgnoringCase(map.*by, value)) return std::string(map.*wanted);
    }
    return {};
}

}  // namespace

std::span<const MapDef> System_Maps::maps() {
    // Built on the first call and kept, so the edition must be settled by then: the label of
    // "NewMap" is not worked out again. The views point at string literals, which live as long as
    // the program.
    static const auto table = std::to_array<MapDef>({
        {"Pizzeria", "A Pizzeria"},
        {"NewMap", isEdition(1) ? "Speed Island" : "Magical Island"},
        {"MagicCastle3", "Medieval City"},
        {"MagicCastle2", "Castle v2"},
        {"MagicCastle", "Castle"},
        {"Pallidors", "Statue Island"},
        {"Ocean", "Empty World"},
        {"TurretArena", "Turret Arena"},
        {"TankArena", "Tank Arena"},
        {"FirstIsland", "Small Town Island"},
        {"Arena", "Small Arena"},
        {"Arena2", "Big Arena"},
        {"Arena3", "Double Arena"},
        {"Arena4", "Platform Arena"},
        {"TarviaDefend3", "Bridges"},
        {"TarviaBeach", "Beach"},
        {"TarviaDefend2", "Trenches"},
        {"Dropout", "Dropout"},
        {"Maze", "Maze"},
        {"TankLand3", "Tank Castle"},
        {"TankLand", "Tank Land"},
        {"TankLand2", "Sky Road"},
        {"Frontline", "Frontline"},
        {"WorldTest", "Big Island"},
        {"Tarvian", "Pixel World"},
        {"BuildingLava", "Lava World"},
        {"BuildingFlat", "Flat World"},
        {"TeamArena1", "Team Arena 1"},
        {"TeamArena2", "Team Arena 2"},
        {"MP_SkyWorld", "Small Sky Road"},
        {"Fyndle1", "Toon World"},
        {"Tarvo_Dust", "Dust"},
        {"TurretDefence", "Turret Defence"},
        {"RandomIsland", "Random Island"},
        {"DoubleIsland", "Double Island"},
        {"RandomIsland_Zembra", "Campagain - Islands"},
    });
    return table;
}

void System_Maps::Load() {
    ISystem::Load();
    singleton = this;
}

void System_Maps::Unload() {
    ISystem::Unload();
    // Without this the map scene would stay behind, as it is tracked in loadedMap and not in the
    // list that ISystem::Unload clears.
    UnloadMap();
}

void System_Maps::LoadMap(const std::string& mapName) {
    if (!loadedMap.empty()) return;
    // Obvious fault: a map the game lacks would hang every system for good, so the player goes back to the menu.
    if (!Scenes::exists(sceneOf(mapName))) {
        Log::error("There is no map \"{}\"", mapName);
        NetGame::onGoToMenu();
        // Set before the menu is loaded, since the menu shows it on opening. As loadedMap is still
        // empty here, the failed attempt does not block a later LoadMap.
        Scene_MainMenu::startingMessage = kMissingMapMessage;
        Core::LoadScene("MainMenu");
        return;
    }
    // Recorded before the scene is requested, so that a second call is already turned away by the
    // first test.
    loadedMap = mapName;
    Core::LoadScene(sceneOf(mapName), LoadMode::Additive);
}

void System_Maps::UnloadMap() {
    // The exchange empties loadedMap and hands over the old name in one step, so calling this
    // twice unloads the scene once.
    if (!loadedMap.empty()) Core::UnloadScene(sceneOf(std::exchange(loadedMap, {})));
}

void System_Maps::ChangeMap(const std::string& mapName) {
    // Has to come first, because LoadMap ignores a request while a map is loaded. Asking for the
    // current map again therefore reloads it.
    UnloadMap();
    LoadMap(mapName);
}

bool System_Maps::isMapKnown(std::string_view name) {
    Log::info("isMapKnown - {}", name);
    return Scenes::exists(name) || Scenes::exists(sceneOf(name));
}

bool System_Maps::isGeneratedIsland(std::string_view name) {
    // Only the beginning counts, so "RandomIsland_Zembra" and a name with a seed such as
    // "RandomIsland-42" both pass. The test is case-sensitive, unlike the label lookups.
    return name.starts_with("RandomIsland") || name.starts_with("DoubleIsland");
}

std::string System_Maps::getLabelNameForSceneName(std::string_view scene) {
    return lookUp(&MapDef::sceneName, scene, &MapDef::label);
}

std::string System_Maps::getSceneNameForLabel(std::string_view label) {
    return lookUp(&MapDef::label, label, &MapDef::sceneName);
}

Names System_Maps::getLabelNamesForSceneNames(const Names& scenes) {
    Names labels;
    // A scene without a label adds an empty text instead of being skipped, so that an index into
    // the labels also fits the list of scenes.
    for (const std::string& scene : scenes) labels.push_back(getLabelNameForSceneName(scene));
    return labels;
}

const Names& System_Maps::getMapSceneNamesForGameMode(AIGameMode mode) {
    // These editions are tested before the mode, which then has no influence: edition 6 gets the
    // same single map for Deathmatch as for TeamDeathMatch.
    if (isEdition(6)) return islandMaps;
    if (isEdition(7)) return coopZombieMaps;
    if (isEdition(9)) return mapsThatCanBeUnderWater;
    return offerOf(mode).maps;
}

Names System_Maps::getMapLabelNamesForGameMode(AIGameMode mode) {
    return getLabelNamesForSceneNames(getMapSceneNamesForGameMode(mode));
}

std::string System_Maps::getMapSceneNameForGameModeByIndex(AIGameMode mode, int index) {
    const Names& scenes = getMapSceneNamesForGameMode(mode);
    // The size is taken as a signed number, so a negative index compares correctly and is refused
    // before the cast could turn it into a huge one.
    return index >= 0 && index < std::ssize(scenes) ? scenes[static_cast<std::size_t>(index)] : "";
}

const Names& System_Maps::getPlayerTeamsForGameMode(AIGameMode mode) {
    return offerOf(mode).playerTeams;
}

const Names& System_Maps::getCountTeamsForGameMode(AIGameMode mode) {
    return offerOf(mode).botGroups;
}

std::string System_Maps::getGameModeLabel(AIGameMode mode) {
    // Both conditions must hold. TankAttack is then called "Tanks", and otherwise "Tank Battle".
    const bool isPlain = !UI_MainMenu::bIsReleased && System_Main::targetGame == TargetGame::ORVEX;
    return std::string(isPlain ? offerOf(mode).plainLabel : offerOf(mode).label);
}

bool System_Maps::canChangeSettingBazookasFor(AIGameMode mode) {
    // The answer for flamers is forwarded to this function, so an exception added here applies to
    // both weapons.
    return !isEdition(7) && mode != SnipersAllVsPlayer && mode != CoopZombies && mode != CoopZombiesSurvival;
}

const System_Maps::Modes& System_Maps::getIslandGameModes() {
    // Built on the first call and kept, so the returned reference stays valid. The quick game of
    // edition 6 picks its mode from here.
    static const Modes islandGameModes{Deathmatch, AllVsPlayer,        TeamDeathMatch,  Zombie1vsAll,
                                       ZombieTDM,  SnipersAllVsPlayer, ParachutesAttack};
    return islandGameModes;
}

const System_Maps::Modes& System_Maps::getZembraGameModes() {
    static const Modes zembraGameModes{CoopZombies, CoopZombiesSurvival};
    return zembraGameModes;
}

const System_Maps::Modes& System_Maps::getWaterGameModes() {
    static const Modes waterGameModes{Deathmatch, AllVsPlayer, TeamDeathMatch};
    return waterGameModes;
}

}  // namespace skerry::game
