#include "game/net/objects/net_model.h"

#include "engine/platform/application.h"
#include "engine/platform/archive.h"
#include "engine/platform/http.h"
#include "game/core/util/obj_model.h"
#include "game/net/net_game.h"

namespace skerry::game {
namespace {

constexpr std::array kFirstRetryDelays{1, 1, 3, 5, 10};
constexpr int kFramesBeforeRetry = 8;

}  // namespace

Ref<Object> NetModel::instantiateModel(Object& parent) const {
    const Ref<Object> copy = instantiate(cachedObject, &parent);
    copy->setLocalPose(kZero, kNoRotation);
    copy->setLocalScale(kOne);
    return copy;
}

void NetModel::onDestroy() {
    if (NetGame::Singleton) NetGame::Singleton->onNetModelDestroy(this);
}

Path NetModel::cacheFolder() {
    const Path data = std::filesystem::absolute(Application::options.dataDir).lexically_normal();
    return (data.has_filename() ? data : data.parent_path()).string() + "Maps";
}

std::optional<std::string> NetModel::archiveNameOf(std::string_view url) {
    const std::string_view name = url.substr(url.rfind('/') + 1);
    const std::string_view stem = name.substr(0, name.rfind('.'));
    if (!isWebAddress(url) || !isPlainFileName(name) || !isPlainFileName(stem)) return std::nullopt;
    return std::string(name);
}

float NetModel::retryDelay(int earlierFailures) {
    const auto index = static_cast<std::size_t>(earlierFailures);
    return static_cast<float>(index < kFirstRetryDelays.size() ? kFirstRetryDelays[index] : earlierFailures % 10 + 1);
}

Task NetModel::load() {
    const std::optional<std::string> name = archiveNameOf(path);
    if (!name) {
        Log::warning("Refusing to fetch a model from {}", path);
        progress = 1;  // Vehicles wait for all downloads, and this one will never come.
        co_return;
    }
    Log::info("PATH:{},NAME:{}", path, *name);
    const Path cachePath = cacheFolder() / *name;
    if (!bCanUseCache || !isOurArchive(readFile(cachePath).value_or(Bytes()))) co_await download(cachePath);
    progress = 1;
    co_await nextFrame();

    // An archive's name without an extension is taken by the archive itself.
    const Path folder = cachePath.has_extension() ? Path(cachePath).replace_extension() : Path(cachePath) += ".d";
    const std::optional<Path> objPath = unpack(cachePath, folder);
    co_await nextFrame();
    if (objPath) cachedObject = importObjModel(*objPath);
    if (!cachedObject) co_return;

    cachedObject->setParent(object());
    for (const Ref<Object>& shape : cachedObject->children()) {
        co_await nextFrame();
        addMeshCollider(*shape);
    }
    bReady = true;
}

Task NetModel::download(Path cachePath) {
    for (int failures = 0;; ++failures) {
        HttpRequest request(path);
        while (!request.isDone()) {
            progress = request.progress();
            co_await nextFrame();
        }
        if (request.succeeded() && isOurArchive(request.body()) && !writeFile(cachePath, request.body())) co_return;

        progress = 0;
        for (int frame = 0; frame < kFramesBeforeRetry; ++frame) co_await nextFrame();
        co_await waitSeconds(retryDelay(failures));
    }
}

std::optional<Path> NetModel::unpack(const Path& cachePath, const Path& unpackedPath) const {
    std::optional<Path> objPath;
    try {
        for (const Path& file : ZipArchive(readFile(cachePath).value_or(Bytes())).extractAll(unpackedPath)) {
            if (file.extension() == ".obj") objPath = file;
        }
    } catch (const DataError& error) {
        Log::warning("Cannot unpack model {}: {}", id, error.what());
    }
    return objPath;
}

}  // namespace skerry::game
