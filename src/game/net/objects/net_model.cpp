#include "game/net/objects/net_model.h"

#include "engine/physics/colliders.h"
#include "engine/platform/application.h"
#include "engine/platform/archive.h"
#include "engine/platform/http.h"
#include "engine/render/renderer.h"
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

std::optional<Md5> NetModel::CalculateMD5_B(const Path& file) {
    const std::optional<Bytes> bytes = readFile(file);
    return bytes ? std::optional(engine::md5(*bytes)) : std::nullopt;
}

std::optional<std::string> NetModel::CalculateMD5_S(const Path& file) {
    const std::optional<Md5> digest = CalculateMD5_B(file);
    return digest ? std::optional(toHex(*digest)) : std::nullopt;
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
    co_await fetchUnlessCached(cachePath);
    progress = 1;
    co_await nextFrame();

    co_await unpack(cachePath);
    if (!cachedObject) co_return;
    co_await nextFrame();
    co_await wear();
}

Task NetModel::fetchUnlessCached(Path cachePath) {
    const std::optional<Md5> cached = bCanUseCache ? CalculateMD5_B(cachePath) : std::nullopt;
    if (cached == md5) co_return;
    co_await download(cachePath);
}

Task NetModel::unpack(Path cachePath) {
    // An archive's name without an extension is taken by the archive itself.
    const Path unpackedPath = cachePath.has_extension() ? Path(cachePath).replace_extension() : Path(cachePath) += ".d";
    std::optional<Path> objPath;
    try {
        auto archive = std::make_unique<ZipArchive>(readFile(cachePath).value_or(Bytes()));
        for (std::size_t index = 0; index < archive->entryNames().size(); ++index) {
            Log::info("Zip file {} is {}", index, archive->entryNames()[index]);
        }
        co_await nextFrame();
        // Only what has been unpacked can be the model: an entry that leads out of the folder stays in the archive.
        for (const Path& file : archive->extractAll(unpackedPath)) {
            if (file.extension() == ".obj") objPath = file;
        }
        co_await nextFrame();
        archive.reset();
    } catch (const DataError& error) {
        Log::warning("Cannot unpack model {}: {}", id, error.what());
        co_return;
    }
    co_await nextFrame();
    if (objPath) cachedObject = importObjModel(*objPath);
}

Task NetModel::wear() {
    for (const Ref<MeshRenderer>& renderer : cachedObject->getAllInChildren<MeshRenderer>(true)) {
        const Ref<MeshCollider> collider = renderer->object()->add<MeshCollider>();
        co_await nextFrame();
        collider->setMesh(renderer->mesh);
        co_await nextFrame();
    }
    cachedObject->setActive(false);
    cachedObject->setParent(object());
    bReady = true;
}

Task NetModel::download(Path cachePath) {
    for (int failures = 0;; ++failures) {
        HttpRequest request(path);
        while (!request.isDone()) {
            progress = request.progress();
            co_await nextFrame();
        }
        // Whatever else comes back, an error page or a cut-off file, counts as a failed attempt.
        if (request.succeeded() && isOurArchive(request.body()) && !writeFile(cachePath, request.body())) co_return;

        progress = 0;
        for (int frame = 0; frame < kFramesBeforeRetry; ++frame) co_await nextFrame();
        co_await waitSeconds(retryDelay(failures));
    }
}

}  // namespace skerry::game
