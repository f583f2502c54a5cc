#include "support/zip.h"

#include "engine/platform/application.h"
#include "engine/platform/archive.h"
#include "fuzz/fuzz.h"

namespace skerry::game {

/// The input is an archive, or else the name of an entry in a sound one.
void fuzz(ByteSpan input) {
    runningGame();
    const Path folder = Application::options.dataDir / "unpacked";
    std::filesystem::remove_all(folder);
    const std::string text(asText(input));
    const Bytes archive = text.starts_with("PK") ? Bytes(input.begin(), input.end()) : makeZip({{text, "content"}});
    for (const Path& file : ZipArchive(archive).extractAll(folder)) {
        if (!file.lexically_normal().string().starts_with(folder.string() + "/")) std::abort();
    }
}

}  // namespace skerry::game
