#include "game/ui/image_streamer.h"

#include <algorithm>

#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics.h"
#include "game/core/util/asset_helpers.h"

namespace skerry::game {

Task downloadImage(std::string address, std::filesystem::path cacheFile, std::shared_ptr<FetchingBannerData> fetched) {
    HttpRequest request(address);
    while (!request.isDone()) co_await nextFrame();
    const bool answered = request.succeeded() && !request.body().empty();
    // Obvious fault: bytes that are no picture would be kept as a broken one for good, as a cached picture is never
    // fetched again; so they count as a failed download.
    auto bitmap = answered ? Bitmap::decode(request.body(), ImageStreamer::kLargestBanner) : std::nullopt;
    if (!bitmap) {
        *fetched = {FetchingBannerDataState::CantDownload, nullptr};
        co_return;
    }
    if (const auto failure = writeFile(cacheFile, bitmap->encodePng(), DiskSync::Skip)) {
        Log::warning("Cannot keep {}: {}", cacheFile.string(), failure.message());
    }
    *fetched = {FetchingBannerDataState::Loaded, std::make_shared<Texture>(std::move(*bitmap))};
}

std::filesystem::path ImageStreamer::ImgsPath() {
    return Application::options.dataDir / "simgs";
}

void ImageStreamer::onStart() {
    std::error_code ignored;  // a folder that cannot be made only costs the pictures a download each time
    std::filesystem::create_directories(ImgsPath(), ignored);
}

std::shared_ptr<Texture> ImageStreamer::LoadImgFromFileExt(const std::filesystem::path& path) {
    auto bitmap = Bitmap::load(path, kLargestBanner);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

Task ImageStreamer::RequestVisibleItemImg(Ref<StreamableImage> item) {
    const Ref<ImageStreamer> self = this;
    auto found = std::ranges::find(ImgTab, item->Name, &ItemImg::Name);
    ItemImg& entry =
        found != ImgTab.end() ? *found : ImgTab.emplace_back(ItemImg{.Name = item->Name, .Link = item->Link});
    if (entry.IsProcessing()) co_return;

    if (!entry.tex) {
        const std::filesystem::path cacheFile = ImgsPath() / (item->Name + ".png");
        // Once cached, a picture is never downloaded again, even when its file does not decode.
        if (fileExists(cacheFile)) {
            entry.tex = LoadImgFromFileExt(cacheFile);
        } else {
            const auto fetched = std::make_shared<FetchingBannerData>();
            entry.processing = fetched;
            co_await downloadImage(item->Link, cacheFile, fetched);
            if (!self || !fetched->fetchedTexture) co_return;
            entry.tex = fetched->fetchedTexture;
        }
    }
    // Ambiguous: the texture of a file that does not decode is not said; there is none, and the image stays as it was.
    if (!entry.tex) co_return;
    item->img->texture = entry.tex;
    item->img->color = Color::white;
}

}  // namespace skerry::game
