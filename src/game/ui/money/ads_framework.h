#pragma once

#include <string>
#include <string_view>

#include "game/core/event_handlers.h"
#include "game/core/system.h"

namespace skerry::game {

enum class AdsFrameworkRewardVideoResult { Finished, Failed };

/// Whoever asks for a rewarded video.
class AdsFrameworkListener {
public:
    virtual void OnRewardAdResult(const std::string& name, AdsFrameworkRewardVideoResult result) = 0;

protected:
    ~AdsFrameworkListener() = default;
};

class IListener_Ads {
public:
    virtual void OnRewardedAdShown(const std::string& name) = 0;

protected:
    ~IListener_Ads() = default;
};

/// The way to one ad network.
class IAdsFramework {
public:
    virtual void showRewardedVideo() = 0;
    virtual void showInterstitial() = 0;

protected:
    ~IAdsFramework() = default;
};

/// Its statics are how the game asks for ads. As a component it is the back end of the mediation network, which
/// shows nothing by itself and only answers that network's callbacks.
class AdsFramework : public Component, public IAdsFramework {
public:
    /// The back end in use. Without one, requests go unanswered.
    // Obvious fault: kept past its scene it would point at a back end that is gone; it empties with it instead.
    static inline Ref<IAdsFramework> singleton;
    /// Real time at which a video of the mediation network last finished; 0 before the first.
    static inline float lastShownRewardAdTime = 0;

    /// Replaces a request that is still pending, whose listener then hears nothing. `listener` may be null.
    static void ShowRewardVideo(std::string_view name, Ref<AdsFrameworkListener> listener);
    static void ShowInterstitial();
    /// Whether `listener` is still waiting for its video's result.
    static bool IsPending(const AdsFrameworkListener* listener);
    /// Answers the pending request, and so ends it.
    static void DeliverRewardResult(AdsFrameworkRewardVideoResult result);

    /// What the mediation network reports without consequence for the game.
    enum class Format { Banner, Mrec, NonSkippableVideo };
    enum class Happening { Loaded, Failed, Opened, Clicked, Finished, Expired };

    std::string appKey;
    EventHandlers<IListener_Ads> eventHandlers;

    void showRewardedVideo() override {}
    void showInterstitial() override {}
    void Trigger_OnRewardVideoResult(const std::string& name) const;

    // The network's callbacks, from any thread

    void onRewardedVideoFailedToLoad();
    void onRewardedVideoFinished(double amount, std::string_view name);
    static void onAdEvent(Format format, Happening happening);
    static void onNonSkippableVideoClosed(bool finished);
    static void writeExternalStorageResponse(int result);
    static void accessCoarseLocationResponse(int result);

    void onCreate() override;
    void onDestroy() override;

private:
    static inline std::string curRewardVideoName;
    static inline Ref<AdsFrameworkListener> adsRewardVideoListenerInstance;

    bool canShowAdNotAvailableMessage = true;
};

/// The back end of the engine's own ad service.
class AdsFrameworkVeyra : public Component, public IAdsFramework {
public:
    static inline float LastAdTime = 0;  ///< Real time of the last ad that was skipped or finished; 0 before the first.
    static inline float AdInterval = 180;  ///< The least real seconds from then to an interstitial.

    static bool CanShowNormalAd();
    void showRewardedVideo() override;
    void showInterstitial() override;

    void onCreate() override { AdsFramework::singleton = this; }
    void onStart() override;
};

/// Brings in the back end that `CurrentProjectType::adsType` names.
class System_AdsSystem : public ISystem {
public:
    static constexpr SystemGroup group = SystemGroup::Engine;
    static inline Ref<System_AdsSystem> singleton;
    std::string sceneName;  ///< Of the back end; none for no ads.

    void Load() override;
};

}  // namespace skerry::game
