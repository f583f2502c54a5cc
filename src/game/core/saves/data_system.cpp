#include "game/core/saves/data_system.h"

#include <exception>
#include <optional>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "game/building/build_system.h"
#include "game/building/constructing_system.h"
#include "game/characters/character.h"
#include "game/core/core.h"
#include "game/core/edition.h"
#include "game/core/saves/base_snapshot.h"
#include "game/core/scenes/scene_play.h"
#include "game/core/scenes/system_maps.h"
#include "game/core/windows/system_load_screen.h"
#include "game/items/system_inventory.h"
#include "game/modes/raids/enemy_boat.h"
#include "game/modes/round/game_mode_br.h"
#include "game/modes/round/system_game_mode_br.h"
#include "game/net/net_game.h"
#include "game/net/side_channels.h"
#include "game/player/player_character.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr float kLoadDelay = 0.1f;
// Saving drops the extension for its own, so the keys save and read one file.
constexpr const char* kTestSave = "testsave.sav";

struct TestBase {
    Key key;
    const char* name;
};

constexpr TestBase kTestBases[] = {
    {Key::F2, "testsave"},
    {Key::F3, "Premium_Big_Villa.sav"},
    {Key::F4, "Premium_Raft_House.sav"},
    {Key::F5, "Premium_Cozy_Home.sav"},
};

std::string modeText() {
    return format("mode {},{}", nameOf(GameMode_Base::aiGameMode), nameOf(Scene_Play::pref_wantedRaftGameStyle));
}

/// The log line of a save that cannot be made now, or nothing.
std::optional<std::string> whyNotSaving(const std::string& fileName) {
    if (DataSystem::bIsBusyWriting) return format("Save: {} not saving because I am already saving", fileName);
    if (!BuildSystem::Singleton) return format("Save: {} not saving because there ris no buildsystem", fileName);
    return std::nullopt;
}

/// The log line of a world that lacks a part to be saved, or nothing.
std::optional<std::string> whatIsMissing(const std::string& fileName) {
    if (!PlayerCharacter::Singleton) return format("save: not saving {} because PM is null", fileName);
    if (!BuildSystem::Singleton) return format("save: not saving {} because BuildSystem is null", fileName);
    if (!DataSystem::Singleton) return format("save: not saving {} because DataSystem is null", fileName);
    return std::nullopt;
}

/// The whole base as its file holds it; nothing when the world lacks a part of it.
std::optional<Bytes> encodeWorld(const std::string& fileName) {
    if (!ConstructingSystem::Singleton) return std::nullopt;
    ConstructingSystem::Singleton->checkForDeletedObjects();
    BuildSystem::Singleton->checkForFriedBuildables();
    if (const auto missing = whatIsMissing(fileName)) {
        Log::info("{}", *missing);
        return std::nullopt;
    }
    try {
        return encodeBase(captureBase());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Obvious fault: written over the old file in place, a save cut off halfway loses the base; so the pretest copy is
// the new file, and it takes the old one's place only when it is whole.
bool store(const Bytes& file, const std::string& fileName) {
    const Path path = Application::options.dataDir / fileName;
    const Path pretest = Path(path) += ".bak";
    const auto report = [&](std::string_view outcome, std::error_code error = {}) {
        NetGameExt::sendPacket(format("[save({})]{} {} bytes to {}{}", fileName, outcome, file.size(), path.string(),
                                      error ? ", " + error.message() : ""));
    };

    if (const std::error_code error = writeFile(pretest, file)) {
        report("exceptionPretest", error);
        System_UINotification::SafeShow("Not enough disk space to save!");
        return false;
    }
    std::error_code error;
    std::filesystem::rename(pretest, path, error);
    if (error) {
        removeFile(pretest);
        report("EXCeptionWriteDisk", error);
        return false;
    }
    report("Successfully saved");
    return true;
}

bool failRead(std::string text) {
    Log::info("{}", text);
    DataSystem::lastReadErrorText = std::move(text);
    return true;
}

/// Answers true when it FAILED.
bool readWorld(ByteSpan file, const std::string& name) {
    try {
        // Obvious fault: a damaged file would leave half a world, which the next save writes over the base; so the
        // whole file is read before the world is touched.
        const SavedBase base = decodeBase(file);
        // Obvious fault: a base on a map that the game lacks would be rebuilt over no ground at all; it fails instead.
        if (!System_Maps::isMapKnown(base.header.mapScene)) return failRead("The base is on an unknown map");
        restoreBase(base);
        if (base.isOld()) return false;
        NetGameExt::sendPacket(
            format("LoadMapAndSaveCurName: Loaded {}, {} with {} builds, {} constrs, {} its, {} chrs!", name,
                   modeText(), base.parts.size(), base.constructs.size(), base.pickups.size(), base.bots.size()));
        return false;
    } catch (const std::exception& error) {
        return failRead(error.what());
    }
}

void requestPlay(const std::string& mapScene, AIGameMode mode, RaftGameStyle style) {
    DataSystem::bErrorOccured = false;
    DataSystem::bIsBusyWriting = false;
    Scene_Play::clearAllNewGamePrefs();
    Scene_Play::requestedMapName = mapScene;
    Scene_Play::requestedSaveNameToLoad.clear();
    Scene_Play::requestedSaveNameToCreate.clear();
    Scene_Play::prefs_singleplayer_gamemode_id = mode;
    Scene_Play::pref_wantedRaftGameStyle = style;
    System_LoadScreen::ShowLoadScreen();
    Core::LoadScene("Play");
}

}  // namespace

void System_DataSystem::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_DataSystem");
}

void DataSystem::onCreate() {
    lastMapSource = LastMapSource::None;
}

void DataSystem::onStart() {
    Singleton = this;
    finishLoadingMapAfterWhile();
}

void DataSystem::finishLoadingMapAfterWhile() {
    callAfter(kLoadDelay, &DataSystem::loadRequestedMapWithDelay);
}

void DataSystem::onUpdate() {
    if (Input::wasPressed(Key::F1)) {
        save(kTestSave);
        return;
    }
    for (const TestBase& base : kTestBases) {
        if (!Input::wasPressed(base.key)) continue;
        read(base.name);
        return;
    }
}

void DataSystem::loadRequestedMapWithDelay() {
    if (!Scene_Play::requestedSaveNameToLoad.empty()) LoadMapAndSaveCurName(Scene_Play::requestedSaveNameToLoad);
    if (!Scene_Play::requestedSaveNameToCreate.empty()) CreateMapAndSave(Scene_Play::requestedSaveNameToCreate);
}

void DataSystem::Wrapper_Load(const std::string& name, AIGameMode mode, RaftGameStyle style) {
    int level = 0;
    int seed = 0;
    const std::string mapScene = Wrapper_GetSceneNameForSaveName(name, level, seed);
    // Obvious fault: a map that the game lacks would leave the play scene without ground; the read fails it instead.
    requestPlay(System_Maps::isMapKnown(mapScene) ? mapScene : SavedBase::Header().mapScene, mode, style);
    Scene_Play::requestedSaveNameToLoad = name;
    Scene_Play::pref_randomTerrainPellgrimLevel = level;
    Scene_Play::pref_randomTerrainPellgrimSeed = seed;
}

void DataSystem::Wrapper_Create(const std::string& name, const std::string& mapScene, AIGameMode mode,
                                RaftGameStyle style) {
    requestPlay(mapScene, mode, style);
    Scene_Play::requestedSaveNameToCreate = name;
    chooseIsland(mapScene);
}

void DataSystem::chooseIsland(const std::string& mapScene) {
    if (isEdition(1, 10, 12)) {
        if (System_Maps::isGeneratedIsland(mapScene)) setupTarvoSeedFromPrefPreffered();
    } else if (mapScene == "DoubleIsland" || mapScene == "RandomIsland" || mapScene == "RandomIsland_Zembra") {
        Scene_Play::pref_randomTerrainPellgrimLevel = Random::range(0, 10);
        Scene_Play::pref_randomTerrainPellgrimSeed = Random::range(0, 10000);
    }
}

void DataSystem::setupTarvoSeedFromPrefPreffered() {
    Scene_Play::pref_randomTerrainPellgrimLevel = Scene_Play::pref_prefered_seed % 10;
    Scene_Play::pref_randomTerrainPellgrimSeed = Scene_Play::pref_prefered_seed / 10 + 123;
}

void DataSystem::Wrapper_SaveMapChanges() {
    if (NetGame::isOnline() || curMapName.empty()) return;
    GameMode_BR::onMapSavedOrLoaded();
    Wrapper_SaveCurrent();
}

void DataSystem::Wrapper_SaveCurrent() {
    // Obvious fault: a base loaded from the pause menu keeps the old base's name until it stands, so a phone put away
    // meanwhile would save the new scene's empty world over the old base.
    if (lastMapSource != LastMapSource::None) save(curMapName);
}

bool DataSystem::LoadMapAndSaveCurName(const std::string& name) {
    if (read(name)) {
        NetGameExt::sendPacket(
            format("LoadMapAndSaveCurName[{}] bErrorOccured=true! Text: {}", name, lastReadErrorText));
        bErrorOccured = true;
        Core::LoadScene("MainMenu");
        return true;
    }
    GameMode_BR::onMapSavedOrLoaded();
    lastMapSource = LastMapSource::Loaded;
    curMapName = name;
    return false;
}

void DataSystem::CreateMapAndSave(const std::string& name) {
    clearAll();
    curMapName = name;
    if (Scene_Play::requestedMapName == "Ocean") BuildSystem::Singleton->spawnStartBlock2x2();
    System_Inventory::singleton->addItem(ItemType::WP_Harpoon, 1);
    PlayerLifeFunctionsSystem::Singleton->food.set(100);
    PlayerLifeFunctionsSystem::Singleton->drink.set(100);
    lastMapSource = LastMapSource::Created;
    Wrapper_SaveMapChanges();
    System_GameMode_BR::respawnPlayer();
    NetGameExt::sendPacket(format("CreateMapAndSave: creating {}, {}", name, modeText()));
}

bool DataSystem::save(const std::string& name) {
    if (name.empty()) {
        Log::info("Can't save to empty name!");
        return true;
    }
    const std::string fileName = format("{}{}", Path(name).stem().string(), kExtension);
    if (const auto refusal = whyNotSaving(fileName)) {
        Log::info("{}", *refusal);
        return true;
    }
    bIsBusyWriting = true;
    const std::optional<Bytes> file = encodeWorld(fileName);
    const bool saved = file && store(*file, fileName);
    bIsBusyWriting = false;
    return !saved;
}

bool DataSystem::read(const std::string& name) {
    lastReadErrorText.clear();
    if (bIsBusyWriting) return failRead(format("Read: {} not reading because i am writing", name));
    const Path path = getFullSavePath(name);
    const std::optional<Bytes> file = readFile(path);
    if (!file) return failRead(format("[LEX] Could not open {}", path.string()));

    return readWorld(*file, name);
}

bool DataSystem::read(ByteSpan stream, const std::string& name) {
    constexpr std::size_t kPrefixBytes = 8;
    return readWorld(stream.subspan(std::min(kPrefixBytes, stream.size())), name);
}

void DataSystem::clearAll() {
    if (BuildSystem::Singleton) BuildSystem::Singleton->deleteAllBuildings();
    if (ConstructingSystem::Singleton) ConstructingSystem::Singleton->deleteAllConstructs();
    Character::removeAllAIs();
    EnemyBoatsManager::removeAllBoats();
}

}  // namespace skerry::game
