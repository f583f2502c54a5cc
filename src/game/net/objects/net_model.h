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
    float progress = 0;  ///< Of the download, from 0 to 1.

    bool isReady() const { return bReady; }
    /// An inactive copy at the parent's origin.
    Ref<Object> instantiateModel(Object& parent) const;

    /// Beside the data folder, not in it.
    static Path cacheFolder();
    /// The last step of a web address; nothing if that, with or without its extension, is no plain file name.
    static std::optional<std::string> archiveNameOf(std::string_view url);
    /// The digest of a file; nothing when it cannot be read.
    static std::optional<Md5> CalculateMD5_B(const Path& file);
    /// The same, in lower-case hexadecimal.
    static std::optional<std::string> CalculateMD5_S(const Path& file);
    /// Seconds to wait after a failed download that followed so many others.
    static float retryDelay(int earlierFailures);

    void onStart() override { startTask(load()); }
    void onDestroy() override;

private:
    Task load();
    Task fetchUnlessCached(Path cachePath);
    Task download(Path cachePath);
    /// Unpacks the archive into a folder beside it and imports the model that it holds.
    Task unpack(Path cachePath);
    /// Takes the model in as a child, with a collider for each of its meshes.
    Task wear();
    bool isOurArchive(ByteSpan bytes) const { return engine::md5(bytes) == md5; }

    Ref<Object> cachedObject;
    bool bReady = false;
};

}  // namespace skerry::game
