#include <algorithm>
#include <array>
#include <set>

#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "game/core/saves/data_system.h"
#include "game/core/saves/saved_base.h"
#include "game/core/saves/system_in_game_screenshoot.h"

namespace skerry::game {
namespace {

/// Where a base of that name may be, in the order of preference.
std::array<Path, 3> pathsOf(const std::string& name) {
    // Obvious fault: a typed name such as "../x" would reach outside the data folder; only its last part counts, as
    // it does for saving.
    const Path bare = Application::options.dataDir / Path(name).filename();
    return {bare, Path(bare) += DataSystem::kExtension, Path(bare) += DataSystem::kOldExtension};
}

}  // namespace

Path DataSystem::getFullSavePath(const std::string& name) {
    const auto paths = pathsOf(name);
    const auto found = std::ranges::find_if(paths, fileExists);
    return found == paths.end() ? paths.front() : *found;
}

bool DataSystem::isMapExisting(const std::string& name) {
    return std::ranges::any_of(pathsOf(name), fileExists);
}

bool DataSystem::exists(const std::string& name) {
    return fileExists(pathsOf(name).front());
}

bool DataSystem::renameBase(const std::string& name, const std::string& newName) {
    if (!isMapExisting(name) || isMapExisting(newName)) return false;
    const auto from = pathsOf(name);
    const auto to = pathsOf(newName);
    for (std::size_t i = 0; i < from.size(); ++i) {
        std::error_code error;
        if (fileExists(from[i])) std::filesystem::rename(from[i], to[i], error);
        if (error) return false;
    }
    System_InGameScreenshoot::RenameMapScreenshoot(name, newName);
    if (curMapName == name) curMapName = newName;
    return true;
}

std::vector<std::string> DataSystem::getSavesListCustom(std::string_view extension, std::string_view otherExtension) {
    std::set<std::string> names;
    for (const Path& file : listFiles(Application::options.dataDir)) {
        if (file.extension() == extension || file.extension() == otherExtension) names.insert(file.stem().string());
    }
    // In byte order, each name once.
    return {names.begin(), names.end()};
}

std::vector<std::string> DataSystem::getSavesAll() {
    return getSavesListCustom(kOldExtension, kExtension);
}

std::vector<std::string> DataSystem::getSavesListOld() {
    return getSavesListCustom(kOldExtension, kOldExtension);
}

std::vector<std::string> DataSystem::getSavesListNew() {
    return getSavesListCustom(kExtension, kExtension);
}

std::string DataSystem::Wrapper_GetSceneNameForSaveName(const std::string& name, int& level, int& seed) {
    // The header alone: listing a base must not read the whole of a file that may be huge.
    constexpr std::size_t kHeaderBytes = 4096;
    const Bytes file = readFileStart(getFullSavePath(name), kHeaderBytes).value_or(Bytes());
    ByteReader reader(file);
    SavedBase::Header header;
    try {
        decodeHeader(reader, header);
    } catch (const DataError&) {
        header.mapScene = SavedBase::Header().mapScene;
    }
    level = header.terrainLevel;
    seed = header.terrainSeed;
    return header.mapScene;
}

}  // namespace skerry::game
