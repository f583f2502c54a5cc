#pragma once

#include <optional>
#include <vector>

#include "game/ui/money/ads_framework.h"
#include "game/ui/widgets_fwd.h"

namespace skerry::game {

/// One day's tile.
class DailyRewardItem : public Component {
public:
    int day = 1;
    int amount = 0;
    Ref<Object> Checkmark;
    Ref<Text> TxtAmount;
    Ref<Text> TxtDay;

    /// Without an opacity the tile keeps the one it has.
    void show(bool taken, std::optional<float> opacity);
    static void describe(Fields<DailyRewardItem>& fields);
};

/// Gold for a video once a day, growing over a cycle of five.
class DailyRewardSystem : public Component, public AdsFrameworkListener {
public:
    Ref<Object> window;
    std::vector<Ref<DailyRewardItem>> DailyRewards;
    Ref<Button> ClaimRwrd;
    std::vector<Ref<Object>> ElementsToShowBeforeClaimed;
    std::vector<Ref<Object>> ElementsToShowAfterClaimed;

    void Show();
    void Hide() { window->setActive(false); }
    void ClaimReward();
    void ProcessDailyRewards();
    void OnRewardAdResult(const std::string& name, AdsFrameworkRewardVideoResult result) override;

    void onCreate() override { ProcessDailyRewards(); }
    static void describe(Fields<DailyRewardSystem>& fields);

private:
    /// The last tile found claimable; the claim button, not this, keeps a day from being claimed twice.
    Ref<DailyRewardItem> TodayDailyRewardItem;
    int GoldForDailyReward = 0;
};

}  // namespace skerry::game
