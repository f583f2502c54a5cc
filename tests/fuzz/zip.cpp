#include "engine/platform/application.h"
#include "engine/platform/archive.h"
#include "fuzz/fuzz.h"

namespace skerry::game {

void fuzz(ByteSpan input) {
    runningGame();
    const Path folder = Application::options.dataDir / "unpacked";
    std::filesystem::remove_all(folder);
    for (const Path& file : ZipArchive({input.begin(), input.end()}).extractAll(folder)) {
        if (!file.lexically_normal().string().starts_with(folder.string() + "/")) std::abort();
    }
}

}  // namespace skerry::game
