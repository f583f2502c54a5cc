/*
 * Shows the tiles of a five-day reward cycle and pays the day's gold once a rewarded video has
 * finished. `ProcessDailyRewards` works out the tiles from the day count and last claim day kept
 * by `System_Main`, and picks the tile to claim. `ClaimReward` asks for the video, and
 * `OnRewardAdResult` pays, records the claim and draws again.
 */
#include "game/ui/money/daily_reward_system.h"

#include "engine/ui/ui.h"
#include "game/core/system_main.h"
#include "game/ui/money/system_gold.h"
#include "game/ui/system_ui_notification.h"
#include "game/ui/visibility.h"

namespace skerry::game {
namespace {

constexpr int kDaysInCycle = 5;
constexpr float kDimmedOpacity = 0.6f;

}  // namespace

void DailyRewardItem::show(bool taken, std::optional<float> opacity) {
    setVisible(Checkmark, taken);
    // Without a value the group keeps the opacity it has.
    if (opacity) get<OpacityGroup>()->opacity = *opacity;
    TxtAmount->text = format("{} G", amount);
    TxtDay->text = format("DAY {}", day);
}

void DailyRewardItem::describe(Fields<DailyRewardItem>& fields) {
    fields.add("day", &DailyRewardItem::day)
        .add("amount", &DailyRewardItem::amount)
        .add("Checkmark", &DailyRewardItem::Checkmark)
        .add("TxtAmount", &DailyRewardItem::TxtAmount)
        .add("TxtDay", &DailyRewardItem::TxtDay);
}

void DailyRewardSystem::Show() {
    window->setActive(true);
    ProcessDailyRewards();
}

void DailyRewardSystem::ProcessDailyRewards() {
    // Tiles count from day 1. A stored 7 gives 2: days 1 and 2 are checked, 3 is next, 4 and 5 are
    // dimmed. A stored 5 gives 0, and the row starts afresh.
    const int daysTaken = System_Main::GetLastRewardDayNum() % kDaysInCycle;
    const bool claimedToday = System_Main::GetLastRewardMonthDay() == Time::localDate().day;

    for (const Ref<DailyRewardItem>& tile : DailyRewards) {
        const bool taken = tile->day <= daysTaken;
        const bool next = tile->day == daysTaken + 1;
        if (next && !claimedToday) TodayDailyRewardItem = tile;
        const bool dimmed = tile->day > daysTaken + 1 || (next && claimedToday);
        tile->show(taken, dimmed ? std::optional(kDimmedOpacity) : std::nullopt);
    }
    ClaimRwrd->interactable = !claimedToday;
    setVisible(ElementsToShowBeforeClaimed, !claimedToday);
    setVisible(ElementsToShowAfterClaimed, claimedToday);
}

void DailyRewardSystem::ClaimReward() {
    // No tile is picked until `ProcessDailyRewards` has run with a reward still open.
    if (!TodayDailyRewardItem) return;
    // The amount is noted now because the result arrives later, in `OnRewardAdResult`.
    GoldForDailyReward = TodayDailyRewardItem->amount;
    AdsFramework::ShowRewardVideo("dailyReward", this);
}

void DailyRewardSystem::OnRewardAdResult(const std::string&, AdsFrameworkRewardVideoResult result) {
    // A failed video pays nothing and records nothing, so the reward can still be claimed.
    if (result != AdsFrameworkRewardVideoResult::Finished) return;
    System_Gold::GiveGold(GoldForDailyReward, 1);
    System_UINotification::SafeShow(
        "You have received your DAILY REWARD, come back tomorrow to grab a more valuable one!");
    System_Main::SetRewardDayNum();
    System_Main::SetRewardMonthDay(Time::localDate().day);
    // Must follow both setters, since it reads their values back to disable the button.
    ProcessDailyRewards();
}

void DailyRewardSystem::describe(Fields<DailyRewardSystem>& fields) {
    fields.add("window", &DailyRewardSystem::window)
        .add("DailyRewards", &DailyRewardSystem::DailyRewards)
        .add("ClaimRwrd", &DailyRewardSystem::ClaimRwrd)
        .add("ElementsToShowBeforeClaimed", &DailyRewardSystem::ElementsToShowBeforeClaimed)
        .add("ElementsToShowAfterClaimed", &DailyRewardSystem::ElementsToShowAfterClaimed)
        .operation("Hide", &DailyRewardSystem::Hide)
        .operation("ClaimReward", &DailyRewardSystem::ClaimReward);
}

}  // namespace skerry::game
