/*
 * Carries the game's requests for ads to the back end in use, and brings a rewarded video's result
 * back to whoever asked. `ShowRewardVideo` keeps one name and one listener in statics and then
 * calls the back end; the answer comes through `DeliverRewardResult`, from the ad service's
 * callback or from the mediation network's. Times of past ads, also static, space out the
 * interstitials.
 */
#include "game/ui/money/ads_framework.h"

#include <array>

#include "engine/platform/ad_service.h"
#include "engine/platform/config.h"
#include "engine/platform/main_thread.h"
#include "game/core/core.h"
#include "game/core/edition.h"
#include "game/core/system_main.h"
#include "game/ui/menu/ui_main_menu.h"
#include "game/ui/system_ui_notification.h"

namespace skerry::game {
namespace {

float realTime() {
    return static_cast<float>(Time::real());
}

// Zero is Android's value for a granted permission; a refusal comes as -1.
void logPermission(std::string_view permission, int result) {
    Log::info("{} permission {}", permission, result == 0 ? "granted" : "grant refused");
}

// A skipped ad restarts the wait for the next interstitial just as a finished one does. A failed
// ad leaves the time alone.
void recordAdTime(AdResult result) {
    if (result != AdResult::Failed) AdsFrameworkVeyra::LastAdTime = realTime();
}

/// Paces the interstitials and answers the pending rewarded request.
void VeyraAd_Callback_Normal(AdResult result) {
    using enum AdsFrameworkRewardVideoResult;
    recordAdTime(result);
    // The listener hears only two outcomes, so a skipped video reaches it as `Failed` and earns
    // nothing.
    AdsFramework::DeliverRewardResult(result == AdResult::Finished ? Finished : Failed);
}

/// The service pauses nothing itself: the game runs on under the card, as it does on every platform.
void ShowAd(std::string_view zone, AdService::Callback callback, bool /*pauseGameDuringAd*/) {
    const bool isUnderReview = !UI_MainMenu::bIsReleased && System_Main::targetGame == TargetGame::ORVEX;
    // Only the interstitial zone "video" is held back; "rewardedVideo" passes whatever the time.
    // An ad stopped here runs no callback, so `LastAdTime` keeps its value.
    if (zone == "video" && (!AdsFrameworkVeyra::CanShowNormalAd() || isUnderReview)) return;
    AdService::show(zone, callback ? std::move(callback) : VeyraAd_Callback_Normal);
}

}  // namespace

void AdsFramework::ShowRewardVideo(std::string_view name, Ref<AdsFrameworkListener> listener) {
    // Without a back end nothing is stored, so `IsPending` does not report a request that nobody
    // could answer.
    if (!singleton) return;
    curRewardVideoName = name;
    adsRewardVideoListenerInstance = listener;
    // The request is stored first, so that even a result delivered during this call finds its
    // listener.
    singleton->showRewardedVideo();
}

void AdsFramework::ShowInterstitial() {
    // This is the first of two gates for `AdsFrameworkVeyra`, whose own `CanShowNormalAd` is asked
    // later, in `ShowAd`.
    if (singleton && System_Main::CanShowNormalAd()) singleton->showInterstitial();
}

bool AdsFramework::IsPending(const AdsFrameworkListener* listener) {
    // The null check keeps a null listener from matching the empty reference that stands for no
    // request.
    return listener && adsRewardVideoListenerInstance.get() == listener;
}

void AdsFramework::DeliverRewardResult(AdsFrameworkRewardVideoResult result) {
    // Obvious fault: ended after the call, it would also end a next video that the listener asks for; so first.
    const std::string name = std::exchange(curRewardVideoName, {});
    // Emptying the reference also means that a second result for the same request finds nobody and
    // does nothing.
    if (const auto listener = std::exchange(adsRewardVideoListenerInstance, nullptr)) {
        listener->OnRewardAdResult(name, result);
    }
}

void AdsFramework::onCreate() {
    singleton = this;
    appKey = Config::text("ads.app_key");
}

void AdsFramework::onDestroy() {
    // The statics outlive the component, so a request still pending is dropped here, and its
    // listener gets no result.
    curRewardVideoName.clear();
    adsRewardVideoListenerInstance = nullptr;
}

void AdsFramework::Trigger_OnRewardVideoResult(const std::string& name) const {
    eventHandlers.notify(&IListener_Ads::OnRewardedAdShown, name);
}

void AdsFramework::onRewardedVideoFailedToLoad() {
    MainThread::post([self = Ref<AdsFramework>(this)] {
        // The component may be gone by the time the main thread gets here, hence the test of
        // `self`. The flag is not set again, so only the first failure in a component's life shows
        // the message.
        if (self && std::exchange(self->canShowAdNotAvailableMessage, false)) {
            System_UINotification::SafeShow("Video not available right now, try again soon!");
        }
    });
}

void AdsFramework::onRewardedVideoFinished(double, std::string_view) {
    MainThread::post([] {
        lastShownRewardAdTime = realTime();
        // With the goodbye video over the game ends here, before the pending request is answered.
        if (UI_MainMenu::wantQuitGame) return Core::QuitGame();
        System_Main::LastAdTime = realTime();
        DeliverRewardResult(AdsFrameworkRewardVideoResult::Finished);
    });
}

void AdsFramework::onAdEvent(Format format, Happening happening) {
    // Both tables are indexed by enumerator and must keep the order of `Format` and `Happening`. A
    // new enumerator without its word here would read past the end.
    constexpr std::array kFormats{"banner", "mrec", "NonSkippable Video"};
    constexpr std::array kHappenings{"loaded", "failed", "opened", "clicked", "finished", "expired"};
    // A failed video logs "NonSkippable Video failed to load", a failed banner just "banner
    // failed".
    const bool videoFailed = format == Format::NonSkippableVideo && happening == Happening::Failed;
    Log::info("{} {}{}", kFormats[static_cast<std::size_t>(format)], kHappenings[static_cast<std::size_t>(happening)],
              videoFailed ? " to load" : "");
}

void AdsFramework::onNonSkippableVideoClosed(bool finished) {
    Log::info("NonSkippable Video, finished:{}", finished ? "True" : "False");
}

void AdsFramework::writeExternalStorageResponse(int result) {
    logPermission("WRITE_EXTERNAL_STORAGE", result);
}

void AdsFramework::accessCoarseLocationResponse(int result) {
    logPermission("ACCESS_COARSE_LOCATION", result);
}

void AdsFrameworkVeyra::onStart() {
    // The service can already be running when this component starts, and is then left as it is.
    if (!AdService::isInitialized()) AdService::initialize(Config::text("ads.game_id"), false);
}

bool AdsFrameworkVeyra::CanShowNormalAd() {
    if (!UI_MainMenu::bIsReleased) AdInterval *= 2;
    // Zero means that no ad has been recorded yet, so the first need not wait. With an interval of
    // 180 and an ad at 100, a request at 250 is refused and one at 280 passes.
    return LastAdTime == 0 || realTime() - LastAdTime >= AdInterval;
}

void AdsFrameworkVeyra::showRewardedVideo() {
    ShowAd("rewardedVideo", VeyraAd_Callback_Normal, true);
}

void AdsFrameworkVeyra::showInterstitial() {
    ShowAd("video", VeyraAd_Callback_Normal, true);
}

void System_AdsSystem::Load() {
    ISystem::Load();
    singleton = this;
    // Any other type gives an empty name: no scene is loaded, and requests stop at their check of
    // `AdsFramework::singleton`.
    sceneName = CurrentProjectType::adsType == AdsType::Veyra     ? "Additive_AdsSystem_Veyra"
                : CurrentProjectType::adsType == AdsType::Quillon ? "Additive_AdsSystem"
                                                                  : "";
    if (!sceneName.empty()) loadScene(sceneName);
}

}  // namespace skerry::game
