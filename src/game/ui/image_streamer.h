#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "game/ui/widgets_fwd.h"

namespace skerry::game {

class StreamableImage;

SKERRY_ENUM(FetchingBannerDataState, Working, Loaded, CantDownload, CantLoadFromFile);

/// One picture being fetched.
struct FetchingBannerData {
    FetchingBannerDataState fetchingState = FetchingBannerDataState::Working;
    std::shared_ptr<Texture> fetchedTexture;
};

/// Downloads an image and keeps it as a PNG in its cache file: `Loaded`, or `CantDownload` with nothing kept.
Task downloadImage(std::string address, std::filesystem::path cacheFile, std::shared_ptr<FetchingBannerData> fetched);

/// Gives streamed images their pictures by name: from memory, from the disk or from the web.
class ImageStreamer : public Component {
public:
    static inline Ref<ImageStreamer> singleton;
    // Obvious fault: a hostile picture of, say, 60000 x 60000 pixels would take gigabytes to decode; so one wider or
    // higher than any banner is shown, in pixels, is refused before it is decoded.
    static constexpr int kLargestBanner = 2048;

    static std::filesystem::path ImgsPath();
    /// Null for a file that is no PNG or JPEG.
    static std::shared_ptr<Texture> LoadImgFromFileExt(const std::filesystem::path& path);

    /// For the item to start on itself. It gets nothing while another item is fetching the same name.
    Task RequestVisibleItemImg(Ref<StreamableImage> item);

    void onCreate() override { singleton = this; }
    void onStart() override;

private:
    struct ItemImg {
        std::string Name;  ///< The image's name, and its cache file's.
        std::string Link;  ///< Kept for the record; downloads go to the item's own link.
        std::shared_ptr<Texture> tex;
        // Obvious fault: a flag would stay set for ever when the item is hidden and its task stopped mid-download,
        // and that name would never get its picture; so the fetching task holds it, and a stopped task frees it.
        std::weak_ptr<FetchingBannerData> processing;

        /// A request for this name is loading or downloading.
        bool IsProcessing() const { return !processing.expired(); }
    };

    /// One entry per image name, in the order of the first request; a deque, so that an entry stays where a waiting
    /// request holds it.
    std::deque<ItemImg> ImgTab;
};

}  // namespace skerry::game
