#pragma once

#include <string>

#include "game/prelude.h"
#include "game/ui/money/ads_framework.h"

namespace skerry::engine {
class Slider;
class Text;
}  // namespace skerry::engine

namespace skerry::game {

/// The window that a bed opens. Sleep moves the clock and heals a point an hour, for a gold an hour or a video.
class UI_Sleep : public Component, public AdsFrameworkListener {
public:
    static inline Ref<UI_Sleep> singleton;

    int sleepingTime = 1;  ///< Hours, 1 to 24.
    Ref<Object> SleepingWindow;
    Ref<Slider> SleepingTimeSlider;
    Ref<Text> SleepingTxtTime, SleepingTxtPriceGold;

    static void describe(Fields<UI_Sleep>& fields);
    void onCreate() override { singleton = this; }

    /// False where there is no such window.
    static bool IsSleepWindowVisible() { return singleton && singleton->SleepingWindow->isActiveSelf(); }
    void ShowSleepingWindow();
    void HideSleepingWindow() { SleepingWindow->setActive(false); }
    void OnSleepingTimeSliderChanged(float frac);
    /// 0 pays with gold and 1 with a video.
    void RequestSleep(int paymentMethod);
    void StartSleeping();
    /// The player sleeps even when there was no video to show.
    void OnRewardAdResult(const std::string&, AdsFrameworkRewardVideoResult) override { StartSleeping(); }
};

}  // namespace skerry::game
