#pragma once

#include <optional>
#include <string>

#include "engine/platform/digest.h"
#include "engine/platform/files.h"
#include "game/prelude.h"

namespace skerry::game {

/// A model that the server adds to its map: a zip archive with an OBJ file, fetched once and kept in a cache. Each
/// heavy step of loading it gets a frame of its own.
class NetModel : public Component {
public:
    int id = 0;
    std::string path;  ///< The archive's web address.
    Md5 md5{};
    bool bCanUseCache = true;
    float progress = 0;  ///< Of the download, from 0 to 1; 1 once the archive is on disk.
    Path cachePath;      ///< The archive, in the cache folder.
    Path unpackedPath;   ///< The folder beside it that it is unpacked into.
    Path objPath;        ///< The model among the unpacked files.

    bool isReady() const { return bReady; }
    /// An inactive copy at the parent's origin.
    Ref<Object> instantiateModel(Object& parent) const;

    /// Beside the data folder, not in it.
    static Path cacheFolder();
    /// The last step of a web address; nothing if that, with or without its extension, is no plain file name.
    static std::optional<std::string> archiveNameOf(std::string_view url);
    /// The digest of a file. Throws `std::system_error` when it cannot be read.
    static Md5 CalculateMD5_B(const Path& file);
    /// The same, in lower-case hexadecimal.
    static std::string CalculateMD5_S(const Path& file);
    /// Seconds to wait after a failed download that followed so many others.
    static float retryDelay(int earlierFailures);

    void onStart() override { startTask(load()); }
    void onDestroy() override;

private:
    Task load();
    bool isCached() const;
    Task download();
    /// Unpacks the archive into `unpackedPath` and imports the model that it holds.
    Task unpack();
    /// Takes the model in as a child, with a collider for each of its meshes.
    Task wear();

    Ref<Object> cachedObject;
    bool bReady = false;
};

}  // namespace skerry::game
