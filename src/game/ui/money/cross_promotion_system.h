#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/system.h"
#include "game/ui/image_streamer.h"

namespace skerry::game {

struct BannerRequestDef {
    std::string url;     ///< What the button opens.
    std::string banner;  ///< The image's address.
    std::string topTitle, bottomTitle, buttonTitle;
};

/// The panel for the master host's notices: a message, or a banner with a link.
class CrossPromotionSystem : public Component {
public:
    static inline Ref<CrossPromotionSystem> singleton;

    Ref<Object> crossPromotionUI;
    Ref<Text> upperTitle, belowTitle, buttonText, messageTxt;
    Ref<RawImage> bannerImg;
    Ref<Button> btnBottom;

    void ShowMessage(std::string_view title, std::string_view message);
    /// Only the panel's first request counts.
    void DownloadAndShowBanner(std::string link, std::string banner, std::string topTitle, std::string bottomTitle,
                               std::string buttonTitle);
    void ShowBanner(std::string_view link, std::shared_ptr<Texture> texture, std::string_view topTitle,
                    std::string_view bottomTitle, std::string_view buttonTitle);
    void HideBanner() { crossPromotionUI->setActive(false); }
    void OpenUrl();

    /// Names the file that keeps the image of that address, the same in every run.
    static std::string fileTitleOf(std::string_view imageAddress);
    static std::filesystem::path cacheFileOf(std::string_view fileTitle);
    /// A developer's try-out of the panel with one of a few sample pictures.
    Task TestujBannera();

    void onCreate() override { singleton = this; }
    static void describe(Fields<CrossPromotionSystem>& fields);

private:
    void showPanel(bool asBanner);
    Task DownloadAndShow();
    static Task RequestBannerFromWeb(std::string fileTitle, std::string requestedUrl,
                                     std::shared_ptr<FetchingBannerData> fetchingData);

    std::optional<BannerRequestDef> currentRequest;
    std::string url;
};

/// Brings in that panel.
class System_VazCrossPromocji : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Engine;
    static inline Ref<System_VazCrossPromocji> singleton;

    void Load() override;
};

}  // namespace skerry::game
