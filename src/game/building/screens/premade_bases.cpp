/*
 * Offers premade bases in exchange for watched videos and shows pictures of each one.
 * GetBasesManager::onStart adds the built-in bases, and each gets a task that creates its card,
 * starts one fetch per picture and polls until all have ended. A fetch reports through a shared
 * FetchingBannerData record and uses the file cache before the web. The card itself counts
 * finished videos in the preferences and hands over the base once the count reaches the price.
 */
#include "game/building/screens/premade_bases.h"

#include <cstdint>
#include <memory>

#include "engine/base/utf8.h"
#include "engine/platform/application.h"
#include "engine/platform/config.h"
#include "engine/platform/files.h"
#include "engine/ui/graphics.h"
#include "game/core/system_main.h"
#include "game/core/system_simply_data.h"
#include "game/ui/image_streamer.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

constexpr int kPicturesPerBase = 3;
constexpr float kCheckSeconds = 0.5f;

// Makes the picture addresses from the save name: "Big_Base" gives the configured prefix followed
// by Big_Base_1.jpg, Big_Base_2.jpg and Big_Base_3.jpg. isEncoded keeps its default of true, so
// these saves are given out as encoded ones.
PremadeBase builtIn(std::string title, const std::string& savFile, int adsPrice) {
    PremadeBase base{.title = std::move(title), .savFile = savFile, .adsPrice = adsPrice};
    for (int number = 1; number <= kPicturesPerBase; ++number) {
        base.imageLinks.push_back(format("{}{}_{}.jpg", Config::text("links.base_pictures"), savFile, number));
    }
    return base;
}

/// Names the cached pictures and the preference keys, so it must never change.
std::int32_t textHash(std::string_view text) {
    // Unsigned, because the sum is meant to wrap around on long texts and signed overflow would be
    // undefined. "ab" gives 97 * 31 + 98 = 3105. The signed result can be negative, which puts a
    // minus sign in the key or file name.
    std::uint32_t hash = 0;
    const auto add = [&hash](std::uint32_t unit) { hash = hash * 31 + unit; };
    for (const char32_t character : decodeUtf8(text)) {
        if (character < 0x10000) {
            add(character);
        } else {  // It counts in UTF-16, where this is a surrogate pair.
            // 0xD7C0 is 0xD800 less 0x40, which takes off the 0x10000 offset after the shift.
            // U+1F600 gives 0xD7C0 + 0x7D = 0xD83D here and 0xDC00 + 0x200 = 0xDE00 below.
            add(0xD7C0 + (character >> 10));
            add(0xDC00 + (character & 0x3FF));
        }
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace

void UIBaseShowcase::describe(Fields<UIBaseShowcase>& fields) {
    fields.add("title", &UIBaseShowcase::title)
        .add("info", &UIBaseShowcase::info)
        .add("buttonTxt", &UIBaseShowcase::buttonTxt)
        .add("imgPrevs", &UIBaseShowcase::imgPrevs)
        .operation("WatchVideoForBase", &UIBaseShowcase::WatchVideoForBase);
}

// Both texts are worked out anew on every update, so a newly counted video or a received base
// shows up without anyone notifying the card.
void UIBaseShowcase::onUpdate() {
    const int left = videosLeft();
    info->text = left > 0 ? format("WATCH {} VIDEOS TO RECEIVE THIS BASE!", left) : "YOU CAN RECEIVE THIS BASE!";
    buttonTxt->text = left > 0 ? "WATCH VIDEO" : "RECEIVE BASE";
}

std::string UIBaseShowcase::getBasePrefsName() const {
    return std::to_string(textHash("watchedadsforbase_" + savFile));
}

// The price less the videos counted so far: 16 with 5 watched leaves 11. It goes below zero when
// more were counted than needed, which is why callers compare with zero instead of testing for
// equality.
int UIBaseShowcase::videosLeft() const {
    return adsPrice - System_SimplyData::GetInt(getBasePrefsName());
}

void UIBaseShowcase::WatchVideoForBase() {
    if (!CanReceiveBase()) {
        AdsFramework::ShowRewardVideo("receiveBase", this);
        return;
    }
    System_Main::GiveHiddenMap(savFile, 0, isSavEncoded);
    // Receiving the base spends the videos: the count starts again from 0, and the same base can
    // be earned once more at full price.
    System_SimplyData::SetInt(getBasePrefsName(), 0);
}

void UIBaseShowcase::OnRewardAdResult(const std::string& /*name*/, AdsFrameworkRewardVideoResult result) {
    if (result != AdsFrameworkRewardVideoResult::Finished) return;
    // The new count is stored before the message is chosen, because CanReceiveBase and videosLeft
    // read it back from the preferences. With a price of 8 and 7 watched, this stores 8 and the
    // player is told that the base is unlocked.
    System_SimplyData::SetInt(getBasePrefsName(), System_SimplyData::GetInt(getBasePrefsName()) + 1);
    System_UINotification::SafeShow(CanReceiveBase()
                                        ? "You have unlocked the base!"
                                        : format("Watch {} more videos to receive this base!", videosLeft()));
}

void GetBasesManager::describe(Fields<GetBasesManager>& fields) {
    fields.add("basePreviews", &GetBasesManager::basePreviews)
        .add("showcaseTemplate", &GetBasesManager::showcaseTemplate)
        .add("pictureTemplate", &GetBasesManager::pictureTemplate);
}

void GetBasesManager::onCreate() {
    singleton = this;
    // A prefix for file names and not a folder: a picture with hash 123 is cached as
    // BaseImage_123.png in the data directory. It must be set before the first base is added,
    // since the fetches build their paths from it.
    ImgsPath = (Application::options.dataDir / "BaseImage_").string();
}

void GetBasesManager::AddNewBase(std::string baseName, std::string savFile, int adsPrice, bool isEncoded,
                                 std::vector<std::string> imageLinks) {
    AddNewBase({.title = std::move(baseName),
                .savFile = std::move(savFile),
                .adsPrice = adsPrice,
                .isEncoded = isEncoded,
                .imageLinks = std::move(imageLinks)});
}

// The texts and the record are taken by value because the task can outlive the loop that starts
// it, and references could dangle across the wait. The outcome is reported only through
// fetchingData.
Task GetBasesManager::RequestBannerFromWeb(std::string fileTitle, std::string requestedUrl,
                                           std::shared_ptr<FetchingBannerData> fetchingData) {
    *fetchingData = {};
    const std::string cacheFile = ImgsPath + fileTitle + ".png";
    if (!fileExists(cacheFile)) {
        co_await downloadImage(std::move(requestedUrl), cacheFile, fetchingData);
        if (fetchingData->fetchingState == FetchingBannerDataState::Loaded) {
            Log::info("Base picture downloaded to {}", cacheFile);
        }
        co_return;
    }
    if (const auto cached = LoadImgFromFileExt(cacheFile)) {
        *fetchingData = {FetchingBannerDataState::Loaded, cached};
        Log::info("Base picture loaded from {}", cacheFile);
    } else {
        fetchingData->fetchingState = FetchingBannerDataState::CantLoadFromFile;
    }
}

std::shared_ptr<Texture> GetBasesManager::LoadImgFromFileExt(const std::string& path) {
    return ImageStreamer::LoadImgFromFileExt(path);
}

void GetBasesManager::onStart() {
    AddNewBase(builtIn("BIG BASE", "Big_Base", 16));
    AddNewBase(builtIn("MEDIUM BASE", "Mid_Base", 12));
    AddNewBase(builtIn("SMALL BASE", "Small_Base", 8));
}

// The base is taken by value so that it lives in the task through all the waits below.
Task GetBasesManager::AddNewBaseCourtine(PremadeBase base) {
    if (base.imageLinks.empty()) co_return;
    const Ref<UIBaseShowcase> showcase = instantiate(showcaseTemplate, basePreviews);
    showcase->savFile = base.savFile;
    showcase->adsPrice = base.adsPrice;
    showcase->isSavEncoded = base.isEncoded;
    showcase->title->text = base.title;

    std::vector<std::shared_ptr<FetchingBannerData>> pending;
    for (const std::string& address : base.imageLinks) {
        // The hash of the address is the cache title, so the same address finds its file again in
        // a later run, and a changed address is downloaded anew. The record is shared between the
        // fetch and the list, so dropping it from the list doesn't pull it from under the fetch.
        startTask(RequestBannerFromWeb(std::to_string(textHash(address)), address,
                                       pending.emplace_back(std::make_shared<FetchingBannerData>())));
    }
    while (!pending.empty()) {
        // Goes from the back so that erasing an entry doesn't shift those still to be visited. The
        // index is signed, as std::ssize gives it, so the loop can end at -1. Pictures are added
        // as they are found ready; if all three are ready in one pass, they go in as 3, 2, 1.
        for (auto i = std::ssize(pending) - 1; i >= 0; --i) {
            const FetchingBannerData& fetched = *pending[i];
            if (fetched.fetchingState == FetchingBannerDataState::Working) continue;
            if (fetched.fetchingState == FetchingBannerDataState::Loaded) {
                instantiate(pictureTemplate, showcase->imgPrevs)->get<RawImage>()->texture = fetched.fetchedTexture;
            } else {
                Log::info("A picture of {} is missing: {}", base.savFile, nameOf(fetched.fetchingState));
            }
            // Has to come last in the pass: fetched refers to the record that this entry may be
            // the last to own.
            pending.erase(pending.begin() + i);
        }
        co_await waitSeconds(kCheckSeconds);
    }
}

}  // namespace skerry::game
