#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/windows/content.h"
#include "game/ui/image_streamer.h"
#include "game/ui/money/ads_framework.h"
#include "game/ui/widgets_fwd.h"

namespace skerry::game {

/// A base that comes with the game, and is given for so many videos.
struct PremadeBase {
    std::string title;
    std::string savFile;
    int adsPrice = 0;
    bool isEncoded = true;
    std::vector<std::string> imageLinks;
};

/// The card of one premade base. The videos watched for it are counted in the preferences.
class UIBaseShowcase : public Component, public AdsFrameworkListener {
public:
    std::string savFile;
    int adsPrice = 0;
    bool isSavEncoded = false;
    Ref<Text> title, info, buttonTxt;
    Ref<Object> imgPrevs;  ///< Holds the downloaded pictures.

    static void describe(Fields<UIBaseShowcase>& fields);
    void onUpdate() override;

    std::string getBasePrefsName() const;
    bool CanReceiveBase() const { return videosLeft() <= 0; }
    /// Asks for a video or, when enough have been watched, gives the base.
    void WatchVideoForBase();
    void OnRewardAdResult(const std::string& name, AdsFrameworkRewardVideoResult result) override;

private:
    int videosLeft() const;
};

class UIBasePreviewImage : public Component {};

/// The menu page of the premade bases.
class GetBasesManager : public IContent {
public:
    static inline Ref<GetBasesManager> singleton;
    static inline std::string ImgsPath;  ///< Where the cached pictures go: this and a number, then ".png".

    Ref<Object> basePreviews;  ///< Holds the showcases.
    Ref<UIBaseShowcase> showcaseTemplate;
    Ref<UIBasePreviewImage> pictureTemplate;

    static void describe(Fields<GetBasesManager>& fields);
    void onCreate() override;
    void onStart() override;

    /// A base without picture addresses gets no showcase.
    void AddNewBase(PremadeBase base) { startTask(AddNewBaseCourtine(std::move(base))); }
    void AddNewBase(std::string baseName, std::string savFile, int adsPrice, bool isEncoded,
                    std::vector<std::string> imageLinks);
    /// From its cache file when there is one, whether or not it decodes; else from the web, and then cached.
    static Task RequestBannerFromWeb(std::string fileTitle, std::string requestedUrl,
                                     std::shared_ptr<FetchingBannerData> fetchingData);
    static std::shared_ptr<Texture> LoadImgFromFileExt(const std::string& path);

private:
    Task AddNewBaseCourtine(PremadeBase base);
};

}  // namespace skerry::game
