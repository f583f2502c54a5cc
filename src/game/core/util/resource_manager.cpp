/*
 * Downloads an archive over several frames and unpacks it into a folder named after the resource.
 * A request first has its name checked, then runs as a task that polls the download once a frame.
 * Unpacking happens in one go when the download is done, and its data errors end in the log.
 */
#include "game/core/util/resource_manager.h"

#include "engine/platform/application.h"
#include "engine/platform/archive.h"
#include "engine/platform/config.h"
#include "engine/platform/http.h"

namespace skerry::game {
namespace {

/// An archive that cannot be unpacked stays in its folder, to be looked at.
void unpack(const Bytes& archive, const std::string& name) {
    const Path archivePath = Application::options.dataDir / "ResourcesZipTemp" / (name + ".zip");
    const Path folder = Application::options.dataDir / "Resources" / name;
    if (const std::error_code error = writeFile(archivePath, archive)) throw DataError(error.message());
    Log::info("ZIP saved to: {}", archivePath.string());
    // Unpacks from the bytes in memory, not from the saved file. If this throws, the removal below
    // is skipped, which is what keeps the archive.
    ZipArchive(archive).extractAll(folder);
    Log::info("Unpacked to: {}", folder.string());
    removeFile(archivePath);
}

}  // namespace

void ResourceManager::FetchResource(std::string url, std::string name) {
    // Obvious fault: a name such as "../x" would unpack the archive outside the resources' folder.
    if (!isPlainFileName(name)) return Log::warning("\"{}\" is no name for a resource", name);
    startTask(FetchResourceCoroutine(std::move(url), std::move(name)));
}

// Takes its strings by value, because the task runs on after the caller has returned and its own
// strings may be gone.
Task ResourceManager::FetchResourceCoroutine(std::string url, std::string name) {
    Log::info("Start fetching resource: {} from URL: {}", name, url);
    HttpRequest request(url);
    Log::info("Progress={}", toText(request.progress()));
    while (!request.isDone()) co_await nextFrame();
    Log::info("Progress={}", toText(request.progress()));
    Log::info("Error: {}", request.error());
    try {
        if (request.succeeded()) unpack(request.body(), name);
    } catch (const DataError& error) {
        Log::warning("Cannot unpack the resource {}: {}", name, error.what());
    }
}

void SampleDownloadUnzip::onStart() {
    const std::string& url = Config::text("links.test_archive");
    // The singleton is set when a ResourceManager is created; if none has been by now, nothing is
    // fetched.
    if (ResourceManager::singleton && !url.empty()) ResourceManager::singleton->FetchResource(url, "testzip");
}

}  // namespace skerry::game
