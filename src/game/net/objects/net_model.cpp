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
    if (!isPlainFileName(name) || !isPlainFileName(stem)) return std::nullopt;
    return std::string(name);
}

Md5 NetModel::CalculateMD5_B(const Path& file) {
    const std::optional<Bytes> bytes = readFile(file);
    if (!bytes) throw std::system_error(std::make_error_code(std::errc::io_error), "Cannot read " + file.string());
    return engine::md5(*bytes);
}

std::string NetModel::CalculateMD5_S(const Path& file) {
    return toHex(CalculateMD5_B(file));
}

float NetModel::retryDelay(int earlierFailures) {
    const auto index = static_cast<std::size_t>(earlierFailures);
    return static_cast<float>(index < kFirstRetryDelays.size() ? kFirstRetryDelays[index] : earlierFailures % 10 + 1);
}

Task NetModel::load() {
    const std::optional<std::string> name = archiveNameOf(path);
    if (!name) {
        // Obvious fault: the address's last step names the file in our cache and, without its extension, the folder
        // it is unpacked into; one such as ".." or ".zip" would lead out of the cache or unpack over it. The model is
        // refused, and counts as fetched, as an archive that cannot be opened does.
        Log::warning("Refusing to fetch a model from {}", path);
        progress = 1;
        co_return;
    }
    Log::info("PATH:{},NAME:{}", path, *name);
    const Path folder = cacheFolder();
    if (std::error_code error; !std::filesystem::create_directories(folder, error) && error) {
        throw std::system_error(error, "Cannot make " + folder.string());
    }
    cachePath = folder / *name;
    // Obvious fault: an archive named without an extension is itself where its folder would be, so that folder takes
    // a suffix.
    unpackedPath = cachePath.has_extension() ? Path(cachePath).replace_extension() : Path(cachePath) += ".d";

    if (!isCached()) co_await download();
    progress = 1;
    co_await unpack();
    if (!cachedObject) co_return;
    co_await wear();
}

bool NetModel::isCached() const {
    return bCanUseCache && std::filesystem::exists(cachePath) && CalculateMD5_B(cachePath) == md5;
}

Task NetModel::unpack() {
    try {
        auto archive = std::make_unique<ZipArchive>(readFile(cachePath).value_or(Bytes()));
        for (std::size_t index = 0; index < archive->entryNames().size(); ++index) {
            Log::info("Zip file {} is {}", index, archive->entryNames()[index]);
        }
        co_await nextFrame();
        // Obvious fault: an entry that leads out of the folder is not unpacked, so it must not be the model either, or
        // the server could have us load whatever lies there; the model is the last unpacked file named so.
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
    if (!objPath.empty()) cachedObject = importObjModel(objPath);
    co_await nextFrame();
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

Task NetModel::download() {
    for (int failures = 0;; ++failures) {
        HttpRequest request(path);
        while (!request.isDone()) {
            progress = request.progress();
            co_await nextFrame();
        }
        if (request.succeeded()) {
            if (const std::error_code error = writeFile(cachePath, request.body())) {
                throw std::system_error(error, "Cannot store " + cachePath.string());
            }
            co_return;
        }
        for (int frame = 0; frame < kFramesBeforeRetry; ++frame) co_await nextFrame();
        co_await waitSeconds(retryDelay(failures));
    }
}

}  // namespace skerry::game
