/*
 * Lets the player choose a number of hours, pay for them and skip that time. The slider sets
 * sleepingTime, which then serves as the hours slept, the price in gold and the health gained.
 * RequestSleep starts the sleep at once when the gold is taken, while a video leads there through
 * OnRewardAdResult.
 */
#include "game/building/screens/ui_sleep.h"

#include "engine/ui/controls.h"
#include "game/characters/character.h"
#include "game/player/player_character.h"
#include "game/ui/money/system_gold.h"
#include "game/ui/system_ui_notification.h"
#include "game/world/system_time_of_day.h"

namespace skerry::game {
namespace {

constexpr int kDayHours = 24;
constexpr int kPayWithGold = 0;
constexpr int kPayWithVideo = 1;

}  // namespace

void UI_Sleep::describe(Fields<UI_Sleep>& fields) {
    fields.add("SleepingWindow", &UI_Sleep::SleepingWindow)
        .add("SleepingTimeSlider", &UI_Sleep::SleepingTimeSlider)
        .add("SleepingTxtTime", &UI_Sleep::SleepingTxtTime)
        .add("SleepingTxtPriceGold", &UI_Sleep::SleepingTxtPriceGold)
        .operation("HideSleepingWindow", &UI_Sleep::HideSleepingWindow)
        .operation("OnSleepingTimeSliderChanged", &UI_Sleep::OnSleepingTimeSliderChanged)
        .operation("RequestSleep", &UI_Sleep::RequestSleep);
}

void UI_Sleep::ShowSleepingWindow() {
    SleepingWindow->setActive(true);
    SleepingTimeSlider->setValue(0);
    // Called directly so that the hours and both labels are right even if setting the slider to
    // the value it already has reports no change.
    OnSleepingTimeSliderChanged(0);
}

void UI_Sleep::OnSleepingTimeSliderChanged(float frac) {
    // Maps a slider from 0 to 1 onto 1 to 24 hours: 0 gives 1, 0.5 gives 11 + 1 = 12, and only a
    // full 1 gives 24.
    sleepingTime = static_cast<int>(frac * (kDayHours - 1)) + 1;
    SleepingTxtTime->text = format("{} h", sleepingTime);
    SleepingTxtPriceGold->text = format("-{} Gold", sleepingTime);
}

void UI_Sleep::RequestSleep(int paymentMethod) {
    if (paymentMethod == kPayWithGold && System_Gold::TryTakeGold(sleepingTime)) StartSleeping();
    if (paymentMethod == kPayWithVideo) AdsFramework::ShowRewardVideo("forSleeping", this);
}

void UI_Sleep::StartSleeping() {
    if (const Ref<DaySky> sky = System_TimeOfDay::sky())
        sky->hour = static_cast<float>((floorToInt(sky->hour) + sleepingTime) % kDayHours);
    System_UINotification::SafeShow(format("You slept for {} hours.", sleepingTime));
    HideSleepingWindow();
    if (PlayerCharacter::Singleton) PlayerCharacter::Singleton->ch->addHealth(sleepingTime);
}

}  // namespace skerry::game
