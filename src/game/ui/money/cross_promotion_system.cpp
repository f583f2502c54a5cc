/*
 * Shows one panel, either as a text message or as a picture with titles and a link button.
 * `DownloadAndShowBanner` stores its request and starts `DownloadAndShow`, which has
 * `RequestBannerFromWeb` get the picture from disk or network. The two tasks share a
 * `FetchingBannerData`: one fills it in, the other looks at its state until the work is over, and
 * only a loaded picture reaches `ShowBanner`.
 */
#include "game/ui/money/cross_promotion_system.h"

#include <array>

#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/digest.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/links.h"
#include "engine/ui/ui.h"
#include "game/core/edition.h"
#include "game/ui/visibility.h"

namespace skerry::game {
namespace {

// Edition 13 on iOS is the one combination without promotions; edition 13 elsewhere and other
// editions on iOS have them.
bool mayShowPromotions() {
    return !isEdition(13) || Device::current().platform != Platform::IOS;
}

// This is the beginning of a file name, not a folder: `cacheFileOf` appends to it, so the title
// "123" gives "BannerImg_123.png" in the data folder.
std::filesystem::path ImgsPath() {
    return Application::options.dataDir / "BannerImg_";
}

}  // namespace

void CrossPromotionSystem::ShowMessage(std::string_view title, std::string_view message) {
    if (!mayShowPromotions()) return;
    upperTitle->text = title;
    // The panel is reused, so the line a banner may have left here has to go.
    belowTitle->text.clear();
    messageTxt->text = message;
    showPanel(false);
}

void CrossPromotionSystem::ShowBanner(std::string_view link, std::shared_ptr<Texture> texture,
                                      std::string_view topTitle, std::string_view bottomTitle,
                                      std::string_view buttonTitle) {
    if (!mayShowPromotions()) return;
    upperTitle->text = topTitle;
    belowTitle->text = bottomTitle;
    buttonText->text = buttonTitle;
    messageTxt->text.clear();
    bannerImg->texture = std::move(texture);
    // Kept for `OpenUrl`, which runs later, when the button is pressed. A message leaves it in
    // place but hides that button.
    url = link;
    showPanel(true);
}

void CrossPromotionSystem::showPanel(bool asBanner) {
    setVisible(btnBottom, asBanner);
    setVisible(bannerImg, asBanner);
    setVisible(messageTxt, !asBanner);
    crossPromotionUI->setActive(true);
}

void CrossPromotionSystem::OpenUrl() {
    // The panel closes whether or not the link is then opened.
    HideBanner();
    // Obvious fault: the link came in a datagram, which anyone can send; only a web address goes to the browser.
    if (isWebAddress(url)) Links::open(url);
    Log::info("Otwieram url");
}

void CrossPromotionSystem::DownloadAndShowBanner(std::string link, std::string banner, std::string topTitle,
                                                 std::string bottomTitle, std::string buttonTitle) {
    // `currentRequest` is set once and not emptied, so a request whose picture fails to load also
    // uses up the panel's only turn. One turned away by `mayShowPromotions` is not stored.
    if (currentRequest || !mayShowPromotions()) return;
    currentRequest = {std::move(link), std::move(banner), std::move(topTitle), std::move(bottomTitle),
                      std::move(buttonTitle)};
    startTask(DownloadAndShow());
}

Task CrossPromotionSystem::DownloadAndShow() {
    constexpr float kLookAgainSeconds = 0.1f;
    constexpr float kSettleSeconds = 0.01f;

    // This reference is held across the waits below. It stays valid because
    // `DownloadAndShowBanner` refuses to replace a stored request.
    const BannerRequestDef& request = *currentRequest;
    // Shared ownership keeps the result alive for both tasks, whichever ends first.
    const auto fetched = std::make_shared<FetchingBannerData>();
    startTask(RequestBannerFromWeb(fileTitleOf(request.banner), request.banner, fetched));
    while (fetched->fetchingState == FetchingBannerDataState::Working) co_await waitSeconds(kLookAgainSeconds);
    co_await waitSeconds(kSettleSeconds);
    // On failure the panel is left as it was, and the player sees no error.
    if (fetched->fetchingState != FetchingBannerDataState::Loaded) co_return;
    ShowBanner(request.url, fetched->fetchedTexture, request.topTitle, request.bottomTitle, request.buttonTitle);
}

// The strings are taken by value because the task can outlive the caller's temporaries; references
// could dangle after the first wait.
Task CrossPromotionSystem::RequestBannerFromWeb(std::string fileTitle, std::string requestedUrl,
                                                std::shared_ptr<FetchingBannerData> fetchingData) {
    *fetchingData = {};
    const std::filesystem::path file = cacheFileOf(fileTitle);
    // While the file exists the network is not asked, so a picture replaced under the same address
    // is not noticed. A new picture needs a new address.
    if (!fileExists(file)) {
        co_await downloadImage(std::move(requestedUrl), file, fetchingData);
        if (fetchingData->fetchingState == FetchingBannerDataState::Loaded) {
            Log::info("Pobrane do:{}", ImgsPath().string());
        }
        co_return;
    }
    if (const auto cached = ImageStreamer::LoadImgFromFileExt(file)) {
        *fetchingData = {FetchingBannerDataState::Loaded, cached};
        Log::info("Zaladowane z:{}", file.string());
    } else {
        fetchingData->fetchingState = FetchingBannerDataState::CantLoadFromFile;
    }
}

std::string CrossPromotionSystem::fileTitleOf(std::string_view imageAddress) {
    const Bytes address(imageAddress.begin(), imageAddress.end());
    // The checksum is written as a signed number, so 0xFFFFFFFF becomes "-1" and the file
    // "BannerImg_-1.png". Writing it unsigned would rename about half the files and leave the old
    // ones unused.
    return std::to_string(static_cast<std::int32_t>(crc32(address)));
}

std::filesystem::path CrossPromotionSystem::cacheFileOf(std::string_view fileTitle) {
    // The ending is fixed, whatever the address says: a ".jpg" is also kept under a name in
    // ".png".
    return format("{}{}.png", ImgsPath().string(), fileTitle);
}

// Goes straight to `RequestBannerFromWeb`, so it neither needs nor uses up `currentRequest` and
// can be repeated. The picture is fetched even where `mayShowPromotions` keeps the panel shut.
Task CrossPromotionSystem::TestujBannera() {
    constexpr float kProgressSeconds = 0.25f;
    // Pictures a developer serves on this machine to try the panel with.
    constexpr std::array<std::string_view, 3> kSamples{"http://127.0.0.1:8080/banner_wide.png",
                                                       "http://127.0.0.1:8080/banner_square.png",
                                                       "http://127.0.0.1:8080/banner_photo.jpg"};

    ShowMessage("Test", "This is a test message.");
    ShowMessage("Test", "Waiting for the banner...");
    const std::string imageAddress(
        kSamples[static_cast<std::size_t>(Random::range(0, static_cast<int>(kSamples.size())))]);
    const auto fetched = std::make_shared<FetchingBannerData>();
    startTask(RequestBannerFromWeb(fileTitleOf(imageAddress), imageAddress, fetched));
    while (fetched->fetchingState == FetchingBannerDataState::Working) {
        co_await waitSeconds(kProgressSeconds);
        // This also runs after the last wait, when the state may have changed already; the code
        // below then replaces the text at once.
        ShowMessage("Test", "Working...");
    }
    if (fetched->fetchingState == FetchingBannerDataState::Loaded) {
        ShowBanner("", fetched->fetchedTexture, "Test banner", "The line below it", "CLOSE");
    } else {
        ShowMessage("Problem", nameOf(fetched->fetchingState));
    }
}

// `url` and `currentRequest` are left out, being filled only while the game runs.
void CrossPromotionSystem::describe(Fields<CrossPromotionSystem>& fields) {
    fields.add("crossPromotionUI", &CrossPromotionSystem::crossPromotionUI)
        .add("upperTitle", &CrossPromotionSystem::upperTitle)
        .add("belowTitle", &CrossPromotionSystem::belowTitle)
        .add("buttonText", &CrossPromotionSystem::buttonText)
        .add("messageTxt", &CrossPromotionSystem::messageTxt)
        .add("bannerImg", &CrossPromotionSystem::bannerImg)
        .add("btnBottom", &CrossPromotionSystem::btnBottom)
        .operation("HideBanner", &CrossPromotionSystem::HideBanner)
        .operation("OpenUrl", &CrossPromotionSystem::OpenUrl);
}

// This `singleton` is the system's own; the panel sets `CrossPromotionSystem::singleton` in its
// `onCreate`.
void System_VazCrossPromocji::Load() {
    ISystem::Load();
    singleton = this;
    loadScene("Additive_VazCrossPromocji");
}

}  // namespace skerry::game
