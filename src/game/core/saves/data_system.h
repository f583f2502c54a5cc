#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/bytes.h"
#include "game/core/system.h"
#include "game/modes/round/ai_game_mode.h"
#include "game/prelude.h"

namespace skerry::game {

/// Where the base being played came from; `None` until it stands.
SKERRY_ENUM(LastMapSource, None = 0, Created = 1, Loaded = 2);

/// The stored bases: finds and lists their files, creates or loads one as the play scene starts, and saves it.
/// A base's name is its file's name without the extension.
///
/// `save`, `read` and `LoadMapAndSaveCurName` answer true when they FAILED.
class DataSystem : public Component {
public:
    static inline Ref<DataSystem> Singleton;
    static inline bool bIsBusyWriting = false;
    static inline LastMapSource lastMapSource = LastMapSource::None;
    static inline bool bErrorOccured = false;  ///< The requested base could not be loaded.
    static inline std::string curMapName;      ///< Empty in the main menu.
    static inline std::string lastReadErrorText;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    /// @name For the menus
    /// @{
    static void Wrapper_Load(const std::string& name, AIGameMode mode, RaftGameStyle style);
    static void Wrapper_Create(const std::string& name, const std::string& mapScene, AIGameMode mode,
                               RaftGameStyle style);
    /// The map and terrain from a base's header; "Ocean" for an old or unreadable file.
    static std::string Wrapper_GetSceneNameForSaveName(const std::string& name, int& level, int& seed);
    static void setupTarvoSeedFromPrefPreffered();
    /// Picks the level and seed of a generated island as a new game does; other maps are left alone.
    static void chooseIsland(const std::string& mapScene);
    /// @}

    /// @name The base being played
    /// @{
    /// Saves it and restarts the autosave's countdown; does nothing online.
    static void Wrapper_SaveMapChanges();
    static void Wrapper_SaveCurrent();
    static const std::string& Wrapper_GetCurName() { return curMapName; }
    static bool Wrapper_IsFirstTimePlayingInCurBase() { return lastMapSource == LastMapSource::Created; }
    static bool LoadMapAndSaveCurName(const std::string& name);
    static void CreateMapAndSave(const std::string& name);
    /// Whatever goes wrong, the last good file stays as it was.
    static bool save(const std::string& name);
    static bool read(const std::string& name);
    /// From memory, where the file follows 8 bytes of something else.
    static bool read(ByteSpan stream, const std::string& name);
    /// Removes every part, station, bot and enemy boat.
    static void clearAll();
    /// @}

    /// @name The files (data_system_files.cpp)
    /// @{
    static constexpr std::string_view kExtension = ".sv2";
    static constexpr std::string_view kOldExtension = ".sav";  ///< Old and premade bases: read, never written.

    /// The first that exists of the bare name, ".sv2" and ".sav"; else the bare name.
    static std::filesystem::path getFullSavePath(const std::string& name);
    static bool isMapExisting(const std::string& name);
    static bool exists(const std::string& name);
    /// Moves all of a base's files, but never over another base. Answers whether it did.
    static bool renameBase(const std::string& name, const std::string& newName);
    /// Sorted, each name once.
    static std::vector<std::string> getSavesListCustom(std::string_view extension, std::string_view otherExtension);
    static std::vector<std::string> getSavesAll();
    static std::vector<std::string> Wrapper_getSavesAll() { return getSavesAll(); }
    static std::vector<std::string> getSavesListOld();
    static std::vector<std::string> getSavesListNew();
    /// @}

private:
    /// Gives the scene a moment to settle before the base is read or made.
    void finishLoadingMapAfterWhile();
    void loadRequestedMapWithDelay();
};

/// Loads the scene that holds the `DataSystem`.
class System_DataSystem : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Game;
    static inline Ref<System_DataSystem> singleton;

    void Load() override;
};

}  // namespace skerry::game
