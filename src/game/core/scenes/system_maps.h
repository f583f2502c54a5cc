#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/system.h"
#include "game/modes/round/ai_game_mode.h"

namespace skerry::game {

struct MapDef {
    std::string_view sceneName;  ///< Its scene is "Additive_" and this.
    std::string_view label;
};

/// The catalogue of maps and of what each mode offers, which needs no loaded system; and the loading of the map.
class System_Maps : public ISystem {
public:
    using Names = std::vector<std::string>;
    using Modes = std::vector<AIGameMode>;

    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_Maps> singleton;
    static inline std::string loadedMap;  ///< Empty for none.
    static constexpr std::string_view kMissingMapMessage = "You don't have this map. Please update your game!";

    void Load() override;
    void Unload() override;

    /// Does nothing while a map is loaded. A map that does not exist leads back to the menu.
    void LoadMap(const std::string& mapName);
    void UnloadMap();
    void ChangeMap(const std::string& mapName);

    static std::span<const MapDef> maps();
    static std::string sceneOf(std::string_view mapName) { return format("Additive_{}", mapName); }
    /// Whether the content has a scene of exactly that name, with or without its prefix.
    static bool isMapKnown(std::string_view name);
    /// Whether the name begins like that of a generated island. A server adds "-" and a seed to these.
    static bool isGeneratedIsland(std::string_view name);

    /// These two ignore case, and give the empty text for what they do not know.
    static std::string getLabelNameForSceneName(std::string_view scene);
    static std::string getSceneNameForLabel(std::string_view label);
    static Names getLabelNamesForSceneNames(const Names& scenes);

    static const Names& getMapSceneNamesForGameMode(AIGameMode mode);
    static Names getMapLabelNamesForGameMode(AIGameMode mode);
    /// Empty for an index outside the list.
    static std::string getMapSceneNameForGameModeByIndex(AIGameMode mode, int index);
    /// The teams that the player may join.
    static const Names& getPlayerTeamsForGameMode(AIGameMode mode);
    /// The groups of bots whose sizes the player may set.
    static const Names& getCountTeamsForGameMode(AIGameMode mode);
    /// "TODO" marks a mode that the play page leaves out.
    static std::string getGameModeLabel(AIGameMode mode);
    static bool canChangeSettingBazookasFor(AIGameMode mode);
    static bool canChangeSettingFlamersFor(AIGameMode mode) { return canChangeSettingBazookasFor(mode); }

    /// The modes of editions 6, 7 and 9.
    static const Modes& getIslandGameModes();
    static const Modes& getZembraGameModes();
    static const Modes& getWaterGameModes();
};

}  // namespace skerry::game
